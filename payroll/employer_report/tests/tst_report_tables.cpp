/*
 * Checks the lowest layer of the report: the six tables, the functions that insert, update and
 * find a row by its key, the deletion of a whole report, and the rules on its state. Each test
 * starts with freshly created tables in a scratch company tree. Values are passed as name and
 * value pairs, and what was stored is read back by key or by counting rows.
 */
#include "framework/base/input_checks.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"
#include "payroll/employer_report/report_tables.h"
#include "report_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;

// Keys are GUIDs in braces with upper-case hex digits, and a lower-case one would not match.
const QRegularExpression klic(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"));

class ReportTables : public ::testing::Test {
protected:
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy{tree.agenda(QStringLiteral("Mzdy"))};
    void SetUp() override { rt::zalozTabulky(mzdy); }

    // Row counts of the six tables by name. Two such maps compare in one step, which shows whether
    // a deletion changed anything anywhere.
    std::map<QString, qint64> pocty()
    {
        std::map<QString, qint64> p;
        for (const QString &t : {h::Podani, h::Pomery, h::Souhrny, h::PDeti, h::PEldp, h::PVyzivuje})
            p[t] = mzdy.rowCount(t);
        return p;
    }
};

TEST_F(ReportTables, TheSixTablesHaveTheirColumnsAndTypes)
{
    // The expected schema is kept as text in the source tree, so an intended change of a column
    // needs a change of that file as well.
    const QString golden = QString::fromUtf8(
        zt::readFile(zt::sourcePath(QStringLiteral("payroll/employer_report/tests/golden/report_tables.txt"))));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ledger::vypisSchema(mzdy).toStdString(), golden.toStdString());
}

// Values may contain anything and are stored as given, whereas table and column names are accepted
// only if known.
TEST_F(ReportTables, RowsByKeyWithBoundValuesAndNullDates)
{
    const QString a001 = framework::nove_guid_registru();
    const QString id = h::vlozRadek(mzdy, h::Podani,
                                    {{QStringLiteral("A001"), a001},
                                     {QStringLiteral("A221"), QStringLiteral("12'; --")},
                                     {QStringLiteral("A409"), QDate()},
                                     {QStringLiteral("A410"), QDate(2026, 4, 15)}});
    EXPECT_TRUE(klic.match(id).hasMatch()) << id.toStdString();
    EXPECT_TRUE(klic.match(a001).hasMatch()) << a001.toStdString();
    EXPECT_NE(id, a001);

    std::optional<db::Record> r = h::radekPodleId(mzdy, h::Podani, id);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value(QStringLiteral("A001")).toString(), a001);
    EXPECT_EQ(r->value(QStringLiteral("A221")).toString(), QStringLiteral("12'; --"));
    EXPECT_TRUE(r->value(QStringLiteral("A409")).isNull());
    EXPECT_EQ(r->value(QStringLiteral("A410")).toDate(), QDate(2026, 4, 15));
    // Counting in SQL proves that the column holds a real NULL and not an empty text.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Podani WHERE A409 IS NULL")).toInt(), 1);

    // An update with an invalid date clears a date that was filled in before.
    h::upravRadek(mzdy, h::Podani, id, {{QStringLiteral("A410"), QDate()}, {QStringLiteral("A221"), QStringLiteral("1234567890")}});
    r = h::radekPodleId(mzdy, h::Podani, id);
    EXPECT_TRUE(r->value(QStringLiteral("A410")).isNull());
    EXPECT_TRUE(r->value(QStringLiteral("A409")).isNull());
    EXPECT_EQ(r->value(QStringLiteral("A221")).toString(), QStringLiteral("1234567890"));
    EXPECT_EQ(r->value(QStringLiteral("A001")).toString(), a001); // not listed, not touched

    EXPECT_FALSE(h::radekPodleId(mzdy, h::Podani, QStringLiteral("{00000000-0000-0000-0000-000000000000}")));
    // A column name cannot be bound as a parameter, so an unknown one must be refused with an
    // error before it becomes part of a statement. The same goes for a table outside the report,
    // as the next check shows.
    EXPECT_THROW(h::upravRadek(mzdy, h::Podani, id, {{QStringLiteral("A221; DROP TABLE Podani"), 1}}), db::Error);
    EXPECT_THROW(h::radekPodleId(mzdy, QStringLiteral("Os_karty"), id), db::Error);
    EXPECT_TRUE(mzdy.tableExists(h::Podani));
}

// Two reports are created so that the deletion of one can be seen to spare the rows of the other.
TEST_F(ReportTables, DeletingAReportTakesAllOfItsRowsOrNone)
{
    const QString prvni = rt::zalozPodani(mzdy, QStringLiteral("1234567890"), {{1, 40, true, 2, true}, {2, 20, false, 0, {}}});
    const QString druhe = rt::zalozPodani(mzdy, QStringLiteral("1234567890"), {{1, 40, true, 1, false}});
    h::vlozRadek(mzdy, h::PVyzivuje, {{QStringLiteral("IDPodani"), prvni}, {QStringLiteral("A442"), QStringLiteral("Nová")}});
    const auto pred = pocty();

    QStringList poradi;
    // The callback is given the name of each table in turn. It throws at PEldp, and afterwards the
    // counts must equal those taken before the call.
    EXPECT_THROW(h::smazPodani(mzdy, prvni,
                               [&](const QString &t) {
                                   poradi << t;
                                   if (t == h::PEldp)
                                       throw db::Error(QStringLiteral("Zápis selhal."));
                               }),
                 db::Error);
    EXPECT_EQ(pocty(), pred);

    // The failed attempt left its table names in the list, which would spoil the comparison of the
    // order.
    poradi.clear();
    h::smazPodani(mzdy, prvni, [&](const QString &t) { poradi << t; });
    // Dependent rows go first, then the relations, and the header last.
    EXPECT_EQ(poradi, (QStringList{h::PEldp, h::PDeti, h::PVyzivuje, h::Souhrny, h::Pomery, h::Podani}));
    const std::map<QString, qint64> po{{h::Podani, 1}, {h::Pomery, 1}, {h::Souhrny, 1}, {h::PDeti, 1}, {h::PEldp, 1}, {h::PVyzivuje, 0}};
    EXPECT_EQ(pocty(), po);
    EXPECT_TRUE(h::radekPodleId(mzdy, h::Podani, druhe));
}

// Three reports cover the states: a confirmed regular one, its unconfirmed correction, and a new
// regular one.
TEST_F(ReportTables, StateRules)
{
    const QString radne = h::vlozRadek(mzdy, h::Podani, {{QStringLiteral("A007"), QStringLiteral("R")}, {QStringLiteral("StavPodani"), true}});
    const QString opravne = h::vlozRadek(
        mzdy, h::Podani,
        {{QStringLiteral("A007"), QStringLiteral("O")}, {QStringLiteral("IDPodani"), radne}, {QStringLiteral("StavPodani"), false}});
    // StavPodani is not set here, and a report without a value must count as not confirmed.
    const QString nove = h::vlozRadek(mzdy, h::Podani, {{QStringLiteral("A007"), QStringLiteral("R")}});
    struct Case {
        QString id;
        bool potvrzene, opravne, maOpravne;
    };
    // The first report has a correction because the second one refers to it through IDPodani. That
    // the correction is itself unconfirmed makes no difference.
    for (const Case &c : std::vector<Case>{{radne, true, false, true}, {opravne, false, true, false}, {nove, false, false, false}}) {
        SCOPED_TRACE(c.id.toStdString());
        const db::Record r = *h::radekPodleId(mzdy, h::Podani, c.id);
        EXPECT_EQ(h::potvrzene(r), c.potvrzene);
        EXPECT_EQ(h::opravne(r), c.opravne);
        EXPECT_EQ(h::maOpravne(mzdy, c.id), c.maOpravne);
    }
}

} // namespace
