/*
 * Drives the print window of the fixture through its button handlers and reads what lands in
 * tisky, the list of captured previews. A test writes assets with zapis, fills the month, sort or
 * sum boxes of okno, runs a handler and then looks for rows of texts in the captured document.
 * Previews pile up in tisky in the order of the handlers, so an index there depends on the calls
 * before it. Most tests end by checking that the work table filled for the print is gone again.
 */
#include "prints_fixture.h"

#include "platform/report/render.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using namespace assets;
using pt78::obsahujeRadu;
using pt78::texty;

namespace {

using Okno = pt78::Tisky;

TEST_F(Okno, ShowingPresetsMonth12AndTheTaxPanelFollowsTheControlRecord)
{
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Tiskové výstupy ") + stav.firma.hlavicka);
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("12"));
    EXPECT_FALSE(okno->Panel4->isHidden());
    EXPECT_TRUE(okno->Button4->isHidden());
    // 13 is not a month, so the four outputs that need one are switched off, while Button7 stays
    // available. Typing 6 brings Button2 back without any other action.
    okno->Edit1->setText(QStringLiteral("13"));
    for (QPushButton *b : {okno->Button2, okno->Button3, okno->Button6, okno->BitBtn1})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(okno->Button7->isEnabled());
    okno->Edit1->setText(QStringLiteral("6"));
    EXPECT_TRUE(okno->Button2->isEnabled());
    stav.rid_him.danove_hodnoty = false;
    // Setting the state again has two effects: the tax panel follows danove_hodnoty, and the 6
    // typed above falls back to 12.
    okno->nastavStav(stav);
    EXPECT_TRUE(okno->Panel4->isHidden());
    EXPECT_EQ(okno->Edit1->text(), QStringLiteral("12"));
}

TEST_F(Okno, SortedAndSummedByCentre)
{
    zapis(QStringLiteral("1"), 10000, 1);
    zapis(QStringLiteral("2"), 5000, 2);
    zapis(QStringLiteral("3"), 20000, 1);
    // Item 5 is the centre, used here both as the first sort key and as the first sum level. The
    // sort brings items 1 and 3 together, so centre 1 sums to 10000 + 20000 = 30000 over two
    // items.
    okno->trideni[0]->setText(QStringLiteral("5"));
    okno->soucty[0]->setText(QStringLiteral("5"));
    okno->Button2Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty(tisky[0]);
    const QString popis = QStringLiteral("Součet za středisko:");
    EXPECT_TRUE(obsahujeRadu(t, {popis, QStringLiteral("Počet položek: 2"), QStringLiteral("30000.00")})) << t.join('|').toStdString();
    EXPECT_TRUE(obsahujeRadu(t, {popis, QStringLiteral("Počet položek: 1"), QStringLiteral("5000.00")}));
    EXPECT_TRUE(obsahujeRadu(t, {QStringLiteral("C E L K O V Ý   S O U Č E T :"), QStringLiteral("Počet položek: 3"),
                                 QStringLiteral("35000.00")}));
    // Two centres, two subtotals; a third one would mean that the rows of centre 1 were not next
    // to each other.
    EXPECT_EQ(t.count(popis), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("TŘÍDĚNO:  středisko  -")));
    EXPECT_TRUE(t.contains(QStringLiteral("SOUČTY  ZA:  středisko")));
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Okno, ASumKeyOutsideTheSortGivesOneSubtotalPerRun)
{
    zapis(QStringLiteral("1"), 100, 1);
    zapis(QStringLiteral("2"), 100, 2);
    zapis(QStringLiteral("3"), 100, 1);
    // Only the sum level is filled, so the rows stay in the order written: centres 1, 2, 1. The
    // subtotal closes whenever the key changes, which gives three groups of one item each, and
    // centre 1 appears twice.
    okno->soucty[0]->setText(QStringLiteral("5"));
    okno->Button6Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList t = texty(tisky[0]);
    EXPECT_EQ(t.count(QStringLiteral("Součet za středisko:")), 3);
    EXPECT_EQ(t.count(QStringLiteral("Počet položek: 1")), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("NETŘÍDĚNO")));
}

TEST_F(Okno, SummaryListPutsTheKeysInTheirColumns)
{
    zapis(QStringLiteral("1"), 10000, 1, 3);
    zapis(QStringLiteral("2"), 5000, 2, 4);
    zapis(QStringLiteral("3"), 20000, 1, 3);
    okno->trideni[0]->setText(QStringLiteral("5"));
    okno->soucty[0]->setText(QStringLiteral("5"));
    okno->Button3Click();
    ASSERT_EQ(tisky.size(), 1u);
    QStringList t = texty(tisky[0]);
    // One line per centre with its key in the first column, then the total.
    EXPECT_TRUE(obsahujeRadu(t, {"2", "30000.00", "300.00", "3600.00", "26400.00", "01"})) << t.join('|').toStdString();
    // The figures of a row hang together: 5000 with a monthly 50 gives 12 x 50 = 600 accumulated
    // and 5000 - 600 = 4400 remaining. The total row below adds both centres, for example 30000 +
    // 5000 = 35000.
    EXPECT_TRUE(obsahujeRadu(t, {"1", "5000.00", "50.00", "600.00", "4400.00", "02"}));
    EXPECT_TRUE(obsahujeRadu(t, {"3", "35000.00", "350.00", "4200.00", "30800.00", "C E L K O V Ý     S O U Č E T"}));

    // Level keys 1 and 2: level 2 takes the first column.
    okno->soucty[1]->setText(QStringLiteral("3"));
    okno->Button3Click();
    ASSERT_EQ(tisky.size(), 2u);
    t = texty(tisky[1]);
    EXPECT_TRUE(obsahujeRadu(t, {QStringLiteral("h o d n o t y   j s o u   s  u m a r i z o v a n é"),
                                 QStringLiteral("účetní skup."), QStringLiteral("středisko")}));
    EXPECT_TRUE(obsahujeRadu(t, {"26400.00", "03", "01"}));
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Okno, EqualSortKeysAreRefusedBeforeAnyTable)
{
    okno->trideni[0]->setText(QStringLiteral("2"));
    // The array counts from 0 and the message from 1, so trideni[2] is box 3.
    okno->trideni[2]->setText(QStringLiteral("2"));
    okno->Button2Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("V políčku 1 a 3 je zadaná stejná položka\npro třídění - nepřípustné."));
    EXPECT_TRUE(tisky.empty());
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Okno, PrerusitStopsTheFillWithoutPreviewOrTable)
{
    for (int i = 1; i <= 20; ++i)
        zapis(QString::number(i), 100, 1);
    // The handler below blocks until the fill ends, so the click has to be queued beforehand. The
    // timer fires the first time the fill lets events through; if it never did, all 20 assets
    // would be printed and tisky would not stay empty.
    QTimer::singleShot(0, okno.get(), [this] {
        // isVisibleTo asks about the button relative to its window, so the check does not need the
        // window itself to be on screen.
        EXPECT_TRUE(okno->Button4->isVisibleTo(okno.get()));
        EXPECT_FALSE(okno->Button2->isEnabled());
        okno->Button4->click();
    });
    okno->Button2Click();
    EXPECT_TRUE(tisky.empty());
    EXPECT_FALSE(zbyvaPracovniTabulka());
    // After the interruption the buttons must be back as they were before the fill, or the window
    // could not be used for another print.
    EXPECT_TRUE(okno->Button4->isHidden());
    EXPECT_TRUE(okno->Button2->isEnabled());
    EXPECT_TRUE(okno->Button5->isEnabled());
}

TEST_F(Okno, AnEmptyRegisterPreviewsEveryLayoutWithZeroTotals)
{
    okno->soucty[0]->setText(QStringLiteral("5"));
    // The order of these six calls fixes the indexes 0 to 5 used below.
    okno->Button2Click();
    okno->Button6Click();
    okno->Button3Click();
    okno->BitBtn1Click();
    okno->Button7Click();
    okno->Button8Click();
    ASSERT_EQ(tisky.size(), 6u);
    const QString celkem = QStringLiteral("C E L K O V Ý   S O U Č E T :");
    EXPECT_TRUE(obsahujeRadu(texty(tisky[0]), {celkem, QStringLiteral("Počet položek: 0"), QStringLiteral("...")}));
    EXPECT_TRUE(obsahujeRadu(texty(tisky[1]), {celkem, QStringLiteral("Počet položek: 0")}));
    EXPECT_TRUE(texty(tisky[2]).contains(QStringLiteral("C E L K O V Ý     S O U Č E T")));
    EXPECT_TRUE(texty(tisky[3]).contains(QStringLiteral("Konec stránky: 1")));
    EXPECT_TRUE(texty(tisky[4]).contains(QStringLiteral("SOUPIS  DAŇOVÝCH  ODPISŮ  k  31.12.2024")));
    EXPECT_TRUE(obsahujeRadu(texty(tisky[5]), {QStringLiteral("Celkem"), QStringLiteral("0.00")}));
    // Even without a single asset a document needs a page, otherwise there would be nothing to
    // preview.
    for (const report::Document &d : tisky)
        EXPECT_GE(d.pageCount(), 1);
    EXPECT_FALSE(zbyvaPracovniTabulka());
}

TEST_F(Okno, WideListPdfHoldsTheTitleAndTheTotal)
{
    zapis(QStringLiteral("1"), 1500000, 1);
    // Month 6 must show up in the title as the last day of June, 30.06.2024.
    okno->Edit1->setText(QStringLiteral("6"));
    okno->Button2Click();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_TRUE(texty(tisky[0]).contains(QStringLiteral("1 500 000.00")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("siroka.pdf"));
    // An assertion, since without the file the extraction below has nothing to read.
    ASSERT_TRUE(report::writePdf(tisky[0], pdf).ok());
    QProcess p;
    // The last argument sends the text to standard output. Should the tool be absent, the output
    // stays empty and both expectations fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    // The extractor joins letter-spaced words and squeezes runs of blanks: compare without blanks.
    const auto bezMezer = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString text = bezMezer(QString::fromUtf8(p.readAllStandardOutput()));
    EXPECT_TRUE(text.contains(bezMezer(QStringLiteral("DLOUHODOBÝ  MAJETEK  -  stav k 30.06.2024")))) << text.toStdString();
    EXPECT_TRUE(text.contains(bezMezer(QStringLiteral("C E L K O V Ý   S O U Č E T :"))));
}

} // namespace
