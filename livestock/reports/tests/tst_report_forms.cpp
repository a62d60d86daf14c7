/*
 * Exercises the report inputs with real key presses and lays out a small report whose work table
 * has already been dropped. The first test covers the path from typed text to button state and
 * restriction line, the second the path from table rows to the texts on the page.
 */
#include "framework/testing/fixture.h"
#include "livestock/reports/report_header.h"
#include "livestock/reports/report_inputs.h"
#include "platform/db/definitions.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace livestock::sestavy;

TEST(LivestockReportForms, MonthBoxEnablesTheButtonsOnlyFor1To12)
{
    QWidget okno;
    auto *mesic = new QLineEdit(&okno);
    auto *kategorie = new QLineEdit(&okno);
    auto *tisk = new QPushButton(&okno);
    vstupSestavy(mesic, kDelkaMesice);
    vstupSestavy(kategorie, kDelkaKategorie);
    tlacitkaPodleMesice(mesic, {tisk});
    okno.show();
    // The month box is still empty and has sent no textChanged, so this checks the state set when
    // the buttons were tied to it.
    EXPECT_FALSE(tisk->isEnabled());
    // napsano is what is typed and text what the box keeps. The minus and the letter are dropped,
    // so "-1" becomes 1 and enables the button, and "123" stops at two digits.
    const struct {
        const char *napsano, *text;
        bool povoleno;
    } pripady[] = {{"0", "0", false}, {"13", "13", false}, {"-1", "1", true}, {"12", "12", true}, {"", "", false},
                   {"1a2", "12", true}, {"123", "12", true}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.napsano);
        // keyClicks adds to what the box holds, so the previous case has to be removed first.
        mesic->clear();
        QTest::keyClicks(mesic, QString::fromLatin1(p.napsano));
        EXPECT_EQ(mesic->text(), QString::fromLatin1(p.text));
        EXPECT_EQ(tisk->isEnabled(), p.povoleno);
    }
    QTest::keyClicks(kategorie, QStringLiteral("1999"));
    EXPECT_EQ(kategorie->text(), QStringLiteral("199"));
    // The null boxes leave their bounds at the defaults, which is why the lower category reads 0.
    const MezeSestavy m = mezeZeVstupu(nullptr, kategorie, nullptr, nullptr, nullptr);
    EXPECT_EQ(Omezeni(m), QStringLiteral("OMEZENÍ: kategorie: 0 - 199"));
}

TEST(LivestockReportForms, PrintKeepsTheRowsOfAWorkTableThatIsGone)
{
    zt::CompanyTree tree;
    db::Database z(tree.agenda(QStringLiteral("Zvirata")));
    report::Report r;
    hlavicka_tisku(r, {{QStringLiteral("ZD Zvířata a.s."), {}, QStringLiteral("Brno"), QStringLiteral("12345678"), {}},
                       2024, QStringLiteral("DENÍK  ZVÍŘAT"), QStringLiteral("březen 2024"),
                       Omezeni({100, 199, 0, 99, 3})});
    r.detail(5).field(0, 0, 30, 5, QStringLiteral("Kategorie"));
    paticka_tisku(r);
    QString jmeno;
    {
        PracovniTabulka t(z, QStringLiteral("S"), {db::smallint("Kategorie"), db::smallint("Staj")},
                          {QStringLiteral("Kategorie"), QStringLiteral("Staj")});
        jmeno = t.jmeno();
        // Inserted out of order, so the ascending order on the page can only come from the sorted
        // read.
        for (int k : {130, 110, 120})
            t.pridej({{QStringLiteral("Kategorie"), k}, {QStringLiteral("Staj"), 1}});
        dataZTabulky(r, t);
    }
    EXPECT_FALSE(z.tableExists(jmeno));
    // The layout runs after the block has dropped the table, so the rows must come from the data
    // already handed to the report.
    const report::Document d = r.layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList x = d.texts(0);
    for (const char *text : {"DENÍK  ZVÍŘAT", "březen 2024", "OMEZENÍ: kategorie: 100 - 199,  stáj: 3", "ZD Zvířata a.s.",
                             "12345678", "Rok: 2024", "<<<  konec tisku  >>>", "konec stránky: 1"})
        EXPECT_TRUE(x.contains(QString::fromUtf8(text))) << text;
    EXPECT_LT(x.indexOf(QStringLiteral("110")), x.indexOf(QStringLiteral("120")));
    EXPECT_LT(x.indexOf(QStringLiteral("120")), x.indexOf(QStringLiteral("130")));
}
