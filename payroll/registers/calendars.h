#pragma once
// Work calendars Rpd of the payroll folder: one row per calendar and year with the day funds of
// its twelve months, the basic calendars made from the public holidays, and the removal of old years.
#include "payroll/registers/day_funds.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>

#include <functional>
#include <optional>

namespace payroll {

struct Kalendar {
    qint64 pocitadlo = 0;
    int rok = 0;
    std::optional<int> typ; // 0 basic; empty for calendars the user entered
    QString nazev;
    std::array<DnyFondu, 12> fondy; // [month - 1][day - 1]

    int minuty_mesice(int mesic) const;
    int minuty_roku() const;
};

Kalendar novy_kalendar(int rok); // no name, "0:00" everywhere

// A day's fund in minutes from its month's funds. A public holiday the calendar holds at 0:00 keeps
// the shift its weekday has in the nearest week of the month without a holiday on that weekday: the
// salary and the sickness compensation count the holiday as the shift it would have been.
int minuty_dne_se_svatkem(const DnyFondu &mesic, const QDate &den);

// "Základní " + daily fund + " hodin": the fund on every Monday to Friday that is no public
// holiday, "0:00" on other days and on dates the month lacks.
Kalendar zakladni_kalendar(int rok, const QString &denniFond);
// Both basic calendars (8:00 and 7:30) of the year, appended in one transaction.
void pridej_zakladni_kalendare(db::Database &mzdy, int rok);
// Deletes the calendars of years below rokMezd - 1 in one statement; how many went.
int smaz_stare_kalendare(db::Database &mzdy, int rokMezd);

// The model calendars as text: a line "Rok;Typ;Nazev", then twelve lines of the months' day
// funds, per calendar; lines starting with "#" and empty lines between calendars are skipped.
QString vypis_vzory(const std::vector<Kalendar> &kalendare);
io::Result<std::vector<Kalendar>> rozeber_vzory(const QString &text);
// Replaces the calendars of a templates folder with the models.
void zapis_vzory(db::Database &sablony, const std::vector<Kalendar> &kalendare);

io::Result<Kalendar> nacti_kalendar(db::Database &mzdy, qint64 pocitadlo);
std::vector<Kalendar> vsechny_kalendare(db::Database &mzdy); // in ByRokTypNazev order

// The editor's check before it closes: the name, then the year (the row needs one). Empty when fine.
QString kontrola_kalendare(const QString &nazev, const QString &rok);

// Appends (pocitadlo 0) or rewrites Rok, Nazev and the funds of a calendar; a new row gets Typ
// only when the calendar has one. Returns the row's Pocitadlo.
qint64 uloz_kalendar(db::Database &mzdy, const Kalendar &k);

} // namespace payroll
