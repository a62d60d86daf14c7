/*
 * Tests the check of a report's data against an exact list of findings. Each case inserts a report
 * through the fixture, runs the check with that report's ID and compares the findings as text, so
 * wording and order both count. The reports pile up in one database, so findings from an earlier
 * case would show that the check reads beyond its own report. The last test removes a table to see
 * how a failed read is reported.
 */
#include "framework/testing/fixture.h"
#include "payroll/employer_report/data_checks.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace h = payroll::hlaseni;
using h::NalezKontroly;

// Relation number 0 marks a finding about the report's header, which belongs to no relation.
const NalezKontroly vs{0, QStringLiteral("Chyba MH.143"), QStringLiteral("Variabilní symbol (10221) nemá správnou délku.")};
NalezKontroly mh96(int c)
{
    return {c, QStringLiteral("Chyba MH.96"), QStringLiteral("Stanovená týdenní pracovní doba (10261) musí být kladná hodnota.")};
}
NalezKontroly deti(int c)
{
    // The two spaces after "děti" are part of the expected text, since the comparison is character
    // by character.
    return {c, QStringLiteral("Zorvat upozornění"), QStringLiteral("Pracovník má děti  ale nemá podepsané prohlášení.")};
}

// Turns a list into one line per finding, so a failed comparison prints both lists readably and no
// equality operator is needed for the type.
std::string popis(const std::vector<NalezKontroly> &n)
{
    std::string s;
    for (const NalezKontroly &x : n)
        s += std::to_string(x.CisloPracovnika) + " " + x.TypChyby.toStdString() + " " + x.Popis.toStdString() + "\n";
    return s;
}

TEST(KontrolaDat, FindingsInTheirOrder)
{
    struct Case {
        const char *nazev;
        QString vs;
        std::vector<rt::Vztah> vztahy;
        std::vector<NalezKontroly> nalezy;
    };
    const QString dobry = QStringLiteral("1234567890");
    // A relation reads as number, weekly time, primary, children, A419; empty braces at the end
    // mean no Souhrny row. So {9, -0.5, true, 1, false} yields the weekly time finding and then
    // the child one, both for relation 9.
    const std::vector<Case> cases{
        {"VS of nine", QStringLiteral("123456789"), {}, {vs}},
        {"VS empty", QString(), {{1, 40, true, 0, true}}, {vs}},
        {"VS of eleven", QStringLiteral("12345678901"), {}, {vs}},
        {"no finding", dobry, {{1, 40, true, 0, false}, {2, 0, false, 0, {}}}, {}},
        {"negative weekly time", dobry, {{7, -1, false, 0, {}}}, {mh96(7)}},
        {"zero weekly time passes", dobry, {{7, 0, true, 0, false}}, {}},
        {"child, unsigned", dobry, {{3, 40, true, 1, false}}, {deti(3)}},
        {"child, signed", dobry, {{3, 40, true, 2, true}}, {}},
        {"child, no summary row", dobry, {{3, 40, true, 1, {}}}, {deti(3)}},
        {"secondary with a child", dobry, {{3, 40, false, 1, false}}, {}},
        {"another report with findings", QStringLiteral("x"), {{5, -1, true, 1, false}}, {vs, mh96(5), deti(5)}},
        {"header first, then each relation in turn",
         QStringLiteral("1"),
         {{9, -0.5, true, 1, false}, {2, 40, true, 1, false}, {4, -2, false, 0, {}}},
         {vs, mh96(9), deti(9), deti(2), mh96(4)}},
    };
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy(tree.agenda(QStringLiteral("Mzdy")));
    rt::zalozTabulky(mzdy);
    // every case's report beside the others, which stay out of it
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nazev);
        const QString id = rt::zalozPodani(mzdy, c.vs, c.vztahy);
        // the table cuts what it is given to ten characters; an older file may hold more
        if (c.vs.size() > 10)
            mzdy.exec(QStringLiteral("UPDATE Podani SET A221 = '12345678901' WHERE ID = :id"), {{QStringLiteral("id"), id}});
        const auto r = h::KontrolaDat(mzdy, id);
        // Stops the test on an error, because the findings are read through *r below.
        ASSERT_TRUE(r) << r.error().toStdString();
        EXPECT_EQ(popis(*r), popis(c.nalezy));
    }
}

TEST(KontrolaDat, AFailingReadIsTheTableLayersMessage)
{
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    db::Database mzdy(tree.agenda(QStringLiteral("Mzdy")));
    rt::zalozTabulky(mzdy);
    const QString id = rt::zalozPodani(mzdy, QStringLiteral("1234567890"), {{1, 40, true, 1, false}});
    // Dropped only after the report is in, since inserting the child needs the table. The check
    // must then return an error; an empty list would look like a report without findings.
    mzdy.dropTable(QStringLiteral("PDeti"));
    const auto r = h::KontrolaDat(mzdy, id);
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.error().isEmpty());
}

} // namespace
