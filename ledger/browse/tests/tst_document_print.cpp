/*
 * Checks the printing of accounting documents at three levels: the parsing of month and range, the
 * laid out report, and the dialog that joins them. vytiskni takes a selection through the query
 * and the report and returns the layout, whose texts the tests compare page by page. For the
 * dialog, a preview handler stores each layout in nahledy instead of opening a window, and
 * refusals are collected in hlasky.
 */
#include "ledger/browse/document_print.h"
#include "ledger/browse/document_print_dialog.h"
#include "ledger/browse/document_print_report.h"
#include "platform/io/clock.h"
#include "platform/report/dbsource.h"
#include "platform/report/render.h"
#include "platform/ui/modal.h"
#include "slozka.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

class TiskDokladu : public ::testing::Test {
protected:
    // Both hooks are global to the program, so the previous ones are kept and put back in
    // TearDown.
    void SetUp() override
    {
        m_boxy = ui::setBoxAnswerer([this](const ui::BoxRequest &r) {
            hlasky << r.text;
            return QMessageBox::Ok;
        });
        m_nahled = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    void TearDown() override
    {
        ui::setBoxAnswerer(m_boxy);
        report::Report::setPreviewHandler(m_nahled);
    }
    void doklad(int mesic, int cislo, double md, double dal, const QDate &datum, const QString &text = QStringLiteral("Zápis"))
    {
        // A debit row is posted to account 501 and a credit row to 211. The test is for non-zero,
        // so even a debit of 0.0005 counts as debit.
        UcetniZaznam z = bt::radek(mesic, md != 0 ? 501 : 211, md, dal, text);
        z.Doklad = cislo;
        z.Datum_Zuctovani = datum;
        u.pridej(z);
    }
    // The informace switch turns on the approval block, whose four names are set in either case.
    // The query is declared before the source that reads it, and so outlives it.
    report::Document vytiskni(const VyberDokladu &v, bool informace = false)
    {
        NastaveniParametru n;
        n.tisk_informaci = informace;
        n.prikazce = QStringLiteral("Jan Novák");
        n.spravce = QStringLiteral("Eva Malá");
        n.prubezna_kontrola = QStringLiteral("Petr Bílý");
        n.nasledna_kontrola = QStringLiteral("Ida Černá");
        TForm121 t({QStringLiteral("Pila s.r.o."), QStringLiteral("Lesní 1"), QStringLiteral("Hora"),
                    QStringLiteral("12345678"), {}},
                   2024, [n] { return n; });
        db::Query q = dotaz_dokladu(u.db(), 2024, v);
        report::QuerySource zdroj(q);
        return t.priprav(zdroj).layout();
    }
    static QStringList texty(const report::Document &d, int strana)
    {
        QStringList t;
        // Trimmed because the comparisons look for whole texts, and padding would make them miss.
        for (const QString &s : d.texts(strana))
            t << s.trimmed();
        return t;
    }

    bt::Slozka u;
    QStringList hlasky;
    std::vector<report::Document> nahledy;

private:
    ui::BoxAnswerer m_boxy;
    report::Report::PreviewHandler m_nahled;
};

TEST(VyberDokladu, MonthAndRange)
{
    const struct {
        // Month 0, the opening state, can be printed; 13, an empty box and a lone space cannot.
        const char *mesic;
        bool povolen;
    } mesice[] = {{"0", true}, {"12", true}, {"13", false}, {"", false}, {" ", false}};
    for (const auto &m : mesice)
        EXPECT_EQ(nahled_povolen(QString::fromLatin1(m.mesic)), m.povolen) << m.mesic;
    // Empty bounds mean the whole month, from 1 to 999999999.
    const io::Result<VyberDokladu> prazdne = vyber_dokladu(QStringLiteral("3"), {}, {});
    ASSERT_TRUE(prazdne.ok());
    EXPECT_EQ(prazdne->od, 1);
    EXPECT_EQ(prazdne->do_, 999999999);
    const io::Result<VyberDokladu> obracene = vyber_dokladu(QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("10"));
    EXPECT_EQ(obracene.error(), QStringLiteral("Zadaný interval pro doklad neexistuje."));
}

TEST_F(TiskDokladu, EachDocumentOnItsPageWithTotalsAndTheLastRowsDate)
{
    doklad(3, 17, 100, 0, QDate(2024, 3, 1));
    // The later of the two rows carries 9 March, which is the date the page must show.
    doklad(3, 17, 0.0005, 100, QDate(2024, 3, 9));
    doklad(3, 18, 50, 0, QDate(2024, 3, 2));
    // Has the same number 17 but belongs to April, so a selection for March must leave it out and
    // yield two pages, not three.
    doklad(4, 17, 70, 0, QDate(2024, 4, 2));
    const report::Document d = vytiskni({3, 1, 999999999});
    ASSERT_EQ(d.pageCount(), 2);
    const QStringList a = texty(d, 0);
    for (const char *t : {"ÚČETNÍ DOKLAD č. 17", "Pila s.r.o.", "IČ", "12345678", "Rok: 2024", "Součet:", "100.00",
                          "100.00", "Zúčtováno v měsíci: 3 / 2024", "9.3.2024", "Zúčtoval:", "Schválil:",
                          "konec stránky: 1", "...", "501"})
        EXPECT_TRUE(a.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](const QString &s) { return s.startsWith(QStringLiteral("Datum: ")); }));
    EXPECT_FALSE(a.contains(QStringLiteral("Příkazce operace:")));
    // Debit 0.0005 prints as dots but counts: the debit total is 100.0005.
    EXPECT_TRUE(a.contains(QStringLiteral("...")));
    EXPECT_TRUE(texty(d, 1).contains(QStringLiteral("ÚČETNÍ DOKLAD č. 18")));
    // The totals start again on each document: page two shows its own 50.00 and nothing of the
    // 100.00 before it.
    EXPECT_TRUE(texty(d, 1).contains(QStringLiteral("50.00")));
    EXPECT_FALSE(texty(d, 1).contains(QStringLiteral("100.00")));
    // Both bounds are inclusive, so 17 to 17 still finds document 17.
    EXPECT_EQ(vytiskni({3, 17, 17}).pageCount(), 1);
    // No document lies between 19 and 30, and then no heading may be printed.
    EXPECT_EQ(texty(vytiskni({3, 19, 30}), 0).filter(QStringLiteral("ÚČETNÍ DOKLAD")).size(), 0);
}

TEST_F(TiskDokladu, ApprovalBlockReplacesTheDateOfPrinting)
{
    doklad(3, 17, 100, 0, QDate(2024, 3, 1));
    const QStringList t = texty(vytiskni({3, 1, 999999999}, true), 0);
    for (const char *s : {"Příkazce operace:", "Jan Novák", "Správce rozpočtu:", "Eva Malá", "Průběžná řídící kontrola:",
                          "Petr Bílý", "Následná řídící kontrola:", "Ida Černá", "Příslib: individuální / limitovaný"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // With the approval block on, neither the date nor the time of printing appears.
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString &s) { return s.startsWith(QStringLiteral("Datum: ")); }));
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString &s) { return s.startsWith(QStringLiteral("Čas: ")); }));
}

TEST_F(TiskDokladu, PdfOfAThreeDocumentMonthEqualsTheGoldenText)
{
    doklad(5, 1, 1200, 0, QDate(2024, 5, 3), QStringLiteral("Nákup materiálu"));
    doklad(5, 1, 0, 1200, QDate(2024, 5, 3), QStringLiteral("Nákup materiálu"));
    doklad(5, 2, 350.5, 0, QDate(2024, 5, 10), QStringLiteral("Tržba"));
    doklad(5, 2, 0, 350.5, QDate(2024, 5, 11), QStringLiteral("Tržba"));
    doklad(5, 7, 99.9, 0, QDate(2024, 5, 31), QStringLiteral("Poplatek banky"));
    // The approval block is on because that layout carries no date or time of printing; otherwise
    // the text would change from run to run and never match the stored one.
    const report::Document d = vytiskni({5, 1, 999999999}, true);
    ASSERT_EQ(d.pageCount(), 3);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("doklady.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf).ok());
    QProcess p;
    // Needs the pdftotext program on the path. It writes to standard output and keeps the page's
    // column layout.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QFile golden(QStringLiteral(ZORVAT_BROWSE_TESTS) + QStringLiteral("/doklady_kveten.txt"));
    // With the variable set, the stored text is rewritten from this run, and the comparison below
    // then reads back what was just written.
    if (qEnvironmentVariableIsSet("ZORVAT_WRITE_GOLDEN") && golden.open(QIODevice::WriteOnly))
        golden.write(text.toUtf8());
    // QFile cannot be opened twice, so it is closed before it is opened for reading. If it was not
    // opened for writing, this does nothing.
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(text, QString::fromUtf8(golden.readAll()));
}

TEST_F(TiskDokladu, DialogTakesTheFirstNumberAndRefusesAnInvertedRange)
{
    // Fixed before the dialog is built, because the month it offers comes from the clock: 20 March
    // gives "3".
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(12, 0)));
    doklad(3, 17, 100, 0, QDate(2024, 3, 1));
    doklad(3, 18, 50, 0, QDate(2024, 3, 2));
    TForm48 f(u.firma());
    f.show();
    auto *mesic = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *od = f.findChild<QLineEdit *>(QStringLiteral("Edit2"));
    auto *do_ = f.findChild<QLineEdit *>(QStringLiteral("Edit3"));
    auto *nahled = f.findChild<QPushButton *>(QStringLiteral("Button2"));
    EXPECT_EQ(mesic->text(), QStringLiteral("3"));
    mesic->setText(QStringLiteral("13"));
    EXPECT_FALSE(nahled->isEnabled());
    mesic->setText(QStringLiteral("3"));
    EXPECT_TRUE(nahled->isEnabled());
    od->setText(QStringLiteral("17"));
    // Entering the upper bound while it is empty copies the lower one, so a single document takes
    // one typed number.
    f.Edit3Enter();
    EXPECT_EQ(do_->text(), QStringLiteral("17"));
    nahled->click();
    ASSERT_EQ(nahledy.size(), 1u);
    EXPECT_EQ(nahledy[0].pageCount(), 1);
    od->setText(QStringLiteral("20"));
    do_->setText(QStringLiteral("10"));
    nahled->click();
    EXPECT_EQ(hlasky, QStringList{QStringLiteral("Zadaný interval pro doklad neexistuje.")});
    // Still one layout: the range from 20 to 10 ended in a message and no preview.
    EXPECT_EQ(nahledy.size(), 1u);
    od->clear();
    do_->clear();
    nahled->click();
    ASSERT_EQ(nahledy.size(), 2u);
    EXPECT_EQ(nahledy[1].pageCount(), 2);
    // The fixed time is shared by the whole program, so it is released for the tests that follow.
    io::Clock::reset();
}

} // namespace
