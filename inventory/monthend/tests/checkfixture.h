/*
 * Gives tests a stock database in a company tree, with movements inserted exactly as described,
 * running states included, and those states read back for comparison.
 */
#pragma once
// A Zasoby folder with movements whose stored running states a test chooses.
#include "framework/testing/fixture.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

#include <optional>

namespace kt {

struct Radek {
    const char *nomenklatura;
    int matSk, sklad, den, druh;
    double mno, kc, stavMno, stavKc;
};

struct Sklad {
    // Declared before the database, so it is destroyed after it and the folder outlives the open
    // connection.
    zt::CompanyTree tree;
    std::optional<db::Database> zasoby;

    Sklad()
    {
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        inventory::zaloz_chybejici_tabulky(*zasoby);
    }
    qint64 pridej(const Radek &r)
    {
        inventory::Pohyb p;
        // Each movement belongs to March 2024; den must be 1 to 31 to form a valid date.
        p.ucetni_obdobi = 3;
        p.pohyb = r.druh;
        p.datum = QDate(2024, 3, r.den);
        p.sklad = r.sklad;
        p.mat_sk = r.matSk;
        p.Nomenklatura = QString::fromUtf8(r.nomenklatura);
        p.mnozstvi = r.mno;
        p.celkem_Kc = r.kc;
        p.stav_mno = r.stavMno;
        p.stav_Kc = r.stavKc;
        return inventory::pohyby().insert(*zasoby, p);
    }
    std::vector<std::pair<double, double>> stavy()
    {
        std::vector<std::pair<double, double>> out;
        // Ordered by counter, so results don't depend on the order in which the database happens
        // to return rows.
        for (const inventory::Pohyb &p :
             inventory::pohyby().select(*zasoby, QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo")))
            out.emplace_back(p.stav_mno, p.stav_Kc);
        return out;
    }
};

} // namespace kt
