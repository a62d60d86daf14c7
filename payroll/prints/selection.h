#pragma once
// The employee selection of the payroll prints: a number range and the optional dimensions
// V1-V10 as typed, turned into bounds, one SQL condition with bound values and the restriction
// texts printed under the titles.
#include "platform/io/result.h"

#include <QString>
#include <QVariantMap>

#include <array>

namespace payroll::tisky {

// The filter edits as typed ("Číslo od", "do", V1-V10).
struct PoleVyberu {
    QString od, do_;
    std::array<QString, 10> volit;
};

struct Meze {
    int cislo_od = 1;
    int cislo_do = 999999;
    std::array<int, 10> volitelna_hodnota{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // -1: not set
    bool celyRozsah() const { return cislo_od == 1 && cislo_do == 999999; }
};

// Empty edits give 1, 999999 and -1; a text that is no whole number is refused with a message
// naming its edit.
io::Result<Meze> nastav_meze(const PoleVyberu &pole);

struct Podminka {
    QString sql; // "((cislo_pracovnika>=:od) and (cislo_pracovnika<=:do) and (Volit_3=:v3))"
    QVariantMap params;
};
// `sloupec`: the employee-number column (cislo_pracovnika on month tables, cislo on the cards).
Podminka podminka_vyberu(const Meze &m, const QString &sloupec = QStringLiteral("cislo_pracovnika"));

// "pracovníci  5  -  9" when the range is restricted, then "   V3: 7" per set dimension; empty
// when nothing is restricted.
QString omezeni_slovy(const Meze &m);
// The same as "OMEZENÍ: " + text, or "BEZ  OMEZENÍ".
QString omezeni_s_predponou(const Meze &m);

// Employee-number order or alphabetical, with the keys the print appends after the employee.
enum class Trideni { Cislem, Abecedne };
QString razeni(Trideni t, const QString &zaCislem);

} // namespace payroll::tisky
