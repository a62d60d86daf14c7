#pragma once
// A journal of 2024 in a temporary Ucet folder, rows with VAT entries written directly.
#include "ledger/journal/journal.h"
#include "ledger/vat/legacy_vat.h"
#include "ledger/vat/vat_rules.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <memory>

namespace vat_test {

class Denik {
public:
    Denik() : m_db(std::make_unique<db::Database>(m_dir.path()))
    {
        ledger::zaloz_ucetni_pripady(*m_db);
        ledger::vat::zaloz_rid_dph(*m_db);
    }
    db::Database &db() { return *m_db; }
    QString slozka() const { return m_dir.path(); }

    // A row of month `mesic`, document `doklad`, on SU/AU, with supply date the 10th of the month.
    static ledger::UcetniZaznam radek(int mesic, int doklad, int su = 311, int au = 0, double md = 0, double dal = 0)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = QDate(2024, mesic == 0 ? 1 : mesic, 15);
        z.Datum_Zdanitelneho_plneni = QDate(2024, mesic == 0 ? 1 : mesic, 10);
        z.Doklad = doklad;
        z.Su = su;
        z.Au = au;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        return z;
    }
    Denik &pridej(const ledger::UcetniZaznam &z)
    {
        ledger::pripoj(*m_db, z);
        return *this;
    }
    Denik &pravidlo(int radek, int su, const QString &au)
    {
        m_db->exec(QStringLiteral("INSERT INTO \"rid-dph\" (radek, SU, AU) VALUES (:r, :s, :a)"),
                   {{QStringLiteral(":r"), radek}, {QStringLiteral(":s"), su}, {QStringLiteral(":a"), au}});
        return *this;
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};

// VAT account 343, customer 311, supplier 321, till 211; rates 21, 12 and 0 percent.
inline ledger::vat::UctyDph ucty()
{
    ledger::vat::UctyDph u;
    u.rid.ucet_dph = 343;
    u.rid.ucty_odberatelu[0] = 311;
    u.rid.ucty_dodavatelu[0] = 321;
    u.rid.vybrane_ucty[4] = 211;
    u.sazby = {21, 12, 0};
    return u;
}

} // namespace vat_test
