/*
 * Creates the Cash_Flo table, both by clicking Button2 of the form and by calling
 * service::zalozCashFlow, then reads it back with SQL and through lft::vypis. A golden dump fixes
 * the whole content, and queries spell out the rules behind a few rows. The second test keeps one
 * dump as reference and compares against it after a refused question and after a failed write.
 */
#include "dump.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "golden.h"
#include "service/ledgerfiles/cash_flow.h"
#include "service/ledgerfiles/cash_flow_form.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class CashFlow : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Firma")); }
    QString ucetDir() const { return tree.agenda(QStringLiteral("Ucet")); }
    void zalozit()
    {
        // The account directory must be set before the click. The form lives for one call only, so
        // a second call starts with a new one.
        service::TForm20 form;
        form.nastavUcet(ucetDir());
        form.findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    }
    QVariant pole(db::Database &ucet, int radek, const QString &nazev)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text; the row number
        // is bound.
        return ucet.scalar(QStringLiteral("SELECT %1 FROM Cash_Flo WHERE Pocitadlo = :p").arg(nazev),
                           {{QStringLiteral("p"), radek}});
    }
    zt::CompanyTree tree;
};

TEST_F(CashFlow, FortyFiveRowsAsTheGoldenDump)
{
    zt::Boxes boxes;
    zalozit();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Základní soubor pro výkaz Cash Flow byl založen.")});
    db::Database ucet(ucetDir());
    lft::porovnejSeVzorem(lft::vypis(ucet, QStringLiteral("Cash_Flo")), QStringLiteral("cash_flo.txt"));
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT count(*) FROM Cash_Flo WHERE strana = 1")).toInt(), 27);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT count(*) FROM Cash_Flo WHERE strana = 2")).toInt(), 18);
    EXPECT_EQ(pole(ucet, 1, QStringLiteral("oznaceni")).toString(), QStringLiteral("01       P."));

    // Row 04: each used interval's first, last and 999; the second field never.
    const std::pair<const char *, QVariant> radek4[] = {
        {"su11", 70}, {"su13", 89}, {"su14", 999}, {"su21", 99}, {"su23", 99}, {"su24", 999},
        {"su31", 541}, {"su33", 541}, {"su41", 561}, {"su43", 561}, {"su71", 1}, {"su73", 39},
        {"su74", 999}, {"su81", 60}, {"su83", 69}, {"su84", 999}, {"su51", QVariant()}, {"su94", QVariant()},
    };
    // An empty QVariant in the list means that NULL is expected. Nullness is compared on its own
    // because toInt() turns NULL into 0.
    for (const auto &[nazev, hodnota] : radek4) {
        SCOPED_TRACE(nazev);
        const QVariant v = pole(ucet, 4, QString::fromLatin1(nazev));
        EXPECT_EQ(v.isNull(), hodnota.isNull());
        if (!hodnota.isNull()) {
            EXPECT_EQ(v.toInt(), hodnota.toInt());
        }
    }
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT count(*) FROM Cash_Flo WHERE su12 IS NOT NULL OR su22 IS NOT NULL "
                                         "OR su32 IS NOT NULL OR su42 IS NOT NULL OR su72 IS NOT NULL OR su82 IS NOT NULL"))
                  .toInt(),
              0);
    // Row 03 names no account at all.
    QStringList vsechna;
    // Joins 36 conditions, su11 to su94; the count is 1 only if row 3 exists and all 36 fields are
    // NULL.
    for (int k = 1; k <= 9; ++k)
        for (int j = 1; j <= 4; ++j)
            vsechna << QStringLiteral("su%1%2 IS NULL").arg(k).arg(j);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT count(*) FROM Cash_Flo WHERE Pocitadlo = 3 AND ")
                          + vsechna.join(QStringLiteral(" AND ")))
                  .toInt(),
              1);
}

TEST_F(CashFlow, NoKeepsTheFileAndAFailureKeepsItWhole)
{
    db::Database ucet(ucetDir());
    ASSERT_TRUE(service::zalozCashFlow(ucet));
    // This edit makes the table differ from a newly created one, so a silent re-creation would
    // show up in the dump.
    ucet.exec(QStringLiteral("UPDATE Cash_Flo SET t2 = 'upraveno' WHERE Pocitadlo = 2"));
    const QString pred = lft::vypis(ucet, QStringLiteral("Cash_Flo"));
    {
        zt::Boxes boxes;
        boxes.no();
        zalozit();
        EXPECT_EQ(boxes.texts(),
                  QStringList{QStringLiteral("Soubor \"CASH_FLO.DB\" již existuje.\n\nMůže se tento soubor přemazat?")});
        EXPECT_EQ(lft::vypis(ucet, QStringLiteral("Cash_Flo")), pred);
    }
    // The callback throws at 30, and zalozCashFlow has to turn that into a false result and keep
    // the edited table.
    EXPECT_FALSE(service::zalozCashFlow(ucet, [](int n) {
        if (n == 30)
            throw db::Error(QStringLiteral("Zápis se nepodařil."));
    }));
    EXPECT_EQ(lft::vypis(ucet, QStringLiteral("Cash_Flo")), pred);
    zt::Boxes boxes;
    boxes.yes();
    zalozit();
    // Two messages: the question answered yes, then the success message. The edit in t2 is gone
    // afterwards, which proves the rows were written anew.
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.last(), QStringLiteral("Základní soubor pro výkaz Cash Flow byl založen."));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Cash_Flo")), 45);
    EXPECT_EQ(pole(ucet, 2, QStringLiteral("t2")).toString(), QString());
}

} // namespace
