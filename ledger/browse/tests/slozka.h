/*
 * Gives each test its own company folder on disk, with a database and a control record that are
 * gone when the test ends. Tests build a row with radek, change the fields they care about, append
 * it with pridej and read the journal back with radky. uzavri closes a month in the control
 * record, and firma describes the same folder to the forms under test.
 */
#pragma once
// A company folder FIRMA24 whose Ucet folder holds a journal, an address book and a control record: 311 customers, 321
// suppliers, 343 VAT, costs 501-599; open year 2024.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace bt {

inline ledger::RidUcet ridUcet()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_dodavatelu[0] = 321;
    r.ucet_dph = 343;
    r.naklady_od = 501;
    r.naklady_do = 599;
    return r;
}

class Slozka {
public:
    // The folder must exist before the database is opened in it, and the tables before rows are
    // added.
    Slozka()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("FIRMA24/Ucet"));
        m_db = std::make_unique<db::Database>(cesta());
        ledger::zaloz_ucetni_pripady(*m_db);
        ledger::zaloz_adresy(*m_db);
        EXPECT_TRUE(ledger::zapis_ridici_soubor(cesta(), ridUcet()).ok());
    }
    QString cesta() const { return m_dir.path() + QStringLiteral("/FIRMA24/Ucet"); }
    framework::Firma firma() const
    {
        framework::Firma f;
        f.nazev = QStringLiteral("FIRMA24");
        f.slozka = m_dir.path() + QStringLiteral("/FIRMA24");
        f.rok = 2024;
        f.hlavicka = QStringLiteral("Pila  |  2024  |  FIRMA24");
        return f;
    }
    db::Database &db() { return *m_db; }
    // Tables of the folder whose names start with the prefix (work tables left behind).
    QStringList tabulky(const QString &predpona)
    {
        QStringList t;
        for (const QString &n : m_db->tables())
            if (n.startsWith(predpona, Qt::CaseInsensitive))
                t << n;
        return t;
    }
    // Reads the record afresh and changes one flag, so months closed earlier stay closed. Month 0
    // closes the opening state.
    void uzavri(int mesic)
    {
        ledger::RidUcet r = *ledger::cti_ridici_soubor(cesta());
        r.uzavreno[std::size_t(mesic)] = true;
        EXPECT_TRUE(ledger::zapis_ridici_soubor(cesta(), r).ok());
    }
    qint64 pridej(ledger::UcetniZaznam z) { return ledger::pripoj(*m_db, z); }
    std::vector<ledger::UcetniZaznam> radky()
    {
        // Ordering by counter gives the rows in the order they were numbered, so an index means
        // the same row before and after an edit.
        return ledger::uctovano().select(*m_db, QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo"));
    }

private:
    // Declared before m_db and so destroyed after it: the database is closed before its folder is
    // removed.
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

inline ledger::UcetniZaznam radek(int mesic, int su, double md, double dal, const QString &text = {})
{
    ledger::UcetniZaznam z;
    z.Mesic_zuctovani = mesic;
    z.Rok_zuctovani = 2024;
    z.Davka = 1;
    z.Doklad = 41;
    z.Datum_Zuctovani = QDate(2024, mesic == 0 ? 1 : mesic, 15);
    z.Su = su;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    // The debit wins when it is not zero: (100, 0) gives 100 and (0, 100) gives 100 too.
    z.Kcs = md != 0 ? md : dal;
    z.Text = text;
    z.Puvod = QStringLiteral("ruční vstup");
    return z;
}

} // namespace bt

// GoogleTest finds PrintTo through the namespace of the argument's type. QString is global, so
// this must stay outside bt.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
