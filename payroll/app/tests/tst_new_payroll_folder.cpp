// A new payroll folder's monthly report mapping: the delivered columns summed into the wage
// elements, and a mapping the clerk set left as it is.
#include "payroll/app/new_payroll_folder.h"

#include "framework/testing/fixture.h"
#include "payroll/legislation/legislation.h"
#include "payroll/legislation/settings.h"
#include "platform/db/db.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace payroll::dodane;

// Flattens the mapping table to attribute -> "columns/module", so that a whole mapping can be
// compared in one step.
std::map<QString, QString> mapovani(db::Database &d)
{
    std::map<QString, QString> m;
    for (const db::Record &r : d.select(QStringLiteral("SELECT Atribut, Sloupce, Modul FROM Atributy2")))
        m[r.value(0).toString()] = r.value(1).toString() + QLatin1Char('/') + r.value(2).toString();
    return m;
}

TEST(NovaSlozkaMezd, TheReportsWageElementsAreMappedToTheDeliveredColumns)
{
    zt::CompanyTree tree{QStringLiteral("NOVA26")};
    const QString slozka = tree.companyDir() + QStringLiteral("/MzdyNove");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const auto zakon = payroll::radek_legislativy(
        payroll::souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    // The row is dereferenced below, so a missing year 2026 in the delivered templates has to stop
    // the test here.
    ASSERT_TRUE(zakon);
    ASSERT_TRUE(payroll::priprav_novou_slozku_mezd(slozka, 2026, zakon->hodnoty, QStringLiteral("C")));
    db::Database d(slozka);
    // Builds the expected text in the form mapovani returns: codes 3 and 5 would give "3,5/1". The
    // order of the codes counts, because the comparison is on text.
    const auto sl = [](std::initializer_list<int> c) {
        QStringList t;
        for (int x : c)
            t << QString::number(x);
        return t.join(QLatin1Char(',')) + QStringLiteral("/1");
    };
    // 10329 and 10331 split the columns of 10328 between them, pay and hourly wage against bonus;
    // 10476 adds holiday to all three. 10337 and 10338 share the holiday column.
    const std::map<QString, QString> cekam{
        {QStringLiteral("10328"), sl({Plat, Hodinova, Odmena})},
        {QStringLiteral("10329"), sl({Plat, Hodinova})},
        {QStringLiteral("10331"), sl({Odmena})},
        {QStringLiteral("10337"), sl({Dovolena})},
        {QStringLiteral("10338"), sl({Dovolena})},
        {QStringLiteral("10476"), sl({Plat, Hodinova, Dovolena, Odmena})},
    };
    EXPECT_EQ(mapovani(d), cekam);
    // Every mapped column is a column of module 1 in the delivered structure.
    for (int c : {Plat, Hodinova, Dovolena, Odmena})
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT Modul FROM Ridici WHERE Sloupec = :s"), {{QStringLiteral("s"), c}}).toInt(), 1) << c;

    // Prepares both cases for the second delivery: a row the clerk changed and a row that is
    // missing.
    d.exec(QStringLiteral("UPDATE Atributy2 SET Sloupce = '1' WHERE Atribut = '10328'"));
    d.exec(QStringLiteral("DELETE FROM Atributy2 WHERE Atribut = '10338'"));
    payroll::dodej_mapovani(d);
    const std::map<QString, QString> m = mapovani(d);
    // The changed row keeps column 1, with module 1 after the slash, while the deleted 10338 comes
    // back with its delivered column. The unchanged size shows that nothing else was added.
    EXPECT_EQ(m.at(QStringLiteral("10328")), QStringLiteral("1/1"));
    EXPECT_EQ(m.at(QStringLiteral("10338")), sl({Dovolena}));
    EXPECT_EQ(m.size(), cekam.size());
}

// Only sickness has a compensation column: one named for quarantine too would store every
// sickness as quarantine, which the report files apart.
TEST(NovaSlozkaMezd, OnlySicknessHasACompensationColumn)
{
    zt::CompanyTree tree{QStringLiteral("NOVA26")};
    const QString slozka = tree.companyDir() + QStringLiteral("/MzdyNove");
    ASSERT_TRUE(QDir().mkpath(slozka));
    const auto zakon = payroll::radek_legislativy(
        payroll::souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    ASSERT_TRUE(zakon);
    ASSERT_TRUE(payroll::priprav_novou_slozku_mezd(slozka, 2026, zakon->hodnoty, QStringLiteral("C")));
    // Reads the settings back from the prepared folder, so the test covers what was stored there
    // and not just what was passed in.
    const payroll::NastaveniFirmy n = payroll::cti_nastaveni_firmy(slozka);
    EXPECT_EQ(n.NahradaNemocSloupec, NahradaNemoc);
    // Zero means that no column is assigned to this kind of absence.
    EXPECT_EQ(n.NahradaKarantenaSloupec, 0);
    EXPECT_EQ(n.NahradaOCRSloupec, 0);
    EXPECT_EQ(n.NahradaPPMSloupec, 0);
}

} // namespace
