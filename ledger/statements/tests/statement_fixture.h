#pragma once
// A company with a small journal and the delivered statement model, for the statements' tests.
#include "framework/base/company_context.h"
#include "framework/base/globals.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "ledger/statements/statement_lines.h"

#include <QFile>

#include <gtest/gtest.h>

namespace statements_test {

inline std::vector<ledger::statements::RadekDefinice> vzor()
{
    QFile f(zt::sourcePath(QStringLiteral("templates/vykazy/VykazyH_2016.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    auto r = ledger::statements::rozeberVzor(QString::fromUtf8(f.readAll()));
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return r.ok() ? r.value() : std::vector<ledger::statements::RadekDefinice>{};
}

class Firma : public testing::Test {
protected:
    Firma()
    {
        tree.startAs(QStringLiteral("Ucet"));
        db::Database sablony(tree.templates());
        ledger::statements::zapisVzory(sablony, vzor());
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        db::Database u(firma.ucet());
        ledger::zaloz_ucetni_pripady(u);
        sablony.copyTable(QStringLiteral("VykazyH_2024"), u, QStringLiteral("VykazyH"));
    }

    // One posting: debit su/au, credit dal, in the month of the company's year (or another year).
    void zauctuj(int mesic, int md, int dal, double castka, int rok = 2024, int auMd = 0, const QString &ucet = {})
    {
        strana(mesic, md, castka, 0, 0, rok, ucet, auMd);
        strana(mesic, dal, 0, castka, 0, rok, ucet);
    }

    // One side of a posting, with its cost centre.
    void strana(int mesic, int su, double md, double dal, int st = 0, int rok = 2024, const QString &ucet = {}, int au = 0)
    {
        db::Database u(ucet.isEmpty() ? firma.ucet() : ucet);
        ledger::zaloz_ucetni_pripady(u);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 1);
        z.Su = su;
        z.Au = au;
        z.St = st;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        ledger::pripoj(u, z);
    }

    zt::CompanyTree tree;
    framework::Firma firma;
};

} // namespace statements_test
