#pragma once
// A data tree the ledger can open: model charts in the templates folder, company data in Ucet,
// the data version already current (so no upgrade runs).
#include "framework/testing/fixture.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/app/company_opening.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"

#include <QDir>

#include <gtest/gtest.h>

namespace lt {

inline void vzoroveOsnovy(const QString &sablony, bool hospodarska = true, bool prispevkova = true)
{
    db::Database t(sablony);
    auto osnova = [&](const char *name) {
        db::TableDef d;
        d.name = QString::fromLatin1(name);
        d.fields = {{QStringLiteral("Su"), db::FieldType::Short, 0, false},
                    {QStringLiteral("Nazev"), db::FieldType::Alpha, 40, false}};
        t.createTable(d, true);
    };
    if (hospodarska)
        osnova("uc_Vzor_hos");
    if (prispevkova)
        osnova("uc_Vzor_pri");
}

// Company data in Ucet, or in the Firma folder of older versions.
inline void firma(const QString &companyDir, const QString &adr1 = QStringLiteral("Pila Horní Dolní s.r.o."),
                  const QString &slozka = QStringLiteral("Ucet"))
{
    const QString ucet = companyDir + QLatin1Char('/') + slozka;
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {adr1, QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"), QStringLiteral("12345678"),
                                  QStringLiteral("CZ12345678")});
    io::IniFile(companyDir + QStringLiteral("/Data.ini"))
        .writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), framework::TdmUpdate::AktualniVerze);
}

// The ledger started on FIRMA24 with model charts and company data; the company is closed after.
class OtevrenaFirma : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Ucet"));
        vzoroveOsnovy(tree.templates());
        firma(tree.companyDir());
    }
    void TearDown() override { ledger::zavri_firmu(); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
};

} // namespace lt
