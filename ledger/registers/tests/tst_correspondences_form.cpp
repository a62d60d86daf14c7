/*
 * Drives the template windows without a user: the register TForm110, its edit dialog TForm111 and
 * the picker TForm83. Modal dialogs go to a function installed by ZadaniDialogu, which fills in
 * fields and returns the result exec() would have given; message boxes are answered through
 * zt::Boxes. What the windows did is then read from the grid, the database, the Doklad or the text
 * of a printed PDF.
 */
#include "ledger/registers/correspondence_form.h"
#include "ledger/registers/correspondence_picker_form.h"
#include "ledger/registers/correspondences_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "oknafixture.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

using namespace ledger;

class SouvztaznostiOkna : public OknaTest {
protected:
    // Stores one row directly in the database, bypassing the windows. A window that is already
    // open shows it after its next FormShow.
    void sablona(int cislo, int suMd, int suD, double kcs, const QString &text = QStringLiteral("řádek"))
    {
        Souvztaznost s;
        s.podvojnost = cislo;
        s.suMd = suMd;
        s.suD = suD;
        s.kcs = kcs;
        s.text = text;
        zapis_souvztaznost(ucet, s);
    }
};

TEST_F(SouvztaznostiOkna, RowsInTemplateOrderAndActions)
{
    TForm110 f;
    f.otevri(firma);
    f.FormShow();
    // Editing and deleting need a row to work on, while printing stays enabled even for an empty
    // register.
    EXPECT_FALSE(dite<QAction>(f, "acUpravit")->isEnabled());
    EXPECT_FALSE(dite<QAction>(f, "acSmazat")->isEnabled());
    EXPECT_TRUE(dite<QAction>(f, "acTisk")->isEnabled());
    // A child widget reports itself visible only while its window is shown, so without show() the
    // check of btVybrat would prove nothing.
    f.show();
    EXPECT_FALSE(dite<QPushButton>(f, "btVybrat")->isVisible());
    f.hide();

    // Entered as templates 2, 1, 2. The grid must sort by number and keep entry order within a
    // number: template 1, then "první", then "druhý".
    sablona(2, 501, 221, 10, QStringLiteral("první"));
    sablona(1, 502, 221, 20);
    sablona(2, 503, 221, 30, QStringLiteral("druhý"));
    f.FormShow();
    ASSERT_EQ(f.grid()->rowCount(), 3);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(f.grid()->displayText(1, 9), QStringLiteral("první"));
    EXPECT_EQ(f.grid()->displayText(2, 9), QStringLiteral("druhý"));
    EXPECT_EQ(f.grid()->displayText(2, 10), QStringLiteral("30,00"));

    zt::Boxes boxes;
    f.grid()->setCurrentRow(1);
    // The answer has to be ready beforehand, because the question is asked and answered inside
    // acSmazatExecute.
    boxes.yes();
    f.acSmazatExecute();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Opravdu chcete smazat souvztažnost?"));
    EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Zorvat"));
    EXPECT_EQ(f.grid()->rowCount(), 2);
    EXPECT_EQ(f.grid()->displayText(1, 9), QStringLiteral("druhý"));
}

TEST_F(SouvztaznostiOkna, AddTakesTheTypedAmount)
{
    TForm110 f;
    f.otevri(firma);
    f.FormShow();
    // The cast relies on acPridatExecute opening a TForm111 as its dialog.
    ZadaniDialogu z([](QDialog &dlg) {
        auto &d = static_cast<TForm111 &>(dlg);
        EXPECT_EQ(d.focusWidget(), d.scPodvojnost);
        d.scPodvojnost->setText(QStringLiteral("4"));
        // The parts run account, analytic, centre, performance for the debit side and then again
        // for the credit side, so 0 is suMd, 3 is vykonMd and 4 is suD.
        d.casti[0]->setText(QStringLiteral("518"));
        d.casti[3]->setText(QStringLiteral("7"));
        d.casti[4]->setText(QStringLiteral("321"));
        d.scText->setText(QStringLiteral("Služby"));
        d.scKcs->setText(QStringLiteral("1250,5"));
        return int(QDialog::Accepted);
    });
    f.acPridatExecute();
    const auto r = ucet.select(QStringLiteral("SELECT * FROM Souvztaz"));
    ASSERT_EQ(r.size(), 1u);
    const Souvztaznost s = Souvztaznost::zeZaznamu(r[0]);
    EXPECT_EQ(s.podvojnost, 4);
    EXPECT_EQ(s.suMd, 518);
    EXPECT_EQ(s.vykonMd, 7);
    EXPECT_EQ(s.suD, 321);
    EXPECT_EQ(s.kcs, 1250.5);
    EXPECT_EQ(f.grid()->rowCount(), 1);
}

TEST_F(SouvztaznostiOkna, AmountTakesOneSeparatorAndFifteenDigits)
{
    TForm111 d;
    const struct {
        const char *text;
        bool prijato;
    } pripady[] = {{"1250,5", true}, {"-3.25", true}, {"123456789012345", true}, {"1234567890123456", false},
                   {"1,2,3", false},  {"12a", false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.text);
        QString t = QString::fromLatin1(p.text);
        int pos = 0;
        // Anything short of Acceptable counts as refused, an Intermediate verdict too. Fifteen
        // digits pass and sixteen do not; comma and point both work as the separator, but only
        // once.
        EXPECT_EQ(d.scKcs->validator()->validate(t, pos) == QValidator::Acceptable, p.prijato);
    }
}

TEST_F(SouvztaznostiOkna, PrintRefusedInForeignCurrency)
{
    // With a row stored, the refusal cannot come from an empty register; the company copy differs
    // from the usual one only in nazev.
    sablona(1, 501, 221, 10);
    framework::Firma cm = firma;
    cm.nazev = QStringLiteral("cm24");
    TForm110 f;
    f.otevri(cm);
    f.FormShow();
    zt::Boxes boxes;
    f.acTiskExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná."));
}

TEST_F(SouvztaznostiOkna, PrintListsTheTemplates)
{
    sablona(3, 518, 321, 1250.5, QStringLiteral("Služby opravy"));
    sablona(1, 501, 112, 0, QStringLiteral("Materiál na sklad"));
    // The qualifier is needed because the sablona of this class, which stores rows, hides the
    // inherited one that lays out a report.
    const QString text = textPdf(OknaTest::sablona("uc_souvztaznosti", [&](report::TemplateReport &r) {
        pripravTiskSouvztaznosti(r, ucet, 2024);
    }));
    EXPECT_TRUE(text.contains(QStringLiteral("SOUVZTAŽNOSTI"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2024")));
    for (const char *t : {"Služby opravy", "Materiál na sklad", "1 250,50", "518", "321"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // Template 3 was stored before template 1, so entry order would put "Služby" first.
    EXPECT_LT(text.indexOf(QStringLiteral("Materiál")), text.indexOf(QStringLiteral("Služby"))) << "By_tr1 order";
}

TEST_F(SouvztaznostiOkna, PickerCopiesTheTemplateByNumber)
{
    sablona(5, 501, 221, 100, QStringLiteral("pět"));
    sablona(5, 502, 221, 0, QStringLiteral("pět b"));
    Doklad d;
    d.radky(7, sl::MdSu) = QStringLiteral("999");
    TForm83 p;
    p.otevri(firma, &d);
    auto *dosadit = dite<QPushButton>(p, "btDosadit");
    EXPECT_FALSE(dosadit->isEnabled());
    p.Edit1->setText(QStringLiteral("  "));
    EXPECT_FALSE(dosadit->isEnabled()) << "blanks only";
    p.Edit1->setText(QStringLiteral("5"));
    EXPECT_TRUE(dosadit->isEnabled());
    EXPECT_TRUE(dosadit->isDefault());
    p.btDosaditClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(d.radky(1, sl::Castka), QStringLiteral("100"));
    EXPECT_EQ(d.radky(2, sl::Text), QStringLiteral("pět b"));
    EXPECT_EQ(d.radky(7, sl::MdSu), QStringLiteral("999"));
}

TEST_F(SouvztaznostiOkna, PickerBrowsesTheRegister)
{
    sablona(1, 501, 221, 10, QStringLiteral("jedna"));
    sablona(2, 601, 311, 20, QStringLiteral("dva"));
    Doklad d;
    TForm83 p;
    p.otevri(firma, &d);
    p.show();
    QApplication::setActiveWindow(&p);
    // Focus starts on the browse button, so finding it on Edit1 later proves that the picker moved
    // it.
    dite<QPushButton>(p, "btProhlizet")->setFocus();

    bool vybratVidet = false;
    {
        ZadaniDialogu z([&](QDialog &dlg) {
            auto &r = static_cast<TForm110 &>(dlg);
            r.FormShow();
            r.show();
            vybratVidet = dite<QPushButton>(r, "btVybrat")->isVisible();
            // Leaving the register without a choice must neither close the picker nor touch the
            // document.
            return int(QDialog::Rejected); // "Zpět"
        });
        p.btProhlizetClick();
    }
    EXPECT_TRUE(vybratVidet);
    EXPECT_TRUE(p.isVisible()) << "the picker stays open";
    EXPECT_EQ(p.focusWidget(), p.Edit1);
    EXPECT_EQ(d.radky(1, sl::MdSu), QString());

    ZadaniDialogu z([](QDialog &dlg) {
        auto &r = static_cast<TForm110 &>(dlg);
        r.FormShow();
        // Row 1 is template 2, whose account 601 and text "dva" are expected in the document.
        r.grid()->setCurrentRow(1);
        r.acVybratExecute();
        // Passes on the result that acVybratExecute set, as exec() would.
        return r.result();
    });
    p.btProhlizetClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(d.radky(1, sl::MdSu), QStringLiteral("601"));
    EXPECT_EQ(d.radky(1, sl::Text), QStringLiteral("dva"));
}
