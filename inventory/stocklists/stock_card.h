#pragma once
// The stock card of one price-list item: its movements over a range of months with the running
// states, and the texts of the card's print.
#include "inventory/data/price_list.h"

#include <QStringList>
#include <QVariantMap>

namespace inventory::skladova_karta {

// The entries of "Třídit podle" in their order; the third is chosen when the window is made.
QStringList polozky_trideni();
inline constexpr int kVychoziTrideni = 2;

// A blank "Měsíc od" means 1, a blank "do" 12.
struct Obdobi {
    int od = 1, do_ = 12;
};
Obdobi obdobi(const QString &od, const QString &do_);

struct DotazKarty {
    QString sql;
    QVariantMap params;
};
// The item's movements (store, group and the nomenclature exactly) within the period, in the
// order of the sort entry.
DotazKarty dotaz_karty(const PolozkaCeniku &p, const Obdobi &o, int trideni);

// "" for 1-12, "za  období  3 / 2024", "za  období  2  az  5 / 2024".
QString radek_obdobi(const Obdobi &o, int rok);
// "únor  2024"
QString mesic_roku(int mesic, int rok);
// "stav  k  1.2.2024 :" and "stav  k  29.2.2024 :"
QString stav_k_zacatku(int mesic, int rok);
QString stav_ke_konci(int mesic, int rok);

} // namespace inventory::skladova_karta
