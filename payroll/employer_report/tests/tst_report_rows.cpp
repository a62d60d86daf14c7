/*
 * Checks the structs that mirror the report tables: first that their fields agree with the table
 * definitions, then that rows written to the database read back into them. Relations go in through
 * vlozPomer, which also creates the rows that depend on them, and are read by the key of the
 * report or of the relation. The last test breaks one of those inserts to show that they succeed
 * or fail together.
 */
#include "framework/testing/fixture.h"
#include "payroll/employer_report/report_rows.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/tables.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;

class ReportRows : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA25")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    void SetUp() override { rt::zalozTabulky(mzdy); }
};

// Describes each field as name, type number and size in one text. The overload below does the same
// for a table definition, so both must use the same format for the lists to be comparable.
template <typename T>
QStringList nazvy(const db::Fields<T> &f)
{
    QStringList n;
    for (const db::Field<T> &p : f.fields())
        n << p.name() + QLatin1Char(' ') + QString::number(int(p.def().type)) + QLatin1Char(' ') + QString::number(p.def().size);
    return n;
}

QStringList nazvy(const db::TableDef &d)
{
    QStringList n;
    for (const db::FieldDef &f : d.fields)
        n << f.name + QLatin1Char(' ') + QString::number(int(f.type)) + QLatin1Char(' ') + QString::number(f.size);
    return n;
}

// The lists are compared as wholes, so a column that is missing, has another type or size, or
// stands in another order fails. A column added to a table must be added to its struct too.
TEST(ReportRowFields, EachStructHoldsEveryColumnOfItsTable)
{
    EXPECT_EQ(nazvy(h::radkyPodani()), nazvy(t::podani()));
    EXPECT_EQ(nazvy(h::radkyPomeru()), nazvy(t::pomery()));
    EXPECT_EQ(nazvy(h::radkySouhrnu()), nazvy(t::souhrny()));
    EXPECT_EQ(nazvy(h::radkyDeti()), nazvy(t::pdeti()));
    EXPECT_EQ(nazvy(h::radkyEldp()), nazvy(t::peldp()));
    EXPECT_EQ(nazvy(h::radkyVyzivujicich()), nazvy(t::pvyzivuje()));
}

TEST_F(ReportRows, ARelationAndTheRowsBelowItReadBack)
{
    // The invalid QDate in A409 stands for an empty date: it goes into the database and must come
    // back as an invalid date.
    const QString id = h::vlozRadek(mzdy, h::Podani,
                                    {{QStringLiteral("A007"), QStringLiteral("R")},
                                     {QStringLiteral("A010"), 3},
                                     {QStringLiteral("A026"), 120},
                                     {QStringLiteral("A005"), QDateTime(QDate(2025, 4, 2), QTime(9, 15, 30))},
                                     {QStringLiteral("A409"), QDate()},
                                     {QStringLiteral("StavPodani"), true}});
    // Relation 20 is inserted before relation 3, yet the list must come back as 3, 20. This rules
    // out the order of insertion, and also a comparison as text, where 20 would come before 3.
    h::RadekPomeru druhy;
    druhy.IDPodani = id;
    druhy.RelCislo = 20;
    druhy.A016 = QStringLiteral("R");
    const QString p20 = h::vlozPomer(mzdy, druhy);
    h::RadekPomeru prvni = druhy;
    prvni.RelCislo = 3;
    // A495 is set on this relation only, which is what gives it a summary row while relation 20
    // has none.
    prvni.A495 = true;
    const QString p3 = h::vlozPomer(mzdy, prvni);
    // Columns outside the insert are filled by an update. The value 167.875 has an exact binary
    // form and needs three decimals to survive.
    h::upravRadek(mzdy, h::Pomery, p3, {{QStringLiteral("A259"), 167.875}, {QStringLiteral("A224"), QDate(2025, 3, 14)}});
    h::vlozRadek(mzdy, h::PDeti, {{QStringLiteral("IDPomery"), p3}, {QStringLiteral("IDPodani"), id}, {QStringLiteral("A436"), QStringLiteral("Malá")}});
    h::vlozRadek(mzdy, h::PVyzivuje, {{QStringLiteral("IDPomery"), p3}, {QStringLiteral("IDPodani"), id}, {QStringLiteral("A445"), QStringLiteral("1-12")}});

    const std::optional<h::RadekPodani> podani = h::nactiPodani(mzdy, id);
    ASSERT_TRUE(podani);
    EXPECT_EQ(podani->ID, id);
    EXPECT_EQ(podani->A010, 3);
    EXPECT_EQ(podani->A026, 120);
    EXPECT_EQ(podani->A005, QDateTime(QDate(2025, 4, 2), QTime(9, 15, 30)));
    EXPECT_FALSE(podani->A409.isValid());
    EXPECT_TRUE(podani->StavPodani);
    // An unknown key gives an empty optional, not an error.
    EXPECT_FALSE(h::nactiPodani(mzdy, QStringLiteral("{00000000-0000-0000-0000-000000000000}")));

    const std::vector<h::RadekPomeru> pomery = h::pomeryPodani(mzdy, id);
    ASSERT_EQ(pomery.size(), 2u);
    EXPECT_EQ(pomery[0].ID, p3);
    EXPECT_EQ(pomery[1].ID, p20);
    EXPECT_DOUBLE_EQ(pomery[0].A259, 167.875);
    EXPECT_EQ(pomery[0].A224, QDate(2025, 3, 14));
    EXPECT_FALSE(pomery[1].A224.isValid());
    EXPECT_TRUE(pomery[0].A495);

    // Every relation has its pension record; only the primary one a summary.
    ASSERT_TRUE(h::eldpPomeru(mzdy, p3));
    ASSERT_TRUE(h::eldpPomeru(mzdy, p20));
    EXPECT_EQ(h::eldpPomeru(mzdy, p20)->IDPodani, id);
    ASSERT_TRUE(h::souhrnPomeru(mzdy, p3));
    EXPECT_FALSE(h::souhrnPomeru(mzdy, p20));
    EXPECT_EQ(mzdy.rowCount(h::PEldp), 2);
    EXPECT_EQ(mzdy.rowCount(h::Souhrny), 1);
    ASSERT_EQ(h::detiPomeru(mzdy, p3).size(), 1u);
    EXPECT_EQ(h::detiPomeru(mzdy, p3)[0].A436, QStringLiteral("Malá"));
    ASSERT_EQ(h::vyzivujiciPomeru(mzdy, p3).size(), 1u);
    EXPECT_EQ(h::vyzivujiciPomeru(mzdy, p3)[0].A445, QStringLiteral("1-12"));
    // A relation without children gives an empty list.
    EXPECT_TRUE(h::detiPomeru(mzdy, p20).empty());
}

// vlozPomer writes into several tables, so a failure in one of them must take back the rows
// already written to the others.
TEST_F(ReportRows, ARelationIsInsertedWithItsRowsOrNotAtAll)
{
    // With A495 set the relation needs a summary, and the dropped table makes that insert fail.
    // The relation and its pension record must then be absent too.
    mzdy.dropTable(h::Souhrny);
    h::RadekPomeru p;
    p.IDPodani = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
    p.RelCislo = 1;
    p.A495 = true;
    EXPECT_THROW(h::vlozPomer(mzdy, p), db::Error);
    EXPECT_EQ(mzdy.rowCount(h::Pomery), 0);
    EXPECT_EQ(mzdy.rowCount(h::PEldp), 0);
}

} // namespace
