#pragma once
// The 73 items of the earnings-statistics survey: their texts, which of them the clerk gives a
// source for, the check of those sources and their file ISP_1.txt in the payroll folder.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace service::ispv {

inline constexpr int kPocetRadku = 73;

struct RadekPolozky {
    QString kod;      // column 0
    QString nazev;    // column 1, without the two leading spaces
    bool uzivatelsky; // the clerk types its source (">>>")
    QString vychozi;  // the source when ISP_1.txt is missing
    bool pevny;       // vychozi is written over whatever was loaded, every time the grid is shown
};

// Rows 1 to 73 at indexes 0 to 72.
const std::array<RadekPolozky, kPocetRadku> &polozky();
const RadekPolozky &polozka(int radek);

// Sources of rows 1 to 73 at indexes 0 to 72.
using Zdroje = QStringList;

// The defaults over rows 3 to 73, rows 1 and 2 as they were.
void vychoziZdroje(Zdroje &zdroje);
// The fixed sources written into their rows.
void pevneZdroje(Zdroje &zdroje);

// Line k is the source of row k; a missing line reads empty. Defaults when the file is missing.
void nactiZdroje(const QString &slozka, Zdroje &zdroje);
io::Status zapisZdroje(const QString &slozka, const Zdroje &zdroje);
QString souborZdroju(const QString &slozka);

bool VL_ok(const QString &zdroj);        // upper-cased, without trailing blanks
bool spravne_ICO(const QString &text);
bool Radek_ok(int radek, const QString &zdroj);

// Rows refused by the check (true at index radek - 1); row 8 is never checked.
std::array<bool, kPocetRadku> proved_kontrolu(const Zdroje &zdroje);
int pocetChyb(const std::array<bool, kPocetRadku> &chyby);

// The source text as the check and the run read it: upper case, trailing blanks cut.
QString normalizuj(const QString &zdroj);

} // namespace service::ispv
