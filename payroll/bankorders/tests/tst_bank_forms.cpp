/*
 * Drives the payroll's bank windows against a company in a temporary tree and checks what they
 * leave behind. No dialog waits for a user: a runner installed by the test receives the window,
 * works its fields and closes it, while message boxes are answered from a queue and print previews
 * are collected as documents. The results are then read from the control file, the key store, the
 * invoice book, the written bank files and the collected prints. Data comes from payslip rows and
 * fixed items that each test inserts before opening the window.
 */
#include "payroll/bankorders/bank_file_form.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "invoicing/data/received_invoice_book.h"
#include "payroll/bankorders/levies_form.h"
#include "payroll/bankorders/order_print.h"
#include "payroll/bankorders/parameters_form.h"

#include "framework/base/numbers.h"
#include "framework/testing/fixture.h"
#include "framework/ui/messages.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Sets up the March 2026 payroll and replaces the points where the program would wait for a
// person. Those replacements are global, so the destructor has to undo them before the next test
// starts.
class OknaTest : public ::testing::Test {
protected:
    OknaTest() : mzdy(firma.mzdy())
    {
        // File names, golden files and the delivery date in the invoice book depend on the current
        // moment, so the clock is stopped at 7 April 2026.
        io::Clock::setFixed(QDateTime(QDate(2026, 4, 7), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        stav.firma = framework::firmaVeSlozce(firma.tree().dataRoot(), firma.tree().company());
        stav.firma.rok = 2026;
        stav.kontext = firma.kontext(3);
        EXPECT_TRUE(stav.rid_mzdy.nacti(souborRidiciMzdy(firma.mzdy())));
        for (int i = 0; i < 18; ++i)
            stav.rid_mzdy.setModul(i, i + 1);
        // Slots 12 and 13 leave the simple numbering and take 50 and 51, the column numbers that
        // the tests below use for fixed items.
        stav.rid_mzdy.setModul(12, 50);
        stav.rid_mzdy.setModul(13, 51);
        // The two social insurance rates add up to 31.9 %. For a gross wage of 30000 that is 2130
        // + 7440 = 9570, the amount that later tests expect.
        stav.rid_mzdy.setProcSoc(0, 7.1);
        stav.rid_mzdy.setProcSoc(1, 24.8);
        stav.rid_mzdy.setProcZdrav(0, 4.5);
        stav.rid_mzdy.setProcZdrav(1, 9);
        stav.legislativa.proc_soc2 = 24.8;
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 50, 'Spoření')"));
        // The names of the columns are read into the lists here, so the row for column 50 has to
        // exist before. A test that adds column 51 must load the lists again.
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
        // Tables are created for March alone, which the tests with other months rely on to get
        // their "not found" messages.
        zaloz_hrube_mzdy(mzdy, 3);
        zaloz_vyplatni_listinu(mzdy, 3, 1);
        // Records the text of each box. A question takes the next queued answer; with an empty
        // queue, and for other kinds of box, the answer is Yes. A test that needs No must
        // therefore queue it at the right place.
        ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            boxy << r.text;
            if (r.kind == ui::BoxKind::Question && !odpovedi.isEmpty())
                return odpovedi.takeFirst() ? QMessageBox::Yes : QMessageBox::No;
            return QMessageBox::Yes;
        });
        // The preview only lays the report out and keeps the document. The earlier handler is kept
        // for the destructor to put back.
        puvodniNahled = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    // The handlers hold a pointer to this fixture, and the dialog runner holds references to a
    // test's local variables. Left installed, they would be called after both are gone.
    ~OknaTest() override
    {
        report::Report::setPreviewHandler(puvodniNahled);
        ui::setBoxAnswerer({});
        ui::setDialogRunner({});
        io::Clock::reset();
    }
    // Adds one payslip row for March. The module number decides which kind of item the value is.
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, 3, r);
    }
    QString klicovySoubor() { return firma.tree().companyDir() + QStringLiteral("/klice.json"); }
    // Gives the raw bytes, so a test can look for key digits without going through the reader. An
    // unreadable file gives empty bytes, so tests that search for absent keys also check the size
    // or the content.
    QByteArray ridiciSoubor() const
    {
        QFile f(souborRidiciBanky(firma.mzdy()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Must stay declared before mzdy: members are built in this order, and the database takes its
    // path from firma.
    pt::Firma26 firma;
    db::Database mzdy;
    StavMezd stav;
    QStringList boxy;
    // Consumed from the front, by questions only.
    QList<bool> odpovedi;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodniNahled;
};

} // namespace

TEST_F(OknaTest, ParametersWithoutFileWriteTheEmptyRecordAndTheGridKeepsItsRules)
{
    ui::setDialogRunner([](QDialog &d) {
        d.reject();
        return 0;
    });
    // Even a cancelled window writes the control file, so opening it once creates the default
    // record.
    otevri_parametry_banky(nullptr, stav);
    QByteArray zlaty(888, '\0');
    zlaty[887] = 1;
    EXPECT_EQ(ridiciSoubor(), zlaty);

    TForm38 okno(stav);
    okno.otevri(cti_ridici_soubor_pro_banku(firma.mzdy()).value());
    MrizkaOdvodu *g = okno.StringGrid1;
    g->setRadek(1, {QStringLiteral("1011-17925202"), QStringLiteral("0710"), QStringLiteral("12345679"),
                    QStringLiteral("0558"), {}});
    // This row has a bank code and symbols but no account, which makes it an empty row for the
    // cleaning below.
    g->setRadek(2, {QString(), QStringLiteral("0710"), QStringLiteral("IČO"), QStringLiteral("1148"), {}});
    // Indexes of the current cell start at 0, so this is the fifth column of the fourth and last
    // row. The levy rows set above are numbered from 1.
    g->setCurrentCell(3, 4);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 0) << "Enter from the last cell wraps to the first row";
    EXPECT_EQ(g->currentColumn(), 0);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), 1);
    EXPECT_EQ(MrizkaOdvodu::maxDelka(0), 16);
    // A row without an account is cleared as a whole, including the code and symbols typed in it;
    // row 1 has an account and stays.
    g->vycistiPrazdneRadky();
    EXPECT_EQ(g->radek(2), RadekOdvodu{});
    okno.acNahledExecute();
    ASSERT_EQ(tisky.size(), 1u);
    const QString tisk = tisky[0].allText();
    for (const char *t : {"ZÁKLADNÍ  BANKOVNÍ  ÚČTY", "sociální pojištění", "1011-17925202",
                          "zdravotní pojišťovny a penzijní fondy", "11 - Česká průmyslová zdravotní poj.", "daň zálohová"})
        EXPECT_TRUE(tisk.contains(QString::fromUtf8(t))) << t;
    ASSERT_TRUE(okno.uloz());
    const auto zpet = cti_ridici_soubor_pro_banku(firma.mzdy()).value();
    EXPECT_EQ(zpet.odvod(1).ucet, QStringLiteral("1011-17925202"));
    EXPECT_EQ(zpet.typBanky(), 1);
}

TEST_F(OknaTest, MissingInsurersAreTheMessageOfThePreview)
{
    TForm38 okno(stav);
    okno.otevri(VetaRidiciBanka{});
    // Dropped after the window has loaded, so it is the preview that meets the missing table. The
    // failed query has to end as one message box and no print.
    mzdy.dropTable(QStringLiteral("Zdr_poj"));
    okno.findChild<QAction *>(QStringLiteral("acNahled"))->trigger();
    EXPECT_EQ(boxy, QStringList{QStringLiteral("Příkaz nad tabulkou Zdr_poj se nepodařil.")});
    EXPECT_TRUE(tisky.empty());
}

TEST_F(OknaTest, ClosingTheParametersMovesAnOldFilesKeysIntoTheStore)
{
    VetaRidiciBanka v;
    v.setOdvod(1, {QStringLiteral("1011-17925202"), QStringLiteral("0710"), QStringLiteral("12345679"),
                   QStringLiteral("0558"), {}});
    // Four different values, so that a part stored in the wrong place would show.
    const KliceBanky stare{QStringLiteral("864201"), QStringLiteral("975310"), QStringLiteral("314159"),
                           QStringLiteral("271828")};
    v.setKlice(stare);
    QFile stary(souborRidiciBanky(firma.mzdy()));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write(v.zaznam().bytes());
    stary.close();

    ui::setDialogRunner([&](QDialog &d) {
        // The store's path must be set before the window closes, because the keys are moved when
        // the control file is written at the end. The cast holds because this entry function opens
        // a TForm38.
        static_cast<TForm38 &>(d).souborKlicu = klicovySoubor();
        d.reject();
        return 0;
    });
    otevri_parametry_banky(nullptr, stav);

    EXPECT_EQ(cti_klice_banky(klicovySoubor(), firma.mzdy()).value(), stare);
    const QByteArray soubor = ridiciSoubor();
    ASSERT_EQ(soubor.size(), 888);
    for (const char *klic : {"864201", "975310", "314159", "271828"})
        EXPECT_FALSE(soubor.contains(klic)) << klic;
    // Parsed straight from the bytes already read, so the check covers exactly what lies on disk:
    // no keys, but the levy row unchanged.
    const VetaRidiciBanka zpet = VetaRidiciBanka::zBajtu(soubor);
    EXPECT_EQ(zpet.klice(), KliceBanky{});
    EXPECT_EQ(zpet.odvod(1).ucet, QStringLiteral("1011-17925202"));
}

TEST_F(OknaTest, InsurerAndFixedItemDialogsValidateAndTheArchiveRestoresTheWholeAccount)
{
    const db::Record pojistovna =
        mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj WHERE Cislo = 11")).front();
    TForm39 d39(mzdy, pojistovna);
    EXPECT_EQ(d39.lbNadpis->text(), QStringLiteral("11 - Česká průmyslová zdravotní poj."));
    d39.edUcet->setText(QStringLiteral("2000001234"));
    // An account without a bank code is refused with a message, and the same window stays usable
    // for the corrected second try.
    d39.btUlozitClick();
    EXPECT_EQ(boxy.value(0), zpravaChybneSpojeni);
    d39.edKod->setText(QStringLiteral("0300"));
    // The variable symbol may hold a word instead of digits; the save below is accepted with it.
    d39.edVariabilni->setText(QStringLiteral("IČO"));
    d39.edKonstantni->setText(QStringLiteral("3558"));
    d39.btUlozitClick();
    EXPECT_EQ(d39.result(), QDialog::Accepted);
    // The typed code 0300 is kept as the number 300, so whoever prints it has to pad it to four
    // digits again.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Kod_banky FROM Zdr_poj WHERE Cislo = 11")).toInt(), 300);

    mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs) VALUES (1, 50, 100)"));
    const db::Record fixni = mzdy.select(QStringLiteral("SELECT * FROM Fixni")).front();
    QStringList archiv;
    // The archive list belongs to the caller and is changed by the dialog, which is why it can be
    // checked here after the click.
    TForm40 d40(mzdy, fixni, 50, 51, archiv);
    EXPECT_EQ(d40.lbNadpis->text(), QStringLiteral("Týká se pouze sloupců 50 až 51 )"));
    d40.edUcet->setText(QStringLiteral("123456-1234567890"));
    d40.edKod->setText(QStringLiteral("0800"));
    d40.btArchivujClick();
    ASSERT_EQ(archiv.size(), 1);
    // An archived item is a text line of fixed width, 58 characters.
    EXPECT_EQ(archiv[0].size(), 58);
    // Emptied first, so that the texts found later can have come from the archive alone.
    d40.edUcet->clear();
    d40.edKod->clear();
    d40.lbArchiv->setCurrentRow(-1);
    d40.btDosaditClick();
    EXPECT_EQ(boxy.last(), QStringLiteral("Neoznačili jste v archivu žádnou položku."));
    d40.lbArchiv->setCurrentRow(0);
    d40.btDosaditClick();
    // The full 17 characters come back: six digits of prefix, the dash and ten digits of number.
    EXPECT_EQ(d40.edUcet->text(), QStringLiteral("123456-1234567890"));
    EXPECT_EQ(d40.edKod->text(), QStringLiteral("0800"));
}

TEST_F(OknaTest, LeviesWindowShowsTheMonthAndPrintsIt)
{
    radek(1, 9, 3000, QStringLiteral("Zálohová"));
    radek(1, 61, 20000);
    radek(1, 7, 1420);
    radek(1, 62, 20000);
    // This row carries no amount, just the insurer's number and name as its note.
    radek(1, 87, 0, QStringLiteral("11 - ČPZP"));
    TForm44 okno(stav, 3);
    // 3000 is the value of the single row of module 9.
    EXPECT_EQ(okno.Label24->text(), framework::cislo_na_text(0, 2, 3000));
    EXPECT_EQ(okno.Label11->text(), QStringLiteral("Organizace odvede sociální pojištění ve výši"));
    ASSERT_EQ(okno.ListBox1->count(), 1);
    EXPECT_TRUE(okno.Label20->text().startsWith(QStringLiteral("CELKOVÝ  ODVOD:   ")));
    okno.acNahledExecute();
    ASSERT_EQ(tisky.size(), 1u);
    const QString text = tisky[0].allText();
    for (const char *t : {"DAŇ  Z  PŘÍJMU", "SOCIÁLNÍ  POJIŠTĚNÍ", "ZDRAVOTNÍ  POJIŠTĚNÍ", "CELKOVÝ  ODVOD", "Rok: 2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // May has no tables, so the entry function answers with a message that names the month.
    otevri_odvody_z_mezd(nullptr, stav, 5);
    EXPECT_EQ(boxy.last(), QStringLiteral("Čisté mzdy za květen nenalezeny."));
}

TEST_F(OknaTest, PaymentOrderPrintsThirteenLinesAForm)
{
    SeznamPlateb s;
    // Fourteen payments of 100 are one more than a form holds. Each form sums its own lines, so
    // the first shows 1300 and the second 100 rather than a running total of 1400.
    for (int i = 1; i <= 14; ++i)
        s.pridej(Platba::z(QStringLiteral("%1").arg(i * 1000), QStringLiteral("0100"), {}, {}, {}, 100));
    const report::Document d = tisk_prikazu(s, {QStringLiteral("KB"), QStringLiteral("Liberec"), QStringLiteral("19-123"),
                                                QStringLiteral("0100"), QStringLiteral("15.4.2026"), QStringLiteral("V Liberci")})
                                   ->layout();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_TRUE(d.texts(0).contains(framework::cislo_na_text(0, 2, 1300)));
    EXPECT_TRUE(d.texts(1).contains(framework::cislo_na_text(0, 2, 100)));
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("<<<  konec tisku  >>>")));
}

TEST_F(OknaTest, BankOrderWindowForMarch)
{
    // The levy rows come from the parameters.
    VetaRidiciBanka v;
    v.setOdvod(1, {QStringLiteral("1011-17925202"), QStringLiteral("0710"), QStringLiteral("12345679"),
                   QStringLiteral("0558"), {}});
    // The variable symbol is a pattern of letters rather than a number.
    v.setOdvod(4, {QStringLiteral("123456789"), QStringLiteral("0100"), QStringLiteral("mmrrrr"), {}, {}});
    v.setText(pole_banky::csob_klic_pevny, QStringLiteral("654321")); // an older file's key
    QFile stary(souborRidiciBanky(firma.mzdy()));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write(v.zaznam().bytes());
    stary.close();
    // The two rows feed the two chosen levies: 30000 gives 9570 of social insurance and module 11
    // adds 254, together the 9824 reported at the end.
    radek(1, 61, 30000);
    radek(1, 11, 254);

    const QString klice = firma.tree().companyDir() + QStringLiteral("/klice.json");
    int otevreni = 0;
    // One runner serves both openings and tells them apart by the counter: the first fills the
    // window in, the second checks what was remembered.
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = klice;
        ++otevreni;
        if (otevreni == 1) {
            EXPECT_EQ(okno.lbMesic->text(), QStringLiteral("03"));
            EXPECT_EQ(okno.PageControl1->currentIndex(), 0);
            EXPECT_EQ(okno.lbVyber->count(), 7);
            // The window must really be on screen, because the mouse events below are aimed at the
            // rectangles of list items and lbChyby is tested for visibility.
            okno.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
            okno.btVytvoritClick();
            EXPECT_EQ(boxy.last(), QStringLiteral("Nevybrali jste žádnou položku pro tisk bankovního příkazu."));
            for (int r : {0, 3}) {
                const QRect pozice = okno.lbVyber->visualItemRect(okno.lbVyber->item(r));
                // A double click is a click and its second press.
                QTest::mouseClick(okno.lbVyber->viewport(), Qt::LeftButton, {}, pozice.center());
                QTest::mouseDClick(okno.lbVyber->viewport(), Qt::LeftButton, {}, pozice.center());
            }
            // The choice is kept in the item's text, which je_vybran reads. If the pair of clicks
            // switched it twice, the item would end up not chosen.
            EXPECT_TRUE(je_vybran(okno.lbVyber->item(0)->text()));
            EXPECT_TRUE(je_vybran(okno.lbVyber->item(3)->text()));
            okno.edit(QStringLiteral("edTiskUcet"))->setText(QStringLiteral("19-123457"));
            okno.edit(QStringLiteral("edTiskKod"))->setText(QStringLiteral("0100"));
            okno.edit(QStringLiteral("edTiskPobocka"))->setText(QStringLiteral("Liberec"));
            okno.edit(QStringLiteral("edKdyKde"))->setText(QStringLiteral("V Liberci dne 7.4.2026"));
            // The bank's name is still missing: the run names the missing field and prints
            // nothing.
            okno.btVytvoritClick();
            EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste údaj \"bance\"."));
            EXPECT_TRUE(tisky.empty());
            okno.edit(QStringLiteral("edTiskBanka"))->setText(QStringLiteral("Komerční banka"));
            okno.btVytvoritClick();
            EXPECT_FALSE(okno.lbChyby->isVisible());
            EXPECT_EQ(boxy.last(), QStringLiteral("Celková suma odeslaných plateb činí %1 Kč.").arg(framework::cislo_na_text(0, 2, 9824)));
            EXPECT_EQ(tisky.size(), 1u);
            // The key an older file held comes masked into its field.
            QLineEdit *pevny = okno.edit(QStringLiteral("edCsobPevny"));
            EXPECT_EQ(pevny->text(), QStringLiteral("654321"));
            EXPECT_EQ(pevny->echoMode(), QLineEdit::Password);
            // Typed but not saved by any button; the second opening has to find it in the key
            // store.
            okno.edit(QStringLiteral("edWvTajny"))->setText(QStringLiteral("777888"));
            okno.PageControl1->setCurrentIndex(8);
        } else {
            EXPECT_EQ(okno.PageControl1->currentIndex(), 8);
            EXPECT_EQ(okno.edit(QStringLiteral("edWvTajny"))->text(), QStringLiteral("777888"));
            EXPECT_EQ(okno.edit(QStringLiteral("edCsobPevny"))->text(), QStringLiteral("654321"));
        }
        // The window is cancelled, yet the page, the levies and the keys must all be saved.
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);
    const QByteArray soubor = ridiciSoubor();
    // The last page is kept in the bank type byte as its index plus one: page 8 is stored as 9,
    // and a default record with 1 opens page 0.
    EXPECT_EQ(quint8(soubor[887]), 9);
    EXPECT_FALSE(soubor.contains("654321"));
    EXPECT_FALSE(soubor.contains("777888"));
    EXPECT_EQ(cti_ridici_soubor_pro_banku(firma.mzdy())->odvod(1).ucet, QStringLiteral("1011-17925202"));
    // The control file holds no keys by now, so both values seen in the second opening come from
    // the store.
    otevri_bankovni_prikazy(&rodic, stav, 3);
    EXPECT_EQ(otevreni, 2);

    // April has neither table; the message lists both missing files at once.
    otevri_bankovni_prikazy(&rodic, stav, 4);
    EXPECT_EQ(boxy.last(), QStringLiteral("Chod nelze spustit, protože:\n\n- nebyl nalezen soubor \"HRUBE04.DB\"\n"
                                          "- nebyl nalezen soubor \"LISTIN04.DB\""));
}

TEST_F(OknaTest, CollectingAccountFeesAsASeparatePayment)
{
    // The *DIS* mark in the column's name makes it a column paid through the collecting account.
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 51, 'Spořitelna *DIS*')"));
    stav.seznamy.Nacti_sloupce_slovy(mzdy);
    for (int c = 1; c <= 3; ++c) {
        // Accounts 131, 262 and 393 have the weighted sums 11, 22 and 33, so they pass the account
        // check. The first two are at bank 800 and the third at 100, which matters for the fee
        // rates.
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Ucet, Kod_banky, Konstantni) "
                                 "VALUES (:c, 51, 1000, :u, :k, 0)"),
                  {{QStringLiteral("c"), c}, {QStringLiteral("u"), QString::number(c * 131)}, {QStringLiteral("k"), c < 3 ? 800 : 100}});
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = c;
        r.Modul = 10;
        r.Sloupec = 51;
        r.Hodnota = 1000;
        pripojRadek(mzdy, 3, r);
    }
    VetaRidiciBanka v;
    v.setText(pole_banky::dis_sberny_ucet, QStringLiteral("1234567890"));
    v.setText(pole_banky::dis_cislo_organizace, QStringLiteral("00042"));
    v.setText(pole_banky::dis_sazba_cs, QStringLiteral("1,00"));
    v.setText(pole_banky::dis_sazba_jine, QStringLiteral("1,50"));
    for (const auto &[p, t] : {std::pair{pole_banky::tisk_ucet, "19-123457"}, std::pair{pole_banky::tisk_kod_banky, "0100"},
                               std::pair{pole_banky::tisk_banka, "KB"}, std::pair{pole_banky::tisk_pobocka, "Liberec"}})
        v.setText(p, QString::fromLatin1(t));
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), v, klicovySoubor()));
    // The first question is answered No and the second Yes; any later one falls back to Yes.
    odpovedi = {false, true};
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = firma.tree().companyDir() + QStringLiteral("/klice.json");
        // Row 6 of the list is column 51; column 50 is row 5.
        okno.lbVyberDoubleClick(6);
        okno.btVytvoritClick();
        EXPECT_FALSE(okno.pnPoplatky->isVisible());
        const auto &platby = okno.sber().platby.polozky();
        EXPECT_EQ(platby.size(), 2u);
        // The lambda returns a value, so ASSERT can't be used in it. This test keeps a wrong count
        // from indexing past the end.
        if (platby.size() == 2) {
            // The three payments of 1000 go out as one sum to the collecting account.
            EXPECT_EQ(platby[0].castka, 3000);
            // Two payments at 1,00 and one at 1,50 make the fee of 3.50, sent as a payment of its
            // own to the same account.
            EXPECT_EQ(platby[1].castka, 3.5);
            EXPECT_EQ(platby[1].ucet.trimmed(), QStringLiteral("1234567890"));
        }
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);
    EXPECT_TRUE(boxy.contains(QStringLiteral("Chcete pokračovat podle varianty číslo 2?\n\n"
                                             "(Zadáte-li \"NE\", bude program pokračovat podle varianty číslo 3.)")));
    EXPECT_EQ(tisky.size(), 1u);
}

TEST_F(OknaTest, CsobFileTypedOnItsPage)
{
    // Has to come before the window is used by a test that makes a bank file, a book entry, a
    // breakdown or a diskette; the tests that just print a payment order do without it.
    registrujBehSouboru();
    VetaRidiciBanka v;
    v.setOdvod(1, {QStringLiteral("1011-17925202"), QStringLiteral("0710"), QStringLiteral("12345679"),
                   QStringLiteral("0558"), {}});
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), v, klicovySoubor()));
    radek(1, 61, 30000);
    // Short enough for the folder field.
    QTemporaryDir slozka(QStringLiteral("/tmp/zbXXXXXX"));
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = firma.tree().companyDir() + QStringLiteral("/klice.json");
        okno.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&okno));
        okno.lbVyberDoubleClick(0);
        okno.PageControl1->setCurrentIndex(2);
        // A name longer than the file's 20 characters is refused with a word, not cut silently.
        QLineEdit *nazev = okno.edit(QStringLiteral("edJmenoOrganizace"));
        nazev->clear();
        nazev->setFocus();
        // Typed key by key, as a user would. The 29 characters stop at the 20th, and the hint
        // explains why.
        QTest::keyClicks(nazev, QStringLiteral("Mzdy Horni Lhota s.r.o. a syn"));
        EXPECT_EQ(nazev->text(), QStringLiteral("Mzdy Horni Lhota s.r"));
        EXPECT_EQ(framework::FHlaska() ? framework::FHlaska()->text() : QString(),
                  QStringLiteral("Jméno organizace může mít nejvýše 20 znaků, tolik má soubor pro banku."));
        // These too are typed rather than set, so the fields' own input rules apply. The
        // comparison after each one proves that no character was turned away.
        const std::pair<const char *, QString> pole[] = {
            {"edZaplaceno", QStringLiteral("100426")},       {"edJmenoOrganizace", QStringLiteral("Mzdy Horni Lhota")},
            {"edCsobUcet", QStringLiteral("2000145399")},    {"edCsobSlozka", slozka.path()},
            {"edCsobDatum", QStringLiteral("0704")},         {"edCsobKlient", QStringLiteral("A123")},
            {"edCsobKomitent", QStringLiteral("4567")},      {"edCsobPobocka", QStringLiteral("52")},
            {"edCsobOd", QStringLiteral("1")},               {"edCsobDo", QStringLiteral("99")},
            {"edCsobPevny", QStringLiteral("123456")},       {"edCsobDenni", QStringLiteral("654321")}};
        for (const auto &[jmeno, text] : pole) {
            QLineEdit *e = okno.edit(QString::fromLatin1(jmeno));
            e->clear();
            e->setFocus();
            QTest::keyClicks(e, text);
            EXPECT_EQ(e->text(), text) << jmeno;
        }
        QTest::mouseClick(okno.btVytvorit, Qt::LeftButton);
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);
    ASSERT_FALSE(boxy.isEmpty());
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Textový soubor pro ČSOB byl řádně vytvořen.\n\nCelková suma odeslaných plateb činí ")))
        << boxy.last().toStdString();
    // The name joins the typed date 0704 and client A123.
    QFile soubor(slozka.path() + QStringLiteral("/0704A123.kpc"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray obsah = soubor.readAll();
    // 30 000 Kč of gross wage at 7.1 % and 24.8 % of social insurance.
    EXPECT_EQ(obsah, zt::readFile(zt::sourcePath(QStringLiteral("payroll/bankorders/tests/data/csob_okno.kpc"))));
}

TEST_F(OknaTest, BookRunWritesOneTransactionAndAsksBeforeWritingAMonthAgain)
{
    registrujBehSouboru();
    db::Database faktury(stav.kontext.faktury);
    // Book 3 exists and book 4 does not, which gives the test its refusal for a missing book.
    ASSERT_TRUE(invoicing::zaloz_knihu_faktur(faktury, 3));
    VetaRidiciBanka v;
    v.setOdvod(1, {QStringLiteral("1011-17925202"), QStringLiteral("0710"), QStringLiteral("12345679"),
                   QStringLiteral("0558"), {}});
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), v, klicovySoubor()));
    radek(1, 61, 30000);
    // Employee 1 of the company is Jan Dvořák; 42 is new.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Titul = 'Ing.' WHERE Cislo = 1"));
    mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno) VALUES (42, :p, 'Eva')"),
              {{QStringLiteral("p"), QStringLiteral("Malá")}});
    // The last two amounts of each tuple are the fixed item and the payslip value. They agree for
    // employee 1 (500 and 500) and differ for 42 (700 and 600), which makes the first run fail.
    for (const auto &[c, kcs, ucet, kod, naListine] :
         {std::tuple{1, 500, "111", 800, 500}, std::tuple{42, 700, "4242", 100, 600}}) {
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Ucet, Kod_banky, Konstantni) "
                                 "VALUES (:c, 50, :k, :u, :b, 0)"),
                  {{QStringLiteral("c"), c}, {QStringLiteral("k"), kcs}, {QStringLiteral("u"), QString::fromLatin1(ucet)},
                   {QStringLiteral("b"), kod}});
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = c;
        r.Modul = 10;
        r.Sloupec = 50;
        r.Hodnota = naListine;
        pripojRadek(mzdy, 3, r);
    }
    const auto pocet = [&] { return faktury.scalar(QStringLiteral("SELECT COUNT(*) FROM Kniha3")).toInt(); };
    // Meant for the question about writing March again. The runs before it must ask nothing, or
    // they would use this answer up.
    odpovedi = {false};
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = firma.tree().companyDir() + QStringLiteral("/klice.json");
        okno.PageControl1->setCurrentIndex(9);
        okno.lbVyberDoubleClick(0);
        okno.lbVyberDoubleClick(5);
        okno.edit(QStringLiteral("edKniha"))->setText(QStringLiteral("4"));
        okno.edit(QStringLiteral("edKnihaSplatnost"))->setText(QStringLiteral("150326"));
        okno.btVytvoritClick();
        // The message shows the folder with native separators, a closing separator and capital
        // letters, so the expected text is built the same way.
        QString slozka = QDir::toNativeSeparators(stav.kontext.faktury);
        if (!slozka.endsWith(QDir::separator()))
            slozka += QDir::separator();
        EXPECT_EQ(boxy.last(), QStringLiteral("Soubor \"KNIHA4.DB\" v adresáři \"%1\" nebyl nalezen.\n\nSoubor založíte ve fakturaci.")
                                   .arg(slozka.toUpper()));

        // Employee 42's fixed item disagrees with the payslip: the collection fails, nothing stays.
        okno.edit(QStringLiteral("edKniha"))->setText(QStringLiteral("3"));
        okno.btVytvoritClick();
        EXPECT_GT(okno.lbChyby->count(), 0);
        // The levy and employee 1 were in order, but one bad item keeps the whole batch out of the
        // book.
        EXPECT_EQ(pocet(), 0);

        // With the payslip brought to 700 the same window can run again without being reopened.
        mzdy.exec(QStringLiteral("UPDATE %1 SET Hodnota = 700 WHERE Cislo_pracovnika = 42").arg(listina(3)));
        okno.btVytvoritClick();
        // One levy and two fixed items.
        EXPECT_EQ(boxy.last(), QStringLiteral("Počet zapsaných položek v knize faktur: 3"));
        EXPECT_EQ(pocet(), 3);

        // A second run for March asks; No writes nothing.
        okno.btVytvoritClick();
        EXPECT_EQ(boxy.last(), QStringLiteral("Kniha 3 již obsahuje platby mezd za měsíc 03. Zapsat je znovu?"));
        EXPECT_EQ(pocet(), 3);
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);

    // Read in the order of the counter, which is the order in which the rows were written.
    auto q = faktury.query(QStringLiteral("SELECT * FROM Kniha3 ORDER BY Pocitadlo"));
    std::vector<invoicing::ZaznamKnihy> radky;
    while (q.next())
        radky.push_back(invoicing::precti(q.record()));
    ASSERT_EQ(radky.size(), 3u);
    const struct {
        int por;
        double cfa;
        const char *za_co, *adr1;
        int dodavatel;
        double castka;
        int kod;
    } ocekavane[] = {{1, 3000000, "sociální pojištění", "", 0, 9570, 710},
                     {2, 3000001, "Spoření", "Dvořák  Jan  Ing.", 1, 500, 800},
                     {3, 3000042, "Spoření", "Malá  Eva", 42, 700, 100}};
    for (size_t i = 0; i < radky.size(); ++i) {
        const auto &r = radky[i];
        const auto &o = ocekavane[i];
        EXPECT_EQ(r.Por_cislo, o.por) << i;
        EXPECT_EQ(r.Rok, 2026) << i;
        EXPECT_EQ(r.Cfa, o.cfa) << i;
        EXPECT_EQ(r.Za_co, QString::fromUtf8(o.za_co)) << i;
        // The name is put together with two spaces between its parts and the title last; a person
        // without a title has no third part.
        EXPECT_EQ(r.Adr1.trimmed(), QString::fromUtf8(o.adr1)) << i;
        EXPECT_EQ(r.Dodavatel, o.dodavatel) << i;
        EXPECT_EQ(r.Fakturovano, o.castka) << i;
        // Nothing has been paid yet, so the remaining amount equals the invoiced one.
        EXPECT_EQ(r.Zbyva, o.castka) << i;
        EXPECT_EQ(r.Kod_banky, o.kod) << i;
        // The typed 150326 is day, month and two digits of the year. The delivery date below is
        // the day of the stopped clock.
        EXPECT_EQ(r.Datum_splatnosti, QDate(2026, 3, 15)) << i;
        EXPECT_EQ(r.Datum_doruceni, QDate(2026, 4, 7)) << i;
    }
    // Stored as a number, so the leading zero of 0558 is gone, while the variable symbol stays a
    // text.
    EXPECT_EQ(radky[0].Konstantni, 558);
    EXPECT_EQ(radky[0].Variabilni, QStringLiteral("12345679"));
}

TEST_F(OknaTest, BreakdownGroupsPaymentsByPayeeAndSumsGroupsOfTwoOrMore)
{
    registrujBehSouboru();
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 51, 'Spořitelna *DIS*')"));
    stav.seznamy.Nacti_sloupce_slovy(mzdy);
    // Three payments to account 555 with equal symbols, one to 777; the *DIS* column to two accounts.
    for (const auto &[c, sloupec, kcs, ucet, kod] :
         {std::tuple{1, 50, 100, "555", 100}, std::tuple{2, 50, 200, "555", 100}, std::tuple{3, 50, 300, "555", 100},
          std::tuple{4, 50, 400, "777", 800}, std::tuple{1, 51, 50, "888", 800}, std::tuple{2, 51, 60, "999", 100}})
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Ucet, Kod_banky, Konstantni) "
                                 "VALUES (:c, :s, :k, :u, :b, 0)"),
                  {{QStringLiteral("c"), c}, {QStringLiteral("s"), sloupec}, {QStringLiteral("k"), kcs},
                   {QStringLiteral("u"), QString::fromLatin1(ucet)}, {QStringLiteral("b"), kod}});
    VetaRidiciBanka v;
    v.setText(pole_banky::dis_sberny_ucet, QStringLiteral("1234567890"));
    v.setText(pole_banky::dis_cislo_organizace, QStringLiteral("00042"));
    ASSERT_TRUE(zapis_ridici_soubor_pro_banku(firma.mzdy(), v, klicovySoubor()));
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = firma.tree().companyDir() + QStringLiteral("/klice.json");
        // The breakdown is made from the fixed items: this test adds no payslip rows at all.
        okno.lbVyberDoubleClick(5);
        okno.lbVyberDoubleClick(6);
        // With the collecting account chosen, both rows of column 51 have the same payee although
        // their own accounts differ.
        okno.rbSberny->setChecked(true);
        okno.PageControl1->setCurrentIndex(9);
        okno.edit(QStringLiteral("edKniha"))->setText(QStringLiteral("2"));
        okno.btRozepsatClick();
        EXPECT_TRUE(okno.btRozepsat->isEnabled());
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);
    ASSERT_EQ(tisky.size(), 1u);
    QStringList texty;
    for (size_t p = 0; p < tisky[0].pages.size(); ++p)
        texty << tisky[0].texts(int(p));
    const auto kc = [](double c) { return framework::cislo_na_text(0, 2, c); };
    EXPECT_TRUE(texty.contains(QStringLiteral("kniha došlých faktur č. 2")));
    EXPECT_TRUE(texty.contains(QStringLiteral("rozpis zahrnuje sloupec VL:  50  51  ")));
    // The list is searched for a whole text equal to the sum, not for digits inside a longer text.
    // 100 + 200 + 300 gives 600 and 50 + 60 gives 110.
    EXPECT_TRUE(texty.contains(kc(600)));      // the three to 555
    EXPECT_TRUE(texty.contains(kc(110)));      // both *DIS* rows, one payee on the collecting account
    EXPECT_FALSE(texty.contains(kc(400)));     // a payee of one row has no sum
    // Once for each of the two *DIS* rows, the same as the collecting account below. The
    // employees' own accounts, such as 888, must not appear.
    EXPECT_EQ(texty.count(QStringLiteral("0138")), 2);
    EXPECT_EQ(texty.count(QStringLiteral("1234567890")), 2);
    EXPECT_FALSE(texty.contains(QStringLiteral("888")));
    // 600 + 400 + 110; the single payment to 777 counts in the total even though it gets no sum of
    // its own.
    EXPECT_TRUE(texty.contains(kc(1110) + QStringLiteral("  Kč  =  CELKOVÝ  SOUČET")));
}

TEST_F(OknaTest, DisketteRunWritesTheFileTheCoverSheetAndPrintsIt)
{
    registrujBehSouboru();
    mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 51, 'Spořitelna *DIS*')"));
    stav.seznamy.Nacti_sloupce_slovy(mzdy);
    for (int c = 1; c <= 3; ++c) {
        // The fixed amount is 0 here, and the payslip's value is what gets paid.
        mzdy.exec(QStringLiteral("INSERT INTO Fixni (Cislo_pracovnika, Sloupec, Kcs, Ucet, Kod_banky, Konstantni) "
                                 "VALUES (:c, 51, 0, :u, :k, 0)"),
                  {{QStringLiteral("c"), c}, {QStringLiteral("u"), QString::number(c * 131)}, {QStringLiteral("k"), c < 3 ? 800 : 100}});
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = c;
        r.Modul = 10;
        r.Sloupec = 51;
        r.Hodnota = 1000;
        pripojRadek(mzdy, 3, r);
    }
    QTemporaryDir slozka(QStringLiteral("/tmp/zbXXXXXX"));
    ui::setDialogRunner([&](QDialog &d) {
        auto &okno = static_cast<TForm41 &>(d);
        okno.souborKlicu = firma.tree().companyDir() + QStringLiteral("/klice.json");
        okno.lbVyberDoubleClick(6);
        okno.PageControl1->setCurrentIndex(8);
        // The rates are typed with a decimal comma. Two payments go to bank 800 and one to 100, so
        // the fees are 2 x 1,00 + 1,50 = 3,50.
        const std::pair<const char *, QString> pole[] = {
            {"edDisCislo", QStringLiteral("42")},          {"edDisPoradi", QStringLiteral("1")},
            {"edDisVytvoreno", QStringLiteral("070426")},  {"edDisPobocka", QStringLiteral("55")},
            {"edDisSberny", QStringLiteral("1234567890")}, {"edDisJmeno", QStringLiteral("MZDY HORNI LHOTA")},
            {"edDisSlozka", slozka.path()},                {"edDisZaplaceno", QStringLiteral("100426")},
            {"edDisSazbaCs", QStringLiteral("1,00")},      {"edDisSazbaJine", QStringLiteral("1,50")}};
        for (const auto &[jmeno, text] : pole)
            okno.edit(QString::fromLatin1(jmeno))->setText(text);
        okno.btVytvoritClick();
        d.reject();
        return 0;
    });
    QWidget rodic;
    otevri_bankovni_prikazy(&rodic, stav, 3);
    EXPECT_TRUE(boxy.contains(QStringLiteral("Disketa pro Českou spořitelnu byla řádně vytvořena."))) << boxy.join(QLatin1Char('|')).toStdString();
    // The collecting account 1234567890 forms the name: eight digits, a dot and the last two,
    // followed by a letter.
    QFile soubor(slozka.path() + QStringLiteral("/12345678.90A"));
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    // The file ends with a line break, so the split leaves an empty last piece and the final line
    // is the one before it.
    const QList<QByteArray> radky = soubor.readAll().split('\n');
    // The payslip's 1 000 three times.
    EXPECT_TRUE(radky.value(radky.size() - 2).startsWith("KZ:00000030000000003000"));
    EXPECT_TRUE(QFile::exists(slozka.path() + QStringLiteral("/pruvodka.txt")));
    ASSERT_EQ(tisky.size(), 1u);
    const QStringList texty = tisky[0].texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("12345678.90A")));
    // The cover sheet's sum includes the fees: 3000 + 3.50.
    EXPECT_TRUE(texty.contains(framework::cislo_na_text(0, 2, 3003.5) + QStringLiteral("  Kč")));
}
