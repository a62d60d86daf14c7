// The posting form's popup menu, its keys, the invoice partner account and the book panel.
#include "framework/testing/boxes.h"
#include "ledger/posting/posting_form.h"
#include "platform/io/clock.h"
#include "pomoc.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// Drives a real TForm10 window through its child widgets, found by object name, and reads back
// text, focus, selection and visibility. Tests that depend on the control record write it into the
// fixture's folder first and only then build the form on that folder. The remaining tests open the
// form on the folder as the fixture made it. A document kind is chosen by clicking its radio
// button, so the form's own handlers do the work under test.
class Klavesy : public ::testing::Test {
protected:
    // The clock is static state shared by the whole process, so it is pinned here to a day inside
    // the form's year 2024 and released in TearDown; otherwise the fixed time would leak into
    // later tests.
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0))); }
    void TearDown() override { io::Clock::reset(); }

    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
    // on.
    void zapisRid(const RidUcet &rid) { ASSERT_TRUE(zapis_ridici_soubor(u.cesta(), rid).ok()); }
    std::unique_ptr<TForm10> formular()
    {
        KontextUctovani k;
        k.ucetFolder = u.cesta();
        k.rok = 2024;
        k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
        auto f = std::make_unique<TForm10>(k);
        f->show();
        // QApplication::focusWidget() answers only for the active window, so the focus checks
        // below depend on this activation and the wait after it.
        QApplication::setActiveWindow(f.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }
    static void druh(TForm10 &f, int i) { f.findChild<QRadioButton *>(QStringLiteral("rbDruh%1").arg(i))->click(); }
    template <typename T>
    static T *dite(TForm10 &f, const char *jmeno)
    {
        T *w = f.findChild<T *>(QLatin1String(jmeno));
        // Not fatal: a wrong name is reported, yet the null pointer is still returned and callers
        // dereference it at once.
        EXPECT_NE(w, nullptr) << jmeno;
        return w;
    }
    // The popup's items as the menu shows them, by their caption before the key.
    static QMap<QString, QAction *> polozky(TForm10 &f)
    {
        auto *menu = dite<QMenu>(f, "PopupMenu1");
        // The menu is never popped up, so the signal is sent by hand to run whatever the form does
        // before showing it.
        emit menu->aboutToShow();
        QMap<QString, QAction *> m;
        for (QAction *a : menu->actions())
            m.insert(a->text().section(u'\t', 0, 0), a);
        return m;
    }

    pomoc::UcetniSlozka u;
    zt::Boxes boxes;
};

// The partner account comes from the chosen accounts, not from the first subledger account.
TEST_F(Klavesy, InvoicePresetsThePartnerAccountOfTheChosenAccounts)
{
    RidUcet rid = pomoc::ridUcet();
    rid.ucty_dodavatelu[0] = 325;
    rid.vybrane_ucty[3] = 321; // "Neinvest. dodavatelé"
    rid.ucty_odberatelu[0] = 315;
    rid.vybrane_ucty[2] = 311; // "Odběratelé"
    zapisRid(rid);
    auto f = formular();
    auto *su = dite<QLineEdit>(*f, "Edit25");
    // Kind 1 comes twice so that the second 321 must replace the 311 set by kind 2; 325 and 315
    // would betray use of the first array entry.
    const std::pair<int, const char *> pripady[] = {{1, "321"}, {2, "311"}, {1, "321"}};
    for (const auto &[i, ucet] : pripady) {
        SCOPED_TRACE(i);
        druh(*f, i);
        EXPECT_EQ(su->text(), QString::fromLatin1(ucet));
    }
}

TEST_F(Klavesy, PopupMenuItemsFollowTheDocument)
{
    auto f = formular();
    QMap<QString, QAction *> m = polozky(*f);
    // QMap sorts keys by character code, not by Czech alphabet, so "zrušit" precedes "zápis" and
    // "úhrady" comes last.
    EXPECT_EQ(m.keys(), (QStringList{QStringLiteral("adresy"), QStringLiteral("doklady"), QStringLiteral("kalkulacka"),
                                     QStringLiteral("osnova"), QStringLiteral("panel_dph"), QStringLiteral("prohlížet"),
                                     QStringLiteral("saldo"), QStringLiteral("výkony"), QStringLiteral("zrušit"),
                                     QStringLiteral("zápis"), QStringLiteral("zápis+tisk"), QStringLiteral("úhrady")}));
    EXPECT_EQ(m.value(QStringLiteral("zápis"))->text(), QStringLiteral("zápis\tF2"));
    EXPECT_EQ(m.value(QStringLiteral("panel_dph"))->text(), QStringLiteral("panel_dph\tShift+Ins"));
    for (const char *vypnuto : {"zápis", "zápis+tisk", "panel_dph", "adresy", "saldo"}) {
        SCOPED_TRACE(vypnuto);
        EXPECT_FALSE(m.value(QString::fromUtf8(vypnuto))->isEnabled());
    }
    druh(*f, 1);
    // Read again because the kind has changed and the menu must prepare itself for the new
    // document.
    m = polozky(*f);
    for (const char *zapnuto : {"panel_dph", "adresy", "saldo"}) {
        SCOPED_TRACE(zapnuto);
        EXPECT_TRUE(m.value(QString::fromUtf8(zapnuto))->isEnabled());
    }
    m.value(QStringLiteral("panel_dph"))->trigger();
    EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(*f, "scDokladDPH"));
    m.value(QStringLiteral("saldo"))->trigger();
    EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(*f, "Edit2"));
}

// Shift+Ins reaches the VAT document even from an edit, where it would otherwise paste.
TEST_F(Klavesy, ShiftInsGoesToTheVatDocumentAndInsToThePartner)
{
    auto f = formular();
    auto *doklad = dite<QLineEdit>(*f, "Edit1");
    doklad->setFocus();
    QTest::keyClick(doklad, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), doklad) << "no VAT panel on an empty general document";
    druh(*f, 1);
    auto *cisloFa = dite<QLineEdit>(*f, "Edit35");
    cisloFa->setFocus();
    QTest::keyClick(cisloFa, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(*f, "scDokladDPH"));
    EXPECT_TRUE(cisloFa->text().isEmpty()) << "nothing pasted";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(*f, "Edit2"));
}

TEST_F(Klavesy, DocumentAndPartnerNumbersAreSelectedWhole)
{
    auto f = formular();
    druh(*f, 1);
    auto *doklad = dite<QLineEdit>(*f, "Edit1");
    doklad->setText(QStringLiteral("41"));
    // A plain click near the left edge would only place the cursor, so the selected "41" has to
    // come from the form.
    QTest::mouseClick(doklad, Qt::LeftButton, {}, QPoint(3, doklad->height() / 2));
    EXPECT_EQ(doklad->selectedText(), QStringLiteral("41"));
    auto *partner = dite<QLineEdit>(*f, "Edit2");
    partner->setText(QStringLiteral("123"));
    auto *psc = dite<QLineEdit>(*f, "Edit7");
    // Focus first goes elsewhere, so that the next call is a real focus change. QLineEdit selects
    // its text by itself on Tab, but not for the default reason setFocus() gives.
    psc->setFocus();
    partner->setFocus(); // as Enter moves it, no Tab
    // Lets work queued by the focus change finish before the selection is read.
    QApplication::processEvents();
    EXPECT_EQ(partner->selectedText(), QStringLiteral("123"));
}

// The received-invoice book is offered only when its amounts feed the ledger, and never for an
// issued invoice.
TEST_F(Klavesy, BookPanelOrItsRefusalByLinkAndKind)
{
    // Link 4 opens the panel for kinds 0 and 1 but not 2; links 2 and 3 refuse it even for kinds
    // that link 4 accepts.
    const struct {
        quint16 vazba;
        int druh;
        bool panel;
    } pripady[] = {{4, 0, true}, {4, 1, true}, {4, 2, false}, {2, 0, false}, {3, 1, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.vazba << "/" << p.druh);
        RidUcet rid = pomoc::ridUcet();
        rid.vazba_kniha_faktur = p.vazba;
        zapisRid(rid);
        auto f = formular();
        // Kind 0 means no click: the form is checked as it opens.
        if (p.druh > 0)
            druh(*f, p.druh);
        // isHidden() reads the widget's own state whatever its parents show. For {4, 2} the panel
        // must be hidden and the label not, so exactly one of the two stands in each row.
        EXPECT_EQ(!dite<QWidget>(*f, "Panel13")->isHidden(), p.panel);
        auto *lb = dite<QLabel>(*f, "lbNepristupnaKnihaFaktur");
        EXPECT_EQ(!lb->isHidden(), !p.panel);
        EXPECT_EQ(lb->text(), QStringLiteral("Do knihy faktur nelze vstoupit!"));
    }
}

} // namespace
