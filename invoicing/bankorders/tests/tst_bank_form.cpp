/*
 * Tests the order prints and the bank window TForm25 by what they leave behind: laid-out
 * documents, messages, files, the returned date and the control record. The first test drives the
 * two prints directly; the others go through BankovniOkno, which sets a fixed clock, a preview
 * handler that collects documents, and helpers for message boxes and dialogs. A dialog test queues
 * a handler under a window name and then opens the window; the handler types, clicks and closes
 * from inside the modal call. Children are found by object name, so those names are part of what
 * the tests hold fixed.
 */
#include "framework/base/numbers.h"
#include "framework/forms/tests/printing.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "invoicing/bankorders/bank_form.h"
#include "invoicing/bankorders/order_print.h"
#include "invoicing/bankorders/payment_files.h"
#include "invoicing/data/invoicing_registers.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

QString kc(double x) { return framework::cislo_na_text(0, 2, x); }

// Payments differ in number, supplier name, amount and Variabilni alone: platba(14, 1400) has
// Por_cislo 14 and Variabilni 1014.
PolozkaPrikazu platba(int i, double kolik)
{
    PolozkaPrikazu p;
    p.Rok = 2025;
    p.Por_cislo = i;
    p.Kolik_zaplatime = kolik;
    p.Adr1 = QStringLiteral("Dodavatel %1").arg(i);
    p.Za_co = QStringLiteral("zboží");
    p.Ucet = QStringLiteral("123-4567890");
    p.Kod_banky = 800;
    p.Variabilni = QString::number(1000 + i);
    p.Konstantni = 308;
    return p;
}

// 14 payments of 100, 200 .. 1400 Kč.
std::vector<PolozkaPrikazu> ctrnact()
{
    std::vector<PolozkaPrikazu> v;
    for (int i = 1; i <= 14; ++i)
        v.push_back(platba(i, 100.0 * i));
    return v;
}

template <typename T>
T *dite(QWidget &w, const char *jmeno)
{
    T *c = w.findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_TRUE(c) << jmeno;
    return c;
}

void napis(QWidget &w, const char *jmeno, const QString &text) { dite<QLineEdit>(w, jmeno)->setText(text); }
QString text(QWidget &w, const char *jmeno) { return dite<QLineEdit>(w, jmeno)->text(); }
void klik(QWidget &w, const char *jmeno) { dite<QPushButton>(w, jmeno)->click(); }

} // namespace

// Forms of 13: the second form has the fourteenth payment and twelve empty lines; the item list
// numbers the orders from 1. Neither work table outlives its print.
TEST(TiskPrikazu, FormsOfThirteenAndTheItemList)
{
    QTemporaryDir dir;
    db::Database faktury(dir.path());
    const QStringList seznam = Nacti_faktury_do_listboxu(ctrnact());

    TForm26 prikaz;
    prikaz.tiskni(faktury, seznam, {QStringLiteral("KB"), QStringLiteral("Praha"), QStringLiteral("19-123457"),
                                    QStringLiteral("0100"), QStringLiteral("5.3.2025"), QStringLiteral("V Praze dne 1.3.2025")},
                  false);
    // 14 payments fill one form of 13 and one line of the next, which is padded with 12 more: 2 *
    // 13 = 26.
    EXPECT_EQ(prikaz.report().rows().rows.size(), 26u) << "14 payments and 12 empty lines";
    const report::Document d = prikaz.report().layout();
    ASSERT_EQ(d.pageCount(), 2);
    // 100 to 1300 add up to 100 * 13 * 14 / 2 = 9100, and the fourteenth payment leaves 1400 for
    // the second form.
    EXPECT_TRUE(d.texts(0).contains(kc(9100))) << "the first form's sum";
    const QStringList druha = d.texts(1);
    EXPECT_EQ(druha.count(kc(1400)), 2) << "the second form's sum and its one payment";
    // 1014 is the Variabilni of payment 14, so the count shows that this payment was printed once
    // on the second form.
    EXPECT_EQ(druha.count(QStringLiteral("1014")), 1) << druha.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(druha.contains(QStringLiteral("H R O M A D N Ý     P Ř Í K A Z     K     Ú H R A D Ě")));
    EXPECT_TRUE(druha.contains(QStringLiteral("V Praze dne 1.3.2025")));
    EXPECT_TRUE(druha.contains(QStringLiteral("<<<  konec tisku  >>>")));

    TForm31 rozpis;
    rozpis.tiskni(faktury, seznam, {{QStringLiteral("Firma s.r.o."), {}, {}, QStringLiteral("12345678"), {}}, 2025,
                                    nadpis_rozpisu(QStringLiteral("15.03.2025")), QStringLiteral("Moneta Money Bank - 7")},
                  false);
    const report::Document r = rozpis.report().layout();
    EXPECT_DOUBLE_EQ(r.pages.at(0).size.width(), 310);
    const QString vse = r.allText();
    const QStringList radky = vse.split(QLatin1Char('\n'));
    EXPECT_TRUE(radky.contains(QStringLiteral("P Ř Í K A Z  č. 1")));
    EXPECT_TRUE(radky.contains(QStringLiteral("P Ř Í K A Z  č. 2")));
    EXPECT_TRUE(radky.contains(QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU  splatný  dne  15.03.2025")));
    EXPECT_TRUE(radky.contains(QStringLiteral("Moneta Money Bank - 7")));
    EXPECT_TRUE(radky.contains(QStringLiteral("14 / 2025")));
    EXPECT_TRUE(radky.contains(kc(9100)) && radky.contains(kc(1400))) << "the two orders' sums";
    EXPECT_TRUE(radky.contains(QStringLiteral("CELKEM:")) && radky.contains(kc(10500)));
    // The fourteenth payment is numbered as order 2.
    const qsizetype i = vse.indexOf(QStringLiteral("\n2\n123-4567890\n0800\n") + kc(1400));
    // The texts are joined by line breaks, so the search succeeds only if order number, account,
    // four-digit bank code and amount stand next to each other in that order.
    EXPECT_GE(i, 0) << vse.toStdString();
    EXPECT_EQ(faktury.tables(), QStringList()) << "the work tables are gone";

    // A preview that fails leaves no work table behind either.
    const auto predchozi = report::Report::setPreviewHandler({});
    // With an empty handler a preview throws. These calls leave out the last argument, which the
    // prints above set to false, and so reach the preview.
    EXPECT_THROW(prikaz.tiskni(faktury, seznam, {}), std::exception);
    EXPECT_THROW(rozpis.tiskni(faktury, seznam, {}), std::exception);
    // The handler is shared by the whole process and has to go back before later tests preview
    // anything.
    report::Report::setPreviewHandler(predchozi);
    EXPECT_EQ(faktury.tables(), QStringList());
}

// Members are built in the order written and destroyed in reverse: okno goes first, while the
// database, the record and the preview list still exist. predchozi keeps the handler that was set
// before, for TearDown.
class BankovniOkno : public ::testing::Test {
protected:
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/bXXXXXX")}; // a folder box takes 30 characters
    db::Database faktury{dir.path()};
    framework::Firma firma;
    // A blank record is written out and read back, so the fields start with the values a stored
    // record gives and not with the C++ defaults.
    RidKni rid = RidKni::zeZaznamu(RidKni{}.doZaznamu());
    zt::Boxes boxy;
    zt::Dialogs okna;
    std::vector<report::Document> nahledy;
    report::Report::PreviewHandler predchozi =
        report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    TForm25 okno;

    void SetUp() override
    {
        firma.rok = 2025;
        firma.hlavicka = QStringLiteral("Firma  |  2025  |  FIRMA25");
        // The fixed day explains expected texts further down: 1403 in the boxes the window fills
        // in and 250314 in the KB file.
        io::Clock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    }
    void TearDown() override
    {
        report::Report::setPreviewHandler(predchozi);
        // Puts the payment file writers back. The writer set in the file run test holds a
        // reference to a local vector and must not outlive that test.
        registrujPlatebniSoubory();
        io::Clock::reset();
    }
    // The two payments make the 2100 of the expected messages, and the larger comes first so that
    // sorting by amount has something to turn round. The call is modal, so handlers have to be
    // queued with okna.then beforehand.
    VysledekBanky otevri() { return okno.otevri({platba(1, 1200), platba(2, 900)}, rid, firma, faktury); }
    void ucet(int kod, const char *cislo)
    {
        zaloz_bankovni_ucty(faktury);
        faktury.exec(QStringLiteral("INSERT INTO Banka (Banka, Ucet, Kod_banky, Kod_Statu) VALUES ('x', :u, :k, 'CZ')"),
                     {{QStringLiteral("u"), QString::fromLatin1(cislo)}, {QStringLiteral("k"), kod}});
    }
};

// The order print's checks stop at the first empty or wrong box; a good due date gives the
// write-back date with two-digit day and month.
TEST_F(BankovniOkno, OrderPrintChecksThenPrints)
{
    rid.tisk_ucet = QStringLiteral("19-123457");
    rid.tisk_kod_banky = QStringLiteral("0100");
    rid.tisk_banka = QStringLiteral("KB");
    rid.tisk_pobocka = QStringLiteral("Praha");
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        d.show();
        // focusWidget answers for the active window, so the dialog is activated before the focus
        // checks.
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Bankovní příkazy - výběr finančního ústavu - Firma  |  2025  |  FIRMA25"));
        napis(d, "edSplatnost", QStringLiteral("5.3.2025"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste údaj \"V Praze dne ...\"."));
        EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(d, "edVDne"));
        EXPECT_TRUE(nahledy.empty());
        napis(d, "edVDne", QStringLiteral("V Praze dne 1.3.2025"));
        // Slashes in place of dots fail the structure check, though the day itself exists.
        napis(d, "edSplatnost", QStringLiteral("5/3/2025"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Datum splatnosti nemá správnou strukturu (\"den.měsíc.rok\")."));
        napis(d, "edSplatnost", QStringLiteral("5.3.2025"));
        klik(d, "Button2");
        EXPECT_EQ(boxy.last(), QStringLiteral("Celková suma odeslaných plateb činí 2100,00 Kč."));
        EXPECT_TRUE(dite<QPushButton>(d, "Button2")->isEnabled());
        // "Částka k platbě" puts 900,00 first, and the item list follows the new order.
        dite<QComboBox>(d, "scTrideni")->setCurrentIndex(1);
        EXPECT_TRUE(okno.seznam().at(0).contains(QStringLiteral("900,00")));
        klik(d, "BitBtn1");
        // Closing without storing does not take back the date: the finished print has already set
        // it, as the result below shows.
        d.reject();
        return d.result();
    });
    // The typed 5.3.2025 comes back padded, while the heading of the item list keeps it as typed.
    EXPECT_EQ(otevri().datum, QStringLiteral("05.03.2025"));
    ASSERT_EQ(nahledy.size(), 2u);
    EXPECT_EQ(nahledy[0].pageCount(), 1);
    const QStringList rozpis = nahledy[1].texts(0);
    EXPECT_TRUE(rozpis.contains(QStringLiteral("ROZPIS  POLOŽEK  BANKOVNÍHO  PŘÍKAZU  splatný  dne  5.3.2025")));
    EXPECT_TRUE(rozpis.contains(QStringLiteral("KB  -  19-123457 / 0100")));
    EXPECT_LT(rozpis.indexOf(kc(900)), rozpis.indexOf(kc(1200)));
    EXPECT_EQ(rid.tisk_ucet, QStringLiteral("19-123457")) << "closed by the window: the record stays";
}

// A file run: the checks with their focus, the writer the bank plugged in, its message with the
// total and the write-back date; a refused date writes nothing.
TEST_F(BankovniOkno, FileRunChecksWritesAndSetsTheDate)
{
    std::vector<ZadaniSouboru> zapsane;
    // An empty writer withdraws the one for Sporitelna, so that the page tried last finds none to
    // call.
    registrujZapisovacBanky(Sporitelna, {});
    registrujZapisovacBanky(Moneta, [&](const ZadaniSouboru &z) -> io::Result<QString> {
        zapsane.push_back(z);
        // Nothing is written to disk. The path is built from the folder in the request, so the
        // result shows that rid.moneta_soubor travelled through the window to the writer.
        return z.pole.slozka + QStringLiteral("/GE0503N4");
    });
    rid.typ_banky = 5;
    rid.moneta_ucet = QStringLiteral("19-123457");
    rid.moneta_soubor = dir.path();
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        d.show();
        QApplication::setActiveWindow(&d);
        // typ_banky counts from 1 and the pages from 0, so 5 opens page 4.
        EXPECT_EQ(dite<QTabWidget>(d, "PageControl1")->currentIndex(), 4);
        EXPECT_EQ(text(d, "edKod5"), QStringLiteral("0600"));
        klik(d, "Button3");
        EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste datum zaplacení."));
        EXPECT_EQ(QApplication::focusWidget(), dite<QLineEdit>(d, "edDatumZaplaceni"));
        // Six digits in the right layout, but 31 February is no day of the calendar.
        napis(d, "edDatumZaplaceni", QStringLiteral("310225"));
        napis(d, "edJmenoOrganizace", QStringLiteral("Firma"));
        klik(d, "Button3");
        EXPECT_EQ(boxy.last(), QStringLiteral("Datum zaplacení nemá správnou strukturu (\"DDMMRR\")."));
        EXPECT_TRUE(zapsane.empty());
        napis(d, "edDatumZaplaceni", QStringLiteral("150325"));
        klik(d, "Button3");
        EXPECT_EQ(boxy.last(), QStringLiteral("Textový soubor pro GE CAPITAL BANK byl řádně vytvořen.\n\n"
                                              "Celková suma odeslaných plateb činí 2100,00 Kč."));
        // A bank without its writer yet says so and sets no date.
        dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(3);
        napis(d, "edUcet4", QStringLiteral("1"));
        napis(d, "edSlozka4", dir.path());
        klik(d, "Button4");
        EXPECT_EQ(boxy.last(), hlaskaBezZapisovace());
        d.reject();
        return d.result();
    });
    const VysledekBanky v = otevri();
    // The later attempt without a writer set no date and did not erase the one from the file run.
    EXPECT_EQ(v.datum, QStringLiteral("15.03.2025"));
    EXPECT_EQ(v.soubor, dir.path() + QStringLiteral("/GE0503N4"));
    ASSERT_EQ(zapsane.size(), 1u);
    EXPECT_EQ(zapsane[0].seznam.size(), 2);
    EXPECT_EQ(zapsane[0].pole.ucet, QStringLiteral("19-123457"));
}

// The bank's own writer from the form: a file that cannot be written is named in the message and
// sets no date; written, it has the header, the two payments and the trailer.
TEST_F(BankovniOkno, KbFileFromTheFormAndAFailedWrite)
{
    registrujPlatebniSoubory();
    const QString soubor = dir.path() + QStringLiteral("/faktury.ikm");
    // A folder takes the file's name, so opening it for writing fails whatever rights the test
    // runs with.
    QDir(dir.path()).mkdir(QStringLiteral("faktury.ikm"));
    const auto vyplnKb = [&](QDialog &d) {
        d.show();
        QApplication::setActiveWindow(&d);
        dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
        napis(d, "edDatumZaplaceni", QStringLiteral("100325"));
        napis(d, "edJmenoOrganizace", QStringLiteral("Firma"));
        napis(d, "edUcet2", QStringLiteral("19-123457"));
        napis(d, "edSlozka2", dir.path());
        napis(d, "edKbPoradi", QStringLiteral("7"));
        napis(d, "edKbPobocka", QStringLiteral("1"));
        napis(d, "edKbStanice", QStringLiteral("2"));
        napis(d, "edKbKlient", QStringLiteral("3"));
        klik(d, "Button6");
    };
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        vyplnKb(d);
        EXPECT_EQ(boxy.last(), QStringLiteral("Textový soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor)));
        d.reject();
        return d.result();
    });
    VysledekBanky v = otevri();
    EXPECT_EQ(v.datum, QString());
    EXPECT_TRUE(QFileInfo(soubor).isDir());

    QDir(soubor).removeRecursively();
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        vyplnKb(d);
        EXPECT_EQ(boxy.last(), hlaska_po_souboru(KomercniBanka, 2100));
        d.reject();
        return d.result();
    });
    v = otevri();
    EXPECT_EQ(v.datum, QStringLiteral("10.03.2025"));
    EXPECT_EQ(v.soubor, soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> radky = f.readAll().split('\n');
    // Each line ends with a line break, so four lines split into five pieces, the last one empty.
    ASSERT_EQ(radky.size(), 5) << "header, two items, trailer and the end";
    // 250314 is the day of the fixed clock, not the payment date 100325 typed into the form.
    EXPECT_TRUE(radky[0].startsWith("HI001000002250314"));
    EXPECT_TRUE(radky[1].startsWith("0100007"));
    EXPECT_TRUE(radky[3].startsWith("TI001000002250314000002   "));
}

// "Zpět" stores every box and the page; "Vytvořeno dne" fills with today on entry; the ČSOB check
// box keeps its state for the next visit.
TEST_F(BankovniOkno, ZpetStoresTheBoxes)
{
    rid.wv_jmeno_souboru = QStringLiteral("xxxx.kpc");
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        // The xxxx of the stored name has become the day and month of the fixed clock, and "Zpět"
        // stores the name filled in that way.
        EXPECT_EQ(text(d, "edWvJmeno"), QStringLiteral("1403.kpc"));
        EXPECT_EQ(dite<QLineEdit>(d, "edWvTajny")->echoMode(), QLineEdit::Password);
        dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(2);
        QFocusEvent vstup(QEvent::FocusIn);
        // Sending the event directly runs the box's entry handling without having to move the real
        // focus.
        QApplication::sendEvent(dite<QLineEdit>(d, "Edit61"), &vstup);
        EXPECT_EQ(text(d, "Edit61"), QStringLiteral("1403"));
        dite<QCheckBox>(d, "CheckBox1")->setChecked(true);
        napis(d, "edUcet3", QStringLiteral("300-1"));
        napis(d, "edSlozka3", QStringLiteral("/tmp"));
        napis(d, "edJmenoOrganizace", QStringLiteral("Organizace s dlouhým jménem"));
        napis(d, "edWvTajny", QStringLiteral("123456"));
        dite<QAction>(d, "acZpet")->trigger();
        return d.result();
    });
    otevri();
    // The page chosen by index 2 is stored as 3, since the record counts from 1.
    EXPECT_EQ(rid.typ_banky, 3);
    EXPECT_EQ(rid.csob_ucet, QStringLiteral("300-1"));
    EXPECT_EQ(rid.csob_slozka, QStringLiteral("/tmp"));
    // setText cuts at the box's limit: "Organizace s dlouhým" is exactly 20 characters, spaces
    // included.
    EXPECT_EQ(rid.jmeno_organizace, QStringLiteral("Organizace s dlouhým")) << "the box takes 20";
    EXPECT_EQ(rid.wv_jmeno_souboru, QStringLiteral("1403.kpc"));
    EXPECT_EQ(rid.doZaznamu().shortString(551, 6), QString()) << "the secret part is never written";
    // The second visit uses the same okno object, so a state kept in the window itself is enough
    // here.
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        EXPECT_TRUE(dite<QCheckBox>(d, "CheckBox1")->isChecked());
        return int(QDialog::Rejected);
    });
    otevri();
    EXPECT_TRUE(okna.done());
}

// "...": no account of the page's bank gives the message and no window; on "Tisk" every account
// is offered and "Vybrat" (F2) puts the account and the code as four digits.
TEST_F(BankovniOkno, OwnAccountChoice)
{
    // Neither account is held at Komerční banka, so its page has nothing to offer, while the first
    // page has both.
    ucet(5500, "55-1");
    ucet(800, "111-222");
    okna.then(QStringLiteral("TForm25"), [&](QDialog &d) {
        dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
        klik(d, "BitBtn3");
        EXPECT_EQ(boxy.last(), QStringLiteral("Soubor \"BANKA.DB\" neobsahuje žádný účet vedený u Komerční banky."));
        dite<QTabWidget>(d, "PageControl1")->setCurrentIndex(0);
        klik(d, "BitBtn2");
        EXPECT_EQ(text(d, "edUcet1"), QStringLiteral("111-222"));
        EXPECT_EQ(text(d, "edKod1"), QStringLiteral("0800"));
        return int(QDialog::Rejected);
    });
    // Queued before otevri, yet used from inside the TForm25 handler: the click on BitBtn2 runs
    // TForm40 to its end before the next line there checks the boxes.
    okna.then(QStringLiteral("TForm40"), [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vlastní bankovní účty - Firma  |  2025  |  FIRMA25"));
        auto *grid = dite<ui::DataGrid>(d, "DBGrid1");
        EXPECT_EQ(grid->rowCount(), 2) << "every bank";
        // Row 0 is 111-222 with code 800 although 5500 was put in first, so the grid does not
        // follow the order of insertion.
        grid->setCurrentRow(0);
        EXPECT_EQ(dite<QAction>(d, "acVybrat")->shortcut(), QKeySequence(Qt::Key_F2));
        dite<QAction>(d, "acVybrat")->trigger();
        return d.result();
    });
    otevri();
    EXPECT_TRUE(okna.done()) << "no window for the bank without an account";
}
