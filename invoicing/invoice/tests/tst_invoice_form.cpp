/*
 * Drives the invoice window by grid contents, key presses and button handlers, and reads the
 * outcome back from its widgets. The fixture opens and shows a window on a default StavFaktur;
 * tests fill it through nastavPolozky and nastavZalohy or by typing, then look at grid cells, the
 * error list in lbChyby, dates and message boxes. Grid rows and columns count from 1 but the
 * Polozky and Zalohy arrays from 0, so p[4] appears as row 5. The due date test works without the
 * fixture, because it must set the state before the first opening.
 */
#include "invoicing/invoice/invoice_form.h"

#include "framework/testing/typed_boxes.h"
#include "invoicing/invoice/invoice_grid.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Typed key by key; a line break is the Enter key.
void pis(QWidget *w, const char *text)
{
    // The loop steps by bytes, so the text must be plain ASCII: a Czech letter in UTF-8 would
    // arrive as two separate keys.
    for (const char *c = text; *c; ++c) {
        if (*c == '\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClick(w, *c);
    }
}

class FakturaOkno : public ::testing::Test {
protected:
    // Declared before the window, so it is destroyed after it and outlives the window it was
    // passed to.
    StavFaktur stav;
    TForm5 okno;
    void SetUp() override
    {
        okno.otevri(stav);
        okno.show();
    }
    // The answerer is set outside the window and may capture a test's local variables by
    // reference, so it must not survive the test.
    void TearDown() override { ui::setBoxAnswerer({}); }
    QStringList chyby() const
    {
        QStringList c;
        for (int i = 0; i < okno.lbChyby->count(); ++i)
            c << okno.lbChyby->item(i)->text();
        return c;
    }
    void zvolDruh(int druh)
    {
        // Kinds count from 1, combo entries from 0. Setting an unchanged index emits no signal, so
        // the change handler is called directly and runs in that case too.
        okno.scTypFaktury->setCurrentIndex(druh - 1);
        okno.scTypFakturyChange();
    }
};

} // namespace

TEST_F(FakturaOkno, KindWithoutVatEmptiesRatesForGoodAndShapesTheAdvances)
{
    Polozky p;
    // Column 7 is the VAT rate. Row 1 is a full line and row 5 holds a rate alone, so emptying has
    // to reach rows without an amount as well.
    p[0].bunky = {"Montáž", "hod", "2", "450", "900", "", "21"};
    p[4].sloupec(7) = "12";
    okno.nastavPolozky(p);
    Zalohy z;
    // The columns are number, rate, base, VAT and total. Without VAT the total of row 1 falls from
    // 1210,00 to the base, 1000,00; row 2 has no base, so its total must stay empty and not become
    // a zero.
    z[0].bunky = {"5", "21", "1000", "210", "1210,00"};
    z[1].bunky = {"6", "", "", "", ""};
    okno.nastavZalohy(z);
    zvolDruh(int(DruhFaktury::Faktura));
    EXPECT_TRUE(okno.grPolozky->bunka(1, 7).isEmpty());
    EXPECT_TRUE(okno.grPolozky->bunka(5, 7).isEmpty());
    EXPECT_EQ(okno.StringGrid2->bunka(1, 5), "1000,00");
    EXPECT_TRUE(okno.StringGrid2->bunka(1, 2).isEmpty());
    EXPECT_TRUE(okno.StringGrid2->bunka(1, 4).isEmpty());
    EXPECT_TRUE(okno.StringGrid2->bunka(2, 5).isEmpty());
    // Going back to a kind with VAT does not bring the emptied rates back.
    zvolDruh(int(DruhFaktury::DanovyDoklad));
    EXPECT_TRUE(okno.grPolozky->bunka(1, 7).isEmpty());
    zvolDruh(int(DruhFaktury::ZalohovaFaktura));
    EXPECT_TRUE(okno.StringGrid2->bunka(1, 1).isEmpty());
    EXPECT_TRUE(okno.StringGrid2->bunka(1, 3).isEmpty());
}

TEST_F(FakturaOkno, TypedRowsAreFilteredWalkedAndRecomputed)
{
    okno.PageControl1->setCurrentIndex(1);
    okno.grPolozky->setFocus();
    // a point becomes the comma, a second comma and a letter in a number are refused
    pis(okno.grPolozky, "Sroub\nks\n2x\n1.2,34\n");
    // The x was refused, and 1.2,34 in the next cell became 1,234. Each Enter moved one column on,
    // so four of them lead from column 1 to column 5.
    EXPECT_EQ(okno.grPolozky->bunka(1, 3), "2");
    EXPECT_EQ(okno.grPolozky->bunka(1, 4), "1,234");
    EXPECT_EQ(okno.grPolozky->sloupec(), 5);
    // Two Enters pass the amount and the discount untouched, 21 goes into the rate, and the last
    // Enter wraps to the next row. The amount is 2 × 1,234 = 2,468, rounded to 2,47; its VAT is
    // 0,5187, rounded up to 0,52.
    pis(okno.grPolozky, "\n\n21\n");
    EXPECT_EQ(okno.grPolozky->radek(), 2);
    EXPECT_EQ(okno.grPolozky->sloupec(), 1);
    EXPECT_EQ(okno.grPolozky->bunka(1, 5), "2,47");
    EXPECT_EQ(okno.grPolozky->bunka(1, 8), "0,52");
    EXPECT_TRUE(chyby().contains("Vyberte způsob úhrady."));
    EXPECT_FALSE(okno.Button7->isEnabled());

    // without VAT the last typed column is 6, and row 20 goes on to row 1
    zvolDruh(int(DruhFaktury::Faktura));
    okno.grPolozky->jdiNa(20, 6);
    QTest::keyClick(okno.grPolozky, Qt::Key_Return);
    EXPECT_EQ(okno.grPolozky->radek(), 1);
    EXPECT_EQ(okno.grPolozky->sloupec(), 1);
    // Enter skips column 7 here, so the test aims at it directly: typing there must be refused as
    // well.
    okno.grPolozky->jdiNa(3, 7);
    pis(okno.grPolozky, "21");
    EXPECT_TRUE(okno.grPolozky->bunka(3, 7).isEmpty());
}

TEST_F(FakturaOkno, RowButtonsAndTheCheckOfLines)
{
    Polozky p;
    // Each row's text is its own number, so a shift shows which row went where.
    for (int r = 0; r < kRadkuPolozek; ++r)
        p[size_t(r)].sloupec(1) = QString::number(r + 1);
    // Row 2 gets a code in column 10 but no quantity, row 3 a quantity but no price; each has to
    // raise its own message.
    p[1].sloupec(10) = "000017600000012300000000000000000000000000000";
    p[2].sloupec(3) = "1";
    okno.nastavPolozky(p);
    okno.Edit30->setText("CZ1");
    okno.udelej_kontrolu_udaju();
    EXPECT_TRUE(chyby().contains("A: Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65)."));
    EXPECT_TRUE(chyby().contains("Řádek 2 textu: není zadané množství."));
    EXPECT_TRUE(chyby().contains("Řádek 3 textu: není zadaná cena."));

    // An insert pushes the rows from the current one down and drops row 20. On row 20 itself
    // nothing moves: its text is lost and row 19 stays.
    okno.grPolozky->jdiNa(20, 1);
    okno.SpeedButton4Click();
    EXPECT_TRUE(okno.grPolozky->bunka(20, 1).isEmpty());
    EXPECT_EQ(okno.grPolozky->bunka(19, 1), "19");
    okno.grPolozky->jdiNa(1, 1);
    okno.SpeedButton4Click();
    EXPECT_TRUE(okno.grPolozky->bunka(1, 1).isEmpty());
    EXPECT_EQ(okno.grPolozky->bunka(2, 1), "1");
    EXPECT_EQ(okno.grPolozky->bunka(20, 1), "19");
    // The cursor still stands on the empty row 1, so the delete pulls the rest up by one and
    // leaves row 20 empty.
    okno.SpeedButton5Click();
    EXPECT_EQ(okno.grPolozky->bunka(1, 1), "1");
    EXPECT_TRUE(okno.grPolozky->bunka(20, 1).isEmpty());
}

TEST_F(FakturaOkno, ResetAfterAnIssuedInvoiceByTheTextsOption)
{
    Polozky p;
    p[0].bunky = {"Úvod", "", "", "", "", "", "", "", "", ""};
    p[1].bunky = {"Montáž", "hod", "2", "450", "900", "", "21", "189", "1089",
                  "000017600000012300000000000000000000000000000"};
    p[2].sloupec(1) = "Záruka";
    struct Pripad { int volba; QStringList texty; };
    // Option 1 drops the texts, option 2 keeps them, and option 3 keeps those up to the priced
    // line "Montáž" but not the one after it.
    const Pripad pripady[] = {
        {1, {"", "", ""}},
        {2, {"Úvod", "Montáž", "Záruka"}},
        {3, {"Úvod", "Montáž", ""}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.volba);
        // Refilled in each round, because the reset before it has emptied the grid.
        okno.nastavPolozky(p);
        okno.Edit7->setText("Odběratel");
        okno.ComboBox7->setCurrentIndex(c.volba - 1);
        okno.smazat_zadani();
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(okno.grPolozky->bunka(r, 1), c.texty[r - 1]);
            for (int s = 2; s <= kSloupcuPolozek; ++s)
                EXPECT_TRUE(okno.grPolozky->bunka(r, s).isEmpty());
        }
        EXPECT_TRUE(okno.Edit7->text().isEmpty());
    }
}

// The first opening brings the control file's days: the due date of the first invoice counts them.
TEST(FakturaOtevreni, FirstInvoiceIsDueAfterTheControlFileDays)
{
    StavFaktur stav;
    stav.rid_fa_z.splatnost_dni = QStringLiteral("14");
    TForm5 okno;
    okno.otevri(stav);
    EXPECT_EQ(okno.Edit27->text(), QStringLiteral("14"));
    EXPECT_EQ(okno.DateTimePicker3->date(), Dosad_datum_splatnosti(okno.DateTimePicker2->date(), QStringLiteral("14")));
    // Rules out that both dates are equal because the 14 days were ignored.
    EXPECT_NE(okno.DateTimePicker3->date(), okno.DateTimePicker2->date());
    // A later opening leaves the date as the user left it.
    okno.DateTimePicker3->setDate(QDate(2024, 6, 30));
    stav.rid_fa_z.splatnost_dni = QStringLiteral("30");
    okno.otevri(stav);
    EXPECT_EQ(okno.DateTimePicker3->date(), QDate(2024, 6, 30));
}

TEST_F(FakturaOkno, EnterInTheArchiveNumberPressesDosadit)
{
    QStringList hlaseni;
    // The answerer stands in for the modal box, which would otherwise wait for a click, and
    // records what it said.
    ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        hlaseni << r.text;
        return QMessageBox::Ok;
    });
    okno.Edit28->setFocus();
    QTest::keyClick(okno.Edit28, Qt::Key_Return); // empty: nothing happens
    EXPECT_TRUE(hlaseni.isEmpty());
    pis(okno.Edit28, "17\n");
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Archiv není vytvořen.")});
}

// The invoice's dates can be typed as in every date box; a refusal names the box.
TEST_F(FakturaOkno, TypedDatesAreKeptOrRefusedNamingTheBox)
{
    zt::overPsaniDatumu(okno.DateTimePicker2, QStringLiteral("Vystaveno"));
    zt::overPsaniDatumu(okno.DateTimePicker3, QStringLiteral("Splatno"));
    // This date's name follows the choice in ComboBox2, so the expected name is read from there.
    zt::overPsaniDatumu(okno.scDatumPlneni, okno.ComboBox2->currentText());
}
