#pragma once
// What the monthly movements hub shows of the current price-list item, which of its buttons work,
// and its deletion.
#include "inventory/data/price_list.h"
#include "platform/io/result.h"

#include <QString>

#include <array>
#include <optional>

namespace inventory {

// The quantity as cislo_na_text to width 15 with 3 decimals, its trailing zeros dropped
// (12.500 -> 12.5, 12.000 -> 12); `left` moves 8 pixels left per dropped zero, 12 for the last.
QString zobrazit_mnozstvi(double mnozstvi, int *left = nullptr);
// A calculation value as plain decimal text, "..." when its magnitude is 0.001 or less.
QString hodnota_kalkulace(double v);
// Price level 1 (A), 2 (B) or 3 (C) is in use: a markup in CZK or a price is filled in.
bool je_zadan_sloupec(const PolozkaCeniku &p, int uroven);

struct Displej {
    QString mj, mnozstvi, skladova_cena, celkova_cena;
    std::array<QString, 3> prijem, vydej; // "Datum", "Doklad", "Pohyb"
    // rows: markup %, markup Kč, price without VAT, VAT, price with VAT, VAT %; columns: A, B, C
    std::array<std::array<QString, 3>, 6> kalkulace;
};
Displej udaje_na_displeji(const PolozkaCeniku &p);

// "Upravit" and "Pořízení" need a row; "Smazat" a row whose quantity and value are exactly 0.
struct StavTlacitek {
    bool upravit = false, smazat = false, porizeni = false;
};
StavTlacitek stav_tlacitek(const PolozkaCeniku *aktualni);

// The grid paints the row red when the quantity, rounded to a whole number (halves to even), is below 0.
bool cerveny_radek(double mnozstvi);

// The item to stand on after deleting that one: the next by Pocitadlo, else the one before.
std::optional<qint64> po_smazani(db::Database &zasoby, qint64 pocitadlo);
io::Status smaz_polozku(db::Database &zasoby, qint64 pocitadlo);
std::optional<PolozkaCeniku> nacti_polozku(db::Database &zasoby, qint64 pocitadlo);

} // namespace inventory
