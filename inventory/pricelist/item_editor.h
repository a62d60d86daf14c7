#pragma once
// The price-list item editor's arithmetic and its save: the boxes as numbers (nothing when blank),
// what each box recomputes, the checks of "Uložit" in their order, and the write.
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "platform/io/result.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace inventory {

using Cislo = std::optional<long double>; // a blank box is nothing

struct Uroven {
    Cislo p, m, n, d, g; // markup %, markup Kč, price without VAT, VAT, price with VAT
};

struct Kalkulace {
    Cislo q, s, kc, v; // quantity, stock price, value, VAT %
    std::array<Uroven, 3> u; // levels A, B, C
};

// A box's text as a number: blank is nothing, anything else must be a decimal number.
io::Result<Cislo> cislo_boxu(const QString &text);
// The number as a box shows it (plain decimal text; blank for nothing).
QString text_boxu(const Cislo &c);

// Each keeps to the rules of its box; `uroven` 0..2 is A..C.
void po_mnozstvi(Kalkulace &k);
void po_skladove_cene(Kalkulace &k, bool nova);
void po_procentu_dph(Kalkulace &k);
void po_prirazce_procentem(Kalkulace &k, int uroven);
void po_prirazce_kc(Kalkulace &k, int uroven);
void po_cene_bez_dph(Kalkulace &k, int uroven);
void po_cene_s_dph(Kalkulace &k, int uroven);
bool je_sloupec(const Uroven &u); // any of the five above 0.001 in magnitude
// The group's non-zero VAT and markup percents replace the item's.
void dohledej_procenta(Kalkulace &k, const MaterialovaSkupina &skupina);
void vynulovat(Kalkulace &k);

Kalkulace z_polozky(const PolozkaCeniku &p);
void do_polozky(const Kalkulace &k, PolozkaCeniku &p); // nothing stores 0

// The name of the first group (By_skupina order) with the box's number; empty when none.
QString materialova_skupina_slovy(db::Database &zasoby, const QString &skupina);
std::optional<MaterialovaSkupina> skupina_podle_cisla(db::Database &zasoby, int skupina);

bool chybny_znak(const QString &text); // a double quote or an apostrophe
bool dobre_procento_dph(const Cislo &v, double sazba1, double sazba2);
QString zprava_procento_dph(double sazba1, double sazba2);
QString zprava_nomenklatura();
QString zprava_existuje();

// The box a refusal of "Uložit" puts the focus on.
enum class BoxEditoru { Skupina, Nomenklatura, Sklad, SkladovaCena, Dph };
struct Odmitnuti {
    QString zprava;
    BoxEditoru box;
};

struct Klic {
    int sklad = 0, mat_sk = 0;
    QString nomenklatura;
    bool operator==(const Klic &) const = default;
};

// The checks of "Uložit" in their order, the duplicate (`existuje`) between the nomenclature and
// the stock price; nothing when they pass.
std::optional<Odmitnuti> kontrola_ulozeni(const QString &nazevSkupiny, const PolozkaCeniku &p, const Cislo &s,
                                          bool nulovaCena, const Cislo &v, double sazba1, double sazba2,
                                          const std::function<bool()> &existuje);
// Another row has the item's store, group and exact nomenclature, unless the key is the remembered one.
bool polozka_uz_existuje(db::Database &zasoby, const PolozkaCeniku &p, const Klic &puvodni);

// Appends (Pocitadlo 0) or rewrites the item. Unless its key is the remembered one, a row of the
// same store, group and exact nomenclature refuses it with "Položka už v ceníku existuje."; the
// search and the write are one transaction. Returns the item's Pocitadlo.
io::Result<qint64> uloz_polozku(db::Database &zasoby, const PolozkaCeniku &p, const Klic &puvodni);

} // namespace inventory
