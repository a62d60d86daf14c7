#pragma once
// The credit sheet of a leaving employee, widget-free: the card's values, the twelve months that
// end with the month of leaving across this year's and last year's payroll folders, and the
// sickness periods of those months dealt to three columns.
#include "payroll/services/lookups.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace payroll::tisky {

struct PracovnikZapoctu {
    int cislo = 0;
    QString jmeno; // surname, first name and ", " + title when there is one
    QString ulice, bydliste, psc, narozen, rc;
    QString od, do_; // short dates, empty when not set
    int cisloMinulyRok = 0;
    QString pojistovna;
};

// The card of that number (bound, never spliced), or nothing.
std::optional<PracovnikZapoctu> najdi_pracovnika_zapoctu(db::Database &mzdy, int cislo, const SeznamyMezd &seznamy);
// "není" for 0.
QString cislo_minuly_rok_text(int cislo);

struct MesicZapoctu {
    int mesic = 0, rok = 0;
    QString slozka;
    bool minulyRok = false;
};

// The twelve months ending with `mesicKonce` of `rok`: from the month after it in the previous
// year (folder `slozkaMinuly`) to it in this one (folder `slozka`).
std::array<MesicZapoctu, 12> kalendar_zapoctu(int mesicKonce, int rok, const QString &slozka, const QString &slozkaMinuly);
// The month of a short date ("31.03.2026"), 0 for a blank or unreadable one.
int mesic_vystupu(const QString &datum);

// Whether a month's Hrube<mm> exists; last year's folder only looked at when it holds tables,
// never created.
bool ma_hrube(const MesicZapoctu &m);
// "Nebyl nalezen soubor "HRUBE04.DB" v adresáři <folder>." per missing month, each after a line break.
QString chybejici_hrube(const std::array<MesicZapoctu, 12> &kalendar);

// The line of a sickness record ("N" …) of a month of `rok`, or nothing for another row.
std::optional<QString> radek_neschopnosti(const QString &text, int rok);
// The lines dealt in turn to three columns, joined by line breaks.
std::array<QString, 3> sloupce_neschopnosti(const QStringList &radky);

// The sickness lines of the calendar's months that have their table: this year's under `cislo`,
// last year's under `cisloMinulyRok` (the same number when it is 0).
QStringList neschopnosti(const std::array<MesicZapoctu, 12> &kalendar, int cislo, int cisloMinulyRok);

} // namespace payroll::tisky
