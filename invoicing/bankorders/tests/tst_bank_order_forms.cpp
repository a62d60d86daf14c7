/*
 * Runs the bank order windows end to end with gtest, against books created for the test. A test
 * queues one callback for each window it expects in `okna` and the answers to message boxes in
 * `boxy`, then opens the run window. The callbacks find widgets by object name, fill them in,
 * press buttons and hand back the dialog's result; afterwards the test reads the books or the
 * record back. Callbacks and answers must be queued before the step that brings up their window or
 * box, and in the order of their appearance.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/app/windows.h"
#include "invoicing/bankorders/register.h"
#include "platform/io/inifile.h"
#include "invoicing/bankorders/bank_form.h"
#include "invoicing/bankorders/bulk_form.h"
#include "invoicing/bankorders/item_form.h"
#include "invoicing/bankorders/recapitulation_form.h"
#include "invoicing/bankorders/run_form.h"
#include "ordersfixture.h"
#include "platform/ui/datagrid.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace invoicing;

namespace {

using Okna = zt::Dialogs;

// A missing widget, or one of another type than T, is reported by name. EXPECT is needed here,
// because gtest's ASSERT macros work only in functions that return void.
template <typename T>
T *dite(QWidget &w, const char *jmeno)
{
    T *c = w.findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_TRUE(c) << jmeno;
    return c;
}

// The windows mix QActions ("acZpet") with push buttons ("Button2"), so the action is looked up
// first and the button second. A name that is neither fails inside dite().
void klik(QWidget &w, const char *jmeno)
{
    if (auto *a = w.findChild<QAction *>(QString::fromLatin1(jmeno)))
        a->trigger();
    else
        dite<QPushButton>(w, jmeno)->click();
}

// Prints the order from the page "Tisk" due on `splatnost`.
void tiskni(QDialog &d, const char *splatnost)
{
    // The window may have opened on another page, as it does on "Moneta" for typ_banky 5, so the
    // page is chosen before its fields are filled.
    dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(0);
    dite<QLineEdit>(d, "edUcet1")->setText(QStringLiteral("19-123457"));
    dite<QLineEdit>(d, "edKod1")->setText(QStringLiteral("0100"));
    dite<QLineEdit>(d, "edTiskBanka")->setText(QStringLiteral("Komerční banka"));
    dite<QLineEdit>(d, "edTiskPobocka")->setText(QStringLiteral("Praha"));
    // This is the date that ends up in the books as the payment date when the run is recorded:
    // "10.4.2025" is stored as "10.04.2025".
    dite<QLineEdit>(d, "edSplatnost")->setText(QString::fromLatin1(splatnost));
    dite<QLineEdit>(d, "edVDne")->setText(QStringLiteral("V Praze dne 1.4.2025"));
    klik(d, "Button2");
}

// Company year 2025: book 1 with an invoice of 1000 and one of 2000 paid 500 on 15.3.; book 2 an
// invoice of 400.
class BankovniPrikazy : public ::testing::Test {
protected:
    ot::Knihy k;
    framework::Firma firma;
    // Sent once through its record form, so the tests start with what a record written and read
    // back gives.
    RidKni rid = RidKni::zeZaznamu(RidKni{}.doZaznamu());
    // Answers are taken by the boxes as they come up. last() gives the text of the latest box,
    // saw() also finds an earlier one.
    zt::Boxes boxy;
    Okna okna;
    TForm23 okno;
    // Keys of the three rows, as returned by radek(); cti() needs the book number and this key to
    // read a row back.
    qint64 tisic = 0, dvetisice = 0, ctyrista = 0;
    void SetUp() override
    {
        firma.nazev = QStringLiteral("FIRMA25");
        firma.slozka = k.dir.path();
        firma.rok = 2025;
        tisic = k.radek(1, 1, 2025, 1000);
        dvetisice = k.radek(1, 2, 2025, 2000, {{"15.3.2025", 500}});
        ctyrista = k.radek(2, 1, 2025, 400);
    }
    // Comes back when the run window has closed. `rid` is the fixture's own record, so a test can
    // see right afterwards which flags were copied into it.
    void otevri() { okno.otevri(firma, k.dir.path(), rid); }
    std::vector<report::Document> nahledy;
    // Takes the place of the preview for the length of a test and collects the laid-out documents.
    // The call returns the handler it replaces, which is kept for TearDown.
    report::Report::PreviewHandler predchozi =
        report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    // The handler is static and its lambda holds `this`; left in place, a later print would write
    // into a destroyed fixture.
    void TearDown() override { report::Report::setPreviewHandler(predchozi); }
};

// Books 1 and 3 ticked, book 3 missing and skipped; 1000,01 of 1000 refused, 300 chosen; the bank
// form opens on the record's page; its date is recorded after Yes.
TEST_F(BankovniPrikazy, RunChoosesByHandAndRecordsThePayment)
{
    // Flags count from 0 and books from 1, so these are books 1 and 3. Only books 1 and 2 get rows
    // in SetUp.
    rid.knihy_v_prikazu[0] = rid.knihy_v_prikazu[2] = true;
    rid.typ_banky = 5;
    boxy.yes(); // KNIHA3.DB missing: go on
    okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
        EXPECT_TRUE(dite<QCheckBox>(d, "CheckBox1")->isChecked());
        EXPECT_FALSE(dite<QCheckBox>(d, "CheckBox2")->isChecked());
        // The windows of the run open inside this click, so their callbacks run before it returns.
        // Only then does acZpet close this window and copy the boxes.
        klik(d, "Button2");
        klik(d, "acZpet");
        return int(QDialog::Accepted);
    });
    okna.then(QStringLiteral("TForm24"), [&](QDialog &d) {
        auto *grid = dite<ui::DataGrid>(d, "DBGrid1");
        // Both invoices of book 1 have something left to pay, 1000 and 1500. Book 2 is not ticked
        // and book 3 was skipped.
        EXPECT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(dite<QLabel>(d, "lbMinula")->text(), QStringLiteral("15.3.2025 uhrazeno 1 položek ve výši 500,00 Kč"));
        grid->setCurrentRow(0);
        dite<QLineEdit>(d, "edUhraditPouze")->setText(QStringLiteral("1000,01"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Chybné zadání: u faktury zbývá uhradit jen 1000,00 Kč."));
        // The refusal leaves the window open and the choice empty, so a smaller amount can be
        // tried next.
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->count(), 0);
        dite<QLineEdit>(d, "edUhraditPouze")->setText(QStringLiteral("300"));
        klik(d, "Button2");
        EXPECT_TRUE(dite<QLineEdit>(d, "edUhraditPouze")->text().isEmpty());
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->item(0)->text(), QStringLiteral("        1001         300,00"));
        EXPECT_EQ(dite<QLabel>(d, "lbPolozek")->text(), QStringLiteral("Položek: 1"));
        // Both answers are queued ahead, in the order in which the boxes ask for them.
        boxy.enter(); // the order's total
        boxy.yes();   // record the payments
        klik(d, "acZpracuj");
        return d.result();
    });
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        EXPECT_EQ(dite<QTabWidget>(d, "PageControl1")->tabText(dite<QTabWidget>(d, "PageControl1")->currentIndex()),
                  QStringLiteral("Moneta"));
        tiskni(d, "10.4.2025");
        // Leaving the bank window as Rejected does not stop the recording: what counts is that the
        // order was printed, which supplies the date.
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
    // Other boxes have come up since the question about book 3, so last() would no longer show it.
    EXPECT_TRUE(boxy.saw(dotazChybiKniha(3)));
    const ZaznamKnihy z = k.cti(1, tisic);
    // 1000 less the 300 chosen by hand.
    EXPECT_DOUBLE_EQ(z.Zbyva, 700);
    EXPECT_EQ(z.platby[0].datum, QStringLiteral("10.04.2025"));
    EXPECT_DOUBLE_EQ(k.cti(1, dvetisice).Zbyva, 1500) << "a row not chosen stays";
    // Skipping the missing book holds for this run only; the box stayed ticked and went back into
    // the record.
    EXPECT_TRUE(rid.knihy_v_prikazu[2]);
}

// A run taken up again on 15.3.: the invoice paid that day starts chosen with its 500, and recording
// it under the new date replaces that payment instead of adding a second one.
TEST_F(BankovniPrikazy, RunOfAnEarlierDateReplacesThatDaysPayment)
{
    rid.knihy_v_prikazu[0] = true;
    okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
        // Day and month without a year, taken as 15.3.2025 in the company year.
        dite<QLineEdit>(d, "edDatumUhrady")->setText(QStringLiteral("1503"));
        klik(d, "Button2");
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm24"), [&](QDialog &d) {
        // Checked before anything is clicked: the row is chosen by the loading itself.
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->count(), 1);
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->item(0)->text(), QStringLiteral("        1002         500,00"));
        boxy.enter();
        boxy.yes();
        klik(d, "acZpracuj");
        return d.result();
    });
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        tiskni(d, "10.4.2025");
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
    const ZaznamKnihy z = k.cti(1, dvetisice);
    EXPECT_EQ(z.platby[0].datum, QStringLiteral("10.04.2025"));
    EXPECT_DOUBLE_EQ(z.platby[0].kcs, 500);
    // An added payment would have filled this second slot and left 1000. Replaced, the 500 counts
    // once and 2000 - 500 = 1500 remains.
    EXPECT_TRUE(z.platby[1].datum.isEmpty());
    EXPECT_DOUBLE_EQ(z.Zbyva, 1500);
}

// Only "Zpět" copies the boxes back; the window's own close leaves the record as it was.
TEST_F(BankovniPrikazy, OnlyZpetCopiesTheBookFlags)
{
    rid.knihy_v_prikazu[1] = true;
    // The pass without acZpet comes first, because it must leave the record unchanged; the second
    // pass then starts from the same flags.
    for (const bool zpet : {false, true}) {
        SCOPED_TRACE(zpet);
        okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
            dite<QCheckBox>(d, "CheckBox2")->setChecked(false);
            dite<QCheckBox>(d, "CheckBox4")->setChecked(true);
            if (zpet)
                klik(d, "acZpet");
            else
                d.reject();
            return d.result();
        });
        otevri();
        EXPECT_EQ(rid.knihy_v_prikazu[1], !zpet);
        EXPECT_EQ(rid.knihy_v_prikazu[3], zpet);
    }
}

// Three refusals met one after another in the same window: no book ticked, a date that does not
// exist, nothing to pay. None of them gets as far as TForm24, so no callback is queued for it.
TEST_F(BankovniPrikazy, RefusalsOfTheRun)
{
    okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), hlaskaZadnaKniha());
        dite<QCheckBox>(d, "CheckBox2")->setChecked(true);
        dite<QLineEdit>(d, "edDatumUhrady")->setText(QStringLiteral("3102"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Zadané datum úhrady neexistuje."));
        dite<QLineEdit>(d, "edDatumUhrady")->clear();
        // The invoice of 400 is still unpaid, but a blocked row is not offered, which leaves the
        // ticked book with nothing.
        k.faktury.exec(QStringLiteral("UPDATE Kniha2 SET blok = 1"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), hlaskaNicKUhrade());
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
}

// The cancelling asks first; No changes nothing, Yes takes the day's payments back in every book.
TEST_F(BankovniPrikazy, CancellingAsksAndTakesTheDayBack)
{
    rid.knihy_v_prikazu[0] = rid.knihy_v_prikazu[1] = true;
    okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
        auto *zrusit = dite<QPushButton>(d, "Button3");
        dite<QLineEdit>(d, "edZrusitDatum")->setText(QStringLiteral("3102"));
        // 31 February keeps the button disabled, so a day that does not exist never reaches the
        // question.
        EXPECT_FALSE(zrusit->isEnabled());
        dite<QLineEdit>(d, "edZrusitDatum")->setText(QStringLiteral("1503"));
        EXPECT_TRUE(zrusit->isEnabled());
        boxy.no();
        klik(d, "Button3");
        EXPECT_EQ(boxy.last(), QStringLiteral("Zrušit platby ze dne 15.03.2025 ve vybraných knihách?"));
        EXPECT_DOUBLE_EQ(k.cti(1, dvetisice).Zbyva, 1500);
        boxy.yes();
        klik(d, "Button3");
        // One payment of 500 in total: book 2 was ticked too but has no payment on that day.
        EXPECT_EQ(boxy.last(), hlaskaZrusenych({1, 500}));
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_DOUBLE_EQ(k.cti(1, dvetisice).Zbyva, 2000);
}

TEST_F(BankovniPrikazy, BulkMarkingAndRecapitulation)
{
    rid.knihy_v_prikazu[0] = rid.knihy_v_prikazu[1] = true;
    okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
        klik(d, "Button2");
        // Pressed once the run is over; here Button5 opens TForm30, while in TForm24 the button of
        // that name clears the choice.
        klik(d, "Button5");
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm24"), [&](QDialog &d) {
        auto *grid = dite<ui::DataGrid>(d, "DBGrid1");
        auto *trideni = dite<QComboBox>(d, "scTrideni");
        EXPECT_EQ(trideni->currentText(), QStringLiteral("Pořadové číslo"));
        EXPECT_EQ(grid->value(0, QStringLiteral("Zbyva")).toDouble(), 1000);
        trideni->setCurrentText(QStringLiteral("Zbývá k úhradě"));
        // Sorted by what remains, the rows run 400, 1000, 1500 across both books.
        EXPECT_EQ(grid->value(0, QStringLiteral("Zbyva")).toDouble(), 400);
        EXPECT_EQ(grid->value(2, QStringLiteral("Zbyva")).toDouble(), 1500);
        // TForm29 opens inside this click and its callback sets the limit of 800, so the three
        // rows are already marked on the next line.
        klik(d, "acHromadnyVyber");
        EXPECT_EQ(dite<QLabel>(d, "lbPolozek")->text(), QStringLiteral("Položek: 3"));
        // The row has only 400 left, so it is marked with that and not with 800. Number 1001 is
        // here the invoice of book 2, which shares it with the one in book 1.
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->item(0)->text(), QStringLiteral("        1001         400,00"));
        klik(d, "Button5");
        EXPECT_EQ(dite<QListWidget>(d, "ListBox1")->count(), 0);
        klik(d, "acZpracuj");
        EXPECT_EQ(boxy.last(), QStringLiteral("Nevybrali jste žádnou fakturu k úhradě - nelze pokračovat."));
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm29"), [&](QDialog &d) {
        // An empty form is refused and stays open, so the same callback can go on to fill in the
        // amount.
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste žádné omezení."));
        dite<QLineEdit>(d, "edUhradit")->setText(QStringLiteral("800"));
        klik(d, "Button2");
        return d.result();
    });
    okna.then(QStringLiteral("TForm30"), [&](QDialog &d) {
        auto *l = dite<QListWidget>(d, "ListBox1");
        EXPECT_EQ(l->count(), 1);
        // The line carries the day, the number of payments, their sum and the day again as year,
        // month and day.
        EXPECT_EQ(l->item(0)->text(), QStringLiteral("   15.03.2025    1         500,00          20250315"));
        EXPECT_EQ(dite<QLabel>(d, "lbPoznamka")->text(), QStringLiteral("Zobrazené jsou pouze platby provedené v roce 2025."));
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
    EXPECT_DOUBLE_EQ(k.cti(1, tisic).Zbyva, 1000) << "nothing recorded without the bank";
}

} // namespace

TEST(StranaBanky, OpensOnTheRecordsBankPage)
{
    Okna okna;
    ot::Knihy k;
    framework::Firma firma;
    firma.rok = 2025;
    // Type 0 opens on the same page as type 1, so a record without a bank type still gets a page.
    const struct {
        int typ;
        const char *strana;
    } pripady[] = {{1, "Tisk"}, {5, "Moneta"}, {8, "WaldViertler"}, {0, "Tisk"}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.typ);
        RidKni rid;
        rid.typ_banky = c.typ;
        okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
            auto *p = dite<QTabWidget>(d, "PageControl1");
            EXPECT_EQ(p->tabText(p->currentIndex()), QString::fromUtf8(c.strana));
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(bankovniFormular()(nullptr, {}, rid, firma, k.faktury).datum.isEmpty()) << "no print, no write-back date";
    }
}

// Through the main window: the window's own close keeps the record's book flags, "Zpět" takes the
// boxes, and either way rid_kni.idx is written with its reserved strings as they were.
TEST(BankovniPrikazyHlavniOkno, TheRecordIsWrittenHoweverTheRunWindowCloses)
{
    zt::CompanyTree tree;
    ft::spustitelna(tree);
    // Makes FIRMA24 the active company, which is where the year 2024 in the label of the run
    // window comes from.
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("fa"), QStringLiteral("FIRMA24"));
    const QString faktury = tree.agenda(QStringLiteral("Faktury"));
    RidKni rid = RidKni::zeZaznamu(RidKni{}.doZaznamu());
    rid.knihy_v_prikazu[1] = true;
    io::BinRecord zaznam = rid.doZaznamu();
    // Put straight into the raw record. A save that built the file from RidKni's own values alone
    // would lose it.
    zaznam.setShortString(213, 4, QStringLiteral("RSV"));
    ASSERT_TRUE(zaznam.save(faktury + QStringLiteral("/rid_kni.idx")).ok());
    registerBankOrderWindows();
    Okna okna;
    {
        // The inner block destroys the main window before the registration and the active company
        // are reset below.
        TForm1 hlavni(tree.programRoot() + QStringLiteral("/Faktury"));
        for (const bool zpet : {false, true}) {
            SCOPED_TRACE(zpet);
            okna.then(QStringLiteral("TForm23"), [&](QDialog &d) {
                EXPECT_EQ(dite<QLabel>(d, "lbRok")->text(), QStringLiteral("týkající se roku 2024."));
                dite<QCheckBox>(d, "CheckBox5")->setChecked(true);
                if (zpet)
                    klik(d, "acZpet");
                else
                    d.reject();
                return d.result();
            });
            hlavni.akce(QStringLiteral("acFapBankovniPrikazy"))->trigger();
            // Loaded from disk in each pass, since the flags in memory would not show whether the
            // file was written.
            const io::Result<io::BinRecord> b = io::BinRecord::load(faktury + QStringLiteral("/rid_kni.idx"), 590);
            ASSERT_TRUE(b.ok());
            EXPECT_EQ(b->boolean(1), true);
            // CheckBox5 is flag 4. The first pass ticks it and closes with reject(), so it stays
            // false; the second closes with acZpet and stores it.
            EXPECT_EQ(b->boolean(4), zpet);
            EXPECT_EQ(b->shortString(213, 4), QStringLiteral("RSV"));
        }
    }
    EXPECT_TRUE(okna.done());
    // Both settings outlive the test, so they are emptied here to keep them from reaching the
    // tests that follow.
    registrujOknoFaktur(QStringLiteral("acFapBankovniPrikazy"), {});
    framework::nastavAktivniFirmu(QString());
}
