/*
 * Builds a small company in a temporary folder for the year-end tests and supplies the rows to
 * post into it. A Firma object sets up the company tables, company data and control record first;
 * a test then adds rows with pridej or priklad, passes parametry to the transfer and reads
 * journals back with radky. Database connections are opened per call, so a test can run the
 * transfer or another process between two steps.
 */
#pragma once
// FIRMA24 (business, open year 2024) in a temporary data root: company data, control record
// (costs 501-599, revenues 601-699, customers 311, suppliers 321) and a journal.
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "ledger/yearend/annual_transfer.h"
#include "platform/db/db.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ostream>

namespace yt {

// The cost and revenue intervals make 501 and 602 of the example result accounts, while 221, 311
// and 411 fall outside them and carry balances.
inline ledger::RidUcet rid(int typ = 1)
{
    ledger::RidUcet r;
    r.typ_organizace = quint8(typ);
    r.naklady_od = 501;
    r.naklady_do = 599;
    r.vynosy_od = 601;
    r.vynosy_do = 699;
    r.ucty_odberatelu[0] = 311;
    r.ucty_dodavatelu[0] = 321;
    return r;
}

// Month 0 stands for an opening state: it gets batch 0 and a January date, since QDate has no
// month 0. Other months get batch 1. Kcs takes the debit amount unless that is zero, then the
// credit amount.
inline ledger::UcetniZaznam radek(int mesic, int su, double md, double dal, int rok = 2024)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = rok;
    z.Mesic_zuctovani = mesic;
    z.Davka = mesic == 0 ? 0 : 1;
    z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 10);
    z.Su = su;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    z.Kcs = md != 0 ? md : dal;
    z.Text = QStringLiteral("zápis");
    z.Puvod = QStringLiteral("ruční vstup");
    return z;
}

inline ledger::UcetniZaznam faktura(int mesic, int su, double md, double dal, double cfa, int dod)
{
    ledger::UcetniZaznam z = radek(mesic, su, md, dal);
    z.Cfa = cfa;
    z.Dod_odb = dod;
    z.Datum_splatnosti = QDate(2024, 8, 1);
    return z;
}

class Firma {
public:
    // The tree must exist before ucet() can give a path. The tables are created before the company
    // data is written into them.
    explicit Firma(int typ = 1, const QString &nazev = QStringLiteral("FIRMA24")) : tree(nazev)
    {
        db::Database d(ucet());
        ledger::zaloz_firmu(d);
        ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"),
                                      QStringLiteral("12345678"), QStringLiteral("CZ12345678")});
        ledger::zaloz_ucetni_pripady(d);
        EXPECT_TRUE(ledger::zapis_ridici_soubor(ucet(), rid(typ)).ok());
    }
    zt::CompanyTree tree;
    QString slozka() const { return tree.companyDir(); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
    QString ucet25() const { return tree.dataRoot() + QStringLiteral("/FIRMA25/Ucet"); }
    void pridej(const ledger::UcetniZaznam &z)
    {
        db::Database d(ucet());
        ledger::pripoj(d, z);
    }
    // The example year: opening 221/411 5000, cost 800, invoice 1 of partner 7 (1000, 400 paid).
    void priklad()
    {
        // Expected from these rows: bank 5000 - 800 + 400 = 4600, profit 1000 - 800 = 200, and
        // 1000 - 400 = 600 still open on invoice 1.
        pridej(radek(0, 221, 5000, 0));
        pridej(radek(0, 411, 0, 5000));
        pridej(radek(3, 501, 800, 0));
        pridej(radek(3, 221, 0, 800));
        pridej(faktura(4, 311, 1000, 0, 1, 7));
        pridej(radek(4, 602, 0, 1000));
        pridej(radek(5, 221, 400, 0));
        pridej(faktura(5, 311, 0, 400, 1, 7));
    }
    ledger::yearend::ParametryPrevodu parametry() const
    {
        ledger::yearend::ParametryPrevodu p;
        p.slozkaFirmy = slozka();
        p.rok = 2024;
        p.datumPoc = QDate(2025, 1, 1);
        p.sazby = {2024, 21, 12};
        return p;
    }
};

// The text in kde goes into the query as it is, so it must include the word WHERE. Ordering by
// Pocitadlo lets tests address rows by index.
inline std::vector<ledger::UcetniZaznam> radky(const QString &ucet, const QString &kde = {})
{
    db::Database d(ucet);
    return ledger::uctovano().select(d, QStringLiteral("SELECT * FROM Uctovano %1 ORDER BY Pocitadlo").arg(kde));
}

} // namespace yt

// It stands in the global namespace because googletest finds PrintTo by the argument's type, and
// QString lives there.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
