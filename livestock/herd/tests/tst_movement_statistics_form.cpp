/*
 * Prints the movement statistics from TForm23 and checks the order of the printed blocks, the
 * state at the end of the period and the refusal of a reversed range of months. Previews are
 * stored by a handler set in SetUp and message boxes by boxes, so the test can see that a refused
 * print gives a message and no new document. The number format used for the figures is checked on
 * its own.
 */
#include "livestock/herd/movement_statistics_form.h"

#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace livestock;

namespace {

class TiskStatistiky : public zvp::Zvirata {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    report::Report::PreviewHandler predchozi;
    std::vector<report::Document> nahledy;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        predchozi = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    // The stored handler points to this fixture and must not outlive it.
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
};

TEST_F(TiskStatistiky, GroupsPrintAfterTheirCategoriesWithTheStateAtTheEnd)
{
    // Categories 100 and 200 have no animals; their names are what the group sums print.
    for (int k : {100, 110, 120, 200, 210})
        kategorie(k, 1);
    hromadny(210, 1, 4, 400, 4000, 0);
    hromadny(120, 1, 2, 200, 2000, 2, 5);
    hromadny(110, 1, 3, 300, 3000, 0);
    stav.ciselniky.nacti(zvirata);
    TForm23 f;
    f.otevri(stav);
    f.show();
    EXPECT_FALSE(f.Button3->isEnabled());
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    // Typing the first month fills in the second, so a single month needs one entry. For a range
    // the second is then cleared and typed anew.
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("3"));
    f.Edit1->setText(QStringLiteral("1"));
    f.Edit2->clear();
    QTest::keyClicks(f.Edit2, QStringLiteral("3"));
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    ASSERT_EQ(nahledy.size(), 1u);
    EXPECT_EQ(nahledy[0].pages.at(0).size, QSizeF(230, 297));
    QStringList x;
    for (int p = 0; p < nahledy[0].pageCount(); ++p)
        x += nahledy[0].texts(p);
    EXPECT_TRUE(x.contains(QStringLiteral("STATISTIKA  POHYBŮ  ZVÍŘAT  -  leden  až  březen 2024")));
    EXPECT_TRUE(x.contains(QStringLiteral("bez omezení")));
    EXPECT_TRUE(x.contains(QStringLiteral("Stav na konci období:")));
    const auto poradi = [&](const char *t) { return x.indexOf(QString::fromUtf8(t)); };
    // indexOf gives -1 for a missing text, which would pass as smaller than the next position. The
    // first text is therefore checked for presence, and the chain of comparisons then covers the
    // rest.
    EXPECT_GE(poradi("110 - KATEGORIE 110"), 0);
    EXPECT_LT(poradi("110 - KATEGORIE 110"), poradi("120 - KATEGORIE 120"));
    EXPECT_LT(poradi("120 - KATEGORIE 120"), poradi("SOUČET ZA SKUPINU KATEGORIE 100"));
    EXPECT_LT(poradi("SOUČET ZA SKUPINU KATEGORIE 100"), poradi("210 - KATEGORIE 210"));
    EXPECT_LT(poradi("210 - KATEGORIE 210"), poradi("SOUČET ZA SKUPINU KATEGORIE 200"));
    EXPECT_TRUE(x.contains(QStringLiteral("Počáteční stav")));
    // Opening 3000 of category 110 and the 2000 posted in February to 120.
    EXPECT_TRUE(x.contains(QStringLiteral("5000.00"))); // group 1 at the end of March
    EXPECT_TRUE(boxes.shown().empty());

    f.Edit1->setText(QStringLiteral("3"));
    f.Edit2->setText(QStringLiteral("1"));
    // From March to January is refused before anything is printed: the preview count stays at 1
    // and the button can be used again.
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(boxes.last(), QStringLiteral("Nestandardní zadání měsíce."));
    EXPECT_EQ(nahledy.size(), 1u);
    EXPECT_TRUE(f.Button3->isEnabled());
}

TEST(CisloStatistiky, ShortestFormOrDots)
{
    // A value this close to zero prints as dots, and other numbers drop needless decimals.
    EXPECT_EQ(stado::cislo_nebo_tecky(0.0004), QStringLiteral(".."));
    EXPECT_EQ(stado::cislo_nebo_tecky(-3), QStringLiteral("-3"));
    EXPECT_EQ(stado::cislo_nebo_tecky(12.5), QStringLiteral("12.5"));
}

} // namespace
