#pragma once
// A small subledger: customer account 311, supplier account 321, rows built in memory or posted
// into a journal in a temporary Ucet folder.
#include "framework/base/company_context.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/subledger_run.h"
#include "platform/db/db.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace saldo_test {

inline ledger::RidUcet rid()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_dodavatelu[0] = 321;
    return r;
}

// Invoice or payment of invoice `cfa` of partner `dod` in 2024.
inline ledger::UcetniZaznam radek(int su, double md, double dal, double cfa, int dod = 1, int mesic = 7)
{
    ledger::UcetniZaznam z;
    z.Su = su;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    z.Cfa = cfa;
    z.Dod_odb = dod;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = mesic;
    z.Datum_Zuctovani = QDate(2024, mesic == 0 ? 1 : mesic, 10);
    z.Datum_splatnosti = QDate(2024, 8, 1);
    z.Text = QStringLiteral("položka");
    return z;
}

class Slozka {
public:
    Slozka() : m_db(std::make_unique<db::Database>(m_dir.path())) { ledger::zaloz_ucetni_pripady(*m_db); }
    db::Database &db() { return *m_db; }

    // Runs over the rows (Pocitadlo numbered as a journal would) and reads the SA table back.
    std::vector<db::Record> spust(std::vector<ledger::UcetniZaznam> radky, const ledger::saldokonto::Volby &v,
                                  ledger::saldokonto::Vystup druh)
    {
        for (size_t i = 0; i < radky.size(); ++i)
            radky[i].Pocitadlo = qint64(i + 1);
        m_sa = ledger::saldokonto::zpracuj_vystupy(*m_db, radky, rid(), v, druh);
        return m_db->select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(m_sa->name()));
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::WorkTable> m_sa;
};

inline ledger::saldokonto::Volby volby()
{
    ledger::saldokonto::Volby v;
    v.rok = 2024;
    v.keDni = QDate(2024, 7, 31);
    v.mesic = 7;
    return v;
}

// The fixture's company opened as a program would, with the control record of rid() and a journal
// holding the given rows.
inline framework::Firma firmaSDenikem(const zt::CompanyTree &tree, const std::vector<ledger::UcetniZaznam> &radky)
{
    tree.startAs(QStringLiteral("Ucet"));
    framework::Firma f = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
    framework::sestav(f, {QStringLiteral("Pila s.r.o."), {}, {}, {}, {}});
    ledger::zapis_ridici_soubor(f.ucet(), rid());
    db::Database ucet(f.ucet());
    ledger::zaloz_ucetni_pripady(ucet);
    for (const ledger::UcetniZaznam &z : radky)
        ledger::pripoj(ucet, z);
    return f;
}

} // namespace saldo_test
