#pragma once
// One-off conversions of the depreciation of the animals first put into the herd in a given year:
// the tax depreciation made equal to the accounting one, and the accounting depreciation recomputed
// at a new percentage. Widget-free; each run is one transaction.
#include <QString>

#include <array>
#include <optional>

namespace db {
class Database;
}

namespace livestock::zmena_odpisu {

inline QString kOtazka() { return QStringLiteral("Některá data budou nevratně změněna. Pokračovat?"); }
inline QString kTitulek() { return QStringLiteral("Změna datových souborů"); }
inline QString kChybnyRok() { return QStringLiteral("Chybně zadaný rok."); }
inline QString kChybneProcento() { return QStringLiteral("Chybně zadané procento."); }
inline QString kDanoveHotovo() { return QStringLiteral("Změna daňových odpisů byla ÚSPĚŠNĚ provedena."); }
inline QString kUcetniHotovo() { return QStringLiteral("Hotovo."); }

// The typed year: four digits, 1965 to 2100; nothing otherwise.
std::optional<int> rok_zarazeni(const QString &text);
// The typed percentage with the decimal comma; nothing when it is no number.
std::optional<double> procento(const QString &text);

// Tax depreciation of the animals first entered in `rok` := their accounting depreciation: the year's
// tax amount the sum of the twelve months, the accumulated tax one the accumulated accounting one, the
// tax group, percentage and year cleared. Blank months and blank accumulated depreciation become 0 in
// every record. A failure is thrown and leaves every record as it was.
void zmen_danove_odpisy(db::Database &zvirata, int rok);

// One record's fields the accounting conversion reads and writes.
struct UcetniOdpisy {
    double kcs_0 = 0, opravky_0 = 0, ucetni_procento = 0;
    int mesic_zar = 0, mesic_vyr = 0;  // 0: none
    std::array<double, 13> odpis{};    // months 1..12, index 0 unused
};

// The three steps of one record at the new percentage `p`: the months recomputed as the yearly plan
// does (skipped without a percentage or residual value), then the months before entry and from
// retirement cleared.
void prepocitej(UcetniOdpisy &z, double p);

// The accounting conversion of the animals first entered in `rok`; returns how many records changed.
// A failure is thrown and leaves every record as it was.
int zmen_ucetni_odpisy(db::Database &zvirata, int rok, double p);

} // namespace livestock::zmena_odpisu
