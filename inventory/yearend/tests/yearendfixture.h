/*
 * Builds inventory data for the year-end tests and the scenario program. zasoby takes a company
 * folder, creates the tables and the control file, and returns the inventory folder; polozky and
 * pohyby expect that returned folder and append rows to it. The tables must therefore exist before
 * either is called.
 */
#pragma once
// FIRMA24 with its inventory tables and control file, and FIRMA25 whose ledger the annual
// transfer has made.
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

namespace yt {

// Only the quantity and the name vary. The total follows from the fixed price of 10, so 5 gives 50
// and -2 gives -20. Fields not set here keep their defaults, which the tests use to check how
// unset values travel.
inline inventory::PolozkaCeniku polozka(const QString &nazev, double mnozstvi)
{
    inventory::PolozkaCeniku p;
    p.sklad = 1;
    p.mat_sk = 2;
    p.Nomenklatura = nazev.left(3);
    p.Nazev = nazev;
    p.MJ = QStringLiteral("ks");
    p.proc_DPH = 21;
    p.mnozstvi = mnozstvi;
    p.cena_skladova = 10;
    p.Kcs_celkem = mnozstvi * 10;
    p.proc_skl_prir_A = 20;
    p.posl_prijem_datum = QDate(2024, 3, 1);
    p.posl_prijem_doklad = 7;
    p.posl_prijem_pohyb = 1;
    return p;
}

inline void polozky(const QString &zasoby, const std::vector<inventory::PolozkaCeniku> &p)
{
    db::Database d(zasoby);
    db::Inserter<inventory::PolozkaCeniku> vloz(inventory::cenik(), d, inventory::tabulkaCenik());
    for (const auto &x : p)
        vloz.insert(x);
}

// Adds to what is there, and the numbering of names starts from 0 in each call, so two calls
// produce repeated names.
inline void pohyby(const QString &zasoby, int pocet)
{
    db::Database d(zasoby);
    db::Inserter<inventory::Pohyb> vloz(inventory::pohyby(), d, inventory::tabulkaPohyby());
    for (int i = 0; i < pocet; ++i) {
        inventory::Pohyb p;
        p.ucetni_obdobi = 1;
        p.pohyb = 1;
        p.datum = QDate(2024, 1, 2);
        p.Nazev = QStringLiteral("Šroub %1").arg(i);
        p.mnozstvi = 1;
        vloz.insert(p);
    }
}

// The inventory of the company folder with its five tables and rid_zas.idx.
inline QString zasoby(const QString &slozkaFirmy)
{
    const QString z = slozkaFirmy + QStringLiteral("/Zasoby");
    QDir().mkpath(z);
    db::Database d(z);
    // Creates just the tables that are missing, so a second call for the same folder is possible.
    inventory::zaloz_chybejici_tabulky(d);
    (void)inventory::zapis_ridici_soubor_pro_zasoby(z, inventory::RidZas::vychozi());
    return z;
}

inline void dalsiRok(const QString &slozkaFirmy)
{
    it::firma(slozkaFirmy);
}

} // namespace yt
