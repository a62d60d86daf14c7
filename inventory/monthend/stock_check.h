#pragma once
// The stock check: recomputes the running states of the movements from their own quantities and
// values, lists the groups (nomenclature, material group and store) whose stored states disagree,
// and rewrites the states of a group or of one movement.
#include "inventory/data/stock_movements.h"
#include "platform/io/result.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace db {
class Database;
}

namespace inventory::kontrola_stavu {

// One stock card's movements. Each store keeps its own running states, so the store is part of
// the key: a transfer's second card must never be read or rewritten as one sequence with the first.
struct Skupina {
    QString Nomenklatura;
    int Mat_sk = 0;
    int Sklad = 0;
    QString Stav; // stavChyba(), stavVporadku(), stavOpraven(), stavKorekce()
};

QString stavChyba();    // "chyba"
QString stavVporadku(); // "..."
QString stavOpraven();  // "OPRAVEN"
QString stavKorekce();  // "KOREKCE"

// Every group in the check's order; consistent ones only with vsechny. Within a group the first
// movement is trusted, quantities compare at 4 decimals and values at 2, and the rest of a group
// is skipped after its first disagreement.
std::vector<Skupina> zjisti_nesrovnalosti(db::Database &zasoby, bool vsechny);

// The group's movements by date, kind and entry.
std::vector<Pohyb> pohyby_skupiny(db::Database &zasoby, const Skupina &skupina);
// The same order as a statement with the bound :nomenklatura, :mat_sk and :sklad, for a grid.
QString dotazSkupiny();
QVariantMap parametrySkupiny(const Skupina &skupina);

// The states before the group's first movement, as proposed to the user.
struct Pocatek {
    double mnozstvi = 0, kc = 0;
};
Pocatek navrh_pocatku(const Pohyb &prvni);
QString text_mnozstvi(double x); // "0.#######" with a decimal comma
QString text_kc(double x);       // "0.00" with a decimal comma

// Rewrites every movement of the group from the opening states, in one transaction: a failure
// leaves every movement as it was. poRadku (tests) runs after each row written.
io::Status prepis_stavy(db::Database &zasoby, const Skupina &skupina, Pocatek pocatek,
                        const std::function<void(qint64 pocitadlo)> &poRadku = {});
// Writes the two states of one movement; the others stay as they are.
io::Status oprav_radek(db::Database &zasoby, qint64 pocitadlo, double stavMno, double stavKc);

} // namespace inventory::kontrola_stavu
