/*
 * Opens a database in the company tree's Zasoby folder, creates the tables missing there and reads
 * both back in key order, so that tests can compare rows by position.
 */
#pragma once
// A Zasoby folder with its tables and one helper to add an item.
#include "framework/testing/fixture.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

#include <optional>
#include <vector>

namespace mt {

class Sklad {
public:
    // Declared before the database, so it is destroyed after it and outlasts the open connection.
    zt::CompanyTree tree;
    std::optional<db::Database> zasoby;
    // Kept in memory here; a test whose form reads the record from the folder has to write it
    // there first.
    inventory::RidZas rid = inventory::RidZas::vychozi();

    Sklad()
    {
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        inventory::zaloz_chybejici_tabulky(*zasoby);
    }
    // Stores quantity, value and price as given, without making them agree.
    qint64 polozka(const QString &nomenklatura, double mnozstvi, double kc, double cena, int sklad = 1, int skupina = 1)
    {
        inventory::PolozkaCeniku p;
        p.sklad = sklad;
        p.mat_sk = skupina;
        p.Nomenklatura = nomenklatura;
        p.Nazev = QStringLiteral("Šroub ") + nomenklatura;
        p.MJ = QStringLiteral("ks");
        p.mnozstvi = mnozstvi;
        p.Kcs_celkem = kc;
        p.cena_skladova = cena;
        return inventory::cenik().insert(*zasoby, p);
    }
    std::vector<inventory::PolozkaCeniku> cenik()
    {
        return inventory::cenik().select(*zasoby, QStringLiteral("SELECT * FROM cenik ORDER BY Pocitadlo"));
    }
    std::vector<inventory::Pohyb> pohyby()
    {
        return inventory::pohyby().select(*zasoby, QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo"));
    }
};

} // namespace mt
