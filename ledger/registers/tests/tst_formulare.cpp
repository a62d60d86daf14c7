/*
 * Runs the register windows for accounts, predefined texts, cost centres and basic parameters from
 * start to finish. A test opens a window with otevri and FormShow and calls its action methods
 * directly, while a Dialogy object stands in for the user in any modal dialog opened meanwhile.
 * Results are checked in the grid, in the database or in the settings read back. Beyond saved
 * values, the tests watch which row the grid stands on after each change and what the user is told
 * when input is refused.
 */
#include "framework/base/company_context.h"
#include "ledger/registers/account_form.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/registers/basic_parameters_form.h"
#include "ledger/registers/field_width.h"
#include "ledger/journal/control.h"
#include "ledger/registers/chart_of_accounts_form.h"
#include "ledger/registers/cost_centres_form.h"
#include "ledger/registers/predefined_text_form.h"
#include "ledger/registers/predefined_texts_form.h"

#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "ucetfixture.h"

#include <QAction>
#include <QPushButton>
#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QApplication>
#include <QToolTip>
#include <QTest>

using namespace ledger;

namespace {
// Replaces the modal dialog runner for its own lifetime and puts the previous one back on
// destruction. It must therefore be alive when the action that opens the dialog is called.
struct Dialogy {
    explicit Dialogy(std::function<int(QDialog &)> f) { m_old = ui::setDialogRunner(std::move(f)); }
    ~Dialogy() { ui::setDialogRunner(m_old); }
    ui::DialogRunner m_old;
};
} // namespace

class Registry : public UcetTest {
protected:
    void SetUp() override
    {
        // The lines below work on the tree of UcetTest, so the base set-up has to come first.
        UcetTest::SetUp();
        tree.startAs(QStringLiteral("Ucet"));
        firma.nazev = QStringLiteral("FIRMA24");
        firma.slozka = tree.companyDir();
        firma.rok = 2024;
        firma.hlavicka = QStringLiteral("Pila  |  2024  |  FIRMA24");
    }
    framework::Firma firma;
    // Yields null for an unknown name, and callers use the result without a check, so the name
    // must match an action of the window.
    QAction *akce(QWidget &w, const char *name) { return w.findChild<QAction *>(QString::fromLatin1(name)); }
};

TEST_F(Registry, ChartAddShowsNewAccountEvenWhenFiltered)
{
    ucetOsnovy(211, 0, QStringLiteral("Pokladna"));
    ucetOsnovy(311, 0, QStringLiteral("Odběratelé"));
    TForm156 f;
    f.otevri(firma);
    f.FormShow();
    EXPECT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.grid()->displayText(0, 5), QStringLiteral("..."));
    // From 300 up only account 311 remains. The account added below, 221, would be hidden by this
    // filter too.
    f.findChild<QSpinBox *>(QStringLiteral("seOd"))->setValue(300);
    f.Filtrovat();
    EXPECT_EQ(f.grid()->rowCount(), 1);

    Dialogy d([](QDialog &dlg) {
        auto &u = static_cast<TForm157 &>(dlg);
        u.findChild<framework::TklEdit *>(QStringLiteral("scSu"))->setText(QStringLiteral("0"));
        // Account number 0 is not valid, so saving is blocked until the number is corrected.
        EXPECT_FALSE(u.findChild<QPushButton *>(QStringLiteral("btUlozit"))->isEnabled());
        u.findChild<framework::TklEdit *>(QStringLiteral("scSu"))->setText(QStringLiteral("221"));
        u.findChild<framework::TklEdit *>(QStringLiteral("scAu"))->setText(QStringLiteral("5"));
        u.findChild<framework::TklEdit *>(QStringLiteral("scNazev"))->setText(QStringLiteral("Banka"));
        // Typed as 9 and 2 on purpose: the saved slots must come back as 2, 9, then empty.
        u.findChild<framework::TklEdit *>(QStringLiteral("scSt1"))->setText(QStringLiteral("9"));
        u.findChild<framework::TklEdit *>(QStringLiteral("scSt2"))->setText(QStringLiteral("2"));
        EXPECT_TRUE(u.findChild<QPushButton *>(QStringLiteral("btUlozit"))->isEnabled());
        return int(QDialog::Accepted);
    });
    f.acPridatExecute();
    EXPECT_EQ(f.grid()->rowCount(), 3) << "the filter was reset";
    // The grid must already stand on the new account, as nothing here selects a row.
    const UcetOsnovy u = f.aktualniUcet();
    EXPECT_EQ(u.su, 221);
    EXPECT_EQ(u.au, 5);
    EXPECT_EQ(u.st[0], 2);
    EXPECT_EQ(u.st[1], 9);
    EXPECT_EQ(u.st[2], -1);
}

// A new account starts with cost centre 0 in its first slot; a cleared slot is stored as none.
TEST_F(Registry, NewAccountOffersCostCentreZero)
{
    TForm156 f;
    f.otevri(firma);
    f.FormShow();
    // The first pass keeps the offered centre 0, the second clears it.
    for (const bool vycistit : {false, true}) {
        SCOPED_TRACE(vycistit);
        Dialogy d([&](QDialog &dlg) {
            auto pole = [&](const QString &n) { return dlg.findChild<framework::TklEdit *>(n); };
            EXPECT_EQ(pole(QStringLiteral("scSt1"))->text(), QStringLiteral("0"));
            for (int i = 2; i <= 10; ++i)
                EXPECT_EQ(pole(QStringLiteral("scSt%1").arg(i))->text(), QString()) << i;
            EXPECT_EQ(pole(QStringLiteral("scStOd"))->text(), QString());
            // Each pass uses its own account number, since the first account is still in the chart
            // when the second is added.
            pole(QStringLiteral("scSu"))->setText(vycistit ? QStringLiteral("518") : QStringLiteral("501"));
            pole(QStringLiteral("scNazev"))->setText(QStringLiteral("Spotřeba"));
            if (vycistit)
                pole(QStringLiteral("scSt1"))->clear();
            return int(QDialog::Accepted);
        });
        f.acPridatExecute();
        const UcetOsnovy u = f.aktualniUcet();
        // An emptied box must be saved as -1, because 0 would name a real centre.
        EXPECT_EQ(u.st[0], vycistit ? -1 : 0);
        EXPECT_EQ(u.st[1], -1);
    }
}

// Cost centres are numbers 0..99: a typed minus or letter never reaches the edit.
TEST_F(Registry, CostCentreEditsTakeDigitsOnly)
{
    TForm157 dlg;
    dlg.load(UcetOsnovy{}, true);
    QStringList jmena = {QStringLiteral("scStOd"), QStringLiteral("scStDo")};
    for (int i = 1; i <= 10; ++i)
        jmena << QStringLiteral("scSt%1").arg(i);
    for (const QString &jmeno : jmena) {
        SCOPED_TRACE(jmeno.toStdString());
        auto *e = dlg.findChild<framework::TklEdit *>(jmeno);
        // Stops the test before a missing box is dereferenced.
        ASSERT_NE(e, nullptr);
        e->clear();
        // Sent as key presses because the rule concerns typing. The minus, the letter and the
        // comma are dropped one by one while the digits still land, which leaves 57.
        QTest::keyClicks(e, QStringLiteral("-5x,7"));
        EXPECT_EQ(e->text(), QStringLiteral("57"));
    }
    const UcetOsnovy u = dlg.collect();
    EXPECT_EQ(u.st[0], 57);
    EXPECT_EQ(u.stod, 57);
    EXPECT_EQ(u.stdo, 57);
}

TEST_F(Registry, ChartDeleteMovesToThePreviousRow)
{
    ucetOsnovy(211, 0, QStringLiteral("Pokladna"));
    ucetOsnovy(221, 0, QStringLiteral("Banka"));
    ucetOsnovy(311, 0, QStringLiteral("Odběratelé"));
    TForm156 f;
    f.otevri(firma);
    f.FormShow();
    zt::Boxes boxes;
    f.grid()->setCurrentRow(0);
    // Refusing the question must leave all three rows in place.
    boxes.no();
    f.acSmazatExecute();
    EXPECT_EQ(f.grid()->rowCount(), 3);
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Smazat záznam?"));
    // The first row has no row before it, so the grid falls to the one that took its place.
    EXPECT_EQ(f.aktualniUcet().su, 221) << "the new first row";
    // Row 1 is now account 311, the last one; deleting it has to move the grid back to 221.
    f.grid()->setCurrentRow(1);
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(f.aktualniUcet().su, 221);
}

TEST_F(Registry, ChartEditKeepsOwnPair)
{
    ucetOsnovy(311, 1, QStringLiteral("Odběratelé"), {5});
    TForm156 f;
    f.otevri(firma);
    f.FormShow();
    Dialogy d([](QDialog &dlg) {
        auto &u = static_cast<TForm157 &>(dlg);
        // The unchanged pair 311/1 is found in the table, but as the very account being edited, so
        // saving must stay enabled.
        u.kontrola();
        EXPECT_TRUE(u.findChild<QPushButton *>(QStringLiteral("btUlozit"))->isEnabled());
        EXPECT_EQ(u.findChild<framework::TklEdit *>(QStringLiteral("scSt1"))->text(), QStringLiteral("5"));
        EXPECT_EQ(u.findChild<framework::TklEdit *>(QStringLiteral("scSt2"))->text(), QString());
        u.findChild<framework::TklEdit *>(QStringLiteral("scNazev"))->setText(QStringLiteral("Odběratelé EU"));
        return int(QDialog::Accepted);
    });
    f.acUpravitExecute();
    // There is no FormShow in between, so the edit itself has to refresh the grid.
    EXPECT_EQ(f.grid()->displayText(0, 2), QStringLiteral("Odběratelé EU")) << "the grid shows the edit";
    EXPECT_EQ(f.aktualniUcet().nazev, QStringLiteral("Odběratelé EU"));
    EXPECT_EQ(f.aktualniUcet().st[0], 5);
}

TEST_F(Registry, TextsComposeTheirKeyAndDisableActionsWhenEmpty)
{
    TForm8 f;
    f.otevri(firma);
    f.FormShow();
    // An empty register offers nothing to edit, delete or print here; adding is the way out and is
    // used next.
    for (const char *a : {"acUpravit", "acSmazat", "acTisk"})
        EXPECT_FALSE(akce(f, a)->isEnabled()) << a;
    Dialogy d([](QDialog &dlg) {
        auto &t = static_cast<TForm131 &>(dlg);
        // Parts 0 and 1 are the account and analytic of the first side; part 4 opens the second
        // side. The others stay empty.
        t.casti[0]->setText(QStringLiteral("311"));
        t.casti[1]->setText(QStringLiteral("5"));
        t.casti[4]->setText(QStringLiteral("602"));
        t.scText->setText(QStringLiteral("Tržba"));
        return int(QDialog::Accepted);
    });
    f.acPridatExecute();
    // Each part has a fixed width and is padded on the left with asterisks: 311, **5, ** and ***
    // for the first side, then 602 and eight asterisks for the second. The grid cuts the same key
    // into its columns, hence "**5" and "**" below.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT Ucty FROM Texty")).toString(), QStringLiteral("311**5*****602********"));
    EXPECT_EQ(f.grid()->rowCount(), 1);
    EXPECT_EQ(f.grid()->displayText(0, 2), QStringLiteral("**5"));
    EXPECT_EQ(f.grid()->displayText(0, 3), QStringLiteral("**"));
    EXPECT_TRUE(akce(f, "acUpravit")->isEnabled());
}

// The text keeps 30 characters: a longer one is refused with that length, never cut.
TEST_F(Registry, ATextLongerThanItsFieldIsRefused)
{
    TForm8 f;
    f.otevri(firma);
    f.FormShow();
    zt::Boxes boxes;
    // First a text five characters too long, then one that just fits.
    for (const int delka : {35, 30}) {
        SCOPED_TRACE(delka);
        Dialogy d([delka](QDialog &dlg) {
            auto &t = static_cast<TForm131 &>(dlg);
            t.casti[0]->setText(QStringLiteral("211"));
            t.scText->setText(QString(delka, u'x'));
            // Starting from Rejected, the result turns to Accepted only if accept() lets the text
            // through, and the action then saves or not accordingly.
            t.setResult(QDialog::Rejected);
            t.accept();
            return t.result();
        });
        f.acPridatExecute();
    }
    // One message for two passes: the text of exactly 30 characters must raise none.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Text může mít nejvýše 30 znaků.")});
    // group_concat joins the texts of all rows, so a wrongly saved first text would show up here
    // too.
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT group_concat(Text) FROM Texty")).toString(), QString(30, u'x'));
}

TEST_F(Registry, CostCentresAreDerivedAndRenamed)
{
    // Nothing is put into the cost centre table directly; centre 5 must appear because this
    // account uses it.
    ucetOsnovy(501, 0, QStringLiteral("Spotřeba"), {5});
    TForm7 f;
    f.otevri(firma);
    f.FormShow();
    ASSERT_EQ(f.grid()->rowCount(), 1);
    EXPECT_EQ(f.grid()->value(0, QStringLiteral("Stred")).toInt(), 5);
    Dialogy d([](QDialog &dlg) {
        dlg.findChild<framework::TklEdit *>(QStringLiteral("scNazev"))->setText(QStringLiteral("Dílna"));
        return int(QDialog::Accepted);
    });
    f.acUpravitExecute();
    EXPECT_EQ(f.grid()->value(0, QStringLiteral("Text")).toString(), QStringLiteral("Dílna")) << "shown at once";
    EXPECT_EQ(f.grid()->currentRow(), 0);
    // Reads the rows again, which shows that the new name was stored and not merely painted in the
    // grid.
    f.FormShow();
    EXPECT_EQ(f.grid()->value(0, QStringLiteral("Text")).toString(), QStringLiteral("Dílna"));
    zt::Boxes boxes;
    // Centres follow from accounts and performances, so adding one by hand just explains this.
    f.acPridatExecute();
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Středisko se přidá automaticky, pokud jeho nové číslo přiřadíte k účtovému rozvrhu nebo výkonu."));
}

// An edit that moves the text in its key order: the grid reads the rows again and follows the row.
TEST_F(Registry, TextsGridFollowsAnEditedRow)
{
    for (const auto &[ucty, text] : {std::pair{"211*******602********", "Tržba hotově"},
                                     std::pair{"311*******602********", "Tržba fakturou"}})
        vloz(QStringLiteral("Texty"), {{QStringLiteral("Ucty"), QString::fromLatin1(ucty)},
                                       {QStringLiteral("Text"), QString::fromUtf8(text)}});
    TForm8 f;
    f.otevri(firma);
    f.FormShow();
    ASSERT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("Tržba hotově"));
    f.grid()->setCurrentRow(0);
    Dialogy d([](QDialog &dlg) {
        auto &t = static_cast<TForm131 &>(dlg);
        // Changing 211 to 395 moves the text behind 311, so the edited row goes from position 0 to
        // 1.
        t.casti[0]->setText(QStringLiteral("395"));
        t.scText->setText(QStringLiteral("Tržba zápočtem"));
        return int(QDialog::Accepted);
    });
    f.acUpravitExecute();
    ASSERT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("Tržba fakturou"));
    EXPECT_EQ(f.grid()->displayText(1, 0), QStringLiteral("Tržba zápočtem"));
    EXPECT_EQ(f.grid()->displayText(1, 1), QStringLiteral("395"));
    EXPECT_EQ(f.grid()->currentRow(), 1) << "the grid stays on the edited text";

    zt::Boxes boxes;
    boxes.yes();
    // Deletes the row the grid followed, the last one, so the grid has to step back to row 0.
    f.acSmazatExecute();
    ASSERT_EQ(f.grid()->rowCount(), 1);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("Tržba fakturou"));
    EXPECT_EQ(f.grid()->currentRow(), 0);
}

// "Tisk" of a register shows its print in the program's preview and leaves the grid where it was;
// a program without the preview window tells the user instead of printing nothing.
TEST_F(Registry, TextsPrintFromTheGridIntoTheSharedPreview)
{
    for (const char *text : {"Tržba hotově", "Tržba fakturou"})
        vloz(QStringLiteral("Texty"), {{QStringLiteral("Ucty"), QStringLiteral("211*******602********")},
                                       {QStringLiteral("Text"), QString::fromUtf8(text)}});
    TForm8 f;
    f.otevri(firma);
    f.FormShow();
    // Starts away from row 0, so a print that reset the grid would be noticed.
    f.grid()->setCurrentRow(1);
    zt::Boxes boxes;
    f.acTiskExecute();
    // No preview window exists yet, so the print ends in this message.
    EXPECT_EQ(boxes.texts(), QStringList{report::Report::noPreviewText()});
    EXPECT_EQ(f.grid()->currentRow(), 1);

    // Creating the window is enough for the next print to reach it; f is not told about it.
    framework::TFUsrPrev prev;
    f.acTiskExecute();
    EXPECT_TRUE(prev.isVisible());
    const QString text = prev.document().allText();
    EXPECT_TRUE(text.contains(QStringLiteral("Tržba fakturou"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2024"))) << text.toStdString();
    EXPECT_EQ(f.grid()->currentRow(), 1);
}

// A box with a width stops the typing at it and says so beside the box; what it shows is what is
// saved, nothing is cut afterwards.
TEST_F(Registry, BasicParametersStopTypingAtTheWidthAndSaveWhatTheyShow)
{
    // Each box has its own width and fill character, so a value saved under the wrong name would
    // be recognised below.
    const struct {
        const char *box;
        int sirka;
        QChar znak;
    } boxy[] = {
        {"Edit46", 30, u'z'},        {"scSestTelef", 14, u'7'}, {"scSestPrijmeni", 36, u'n'},
        {"scIdDats", 7, u'd'},     {"scCPracUfo", 4, u'2'},     {"scOprPostaveni", 40, u'j'},
    };
    zt::Boxes boxes;
    framework::Hodnoty(firma.ucet()).zaloz();
    TForm2 dlg;
    Dialogy d([&](QDialog &x) {
        auto &p = static_cast<TForm2 &>(x);
        p.show();
        auto *stranky = p.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        p.findChild<QComboBox *>(QStringLiteral("scTypDS"))->setCurrentIndex(1);
        for (const auto &b : boxy) {
            SCOPED_TRACE(b.box);
            framework::TklEdit *e = p.edit(QString::fromLatin1(b.box));
            // Brings up the page that holds the box, so that it is visible while being typed into.
            for (int i = 0; i < stranky->count(); ++i)
                if (stranky->widget(i)->isAncestorOf(e))
                    stranky->setCurrentIndex(i);
            e->clear();
            QToolTip::hideText(); // gone after a short delay
            // Waits at most 40 times 25 ms, one second, for the last tip to vanish; otherwise the
            // message for the previous box could be taken for this one's.
            for (int i = 0; i < 40 && !QToolTip::text().isEmpty(); ++i)
                QTest::qWait(25);
            // One character short of the width must stay silent.
            QTest::keyClicks(e, QString(b.sirka - 1, b.znak));
            EXPECT_TRUE(QToolTip::text().isEmpty()) << "nothing said while it fits";
            // Of these six, the first fills the box and the other five are refused: with width 4,
            // nine are typed and four stay.
            QTest::keyClicks(e, QString(6, b.znak));
            EXPECT_EQ(e->text(), QString(b.sirka, b.znak));
            EXPECT_EQ(QToolTip::text(), hlaska_sirky(b.sirka));
        }
        QToolTip::hideText();
        // The register entry's first lines go on in the next one, so a court, section and insert fit.
        stranky->setCurrentIndex(0);
        p.edit(QStringLiteral("Edit44"))->clear();
        p.edit(QStringLiteral("Edit45"))->clear();
        p.edit(QStringLiteral("Edit44"))->setFocus(Qt::TabFocusReason);
        // The focused widget is asked for anew at each key, because focus moves on to Edit45 once
        // Edit44 is full. Forty keys must split into 30 r and 10 s.
        for (QChar c : QString(30, u'r') + QString(10, u's'))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        EXPECT_EQ(p.edit(QStringLiteral("Edit44"))->text(), QString(30, u'r'));
        EXPECT_EQ(p.edit(QStringLiteral("Edit45"))->text(), QString(10, u's'));
        p.Button1Click();
        // Hands back whatever Button1Click decided, so a refused save makes the assertion after
        // the dialog fail.
        return p.result();
    });
    ASSERT_TRUE(zakladni_parametry(dlg, firma));
    // The boxes end up in two places: the register entry lines in the control file, the others in
    // the settings file, so both are read back.
    const io::Result<RidUcet> rid = cti_ridici_soubor(firma.ucet());
    ASSERT_TRUE(rid);
    EXPECT_EQ(rid->evidence[0], QString(30, u'r'));
    EXPECT_EQ(rid->evidence[1], QString(10, u's'));
    // Edit46 is the third line of the entry, after Edit44 and Edit45.
    EXPECT_EQ(rid->evidence[2], QString(30, u'z'));
    const NastaveniParametru n = nacti_nastaveni(nastaveniIni(firma.ucet()));
    EXPECT_EQ(n.sest_telef, QString(14, u'7'));
    EXPECT_EQ(n.sest_prijmeni, QString(36, u'n'));
    EXPECT_EQ(n.id_dats, QString(7, u'd'));
    // Nine digits were typed into a box of width 4, and what it showed is what was saved.
    EXPECT_EQ(n.c_pracufo, QStringLiteral("2222"));
    EXPECT_EQ(n.opr_postaveni, QString(40, u'j'));

    // Czech has three forms after a number: "znak" for 1, "znaky" for 2 to 4 and "znaků" from 5
    // up. The values sit on both sides of the change between 4 and 5.
    const std::pair<int, const char *> tvary[] = {{1, "Pole pojme nejvýše 1 znak."}, {3, "Pole pojme nejvýše 3 znaky."},
                                                  {4, "Pole pojme nejvýše 4 znaky."}, {5, "Pole pojme nejvýše 5 znaků."},
                                                  {30, "Pole pojme nejvýše 30 znaků."}};
    for (const auto &[n, text] : tvary)
        EXPECT_EQ(hlaska_sirky(n), QString::fromUtf8(text));
}
