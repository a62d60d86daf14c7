/*
 * Lays out the general ledger, trial balance and cash book and checks the texts that land on the
 * pages. Each test fills a journal, lets a run or sectiDenik prepare the rows, passes them with
 * company and period to a print class and reads the finished layout. Most checks rely on texts
 * coming out in print order, so neighbouring cells can be compared as one sequence. Others render
 * a real PDF, look at colours, or search for texts that overlap in any of the layouts.
 */
#include "ledger/books/book_print.h"
#include "ledger/books/cash_book_print.h"
#include "ledger/books/journal_runs.h"
#include "ledger/books/trial_balance_print.h"

#include "framework/preview/printsettings.h"
#include "ledger/books/tests/denik.h"
#include "platform/report/render.h"

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ledger::books;
using testing::HasSubstr;
using testing::Not;

namespace {

// Flattens all pages into one list in print order. Trimming removes the padding of aligned cells,
// so tests can search for exact values.
QStringList texty(const report::Document &doc)
{
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const QString &s : doc.texts(p))
            t << s.trimmed();
    return t;
}

// Relies on the external program pdftotext; the final "-" sends its text to standard output. If
// the program cannot start, the result is empty and the caller's text checks fail.
QString textPdf(const report::Document &doc)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sestava.pdf"));
    EXPECT_TRUE(report::writePdf(doc, pdf).ok());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

ledger::FiremniUdaje firma()
{
    return {QStringLiteral("Zelená farma s.r.o."), QStringLiteral("Polní 3"), QStringLiteral("Kostelec 123 45"),
            QStringLiteral("12345678"), {}};
}

// The recapitulation sorts accounts into costs and revenues by these number ranges: 501 is a cost,
// 602 a revenue.
ledger::RidUcet intervaly()
{
    ledger::RidUcet r;
    r.naklady_od = 500;
    r.naklady_do = 599;
    r.vynosy_od = 600;
    r.vynosy_do = 699;
    return r;
}

report::Document kniha(books_test::Denik &d, int od, int do_, bool siroka = false)
{
    auto hk = vytvor_pracovni_soubor_hlavni_kniha(d.db(), {2024, od, do_});
    VstupKnihy v{firma(), {2024, od, do_}, QString::number(od), QString::number(do_), intervaly(), hk->name(), siroka};
    TiskKnihy t(d.db(), v);
    // The order is the point: the print class has read its rows by now, so the layout must succeed
    // with the work table gone.
    hk.reset(); // the rows are in the report: the table may go
    return t.report().layout();
}

// 321 has only an opening state, 501 moves in February and 602 in March. The 999 in May lies after
// every period used here and must never appear in a sum.
class HlavniKnihaTisk : public testing::Test {
protected:
    void SetUp() override
    {
        d.ucet(321, 0, QStringLiteral("PAS"), QStringLiteral("Dodavatelé"));
        d.ucet(501, 0, QStringLiteral("AKT"), QStringLiteral("Spotřeba materiálu"));
        d.radek(0, 321, 0, 0, 100, 300)
            .radek(2, 501, 0, 4, 100, 0, 11)
            .radek(3, 602, 1, 0, 0, 150, 12)
            .radek(5, 602, 1, 0, 0, 999, 13);
    }
    books_test::Denik d;
};

TEST_F(HlavniKnihaTisk, PeriodTextsAndResultInThePdf)
{
    const report::Document doc = kniha(d, 1, 3);
    // The -layout option pads columns with spaces, so runs of white space are collapsed here and
    // in the expected texts alike.
    const QString pdf = textPdf(doc).simplified();
    for (const char *t : {"HLAVNÍ  KNIHA", "za účetní období leden - březen 2024", "Obrat za období 1 až 3 / 2024:",
                          "Zúčtováno 1 - 3/2024", "REKAPITULACE  HOSPODÁŘSKÉHO  VÝSLEDKU", "Zůstatek účtu 501 k 31.3.2024:"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t).simplified())) << t << pdf.toStdString();
    const QStringList t = texty(doc);
    // Costs 100, revenues 150: result 50 in the turnover and state columns.
    const int i = int(t.indexOf(QStringLiteral("Náklady celkem:")));
    ASSERT_GE(i, 0);
    // Four labels come first, then costs, revenues and result, each as opening, turnover and
    // state, and last the page footer.
    EXPECT_EQ(t.mid(i, 14),
              (QStringList{QStringLiteral("Náklady celkem:"), QStringLiteral("Výnosy celkem:"), QStringLiteral("HOSPODÁŘSKÝ"),
                           QStringLiteral("VÝSLEDEK"), QStringLiteral("0.00"), QStringLiteral("100.00"),
                           QStringLiteral("100.00"), QStringLiteral("0.00"), QStringLiteral("150.00"),
                           QStringLiteral("150.00"), QStringLiteral("0.00"), QStringLiteral("50.00"),
                           QStringLiteral("50.00"), QStringLiteral("Konec stránky: %1").arg(doc.pageCount())}));
    // Summary and recapitulation each on a page of their own.
    EXPECT_TRUE(doc.texts(doc.pageCount() - 2).join('|').contains(QStringLiteral("CELKOVÝ SOUČET:")));
    // The grand total must not already start on the page before its own.
    EXPECT_FALSE(doc.texts(doc.pageCount() - 3).join('|').contains(QStringLiteral("CELKOVÝ SOUČET:")));
    // Debit 100 from the opening of 321 plus 100 from 501; credit 300 plus 150 from 602.
    EXPECT_TRUE(t.contains(QStringLiteral("200,00 MD")));
    EXPECT_TRUE(t.contains(QStringLiteral("450,00 Dal")));
}

TEST_F(HlavniKnihaTisk, OneMonthFebruaryAndTheLines)
{
    // February 2024 has 29 days, so the closing texts also prove the leap year.
    const QStringList t = texty(kniha(d, 2, 2));
    for (const char *s : {"Obrat za období 2 / 2024:", "Zúčtováno v 2/2024", "Zůstatek účtu 501 / 0 k 29.2.2024:",
                          "Obrat účtu 501 / 0 k 29.2.2024:", "501 / 000: Spotřeba materiálu", "Počáteční stav účtu 321 / 000 k 1.2.2024:",
                          "321 / 000: Dodavatelé", "Stav k 29.2.2024",
                          "Počáteční stav SU 321 k 1.2.2024:", "za účetní období únor 2024"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << t.join('|').toStdString();
    // A passive opening state 100/300 lies on the credit side; Au 0 prints as dots; centre 4 as "-04".
    const int i = int(t.indexOf(QStringLiteral("Počáteční stav účtu 321 / 000 k 1.2.2024:")));
    EXPECT_EQ(t.mid(i + 1, 2), (QStringList{QStringLiteral("..."), QStringLiteral("200.00")}));
    EXPECT_TRUE(t.contains(QStringLiteral("...")));
    // The search matches whole texts, so it finds the account cell of the journal line and not a
    // heading such as "501 / 000: ...".
    const int r = int(t.indexOf(QStringLiteral("501")));
    ASSERT_GE(r, 0);
    EXPECT_EQ(t.mid(r, 3), (QStringList{QStringLiteral("501"), QStringLiteral("..."), QStringLiteral("-04")}));
    // An account with an opening state only: turnover 0.00 and the placed opening as its balance.
    const int z = int(t.indexOf(QStringLiteral("Obrat účtu 321 / 0 k 29.2.2024:")));
    EXPECT_EQ(t.mid(z, 6), (QStringList{QStringLiteral("Obrat účtu 321 / 0 k 29.2.2024:"), QStringLiteral("0.00"),
                                        QStringLiteral("0.00"), QStringLiteral("Zůstatek účtu 321 / 0 k 29.2.2024:"),
                                        QStringLiteral("..."), QStringLiteral("200.00")}));
}

// Costs booked on credit count as -100 and revenues booked on debit as -150, so the result is -150
// - (-100) = -50.
TEST_F(HlavniKnihaTisk, ReverseAmountsGiveANegativeResult)
{
    books_test::Denik e;
    e.radek(3, 501, 0, 0, 0, 100).radek(3, 602, 0, 0, 150, 0);
    const QStringList t = texty(kniha(e, 3, 3, true));
    // The nine values follow "VÝSLEDEK" in rows of three, the result being +7 to +9. Offset 8
    // takes its turnover and state; the opening is zero.
    EXPECT_EQ(t.mid(int(t.indexOf(QStringLiteral("VÝSLEDEK"))) + 8, 2),
              (QStringList{QStringLiteral("-50.00"), QStringLiteral("-50.00")}));
    EXPECT_TRUE(t.contains(QStringLiteral("p ů v o d")));
}

// Journal fields at their full width keep clear of each other in both layouts, as the trial
// balance's columns do.
TEST(HlavniKnihaSloupce, NoTextRunsIntoTheNextColumn)
{
    books_test::Denik d;
    d.ucet(999, 999, QStringLiteral("AKT"), QStringLiteral("Zkušební účet"));
    // Every field gets a value of full width, so columns that are too narrow show up as overlaps.
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = 12;
    z.Davka = 999;
    z.Datum_Zuctovani = QDate(2024, 12, 31);
    z.Doklad = 99999999;
    z.Su = 999;
    z.Au = 999;
    z.St = 99;
    z.Vykon = 999;
    z.Kcs_MD = 987654321.98;
    z.Cfa = 9999999999;
    z.Text = QStringLiteral("Úhrada faktury za materiál 999");
    z.Puvod = QStringLiteral("Faktury přijaté 12/24");
    ledger::pripoj(d.db(), z);
    // The same row once more with the amount on credit, so that both amount columns are filled.
    z.Kcs_MD = 0;
    z.Kcs_Dal = 987654321.98;
    ledger::pripoj(d.db(), z);
    for (const bool siroka : {false, true}) {
        SCOPED_TRACE(siroka ? "wide" : "narrow");
        const report::Document doc = kniha(d, 12, 12, siroka);
        // The overlapping texts are joined and compared with an empty string, so a failure names
        // them.
        for (int p = 0; p < doc.pageCount(); ++p)
            EXPECT_EQ(report::overprints(doc, p).join(u'\n').toStdString(), "") << "page " << p + 1;
    }
}

TEST(HlavniKnihaVysledek, ALossPrintsRed)
{
    // The three result values (opening, turnover, state) as printed, and their colours.
    struct Pripad {
        const char *nazev;
        std::vector<std::array<double, 4>> radky; // month, account, debit, credit
        QStringList texty;
        std::array<QColor, 3> barvy;
    };
    const QColor c(Qt::black), r(Qt::red);
    // In the last case 0.1 + 0.2 is not exactly 0.3 in binary. The remainder must not print as a
    // negative zero or turn the value red.
    const Pripad pripady[] = {
        {"profit", {{3, 501, 100, 0}, {3, 602, 0, 150}}, {"0.00", "50.00", "50.00"}, {c, c, c}},
        {"loss", {{3, 501, 0, 100}, {3, 602, 150, 0}}, {"0.00", "-50.00", "-50.00"}, {c, r, r}},
        {"opening profit, period loss", {{0, 602, 0, 100}, {3, 501, 150, 0}}, {"100.00", "-150.00", "-50.00"}, {c, r, r}},
        {"opening loss, period profit", {{0, 501, 80, 0}, {3, 602, 0, 100}}, {"-80.00", "100.00", "20.00"}, {r, c, c}},
        {"a loss below a heller", {{3, 501, 0.1, 0}, {3, 501, 0.2, 0}, {3, 602, 0, 0.3}}, {"0.00", "0.00", "0.00"}, {c, c, c}},
    };
    for (const Pripad &p : pripady)
        for (bool siroka : {false, true}) {
            SCOPED_TRACE(std::string(p.nazev) + (siroka ? " wide" : " narrow"));
            books_test::Denik d;
            int doklad = 0;
            for (const auto &x : p.radky)
                d.radek(int(x[0]), int(x[1]), 0, 0, x[2], x[3], ++doklad);
            const report::Document doc = kniha(d, 3, 3, siroka);
            // The recapitulation stands alone on the last page.
            const std::vector<report::PageItem> &polozky = doc.pages.back().items;
            auto it = std::find_if(polozky.begin(), polozky.end(),
                                   [](const report::PageItem &i) { return i.text == QStringLiteral("VÝSLEDEK"); });
            ASSERT_NE(it, polozky.end());
            // Offsets up to +9 are read below, so ten items must be left, the label included.
            ASSERT_GE(polozky.end() - it, 10);
            for (int i = 0; i < 3; ++i) {
                // Offsets 1 to 3 are costs, 4 to 6 revenues and 7 to 9 the result.
                const report::PageItem &v = *(it + 7 + i);
                EXPECT_EQ(v.text.trimmed(), p.texty[i]) << i;
                EXPECT_EQ(v.color, p.barvy[size_t(i)]) << i << " " << v.color.name().toStdString();
            }
            // Costs and revenues stay black whatever their sign.
            for (int i = 1; i <= 6; ++i)
                EXPECT_EQ((it + i)->color, c) << i;
        }
}

// 311/1 is spread over two centres and 311/2 has one, which separates the cases with and without
// an analytic sum. The 7 in April lies after the default period of February to March.
struct PredvahaTisk : testing::Test {
    void SetUp() override
    {
        d.ucet(321, 0, QStringLiteral("PAS"), QStringLiteral("Dodavatelé"));
        d.radek(0, 321, 0, 0, 50, 80)
            .radek(2, 311, 1, 1, 10, 0)
            .radek(2, 311, 1, 2, 20, 0)
            .radek(3, 311, 2, 1, 5, 0)
            .radek(4, 311, 2, 1, 7, 0);
    }
    // Feeds the print straight from the journal sums, without a work table. The layout is kept in
    // doc for tests that ask about single pages.
    QStringList tisk(bool siroka, bool strediskova, int od = 2, int do_ = 3)
    {
        VstupPredvahy v{firma(), {2024, od, do_, 1, 999, siroka, strediskova}, QString::number(od), QString::number(do_)};
        TiskPredvahy t(d.db(), v, *sectiDenik(d.db()));
        doc = t.report().layout();
        return texty(doc);
    }
    books_test::Denik d;
    report::Document doc;
};

TEST_F(PredvahaTisk, CostCentreNarrow)
{
    const QStringList t = tisk(false, true);
    for (const char *s : {"OBRATOVÁ  PŘEDVAHA  STŘEDISKOVÁ", "STAV K 1.2.2024", "OBRAT ZA 2 - 3/2024", "ZŮSTATEK K 31.3.2024",
                          "SU 311", "SU 321", "CELKOVÝ", "REKAPITULACE  DLE  ÚČTOVÝCH  TŘÍD", "třída 9:", "MÁ  DÁTI"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << t.join('|').toStdString();
    // Joining with a bar lets one substring check a whole line: account, analytic, centre, then
    // debit and credit of opening, turnover and closing. Zero amounts print as "...".
    const QString vse = t.join('|');
    // 311/1 on two centres: two centre lines and the analytic sum; 311/2 one centre line only.
    EXPECT_THAT(vse.toStdString(), HasSubstr("311|1|1|...|...|10,00|...|10,00|..."));
    EXPECT_THAT(vse.toStdString(), HasSubstr("311|1|2|...|...|20,00|...|20,00|..."));
    EXPECT_THAT(vse.toStdString(), HasSubstr("311|1||...|...|30,00|...|30,00|..."));
    EXPECT_THAT(vse.toStdString(), HasSubstr("311|2|1|...|...|5,00|...|5,00|..."));
    EXPECT_THAT(vse.toStdString(), Not(HasSubstr("311|2||")));
    // Passive 321 opens with 80 - 50 = 30 on credit and has no movement, so it closes with the
    // same 30.
    EXPECT_THAT(vse.toStdString(), HasSubstr("SU 321|||...|30,00|...|...|...|30,00"));
    // Class 3 recap: opening credit 30 of the passive account, turnover and closing of 311.
    EXPECT_THAT(vse.toStdString(), HasSubstr("třída 3:|0,00|30,00|35,00|0,00|35,00|30,00"));
    // The recapitulation has the last page to itself, without the grand total.
    EXPECT_TRUE(doc.texts(doc.pageCount() - 1).join('|').contains(QStringLiteral("REKAPITULACE")));
    EXPECT_FALSE(doc.texts(doc.pageCount() - 1).join('|').contains(QStringLiteral("CELKOVÝ")));
}

TEST_F(PredvahaTisk, CompanyWide)
{
    const QStringList t = tisk(true, false);
    const QString vse = t.join('|');
    for (const char *s : {"OBRATOVÁ  PŘEDVAHA  PODNIKOVÁ", "STAV K 1.1.2024", "OBRAT ZA 1 - 3/2024", "název účtu slovy",
                          "CELKEM SU 311", "Součet za 321"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << t.join('|').toStdString();
    // Wide: opening at 1 January, the turnover from January, the account's name in lower case.
    EXPECT_THAT(vse.toStdString(), HasSubstr("Součet za 321|0||...|30,00|...|...|...|...|...|30,00|dodavatelé"));
    // The second pair of amounts is the turnover of the period, the third the turnover from
    // January. Both are 10 + 20 + 5 = 35 because January has no rows.
    EXPECT_THAT(vse.toStdString(), HasSubstr("CELKEM SU 311|||...|...|35,00|...|35,00|...|35,00|..."));
    // The company variant must not break an analytic down by centre.
    EXPECT_THAT(vse.toStdString(), Not(HasSubstr("|311|1|1|")));
}

// From January on both turnovers cover the same months and would carry the same heading, which may
// appear once only. From February they differ, and each has its own.
TEST_F(PredvahaTisk, WideFromJanuaryHeadsBothTurnoversOnce)
{
    for (const auto &[od, nadpis] : {std::pair{1, "OBRAT ZA 1 - 3/2024"}, std::pair{2, "OBRAT ZA 1 - 3/2024"}}) {
        SCOPED_TRACE(od);
        tisk(true, false, od, 3);
        const QStringList prvni = doc.texts(0);
        EXPECT_EQ(prvni.count(QString::fromUtf8(nadpis)), 1) << prvni.join('|').toStdString();
        for (const char *s : {"STAV K 1.1.2024", "ZŮSTATEK K 31.3.2024", "název účtu slovy"})
            EXPECT_EQ(prvni.count(QString::fromUtf8(s)), 1) << s;
        // One heading for each pair of columns: opening, two turnovers and closing.
        EXPECT_EQ(prvni.count(QStringLiteral("MÁ DÁTI")), 4);
    }
    tisk(true, false, 2, 3);
    EXPECT_EQ(doc.texts(0).count(QStringLiteral("OBRAT ZA 2 - 3/2024")), 1);
}

// A balance on the side it lies on, whatever the account's kind: an active account's credit
// balance under "DAL", a passive account's debit balance under "MÁ DÁTI", and the grand total and
// the class recap add what the lines print.
TEST(PredvahaStrany, EachBalanceOnItsOwnSide)
{
    books_test::Denik d;
    d.ucet(42, 0, QStringLiteral("AKT"), QStringLiteral("Pořízení dlouhodobého hmotného majetku"))
        .ucet(22, 0, QStringLiteral("AKT"), QStringLiteral("Hmotné movité věci"))
        .ucet(321, 0, QStringLiteral("PAS"), QStringLiteral("Dodavatelé"))
        .ucet(411, 0, QStringLiteral("PAS"), QStringLiteral("Základní kapitál"));
    // 221 opens with 242200 - 40 = 242160 on debit. With the 40 of 321 this balances the 242200 of
    // 411, so both sides of the opening total agree.
    d.radek(0, 221, 0, 0, 242200, 0)
        .radek(0, 411, 0, 0, 0, 242200)
        .radek(0, 321, 0, 0, 40, 0)   // a passive account's debit opening
        .radek(0, 221, 0, 0, 0, 40)
        .radek(2, 22, 0, 0, 150000, 0)
        .radek(2, 42, 0, 0, 0, 150000);
    // Each case names its layout and the expected lines of 42 and 321. Here 42, an active account,
    // must show 150000 on credit, not -150000 on debit.
    const struct {
        bool siroka, strediskova;
        const char *su42, *su321, *au42;
    } pripady[] = {
        // Synthetic accounts print with their leading zeros, as the book prints them.
        {false, false, "SU 042|||...|...|...|150000,00|...|150000,00", "SU 321|||40,00|...|...|...|40,00|...",
         "|042|0||...|...|...|150000,00|...|150000,00"},
        {false, true, "SU 042|||...|...|...|150000,00|...|150000,00", "SU 321|||40,00|...|...|...|40,00|...",
         "|042|0|0|...|...|...|150000,00|...|150000,00"},
        {true, false, "CELKEM SU 042|||...|...|...|150000,00|...|150000,00|...|150000,00",
         "CELKEM SU 321|||40,00|...|...|...|...|...|40,00|...", "Součet za 042|0||...|...|...|150000,00"},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(std::string(c.siroka ? "wide" : "narrow") + (c.strediskova ? " cost centres" : " company"));
        VstupPredvahy v{firma(), {2024, 2, 3, 1, 999, c.siroka, c.strediskova}, QStringLiteral("2"), QStringLiteral("3")};
        TiskPredvahy t(d.db(), v, *sectiDenik(d.db()));
        const std::string vse = texty(t.report().layout()).join('|').toStdString();
        EXPECT_THAT(vse, HasSubstr(c.su42));
        EXPECT_THAT(vse, HasSubstr(c.su321));
        EXPECT_THAT(vse, HasSubstr(c.au42));
        // A minus sign would mean the balance was placed by the account's kind and not by its
        // side.
        EXPECT_THAT(vse, Not(HasSubstr("-150000,00")));
        EXPECT_THAT(vse, Not(HasSubstr("-40,00")));
        if (c.siroka) {
            // Closing debit is 242160 + 40 + 150000 = 392200 and closing credit 242200 + 150000 =
            // 392200.
            EXPECT_THAT(vse, HasSubstr("SOUČET|242200,00|242200,00|150000,00|150000,00|150000,00|150000,00|392200,00|392200,00"));
            EXPECT_THAT(vse, HasSubstr("třída 0:|0,00|0,00|150000,00|150000,00|150000,00|150000,00|150000,00|150000,00"));
        } else {
            EXPECT_THAT(vse, HasSubstr("SOUČET|242200,00|242200,00|150000,00|150000,00|392200,00|392200,00"));
            // Accounts 22 and 42 both belong to class 0. Their closing balances stand on opposite
            // sides and must not be netted to zero.
            EXPECT_THAT(vse, HasSubstr("třída 0:|0,00|0,00|150000,00|150000,00|150000,00|150000,00"));
            EXPECT_THAT(vse, HasSubstr("třída 3:|40,00|0,00|0,00|0,00|40,00|0,00"));
        }
    }
}

// Every text keeps clear of its neighbours ("Součet za 321" and the analytic 0 read "3210"), as
// designed and fitted to A4 on its side, where the wide trial balance comes out by default.
TEST_F(PredvahaTisk, NoTextRunsIntoTheNextColumn)
{
    d.ucet(311, 0, QStringLiteral("AKT"), QStringLiteral("Odběratelé s velmi dlouhým názvem účtu, který se nevejde"));
    // Three-digit analytic and centre numbers and nine-digit amounts on both sides fill the
    // columns to their width.
    d.radek(3, 999, 999, 999, 987654321.98, 0).radek(3, 998, 0, 0, 0, 987654321.98);
    QTemporaryDir dir;
    framework::TiskNastaveni a4NaSirku;
    a4NaSirku.Landscape = true;
    for (const bool siroka : {false, true})
        for (const bool strediskova : {false, true})
            for (const bool naSirku : {false, true}) {
                SCOPED_TRACE(std::string(siroka ? "wide" : "narrow") + (strediskova ? " cost centres" : " company")
                             + (naSirku ? " on A4 landscape" : " as designed"));
                VstupPredvahy v{firma(), {2024, 1, 3, 1, 999, siroka, strediskova}, QStringLiteral("1"), QStringLiteral("3")};
                TiskPredvahy t(d.db(), v, *sectiDenik(d.db()));
                if (naSirku) {
                    // Each layout variant gets its own settings file, so sizes saved for one
                    // cannot affect another.
                    const QString ini = dir.filePath(QStringLiteral("%1%2.ini").arg(siroka).arg(strediskova));
                    // WriteFactory comes first because ResizeReport needs its result, and both
                    // come before layout(), which would otherwise show the report as designed.
                    const framework::Factory f = framework::WriteFactory(t.report(), ini, QDateTime());
                    framework::ResizeReport(t.report(), ini, f, a4NaSirku, false);
                }
                doc = t.report().layout();
                for (int p = 0; p < doc.pageCount(); ++p)
                    EXPECT_EQ(report::overprints(doc, p).join(u'\n').toStdString(), "") << "page " << p + 1;
            }
}

// Each analytic has a section of its own with a running balance, a turnover and closing balance
// per month and, for longer periods, a total.
TEST(PokladniKnihaTisk, OneMonthAndThreeMonths)
{
    books_test::Denik d;
    d.radek(0, 211, 1, 0, 500, 0)
        .radek(2, 211, 1, 0, 0, 120)
        .radek(3, 211, 1, 0, 40, 0, 5)
        .radek(3, 211, 1, 0, 0.0005, 10, 6)
        .radek(1, 211, 2, 0, 0, 30, 7);
    auto tisk = [&](int od, int do_) {
        // pk stays alive until the lambda returns, so the work table exists while the print is
        // made.
        auto pk = vytvor_pracovni_soubor_pokladni_kniha(d.db(), {2024, od, do_}, 211, -1);
        VstupPokladny v{firma(), {2024, od, do_}, QString::number(od), 211, pk->name()};
        TiskPokladny t(d.db(), v);
        return texty(t.report().layout());
    };
    const QStringList jeden = tisk(3, 3);
    const QString vse = jeden.join('|');
    EXPECT_TRUE(jeden.contains(QStringLiteral("POKLADNÍ  KNIHA  -  03 / 2024")));
    // The opening balance on 1 March is 500 - 120 = 380; the number 5 at the end is the document.
    EXPECT_THAT(vse.toStdString(), HasSubstr("SÚ 211 / 001|SÚ 211 / 001|380.00|Stav k 1.3.2024:|1|3|3|15.3.2024|5"));
    EXPECT_THAT(vse.toStdString(), HasSubstr("|40.00|...|420.00|"));
    // The debit of 0.0005 prints as zero, and the balance is 420 - 10 = 410.
    EXPECT_THAT(vse.toStdString(), HasSubstr("|...|10.00|410.00|"));
    EXPECT_THAT(vse.toStdString(), HasSubstr("Obrat za měsíc 03/2024:|40.00|10.00|Zůstatek k 31.03.2024|410.00"));
    // Analytic 2 has only the 30 paid out in January, so it shows a negative opening balance and
    // no lines.
    EXPECT_THAT(vse.toStdString(), HasSubstr("SÚ 211 / 002|SÚ 211 / 002|-30.00|Stav k 1.3.2024:|<<<"));
    // For a single month the total would repeat the monthly turnover, so it is left out.
    EXPECT_THAT(vse.toStdString(), Not(HasSubstr("CELKOVÝ  OBRAT")));
    EXPECT_THAT(vse.toStdString(), HasSubstr("<<<  konec tisku >>>"));

    const QString tri = tisk(1, 3).join('|');
    EXPECT_THAT(tri.toStdString(), HasSubstr("POKLADNÍ  KNIHA  01 - 03 / 2024"));
    EXPECT_THAT(tri.toStdString(), HasSubstr("Obrat za měsíc 02/2024:|...|120.00|Zůstatek k 29.02.2024|380.00"));
    // The total is per analytic: credit 120 + 10 = 130, without the 30 of analytic 2.
    EXPECT_THAT(tri.toStdString(), HasSubstr("CELKOVÝ  OBRAT  01 - 03 / 2024 :|40.00|130.00"));
    // Analytic 2 has no opening state: its balance starts at 0.
    EXPECT_THAT(tri.toStdString(), HasSubstr("|...|30.00|-30.00|Obrat za měsíc 01/2024:"));
}

} // namespace
