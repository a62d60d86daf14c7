/*
 * Drives the document and transfer forms through their own fields, then reads the outcome from
 * labels, the list of checks, buttons and tables. The fixture prepares a control record, two kinds
 * of movement and one price-list item; a test adjusts these before it opens a form, which is told
 * the company and the item's key. After that, typing sets off the form's reactions: a kind shows
 * or hides whole groups, amounts are recomputed and the list of findings decides whether saving is
 * enabled.
 */
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "framework/testing/typed_boxes.h"
#include "framework/testing/typist.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/movements/document.h"
#include "inventory/movements/document_form.h"
#include "inventory/movements/document_windows_form.h"
#include "inventory/movements/stock_update.h"
#include "inventory/movements/transfer_form.h"
#include "movementsfixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

// Holds what the forms are opened with: the company and, in k, the key of the one item in stock.
class Formular : public ::testing::Test, public mt::Sklad {
protected:
    framework::Firma firma;
    qint64 k = 0;

    void SetUp() override
    {
        it::spustitelna(tree);
        framework::Hodnoty(tree.agenda(QStringLiteral("Ucet"))).zaloz();
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        rid.fakturace = {60, 69, 1, 1, 0, 0};
        rid.zaporny_stav = 2;
        // The changed record has to be in the folder before a form opens, as the form is passed no
        // record. The first pair makes 60 to 69 the invoiced kinds, and with this zaporny_stav the
        // tests expect negative stock to be refused.
        ASSERT_TRUE(zapis_ridici_soubor_pro_zasoby(tree.agenda(QStringLiteral("Zasoby")), rid));
        zasoby->exec(QStringLiteral("INSERT INTO druh_poh (Pohyb, Nazev) VALUES (12, 'Nákup'), (60, 'Prodej')"));
        // Three pieces at 3.33 make 9.99, while the stored value is 10.00. The odd hundredth shows
        // whether a form subtracts from the value or multiplies the remaining pieces.
        k = polozka(QStringLiteral("A1"), 3, 10.00, 3.33);
    }
    // Replaces the field's whole content, then presses a key that adds no character, as setting a
    // text sends no key events by itself.
    static void pis(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Shift); // the release the form reacts to
    }
};

TEST_F(Formular, KindMonthAndPrice)
{
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    EXPECT_EQ(f.lbPohyb->text(), QStringLiteral("pohyb nezadán"));
    EXPECT_TRUE(f.mKontrola->toPlainText().contains(QStringLiteral("Chybný druh pohybu.")));
    // The price is filled in from the item before anything is typed.
    EXPECT_EQ(f.edCena->text(), QStringLiteral("3,33"));
    // A month out of range disables the button, and a valid one enables it again while other
    // findings are still open.
    pis(f.edObdobi, QStringLiteral("13"));
    EXPECT_TRUE(f.mKontrola->toPlainText().contains(QStringLiteral("Chybně zadané účetní období.")));
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    pis(f.edObdobi, QStringLiteral("3"));
    EXPECT_TRUE(f.BitBtn1->isEnabled());

    pis(f.edPohyb, QStringLiteral("12"));
    pis(f.edCena, QStringLiteral("4"));
    pis(f.edMnozstvi, QStringLiteral("2"));
    EXPECT_EQ(f.edCelkem->text(), QStringLiteral("8,00"));
    // An issue fixes the price to the item's and recomputes the total; back to a receipt keeps it.
    pis(f.edPohyb, QStringLiteral("60"));
    EXPECT_EQ(f.edCena->text(), QStringLiteral("3,33"));
    EXPECT_FALSE(f.edCena->isEnabled());
    // 2 × 3.33 = 6.66. The value left is 10.00 - 6.66 = 3.34, not one piece at 3.33, so the
    // hundredth stays with the stock.
    EXPECT_EQ(f.edCelkem->text(), QStringLiteral("6,66"));
    EXPECT_EQ(f.lbKonecneKc->text(), QStringLiteral("3,34"));
    EXPECT_FALSE(f.gbFakturace->isHidden());
    pis(f.edPohyb, QStringLiteral("12"));
    // The 4 typed earlier is gone for good; the field merely becomes editable again.
    EXPECT_EQ(f.edCena->text(), QStringLiteral("3,33"));
    EXPECT_TRUE(f.edCena->isEnabled());
    EXPECT_TRUE(f.gbFakturace->isHidden());
}

// The typist looks at the form, clicks each field where it stood and types, while the kind 60
// brings in the invoicing fields and the red list shrinks with each value typed: every value
// lands in the field that was clicked, and no field has moved.
TEST_F(Formular, TypedValuesLandInTheFieldsClickedWhileTheChecksShrink)
{
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    f.activateWindow();
    // Keys go to the active window, so the test stops here if the form does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QMap<QString, QRect> predtim = zt::mistaPoli(f);
    const std::pair<QLineEdit *, QString> hodnoty[] = {
        {f.edPohyb, "60"}, {f.edDoklad, "7"},  {f.edMnozstvi, "2"},
        {f.edText, "Prodej"}, {f.edObdobi, "3"}, {f.edProcentoDph, "21"},
    };
    // Points are recorded before any typing, for the fields visible at that moment. The VAT rate
    // is still hidden and gets its point later, once kind 60 has shown it.
    QMap<QLineEdit *, QPoint> body;
    for (const auto &[pole, text] : hodnoty)
        if (pole->isVisible())
            body.insert(pole, zt::bodPole(f, *pole));
    // Stays at -1 until the kind has been typed; if the count were never taken, the comparison
    // below would fail, as no size is less than that.
    qsizetype nalezu = -1;
    for (const auto &[pole, text] : hodnoty) {
        // A field the kind shows is looked at once it is there.
        zt::klikniAPis(f, body.value(pole, zt::bodPole(f, *pole)), text);
        if (pole == f.edPohyb)
            nalezu = f.mKontrola->toPlainText().split(QLatin1Char('\n')).size();
    }
    // Compared after all the typing, so that a later value landing in an earlier field is noticed
    // too.
    for (const auto &[pole, text] : hodnoty) {
        SCOPED_TRACE(pole->objectName().toStdString());
        EXPECT_EQ(pole->text(), text);
    }
    // The list must be shorter than right after the kind was typed. Empty lines are left out of
    // this count, so padding does not pass for findings.
    EXPECT_LT(f.mKontrola->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), nalezu);
    const QMap<QString, QRect> potom = zt::mistaPoli(f);
    // Goes through the fields present at the start; those that appeared with the kind have no
    // earlier place to compare.
    for (auto it = predtim.cbegin(); it != predtim.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(potom.value(it.key()), it.value());
    }
}

// A receipt's supplier and a sale's invoicing take one place, so the form is no taller than either
// needs; kinds whose ranges overlap show both, the invoicing below the supplier.
TEST_F(Formular, TheSupplierAndTheInvoicingShareOnePlace)
{
    // 12 to 60 meets the invoiced 60 to 69 in the single kind 60. So 12 shows the supplier, 65 the
    // invoicing, and 60 both.
    rid.nevyfakturovane_dodavky = {12, 60};
    ASSERT_TRUE(zapis_ridici_soubor_pro_zasoby(tree.agenda(QStringLiteral("Zasoby")), rid));
    zasoby->exec(QStringLiteral("INSERT INTO druh_poh (Pohyb, Nazev) VALUES (65, 'Prodej bez dodacího listu')"));
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Pending events are processed so that the layout has settled before a test reads positions
    // from it.
    const auto poKlavese = [&](const char *druh) {
        pis(f.edPohyb, QString::fromLatin1(druh));
        QApplication::processEvents();
    };
    poKlavese("12");
    ASSERT_FALSE(f.gbDodavatel->isHidden());
    ASSERT_TRUE(f.gbFakturace->isHidden());
    // The supplier alone sets the place and the height that the invoicing alone must match.
    const QRect dodavatel = f.gbDodavatel->geometry();
    const int vyska = f.height();
    poKlavese("65");
    ASSERT_TRUE(f.gbDodavatel->isHidden());
    ASSERT_FALSE(f.gbFakturace->isHidden());
    EXPECT_EQ(f.gbFakturace->geometry().top(), dodavatel.top());
    EXPECT_EQ(f.height(), vyska);
    poKlavese("60");
    ASSERT_FALSE(f.gbDodavatel->isHidden());
    ASSERT_FALSE(f.gbFakturace->isHidden());
    EXPECT_GT(f.gbFakturace->geometry().top(), f.gbDodavatel->geometry().bottom());
    // Going back from both groups to one has to close the gap, not leave the invoicing in its
    // lower place.
    poKlavese("65");
    EXPECT_EQ(f.gbFakturace->geometry().top(), dodavatel.top());
}

// The same digits leave the VAT label empty when typed on the main row and start the split when
// the last one comes from the keypad.
TEST_F(Formular, CalculatorRunsOnKeypadKeysOnly)
{
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    pis(f.edPohyb, QStringLiteral("60"));
    ASSERT_FALSE(f.gbFakturace->isHidden());
    // The split needs the rate, so it is typed first.
    pis(f.edProcentoDph, QStringLiteral("21"));
    f.edCenaSDph->setFocus();
    f.edCenaSDph->clear();
    QTest::keyClicks(f.edCenaSDph, QStringLiteral("121"));
    EXPECT_EQ(f.lbDph->text(), QString());
    // Takes off the last 1 and types it again on the keypad, so the price is 121 once more. At 21
    // % that is 21.00 of VAT and 100.00 without it, and the markup is 100.00 less the item's 3.33,
    // which is 96.67.
    QTest::keyClick(f.edCenaSDph, Qt::Key_Backspace);
    QTest::keyClick(f.edCenaSDph, Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(f.lbDph->text(), QStringLiteral("21,00"));
    EXPECT_EQ(f.edCenaBezDph->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.edPrirazkaKc->text(), QStringLiteral("96,67"));
    f.edCenaSDph->clear();
    QTest::keyClicks(f.edCenaSDph, QStringLiteral("10"));
    // Completes 100, whose VAT becomes 17.40 with 82.60 left as the price.
    QTest::keyClick(f.edCenaSDph, Qt::Key_0, Qt::KeypadModifier);
    EXPECT_EQ(f.lbDph->text(), QStringLiteral("17,40"));
    EXPECT_EQ(f.edCenaBezDph->text(), QStringLiteral("82,60"));
}

TEST_F(Formular, RefusedNegativeStockKeepsTheFormAndTheTables)
{
    // Collects the message boxes, so the refusal can be read afterwards.
    zt::Boxes boxes;
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    // Fills in what a sale needs, so the negative stock is the one finding left in the list.
    pis(f.edDoklad, QStringLiteral("5"));
    pis(f.edPohyb, QStringLiteral("60"));
    pis(f.edMnozstvi, QStringLiteral("4"));
    pis(f.edObdobi, QStringLiteral("3"));
    pis(f.edOdberatel, QStringLiteral("7"));
    f.edCenaSDph->setText(QStringLiteral("5,00"));
    // Four out of three pieces: listed while typing, not "BEZ  CHYBY." until the save refuses it.
    EXPECT_EQ(f.mKontrola->toPlainText(), zprava_zaporny_zakazan());
    EXPECT_FALSE(f.btOk->isEnabled());
    // Triggering the action must leave the form open, no movement written and all three pieces in
    // stock.
    f.acZapsat->trigger();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(pohyby().empty());
    EXPECT_DOUBLE_EQ(cenik()[0].mnozstvi, 3);

    // The save still refuses it when the stock fell meanwhile.
    pis(f.edMnozstvi, QStringLiteral("3"));
    ASSERT_TRUE(f.btOk->isEnabled()) << f.mKontrola->toPlainText().toStdString();
    // Changes the table behind the open form, whose list still shows no findings. The save has to
    // look at the current stock, 2, and refuse.
    zasoby->exec(QStringLiteral("UPDATE cenik SET mnozstvi = 2"));
    f.acZapsat->trigger();
    EXPECT_EQ(boxes.last(), zprava_zaporny_zakazan());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(pohyby().empty());

    // A receipt taking a negative quantity below zero is listed too; allowed negative stock lists nothing.
    pis(f.edPohyb, QStringLiteral("12"));
    pis(f.edMnozstvi, QStringLiteral("-4"));
    EXPECT_TRUE(f.mKontrola->toPlainText().contains(zprava_zaporny_zakazan()));
}

// A card without prices in a group of 21 %: the sale is refused until its rate and prices are right.
TEST_F(Formular, ASaleNeedsTheGroupsRateAndAPriceWithVatNotBelowThePriceWithout)
{
    // Group 1 is the one the fixture's item belongs to; without this row the group would have no
    // rate to demand.
    zasoby->exec(QStringLiteral("INSERT INTO Skupiny (Skupina, Nazev, proc_dph) VALUES (1, 'Šrouby', 21)"));
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    // The kind comes before the customer and the price, because it brings in the group holding
    // those fields.
    for (auto [e, t] : {std::pair{f.edDoklad, "5"}, {f.edPohyb, "60"}, {f.edMnozstvi, "1"}, {f.edObdobi, "3"},
                        {f.edOdberatel, "7"}, {f.edCenaBezDph, "15,00"}})
        pis(e, QString::fromUtf8(t));
    ASSERT_FALSE(f.gbFakturace->isHidden());
    // The form filled this in from the item, so it lies below the 15,00 just typed and causes the
    // second message.
    EXPECT_EQ(f.edCenaSDph->text(), QStringLiteral("3,33"));
    EXPECT_EQ(f.mKontrola->toPlainText(), QStringLiteral("Není zadané procento DPH, materiálová skupina má 21 %.\n"
                                                         "Prodejní cena včetně DPH je nižší než cena bez DPH."));
    EXPECT_FALSE(f.btOk->isEnabled());
    // Typing the rate settles the first message and leaves the price with VAT alone. 15.00 × 1.21
    // = 18.15 then settles the second.
    pis(f.edProcentoDph, QStringLiteral("21"));
    EXPECT_EQ(f.mKontrola->toPlainText(), QStringLiteral("Prodejní cena včetně DPH je nižší než cena bez DPH."));
    pis(f.edCenaSDph, QStringLiteral("18,15"));
    EXPECT_EQ(f.mKontrola->toPlainText(), radky_kontroly({}).join(QLatin1Char('\n')));
    EXPECT_TRUE(f.btOk->isEnabled());
}

TEST_F(Formular, CalculationUnitsAndTheMonthsDocuments)
{
    zt::Boxes boxes;
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    // The fixture creates no file of calculation units, so the button answers with a box that says
    // where the file comes from.
    f.Button10->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor \"KALK_JED.DB\" nebyl nalezen.\n\nSoubor se založí a aktualizuje v "
                                           "subsystému ÚČETNICTVÍ."));
    TForm40 okno;
    okno.otevri(firma, 3);
    EXPECT_EQ(okno.Memo1->toPlainText(), QStringLiteral("      Žádný doklad\n     nebyl zúčtován."));
    // Inserted in descending order to show that the window sorts them. The rows arrive after it
    // was opened, so sestav is called to build the text again.
    for (int d : {2, 1}) {
        Pohyb p;
        p.ucetni_obdobi = 3;
        p.doklad = d;
        inventory::pohyby().insert(*zasoby, p);
    }
    okno.sestav();
    EXPECT_EQ(okno.Memo1->toPlainText(), QStringLiteral("1 až 2"));
    // The button for interrupting is out of sight once the list is complete.
    EXPECT_TRUE(okno.btPrerusit->isHidden());
}

TEST_F(Formular, TransferListEmptiesInItsPlace)
{
    TForm34 f;
    f.otevri(firma, k);
    f.show();
    // Taken while the list still shows findings, to compare with the places after it has emptied.
    const QMap<QString, QRect> mista = zt::mistaPoli(f);
    EXPECT_FALSE(f.mKontrola->toPlainText().isEmpty());
    EXPECT_FALSE(f.acPresunout->isEnabled());
    EXPECT_EQ(f.edMinus->text(), QStringLiteral("99"));
    // Names the target card and the document, with the kinds left as the form preset them.
    for (auto [e, t] : {std::pair{f.edSklad, "1"}, {f.edMS, "1"}, {f.edNomenklatura, "B1"}, {f.edMnozstvi, "1"},
                        {f.edDoklad, "4"}, {f.edObdobi, "3"}})
        pis(e, QString::fromLatin1(t));
    // The empty list stays visible and keeps its space; hiding it would let the fields below move.
    EXPECT_TRUE(f.mKontrola->isVisible());
    EXPECT_EQ(f.mKontrola->toPlainText(), QString());
    EXPECT_EQ(zt::mistaPoli(f), mista);
    EXPECT_TRUE(f.acPresunout->isEnabled());
    // 60 is an issue, while the plus side of a transfer has to be a receipt, so this one finding
    // blocks the transfer again.
    pis(f.edPlus, QStringLiteral("60"));
    EXPECT_EQ(f.mKontrola->toPlainText(), QStringLiteral("Pohyb pro \"převod plus\" není příjem."));
    EXPECT_FALSE(f.acPresunout->isEnabled());
}

} // namespace

namespace {
// The document's date takes the typed forms of every date box, or names the box refusing one.
TEST_F(Formular, TypedDatesAreKeptOrRefusedNamingTheBox)
{
    TForm8 f;
    f.otevri(firma, k);
    f.show();
    // The helper does the typing; the name passed is the one a refusal must mention.
    zt::overPsaniDatumu(f.edDatum, QStringLiteral("Datum"));
}
} // namespace
