#pragma once
// A company for the subsidised organisations' statements: the templates of Plus written from the
// source text into the program root.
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

    // The previous year's company folder FIRMA23 with its ledger folder.
    QString minulyRok()
    {
        tree.addCompany(QStringLiteral("FIRMA23"));
        return framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA23")).ucet();
    }

    QString plus;
};

} // namespace statements_test
