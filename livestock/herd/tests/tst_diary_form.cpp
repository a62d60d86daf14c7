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
        predchozi = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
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
    f.scStavy->setCurrentIndex(1);
    f.otevri(stav);
    f.show();
    EXPECT_EQ(f.scStavy->currentIndex(), 0);
    EXPECT_FALSE(f.btStav1->isEnabled());
    EXPECT_EQ(f.btStav1->text(), QStringLiteral("Stav"));
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    EXPECT_EQ(f.btStav1->text(), QStringLiteral("Stav k 1.3.2024"));
    EXPECT_EQ(f.Button5->text(), QStringLiteral("Stav k 31.3.2024"));
    ASSERT_TRUE(f.Button5->isEnabled());

    QTest::mouseClick(f.btStav1, Qt::LeftButton);
    QStringList x = texty();
    EXPECT_TRUE(x.contains(QStringLiteral("STAVY  ZVÍŘAT  k  1.3.2024")));
    EXPECT_TRUE(x.contains(QStringLiteral("3000.00")));
    EXPECT_FALSE(x.contains(QStringLiteral("2000.00")));

    f.scStavy->setCurrentIndex(1);
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    x = texty();
    EXPECT_TRUE(x.contains(QStringLiteral("STAVY  ZVÍŘAT  k  31.3.2024")));
    EXPECT_EQ(x.count(QStringLiteral("všechny")), 1);
    EXPECT_TRUE(x.contains(QStringLiteral("Celkový součet:")));
    EXPECT_EQ(x.count(QStringLiteral("5000.00")), 2); // the line and the total
    EXPECT_TRUE(x.contains(QStringLiteral("bez omezení")));
}

} // namespace
