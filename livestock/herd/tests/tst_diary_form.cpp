/*
 * Drives TForm20 as a user would, by typing a month and clicking buttons, and reads the printed
 * texts from captured previews. SetUp replaces the report preview handler with one that stores
 * each layout, so no preview has to be shown or closed. The tests insert their herd, load the code
 * lists into stav, open the form with it and then look at the latest stored document. They cover
 * the state reports for the first and last day of a month and the diary with its running state.
 */
#include "livestock/herd/diary_form.h"

#include "livestock/data/tests/movementfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace livestock;

namespace {

class TiskStavu : public zvp::Zvirata {
protected:
    StavZvirat stav;
    report::Report::PreviewHandler predchozi;
    std::vector<report::Document> nahledy;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        // The handler holds this, so TearDown must put the previous one back before the fixture is
        // destroyed.
        predchozi = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
    // Joins the texts of all pages of the latest preview. It needs at least one preview, since
    // back() on an empty vector is undefined.
    QStringList texty()
    {
        QStringList x;
        for (int p = 0; p < nahledy.back().pageCount(); ++p)
            x += nahledy.back().texts(p);
        return x;
    }
};

TEST_F(TiskStavu, StateButtonsNameTheirDaysAndAllStablesPrintOncePerCategory)
{
    kategorie(110, 1);
    hromadny(110, 1, 3, 300, 3000, 0);
    hromadny(110, 2, 2, 200, 2000, 3, 5);
    stav.ciselniky.nacti(zvirata);
    TForm20 f;
    // Set before opening, to see that otevri returns the choice to 0.
    f.scStavy->setCurrentIndex(1);
    f.otevri(stav);
    f.show();
    EXPECT_EQ(f.scStavy->currentIndex(), 0);
    EXPECT_FALSE(f.btStav1->isEnabled());
    EXPECT_EQ(f.btStav1->text(), QStringLiteral("Stav"));
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    // The month typed gives both buttons their day: the first of March, and the 31st as its last.
    EXPECT_EQ(f.btStav1->text(), QStringLiteral("Stav k 1.3.2024"));
    EXPECT_EQ(f.Button5->text(), QStringLiteral("Stav k 31.3.2024"));
    ASSERT_TRUE(f.Button5->isEnabled());

    QTest::mouseClick(f.btStav1, Qt::LeftButton);
    QStringList x = texty();
    EXPECT_EQ(nahledy.back().pages.at(0).size, QSizeF(210, 297));
    EXPECT_TRUE(x.contains(QStringLiteral("STAVY  ZVÍŘAT  k  1.3.2024")));
    EXPECT_TRUE(x.contains(QStringLiteral("3000.00")));
    // The 2000 of stable 2 is posted in March, so it is not yet in the state on the 1st.
    EXPECT_FALSE(x.contains(QStringLiteral("2000.00")));

    // Choice 1 puts all stables into one line per category: 3000 + 2000 = 5000. As the only
    // category, its line equals the grand total, so the amount is printed twice.
    f.scStavy->setCurrentIndex(1);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    x = texty();
    EXPECT_TRUE(x.contains(QStringLiteral("STAVY  ZVÍŘAT  k  31.3.2024")));
    EXPECT_EQ(x.count(QStringLiteral("všechny")), 1);
    EXPECT_TRUE(x.contains(QStringLiteral("Celkový součet:")));
    EXPECT_EQ(x.count(QStringLiteral("5000.00")), 2); // the line and the total
    EXPECT_TRUE(x.contains(QStringLiteral("bez omezení")));
}

TEST_F(TiskStavu, DiaryRunsTheStateAfterEachLineAndShowsTheCorrection)
{
    kategorie(120, 2, false, 2);
    zvire(120, 1, 7, {{QStringLiteral("mesic_zuctovani_zar"), 3}, {QStringLiteral("Pohyb_zar"), 5},
                      {QStringLiteral("Datum_zarazeni"), QStringLiteral("2024-03-02")}, {QStringLiteral("kg_0"), 100},
                      {QStringLiteral("koruny_0"), 5000}, {QStringLiteral("mesic_zuctovani_vyr"), 3},
                      {QStringLiteral("Pohyb_vyr"), 60}, {QStringLiteral("Datum_vyrazeni"), QStringLiteral("2024-03-20")},
                      {QStringLiteral("kg_3"), 25}, {QStringLiteral("kg_kor_3"), -3}, {QStringLiteral("koruny_3"), 900}});
    // This animal stays all month and is the whole state on the 1st. From its 9000 the entry goes
    // to 14000, the retirement of 5900 to 8100 and the gain of 900 back to 9000.
    zvire(120, 1, 8, {{QStringLiteral("kg_0"), 300}, {QStringLiteral("koruny_0"), 9000}});
    stav.ciselniky.nacti(zvirata);
    // The movement codes come from stav here, and must be set before the diary is printed.
    stav.rid_zvir.pohyb_prirustku = 30;
    stav.rid_zvir.pohyb_povyseni = 31;
    TForm20 f;
    f.otevri(stav);
    f.show();
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    // Choice 1 prints gains animal by animal, which the last check recognises by the line text for
    // a single gain.
    f.scPrirustky->setCurrentIndex(1);
    for (int korekce : {0, 1}) {
        SCOPED_TRACE(korekce);
        f.scKorekce->setCurrentIndex(korekce);
        QTest::mouseClick(f.Button4, Qt::LeftButton);
        const QStringList x = texty();
        EXPECT_EQ(nahledy.back().pages.at(0).size, QSizeF(380, 297));
        EXPECT_TRUE(x.contains(QStringLiteral("DENÍK  ZVÍŘAT  -  březen 2024")));
        // Choice 0 adds the correction into the weight, 25 - 3 = 22, and choice 1 prints it after
        // a slash.
        EXPECT_TRUE(x.contains(korekce == 0 ? QStringLiteral("22") : QStringLiteral("25/-3")));
        EXPECT_TRUE(x.contains(QStringLiteral("absolutní změna:")));
        // The state at the 1st (one animal of 300 kg) comes back after the three lines.
        EXPECT_EQ(x.count(QStringLiteral("9000.00")), 2);
        EXPECT_TRUE(x.contains(QStringLiteral("14000.00"))); // after the entry
        EXPECT_TRUE(x.contains(QStringLiteral("přírůstek")));
    }
}

} // namespace
