/*
 * Checks the year-end protocol through the text and positions of its laid-out pages, and two forms
 * through their widgets and message boxes. The form tests set the company with nastavFirmu, call
 * FormShow and then invoke the handlers directly, with zt::Boxes answering and recording the
 * messages. Widgets are found by object name, so renaming one in a form leaves findChild with a
 * null pointer here. Results are checked both on the form and in the company folders.
 */
#include "framework/testing/boxes.h"
#include "ledger/yearend/annual_transfer_form.h"
#include "ledger/yearend/merge_form.h"
#include "ledger/yearend/protocol_print.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/report/report.h"
#include "rok_fixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ledger::yearend;

namespace {

// Builds the company context the forms expect from the fixture's FIRMA24 folder, then adds the
// header data. The forms get the same folder that the test prepares and inspects.
framework::Firma kontext(const yt::Firma &f)
{
    framework::Firma k = framework::firmaVeSlozce(f.tree.dataRoot(), QStringLiteral("FIRMA24"));
    framework::sestav(k, {QStringLiteral("Pila s.r.o."), {}, {}, QStringLiteral("12345678"), {}});
    return k;
}

// Gives the texts in row order, so last() is the newest line of a list that is appended to. The
// list must not be empty when last() is used.
QStringList polozky(const QListWidget *l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

} // namespace

TEST(TiskProtokolu, SumsEachPrescriptionAndNamesTheChangedAccounts)
{
    yt::Firma f;
    db::Database d(f.ucet());
    // The first two numbers lead to the printed heading: 1 and 1 to "1.1.", 1 and 3 to "1.3.". The
    // first two entries share heading and accounts, so they are to be printed as one sum, 500 +
    // 300 = 800.00, and 500.00 must not appear by itself.
    zapisProtokol(d, {{1, 1, 500, QStringLiteral("710/000 00 ...     501/000-00 ...")},
                      {1, 1, 300, QStringLiteral("710/000 00 ...     501/000-00 ...")},
                      {1, 3, 200, QStringLiteral("710/000 00 ...     702/000-00 ...")},
                      {2, 5, 200, QStringLiteral("701/000 00 ...     431/000-00 ...")}});
    VstupProtokolu v;
    v.firma = {QStringLiteral("Pila s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"), QStringLiteral("12345678"), {}};
    v.rok = 2024;
    v.datumPoc = QDate(2025, 1, 1);
    v.vysledek = QStringLiteral("Roční převod byl proveden dne 3.2.2025 v 9.05 hod.");
    v.zmenyUctu = {QStringLiteral("311/0** 315/001")};
    TForm80 tisk(d, v);
    const QString text = tisk.report().layout().allText();
    for (const char *t : {"PROTOKOL  O  UZAVŘENÍ  (OTEVŘENÍ)  ÚČETNÍ  KNIHY", "IČ 12345678", "Rok: 2024",
                          "1. UZAVŘENÍ  ÚČETNÍ  KNIHY  ZA  ROK  2024", "2. OTEVŘENÍ  ÚČETNÍ  KNIHY  K  1.1.2025",
                          "1.1. Uzavření nákladových účtů za rok 2024", "1.3. Uzavření hospodářského výsledku za rok 2024",
                          "Mění se účty:    <<311/0** 315/001>>  ", "800.00", "710/000 00 ...     501/000-00 ...",
                          "<<<  konec tisku  >>>", "Roční převod byl proveden dne 3.2.2025 v 9.05 hod."}) {
        // Names the text being looked for when a check in this loop fails.
        SCOPED_TRACE(t);
        EXPECT_TRUE(text.contains(QString::fromUtf8(t)));
    }
    EXPECT_FALSE(text.contains(QStringLiteral(" 500.00")));
}

// A long list of changed accounts wraps onto lines of its own instead of being cut at one line.
TEST(TiskProtokolu, ALongListOfChangedAccountsIsPrintedWhole)
{
    yt::Firma f;
    db::Database d(f.ucet());
    zapisProtokol(d, {{2, 5, 200, QStringLiteral("701/000 00 ...     431/000-00 ...")}});
    VstupProtokolu v;
    v.rok = 2024;
    v.datumPoc = QDate(2025, 1, 1);
    // One arg() call replaces both %1 marks, giving 30 pairs from "310/0** 310/001" to "339/0**
    // 339/001", far too long for one line.
    for (int i = 0; i < 30; ++i)
        v.zmenyUctu << QStringLiteral("3%1/0** 3%1/001").arg(10 + i);
    TForm80 tisk(d, v);
    const report::Document doc = tisk.report().layout();
    // The search covers every page, so the test does not depend on where the heading falls.
    for (int p = 0; p < doc.pageCount(); ++p) {
        const std::vector<report::PageItem> &items = doc.pages[size_t(p)].items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].text.startsWith(QStringLiteral("Mění se účty:")))
                continue;
            EXPECT_GT(items[i].rect.height(), 10);
            // The prescription under the heading starts below its last line.
            ASSERT_LT(i + 1, items.size());
            // The small tolerance allows for floating-point rounding where the two rectangles
            // touch.
            EXPECT_GE(items[i + 1].rect.top(), items[i].rect.bottom() - 1e-6);
            return;
        }
    }
    // Reached only when no page holds the list, so the test cannot pass without having checked
    // anything.
    ADD_FAILURE() << "no list of changed accounts";
}

// Presses the transfer button's handler three times: refused by the user, refused for a bad
// account list, and carried out. After the first two FIRMA25 must not exist, which shows that the
// question and the list check come before anything is created.
TEST(TForm79, AsksThenTransfersAndEnablesThePrint)
{
    yt::Firma f;
    f.priklad();
    zt::Boxes boxy;
    TForm79 form;
    form.nastavFirmu(kontext(f));
    form.FormShow();
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbVysledek"))->text(), QStringLiteral("Roční převod dosud nebyl proveden."));
    EXPECT_EQ(form.findChild<QDateEdit *>(QStringLiteral("scDatumPoc"))->date(), QDate(2025, 1, 1));
    EXPECT_TRUE(form.findChild<QLineEdit *>(QStringLiteral("scSlozka"))->text().endsWith(QStringLiteral("FIRMA25")));
    auto *tisk = form.findChild<QPushButton *>(QStringLiteral("Button3"));
    EXPECT_FALSE(tisk->isEnabled());

    boxy.no();
    form.btPrevedClick();
    EXPECT_EQ(boxy.last(), QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?"));
    EXPECT_FALSE(QDir(f.tree.dataRoot() + QStringLiteral("/FIRMA25")).exists());

    // The extra line break leaves an empty line in the list, which is refused. The text used later
    // ends with a single break and is accepted.
    form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("311/0** 315/001\n\n"));
    boxy.yes();
    form.btPrevedClick();
    EXPECT_TRUE(boxy.last().startsWith(QStringLiteral("Nelze pokračovat, protože je:")));
    EXPECT_FALSE(QDir(f.tree.dataRoot() + QStringLiteral("/FIRMA25")).exists());

    form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(QStringLiteral("311/0** 315/001\n"));
    // Drops the messages of the earlier presses, so that the count of 1 below covers the
    // successful run alone.
    boxy.clear();
    boxy.yes();
    // The fixed clock makes the date and time in the result line predictable: 3 February 2025,
    // 9:05 becomes "3.2.2025 v 9.05". It is reset straight after the transfer so that later code
    // sees real time again.
    io::Clock::setFixed(QDateTime(QDate(2025, 2, 3), QTime(9, 5)));
    form.btPrevedClick();
    io::Clock::reset();
    EXPECT_EQ(boxy.texts().size(), 1) << boxy.last().toStdString();
    EXPECT_EQ(polozky(form.findChild<QListWidget *>(QStringLiteral("ListBox1"))).last(),
              QStringLiteral("SOUBORY BYLY ÚSPĚŠNĚ PŘEVEDENY."));
    EXPECT_TRUE(tisk->isEnabled());
    EXPECT_EQ(yt::radky(f.ucet25(), QStringLiteral("WHERE Su = 315")).size(), 2u);
    // The first line says at once that the transfer was made, and the protocol prints it.
    const QString proveden = QStringLiteral("Roční převod byl proveden dne 3.2.2025 v 9.05 hod.");
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbVysledek"))->text(), proveden);
    QString protokol;
    // The handler takes the place of the preview window and keeps the text. It refers to the local
    // variable protokol, so the earlier handler has to be put back before this test ends.
    const auto stary = report::Report::setPreviewHandler([&](report::Report &r) { protokol = r.layout().allText(); });
    tisk->click();
    report::Report::setPreviewHandler(stary);
    EXPECT_TRUE(protokol.contains(proveden)) << protokol.toStdString();
    EXPECT_FALSE(protokol.contains(QStringLiteral("dosud nebyl proveden")));
    // Showing the form again refreshes its state; the result line and the enabled print button
    // must survive that.
    form.FormShow();
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbVysledek"))->text(), proveden);
    EXPECT_TRUE(tisk->isEnabled());
}

TEST(TForm52, DefaultsHomeRefusesOwnFolderAndKeepsTheFolder)
{
    yt::Firma f;
    const QString jiny = f.tree.addCompany(QStringLiteral("JINY24"));
    {
        // The scope closes the other company's database before the form opens the folder.
        db::Database d(jiny + QStringLiteral("/Ucet"));
        ledger::zaloz_ucetni_pripady(d);
        ledger::pripoj(d, yt::radek(3, 501, 100, 0));
        ledger::pripoj(d, yt::radek(0, 221, 7, 0));
    }
    zt::Boxes boxy;
    TForm52 form;
    form.nastavFirmu(kontext(f));
    form.FormShow();
    auto *slozka = form.findChild<QLineEdit *>(QStringLiteral("scSlozka"));
    EXPECT_EQ(slozka->text(), QDir::toNativeSeparators(QDir::homePath()));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbPocet"))->text(), QStringLiteral("---"));

    slozka->setText(f.slozka());
    form.acDohratExecute();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nelze dohrát položky z vlastní složky firmy."));

    // The replaced folder chooser returns a path with a trailing slash, and the field must show it
    // without one. No dialog opens during the test.
    form.setVyberSlozky([&](QWidget *, const QString &, const QString &) { return jiny + QStringLiteral("/"); });
    form.acVybratSlozkuExecute();
    EXPECT_EQ(slozka->text(), QDir::toNativeSeparators(jiny));
    boxy.clear();
    form.acDohratExecute();
    // Of the two rows prepared in JINY24 one is taken over and one stays behind, so both the
    // message and the counter say 1.
    EXPECT_EQ(boxy.texts(), (QStringList{QStringLiteral("Na vzdáleném počítači zůstalo 1 záznamů."), QStringLiteral("Hotovo")}));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("lbPocet"))->text(), QStringLiteral("1"));
    // Closing is what stores the folder: the path is looked up in the company's Firma.ini only
    // after this call, in native separators as the field shows it.
    form.FormClose();
    EXPECT_EQ(io::IniFile(f.ucet() + QStringLiteral("/Firma.ini")).readString(QStringLiteral("Cesty"), QStringLiteral("dohrani_ucetnich_polozek")),
              QDir::toNativeSeparators(jiny));
}
