#pragma once
// Attendance Dochazka of the payroll folder: per employee and month the hours and the absence
// letter of each day, three sums and a note. Nothing of it reaches the pay computation.
#include "platform/db/db.h"

#include <QStringList>

#include <array>
#include <optional>

namespace payroll {

// The accepted characters of an absence box, blank first.
QString pismena_nepritomnosti(); // " ABCDNOPSTEUVZX"
// The character as the box stores it (upper case), or none when it is not accepted.
std::optional<QChar> pismeno_nepritomnosti(QChar c);
QStringList legenda_nepritomnosti(); // the lines shown while a letter is typed

struct DochazkaMesice {
    int cislo_pracovnika = 0;
    int mesic = 0;
    std::array<double, 31> hod{};
    std::array<QString, 31> typ{};
    QString poznamka;
    double suma_hod = 0;
    int suma_odprac = 0;
    int suma_neodprac = 0;
};

struct SouctyDochazky {
    double hodin = 0;
    int odpracovano = 0;   // hours above 0, or the letter "S" (a holiday taken as worked)
    int neodpracovano = 0; // 0 hours and no "S"
};
// Over the days the month has (dnu).
SouctyDochazky prepocitej(const DochazkaMesice &d, int dnu);

// The employee's month; empty values (month and number set) when it has no row.
DochazkaMesice nacti_dochazku(db::Database &mzdy, int cisloPracovnika, int mesic);
// Inserts the month's row when the employee has none, else updates it; one transaction.
void uloz_dochazku(db::Database &mzdy, const DochazkaMesice &d);

// The list: every card left-joined with the month's row, by number; the filters are values only.
struct FiltrDochazky {
    int mesic = 1;
    QString cislo;    // digits; empty: any
    QString prijmeni; // contained in the surname, any letter case; empty: any
};
struct DotazDochazky {
    QString sql;
    QVariantMap parametry;
};
DotazDochazky dotaz_dochazky(const FiltrDochazky &f);

} // namespace payroll
