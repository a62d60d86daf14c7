/*
 * Drives the two book dialogs with key strokes and button clicks and checks what they would print.
 * The fixture builds a company with 60 journal rows, fixes the clock and takes over the report
 * preview, so a print ends as a counted layout in memory. Each test hands the dialog its company
 * before showing it, starts a run, then looks at the counter, the captured layout or the message
 * boxes. The table list is checked too, because a run may go through a work table that has to be
 * gone when it ends or is interrupted.
 */
#include "ledger/books/book_dialog.h"
#include "ledger/books/cash_book_dialog.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ledger::books;

namespace {

class KnihyFormulare : public testing::Test {
protected:
    void SetUp() override
    {
        // The first test expects the month field to open with "4", so the clock has to stand in
        // April.
        io::Clock::setFixed(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        tree.startAs(QStringLiteral("Ucet"));
        ucet = std::make_unique<db::Database>(tree.agenda(QStringLiteral("Ucet")));
        ledger::zaloz_ucetni_pripady(*ucet);
        ledger::zaloz_firmu(*ucet);
        ledger::zapisFiremniUdaje(*ucet, {QStringLiteral("Pole s.r.o."), {}, {}, QStringLiteral("87654321"), {}});
        const auto otevrena = ledger::nactiFirmu(tree.dataRoot(), tree.company());
        ASSERT_TRUE(otevrena.ok()) << otevrena.error().toStdString();
        firma = otevrena.value();
        auto rid = ledger::cti_ridici_soubor(tree.agenda(QStringLiteral("Ucet")));
        ASSERT_TRUE(rid.ok());
        // Entry 4 is the account the cash book runs over; the last test sets it to 0 to get a
        // message instead of a print.
        rid.value().vybrane_ucty[4] = 211;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(tree.agenda(QStringLiteral("Ucet")), rid.value()).ok());
        // i % 4 gives months 0 to 3 and i % 2 the account, so 501 falls in months 0 and 2 and 211
        // in months 1 and 3, with 15 rows of 10 in each month.
        for (int i = 0; i < 60; ++i) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = i % 4;
            // Month 0 has no calendar date, so its rows are dated in January.
            z.Datum_Zuctovani = QDate(2024, std::max(1, i % 4), 2);
            z.Su = i % 2 ? 211 : 501;
            z.Kcs_MD = 10;
            ledger::pripoj(*ucet, z);
        }
        // The call hands back the handler it replaces. doc holds just the latest layout, so assert
        // the counter before reading it, or the text of an earlier print may be checked.
        m_stary = report::Report::setPreviewHandler([this](report::Report &r) {
            ++nahledu;
            doc = r.layout();
        });
    }
    framework::Firma firma;
    // Handler and clock are global and outlive the fixture. The handler captures this and would
    // reach into a destroyed object if it stayed set.
    void TearDown() override
    {
        report::Report::setPreviewHandler(m_stary);
        io::Clock::reset();
    }
    // Counts tables named like HK1: two characters, then a digit. The length test keeps at(2) in
    // range for shorter names.
    int pracovnichTabulek() const
    {
        int n = 0;
        for (const QString &t : ucet->tables())
            n += t.size() > 2 && t.at(2).isDigit();
        return n;
    }
    // Finds a widget by object name and type at any depth below f. A miss is recorded with its
    // name, but the null pointer still goes back to the caller.
    template <typename T>
    T *prvek(QWidget &f, const char *name)
    {
        T *w = f.findChild<T *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }

    // Declared before ucet, so it is destroyed after the database that was opened on its path.
    zt::CompanyTree tree;
    zt::Boxes boxes;
    std::unique_ptr<db::Database> ucet;
    report::Document doc;
    int nahledu = 0;

private:
    report::Report::PreviewHandler m_stary;
};

TEST_F(KnihyFormulare, BookAndTrialBalanceFromTheirPanels)
{
    TForm26 f;
    f.nastavFirmu(firma);
    f.show();
    auto *od = prvek<QLineEdit>(f, "Edit1");
    auto *do_ = prvek<QLineEdit>(f, "Edit2");
    auto *uzka = prvek<QPushButton>(f, "Button1");
    EXPECT_EQ(od->text(), QStringLiteral("4"));
    EXPECT_TRUE(uzka->isEnabled());

    // Digits only; the first month is copied into the second; buttons need two months 1..12.
    od->clear();
    QTest::keyClicks(od, QStringLiteral("a-2"));
    EXPECT_EQ(od->text(), QStringLiteral("2"));
    EXPECT_EQ(do_->text(), QStringLiteral("2"));
    do_->clear();
    QTest::keyClicks(do_, QStringLiteral("13"));
    EXPECT_FALSE(uzka->isEnabled());
    do_->clear();
    QTest::keyClicks(do_, QStringLiteral("3"));
    EXPECT_TRUE(uzka->isEnabled());

    uzka->click();
    ASSERT_EQ(nahledu, 1);
    EXPECT_EQ(f.verze(), 1);
    // Periods are numbers of the form year * 100 + month: 2024 * 100 + 2 = 202402.
    EXPECT_EQ(f.obdobi_zpracovani_cislem, 202402);
    EXPECT_EQ(f.obdobi_do_cislem, 202403);
    EXPECT_TRUE(doc.allText().contains(QStringLiteral("Obrat za období 2 až 3 / 2024:")));
    EXPECT_TRUE(doc.allText().contains(QStringLiteral("Pole s.r.o.")));
    EXPECT_EQ(pracovnichTabulek(), 0);

    f.ukazPredvahu();
    EXPECT_FALSE(prvek<QWidget>(f, "Panel1")->isVisible());
    EXPECT_TRUE(prvek<QWidget>(f, "Panel4")->isVisible());
    QTest::keyClicks(prvek<QLineEdit>(f, "Edit3"), QStringLiteral("3"));
    prvek<QPushButton>(f, "Button6")->click();
    ASSERT_EQ(nahledu, 2);
    EXPECT_TRUE(doc.allText().contains(QStringLiteral("OBRATOVÁ  PŘEDVAHA  PODNIKOVÁ")));
    EXPECT_TRUE(doc.allText().contains(QStringLiteral("STAV K 1.1.2024")));
    // No account range was typed, so the run covers accounts 1 to 999.
    EXPECT_EQ(f.ucet, 1);
    EXPECT_EQ(f.ucet_do, 999);

    // With overheads the run goes through a work table, dropped after the preview.
    ucet->createTable(ledger::rezieDef());
    // 500 becomes the lower account bound, which is why 211 must be missing from the print below.
    QTest::keyClicks(prvek<QLineEdit>(f, "Edit5"), QStringLiteral("500"));
    prvek<QPushButton>(f, "Button3")->click();
    ASSERT_EQ(nahledu, 3);
    EXPECT_TRUE(doc.allText().contains(QStringLiteral("OBRATOVÁ  PŘEDVAHA  STŘEDISKOVÁ")));
    EXPECT_FALSE(doc.allText().contains(QStringLiteral("SU 211")));
    EXPECT_EQ(pracovnichTabulek(), 0);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(KnihyFormulare, InterruptPrintsNothingAndLeavesNoTable)
{
    // Value 1 is what verze() returned after the Button1 print in the test above.
    for (int v : {1, 5}) {
        SCOPED_TRACE(v);
        TForm26 f;
        f.nastavFirmu(firma);
    f.nastavFirmu(firma);
        f.show();
        auto *prerusit = prvek<QPushButton>(f, "BitBtn1");
        // A zero timer fires only when events are processed, so the click lands while hlavni_blok
        // is running and not before it.
        QTimer::singleShot(0, prerusit, [prerusit] { prerusit->click(); });
        f.hlavni_blok(v);
        EXPECT_EQ(nahledu, 0);
        EXPECT_EQ(pracovnichTabulek(), 0);
        EXPECT_FALSE(prvek<QWidget>(f, "Panel2")->isVisible());
    }
}

TEST_F(KnihyFormulare, CashBook)
{
    TForm189 f;
    f.nastavFirmu(firma);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Pokladní kniha"));
    auto *od = prvek<QLineEdit>(f, "Edit1");
    od->clear();
    QTest::keyClicks(od, QStringLiteral("3"));
    prvek<QPushButton>(f, "Button1")->click();
    ASSERT_EQ(nahledu, 1);
    // An empty Edit3 means every analytic, passed on as -1.
    EXPECT_EQ(f.analytika, -1);
    const QStringList t = doc.texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("POKLADNÍ  KNIHA  -  03 / 2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("Stav k 1.3.2024:")));
    EXPECT_EQ(pracovnichTabulek(), 0);

    QTest::keyClicks(prvek<QLineEdit>(f, "Edit3"), QStringLiteral("7"));
    prvek<QPushButton>(f, "Button1")->click();
    EXPECT_EQ(f.analytika, 7);
    // The seeded rows never set Au, so choosing analytic 7 leaves no section for 211.
    EXPECT_FALSE(doc.allText().contains(QStringLiteral("SÚ 211")));
}

// No cash account in the basic parameters: the user learns where to set it, and nothing prints.
TEST_F(KnihyFormulare, CashBookWithoutCashAccountSaysWhereToSetIt)
{
    auto rid = ledger::cti_ridici_soubor(tree.agenda(QStringLiteral("Ucet")));
    ASSERT_TRUE(rid.ok());
    // 0 counts as not set. The control file is rewritten before the dialog exists, so the dialog
    // cannot have picked up 211 earlier.
    rid.value().vybrane_ucty[4] = 0;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(tree.agenda(QStringLiteral("Ucet")), rid.value()).ok());
    zt::Boxes boxes;
    TForm189 f;
    f.nastavFirmu(firma);
    f.show();
    prvek<QPushButton>(f, "Button1")->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Pokladní účet není nastaven. Zadejte jej v Základních "
                                                        "parametrech na záložce Účty (Vybrané účty - Pokladna).")});
    EXPECT_EQ(nahledu, 0);
    EXPECT_EQ(pracovnichTabulek(), 0);
}

} // namespace
