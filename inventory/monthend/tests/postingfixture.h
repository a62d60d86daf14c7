/*
 * Sets up real database folders for a test, so that a posting run can work on them by path. A test
 * adds movements with pohyb(), passes zadani() to the run, then compares radky(), oznaceni() and
 * pocetRadku(). The journal starts with one row of batch 4, so the first batch posted is 5, and
 * row counts include that row.
 */
#pragma once
// A Zasoby and Ucet folder for the monthly posting of stock.
#include "framework/testing/fixture.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"
#include "inventory/monthend/stock_posting.h"
#include "ledger/journal/journal.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>

namespace mt {

using namespace inventory::zuctovani_zasob;

// The ledger folder of the month: costs 500-599, revenues 600-699, a row of batch 4 in March 2024.
inline io::Status ucetnictvi(const QString &ucet)
{
    // The control record is read, changed and written back whole, so the fields not set here keep
    // their values. Mesic makes the folder and the journal table before it calls this, as a row is
    // added below.
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucet).value();
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = 3;
    z.Davka = 4;
    z.Su = 211;
    z.Kcs_MD = z.Kcs = 10;
    // This origin does not hold "ZÁ", so a posting run does not read the row back as earlier work
    // of its own.
    z.Puvod = QStringLiteral("ruční");
    db::Database u(ucet);
    ledger::PripojovaniDoDeniku(u).pripoj(z);
    return ledger::zapis_ridici_soubor(ucet, rid);
}

// That ledger folder; group 1 on stock account 112, receipt kind 10 against 131, issue kind 60
// against 501 with the quantity in NJ1.
struct Mesic {
    zt::CompanyTree tree;
    QString zasobyDir, ucet;
    // Filled in the constructor body, because the path is known only after tree has given it.
    // Declared last, it is destroyed before tree.
    std::optional<db::Database> zasoby;

    Mesic()
    {
        zasobyDir = tree.agenda(QStringLiteral("Zasoby"));
        ucet = tree.agenda(QStringLiteral("Ucet"));
        QDir().mkpath(ucet);
        zasoby.emplace(zasobyDir);
        inventory::zaloz_chybejici_tabulky(*zasoby);
        db::Database u(ucet);
        u.createTable(ledger::uctovanoDef());
        EXPECT_TRUE(ucetnictvi(ucet).ok());
        predpis(1, 0, "112");
        predpis(1, 10, "131");
        predpis(1, 60, "501,1");
    }
    void predpis(int skupina, int druh, const char *text)
    {
        inventory::predpisy().insert(*zasoby, {0, skupina, druh, QString::fromUtf8(text)});
    }
    // Issues are passed with negative mno and kc. The batch mark polozka_ucetnictvi is not set
    // here, and oznaceni() shows it as 0 until a run marks the movement.
    qint64 pohyb(int druh, double mno, double kc, int stredisko = 0, int doklad = 7, int skupina = 1)
    {
        inventory::Pohyb p;
        p.ucetni_obdobi = 3;
        p.pohyb = druh;
        p.datum = QDate(2024, 3, 10);
        p.sklad = 1;
        p.mat_sk = skupina;
        p.Nomenklatura = QStringLiteral("A1");
        p.doklad = doklad;
        p.mnozstvi = mno;
        p.celkem_Kc = kc;
        p.Stredisko = stredisko;
        return inventory::pohyby().insert(*zasoby, p);
    }
    // With spolecny the posted lines carry document 41; without it they carry the movement's own
    // number, 7 by default.
    Zadani zadani(bool spolecny = true) const
    {
        Zadani z;
        z.mesic = 3;
        z.rok = 2024;
        z.spolecnyDoklad = spolecny;
        z.doklad = 41;
        z.dirZasoby = zasobyDir;
        z.dirUcet = ucet;
        z.dirUcetnictvi = ucet;
        z.ridZas = inventory::RidZas::vychozi();
        z.ridZas.majetkove_ucty = z.ridZas.nakladove_ucty = 1; // accounts tracked by cost centre
        return z;
    }
    std::vector<ledger::UcetniZaznam> radky(int davka) const
    {
        db::Database u(ucet);
        std::vector<ledger::UcetniZaznam> out;
        for (const db::Record &r :
             u.select(QStringLiteral("SELECT * FROM Uctovano WHERE Davka = %1 ORDER BY Pocitadlo").arg(davka)))
            out.push_back(ledger::UcetniZaznam::zeZaznamu(r));
        return out;
    }
    std::vector<int> oznaceni()
    {
        std::vector<int> out;
        for (const inventory::Pohyb &p :
             inventory::pohyby().select(*zasoby, QStringLiteral("SELECT * FROM Pohyby ORDER BY Pocitadlo")))
            out.push_back(p.polozka_ucetnictvi);
        return out;
    }
    // A result of 1 means that only the batch 4 row is there and nothing was posted.
    int pocetRadku() const { return int(db::Database(ucet).rowCount(ledger::tabulkaUctovano())); }
};

} // namespace mt
