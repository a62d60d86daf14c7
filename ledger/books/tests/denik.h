/*
 * Sets up a database in a temporary folder, with journal and chart tables created at construction,
 * and fills it row by row. The row methods return the object itself, so a test can chain them and
 * then hand db() to the code it checks.
 */
#pragma once
// A small Ucet folder for the books' tests: journal, chart and overhead rows written directly.
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <memory>

namespace books_test {

class Denik {
public:
    Denik() : m_db(std::make_unique<db::Database>(m_dir.path()))
    {
        ledger::zaloz_ucetni_pripady(*m_db);
        ledger::zaloz_osnovu(*m_db);
    }
    db::Database &db() { return *m_db; }
    QString slozka() const { return m_dir.path(); }

    // One journal row of 2024.
    Denik &radek(int mesic, int su, int au, int st, double md, double dal, int doklad = 1, int rok = 2024)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        // Month 0, the opening state, has no calendar date, so its row is dated 15 January while
        // Mesic_zuctovani stays 0.
        z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 15);
        z.Doklad = doklad;
        z.Su = su;
        z.Au = au;
        z.St = st;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Text = QStringLiteral("řádek %1").arg(doklad);
        ledger::pripoj(*m_db, z);
        return *this;
    }

    Denik &ucet(int su, int au, const QString &druh, const QString &nazev)
    {
        // The kind of account, druh, is stored in the column Aktivni.
        m_db->exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni) VALUES (:su, :au, :n, :d)"),
                   {{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}, {QStringLiteral(":n"), nazev},
                    {QStringLiteral(":d"), druh}});
        return *this;
    }

    Denik &rezie(int mesic, int su, int au, int st, double md, double dal)
    {
        // The constructor leaves Rezie out; the first overhead row creates it, so tests can also
        // run without that table.
        if (!m_db->tableExists(QStringLiteral("Rezie")))
            m_db->createTable(ledger::rezieDef());
        // Account, analytic account and cost centre go to U1, U2 and U3; no year is written.
        m_db->exec(QStringLiteral("INSERT INTO Rezie (Mesic, U1, U2, U3, Kcs_MD, Kcs_Dal) "
                                  "VALUES (:m, :su, :au, :st, :md, :dal)"),
                   {{QStringLiteral(":m"), mesic}, {QStringLiteral(":su"), su}, {QStringLiteral(":au"), au},
                    {QStringLiteral(":st"), st}, {QStringLiteral(":md"), md}, {QStringLiteral(":dal"), dal}});
        return *this;
    }

private:
    // Must stay declared before m_db: the database opens in this folder and, as members are
    // destroyed in reverse order, goes before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

} // namespace books_test
