#pragma once
// A company of the subsidised type's statements: the templates of Plus written from the source
// text into the program root, and postings with a cost centre.
#include "framework/base/globals.h"
#include "ledger/statements/subsidised_templates.h"
#include "ledger/statements/tests/statement_fixture.h"

namespace statements_test {

inline QString textSablony(const char *soubor)
{
    return QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("templates/prispevkove/") + QLatin1String(soubor))));
}

class Prispevkova : public Firma {
protected:
    Prispevkova()
    {
        plus = ledger::statements::slozkaPlus(tree.programRoot());
        QDir().mkpath(plus);
        db::Database d(plus);
        const auto rozvaha = ledger::statements::rozeberSmRozvaha(textSablony("SmRozvaha.txt"));
        const auto vykaz = ledger::statements::rozeberSmVykaz(textSablony("SmVykaz.txt"));
        EXPECT_TRUE(rozvaha.ok() && vykaz.ok());
        ledger::statements::zapisSablony(d, rozvaha.value(), vykaz.value());
    }

    // One side of a posting with its cost centre.
    void strana(int mesic, int su, double md, double dal, int st = 0, int rok = 2024, const QString &ucet = {})
    {
        db::Database u(ucet.isEmpty() ? firma.ucet() : ucet);
        ledger::zaloz_ucetni_pripady(u);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 1);
        z.Su = su;
        z.St = st;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        ledger::pripoj(u, z);
    }

    // The previous year's company folder FIRMA23 with its ledger folder.
    QString minulyRok()
    {
        tree.addCompany(QStringLiteral("FIRMA23"));
        return framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA23")).ucet();
    }

    QString plus;
};

} // namespace statements_test
