/*
 * Prints the three feeding day reports from TForm37 and checks their titles, figures and page
 * sizes. SetUp stores each preview's layout and also the names of the work tables present at that
 * moment. The helper tiskni clicks one button, expects exactly one preview and returns its texts.
 * Message boxes are collected in boxes, so a test can tell a clean print from one that reported a
 * bad date. The last test checks the fixed-width cells from which the daily rows are built.
 */
#include "livestock/herd/feeding_days_form.h"
#include "livestock/herd/feeding_days_print.h"

#include "framework/base/numbers.h"
#include "framework/testing/boxes.h"
#include "livestock/data/tests/movementfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace livestock;
using namespace livestock::stado;

namespace {

class TiskyKrmnychDni : public zvp::Zvirata {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    report::Report::PreviewHandler predchozi;
    std::vector<report::Document> nahledy;
    QStringList tabulkyPriNahledu;

    void SetUp() override
    {
        zvp::Zvirata::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        stav.firma.udaje.Adr1 = QStringLiteral("ZD Zvířata");
        kategorie(110, 1);
        // Has to follow the insert of category 110, as the reports print its name.
        stav.ciselniky.nacti(zvirata);
        predchozi = report::Report::setPreviewHandler([this](report::Report &r) {
            nahledy.push_back(r.layout());
            // Taken while the preview runs, which shows whether the work table is already gone
            // before the user sees the report. A check after the click would miss a table dropped
            // too late.
            tabulkyPriNahledu = zvirata.tables().filter(QStringLiteral("KR"), Qt::CaseInsensitive);
        });
    }
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
    void hromadnyDne(int staj, int ksp, const QDate &datum, int mesic)
    {
        HromadnyPohyb h;
        h.Kategorie = 110;
        h.Staj = staj;
        h.Pohyb = ksp < 0 ? 51 : 1;
        h.Ksp = ksp;
        h.Datum_pohybu = datum;
        h.mesic_zuctovani = mesic;
        zvirataHromadna().insert(zvirata, h);
    }
    // A width of 0 skips the page size check. The expectations do not stop the helper, so the loop
    // guards against a missing preview itself before it calls back().
    QStringList tiskni(QPushButton *tlacitko, double sirka = 0)
    {
        nahledy.clear();
        QTest::mouseClick(tlacitko, Qt::LeftButton);
        EXPECT_EQ(nahledy.size(), 1u);
        EXPECT_TRUE(tabulkyPriNahledu.isEmpty()) << tabulkyPriNahledu.join(u',').toStdString();
        QStringList x;
        for (int p = 0; p < (nahledy.empty() ? 0 : nahledy.back().pageCount()); ++p) {
            x += nahledy.back().texts(p);
            if (sirka > 0) {
                EXPECT_EQ(nahledy.back().pages[size_t(p)].size, QSizeF(sirka, 297));
            }
        }
        return x;
    }
};

TEST_F(TiskyKrmnychDni, ThreePrintsOfAMonthWithTheirTitlesAndFigures)
{
    hromadnyDne(1, 10, QDate(), 0);
    hromadnyDne(2, 2, QDate(), 0);
    hromadnyDne(1, -3, QDate(2024, 3, 5), 3);
    hromadnyDne(2, 1, QDate(2024, 3, 17), 3);
    TForm37 f;
    f.otevri(stav);
    f.show();
    // No month is entered yet, so nothing can be printed.
    for (QPushButton *b : {f.Button3, f.Button4, f.Button5})
        EXPECT_FALSE(b->isEnabled());
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    ASSERT_TRUE(f.Button3->isEnabled());

    const QStringList s = tiskni(f.Button3, 225);
    for (const char *t : {"STATISTIKA  KRMNÝCH  DNÍ  -  březen 2024", "březen 2024", "S  O  U  Č  E  T  :",
                          "110  -  KATEGORIE 110", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(t))) << t;
    // Stable 1 has 10 animals on days 1 to 4 and 7 on the other 27, together 229.
    EXPECT_TRUE(s.contains(QString::number(4 * 10 + 27 * 7)));
    // Stable 2 had animals on 31 days of March, so the category divides by 31.
    const int kategorie = 4 * 10 + 27 * 7 + 16 * 2 + 15 * 3;
    EXPECT_TRUE(s.contains(QString::number(kategorie)));
    EXPECT_TRUE(s.contains(framework::cislo_na_text(0, 2, kategorie / 31.0)));

    const QStringList r = tiskni(f.Button4, 335);
    EXPECT_TRUE(r.contains(QStringLiteral("STATISTIKA  KRMNÝCH  DNÍ  PODLE  MĚSÍCŮ")));
    EXPECT_TRUE(r.contains(QStringLiteral("310")));  // stable 1 in January
    EXPECT_TRUE(r.contains(QStringLiteral("10.00")));
    EXPECT_TRUE(r.contains(QStringLiteral("... ")));  // April on

    const QStringList d = tiskni(f.Button5, 350);
    EXPECT_TRUE(d.contains(QStringLiteral("DENNÍ  STAVY  ZVÍŘAT - březen 2024")));
    EXPECT_TRUE(d.contains(QStringLiteral("C E L K E M   K A T E G O R I E")));
    // The daily print splits the month into two blocks of seven-character cells. Days 1 to 15 have
    // four blank cells, the change on the 5th and ten more blanks.
    const QString zmena = QStringLiteral("změna:") + QString(4 * 7, u' ') + QStringLiteral("     -3")
                          + QString(10 * 7, u' ');
    EXPECT_TRUE(d.contains(zmena));
    // The second block runs from 16 to 31: one blank cell, +1 on the 17th and 14 blanks, 16 cells
    // in all.
    EXPECT_TRUE(d.contains(QStringLiteral("den:") + zahlavi_dni(16, 31)));
    EXPECT_TRUE(d.contains(QStringLiteral("změna:") + QString(7, u' ') + QStringLiteral("     +1")
                           + QString(14 * 7, u' ')));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TiskyKrmnychDni, DateOfALaterYearGetsTheBoxAndIsLeftOut)
{
    hromadnyDne(1, 10, QDate(2024, 3, 1), 3);
    hromadnyDne(1, 5, QDate(2025, 3, 1), 3);
    TForm37 f;
    f.otevri(stav);
    QTest::keyClicks(f.Edit1, QStringLiteral("3"));
    const QStringList s = tiskni(f.Button3);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral("Datum je chybné - nezapočítávám.")));
    // Ten animals over 31 days; the five dated 2025 would have raised it to 465.
    EXPECT_TRUE(s.contains(QStringLiteral("310")));
}

TEST(ZmenaDne, SignedInSevenCharactersBlankForNone)
{
    // A day without change is blank but keeps its seven characters, and a day heading has the same
    // width. Changes therefore stay under their days.
    EXPECT_EQ(zobrazit_diferenci(0), QString(7, u' '));
    EXPECT_EQ(zobrazit_diferenci(-3), QStringLiteral("     -3"));
    EXPECT_EQ(zobrazit_diferenci(12), QStringLiteral("    +12"));
    EXPECT_EQ(zahlavi_dni(29, 30), QStringLiteral("    29.    30."));
}

} // namespace
