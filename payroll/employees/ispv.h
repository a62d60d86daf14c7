#pragma once
// The earnings-survey prescriptions of the employee list: the closed half-year's periods, the
// rows of the organisation and of an employee, and the row formulas over computed values.
#include "platform/io/inifile.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>

namespace payroll {

inline constexpr int kRadkuIspv = 35;
inline constexpr int kRadkuIspvOrganizace = 21;

// Evaluates one "@" call; a failure travels as the message.
using VyhodnoceniFunkce = std::function<io::Result<QVariant>(const QString &volani)>;

// "1. pololetí" / "2. pololetí" to {half-year's period, period from January}; any other text
// leaves both as they were.
void Ispv_obdobi(const QString &pololeti, QString &obdobi, QString &odLedna);
// The closed half-year of Ispv_sum.ini as the combo text.
QString uzavrene_pololeti(const io::IniFile &ispvSum);

// A row's value: the text trimmed; a call is evaluated and its result given as text.
io::Result<QString> Ispv_hodnota(const QString &radek, const VyhodnoceniFunkce &funkce);
QString hodnota_na_text(const QVariant &hodnota);
// Row 1-21 of the organisation's rows, row 1-35 of the employee's; a row outside gives "".
io::Result<QString> Ispv_hodnota_globalni(const QStringList &radkyOrganizace, int radek, const VyhodnoceniFunkce &funkce);
io::Result<QString> Ispv_hodnota_individualni(const QStringList &radkyPracovnika, int radek,
                                              const VyhodnoceniFunkce &funkce);

// The organisation's 21 rows with "#ob" replaced.
QStringList radky_organizace(const io::IniFile &ispvSum, const QString &obdobi);
// The employee's rows (his own section or the common one), empty ones filled from the common
// prescription, "#ob" and "#pr" replaced.
QStringList radky_pracovnika(const io::IniFile &ispvSum, const io::IniFile &ispvInd, int cislo,
                             const QString &obdobi);

// The same over files read once (io::IniFile::readAll), for a run over many employees.
QStringList radky_pracovnika(const io::IniFile::Contents &ispvSum, const io::IniFile::Contents &ispvInd, int cislo,
                             const QString &obdobi);
// A section's rows "RADEK_1" … as stored, a missing one empty.
QStringList radky_predpisu(const io::IniFile::Contents &ini, const QString &sekce, int pocet);

bool Ma_individualni_ispv(const io::IniFile &ispvInd, int cislo);
bool Ma_individualni_ispv(const io::IniFile::Contents &ispvInd, int cislo);
// The note of the list's ISPV page, shown only for an employee with his own prescription.
QString poznamka_ispv_individualni();

// "#1+2*3,0" over the row values, left to right without precedence; 0 on any failure.
double Vypocti_ispv_vzorec(const QString &vzorec, const QStringList &hodnoty);

// Every row evaluated, then the formula rows in row order.
io::Result<QStringList> vyhodnot_radky(const QStringList &radky, const VyhodnoceniFunkce &funkce);

// Free employee numbers below the highest one: lines "3" or "3 až 4" and their count.
struct VolnaCisla {
    QStringList radky;
    int pocet = 0;
};
VolnaCisla volna_cisla(const std::vector<int> &vzestupnaCisla);
QString celkem_volnych(int pocet);

} // namespace payroll
