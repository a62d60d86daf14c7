/*
 * Gives the tests a journal and an address book in a temporary folder, filled by chained calls
 * such as u.adresa(...).radek(...).
 */
#pragma once
// A temporary Ucet folder with the journal and the address book, rows by partner.
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <memory>

namespace subledger_test {

class Ucet {
public:
    Ucet() : m_db(std::make_unique<db::Database>(m_dir.path()))
    {
        ledger::zaloz_ucetni_pripady(*m_db);
        ledger::zaloz_adresy(*m_db);
    }
    db::Database &db() { return *m_db; }

    // Unless told otherwise the row falls in March 2024. The invoice number, partner number and
    // Kcs are not set here.
    Ucet &radek(int su, double md, double dal, const QString &dic, const QString &a1, int mesic = 3, int rok = 2024)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Su = su;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Dic = dic;
        z.A1 = a1;
        ledger::pripoj(*m_db, z);
        return *this;
    }
    Ucet &adresa(const QString &dic, const QString &ico)
    {
        m_db->exec(QStringLiteral("INSERT INTO Adresy (Dic, Ico) VALUES (:d, :i)"),
                   {{QStringLiteral("d"), dic}, {QStringLiteral("i"), ico}});
        return *this;
    }

private:
    // Must stay declared before m_db: the folder has to exist when the database opens, and the
    // database has to close before the folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

} // namespace subledger_test
