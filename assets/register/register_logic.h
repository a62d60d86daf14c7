#pragma once
// What the asset register shows: its query, and the year's accumulated depreciation of one asset.
#include "assets/tables/asset_record.h"

#include <QStringList>
#include <QVariantMap>

#include <array>

namespace assets {

enum class Zobrazit { Vsechny, LetosZarazene, LetosVyrazene };
enum class Trideni { InvCislo, Stredisko, UcetniSkupina, DanovaSkupina, Skp, Nazev };

struct DotazRegistru {
    QString sql;
    QVariantMap params;
    bool filtrovano = false;  // some condition is set: "Vše" shows
};

// Every field of Him and MOJE, the inventory number as a whole number; numbers that are not
// whole come after all whole ones, in Czech order. The filter text is bound, never query text.
DotazRegistru sestav_dotaz(const QString &invCislo, Zobrazit zobrazit, Trideni trideni, int rok);

// Accumulated depreciation at the end of each month held, months 1..12 (index 0 unused).
std::array<double, 13> spocitej_opravky(const Majetek &m, int rok);
double rocni_suma_odpisu(const Majetek &m);

// The twelve month lines of "Podrobné účetní informace".
QStringList radky_podrobnosti(const Majetek &m, int rok);

} // namespace assets
