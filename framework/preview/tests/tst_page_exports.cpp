/*
 * Checks the path from laid-out pages to exported files, first in pieces and then through the
 * preview's buttons. Hand-made documents test how items are gathered into rows and columns, how
 * texts are read as numbers, and what the spreadsheet and HTML writers produce. The last test
 * sends a real template through ZobrazSablonu and reads back both saved files. The sample
 * statement from vykaz() serves both the row test and the spreadsheet test, so a change to it must
 * be matched in both expectations.
 */
#include "framework/preview/page_exports.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/testing/xlsx_cells.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace framework;

namespace {

// Every item is 5 high, and align 0 sets no alignment flag, so such an item is placed by its left
// edge.
report::PageItem text(double left, double top, const char *t, double width = 30, int align = 0)
{
    report::PageItem it;
    it.rect = QRectF(left, top, width, 5);
    it.text = QString::fromUtf8(t);
    it.align = align;
    return it;
}

// Right-aligned items line up by left plus width: 101 with width 9 ends at 110, whatever the
// length of the text.
report::PageItem vpravo(double left, double top, const char *t, double width)
{
    return text(left, top, t, width, Qt::AlignRight | Qt::AlignVCenter);
}

using Radky = std::vector<std::vector<std::string>>;

TEST(RadkyStranek, LinesTopToBottomItemsLeftToRightPageAfterPage)
{
    report::Document doc;
    report::Page p1;
    // Given out of order on purpose. The tops 20, 20.4 and 20.8 differ slightly yet must form one
    // line, read by left edge as 10, 50, 100.
    p1.items = {text(100, 20.4, "Kč"), text(10, 20, "Účet"), text(10, 10, "Hlavička"), text(50, 20.8, "Název")};
    // Neither a ruled line nor the blank text below may produce a row.
    report::PageItem cara;
    cara.kind = report::ItemKind::Line;
    cara.rect = QRectF(0, 15, 200, 0);
    p1.items.push_back(cara);
    p1.items.push_back(text(10, 30, "  "));
    // Centred where no column begins: a column of its own by its middle.
    p1.items.push_back(text(40, 40, "střed", 30, Qt::AlignHCenter));
    report::Page p2;
    p2.items = {text(10, 10, "Strana 2")};
    doc.pages = {p1, p2};
    // The centred item spans 40 to 70, so its middle, 55, makes a column between those at 50 and
    // 100. That is why the second row has an empty third cell. Rows end at their last filled cell
    // and are not padded.
    const std::vector<QStringList> ocekavane = {
        {"Hlavička"}, {"Účet", "Název", "", "Kč"}, {"", "", "střed"}, {"Strana 2"}};
    EXPECT_EQ(radkyStranek(doc), ocekavane);
}

// A statement's lines: a line without a designation, a line without a gross amount, right-aligned
// amounts of different lengths, a title centred over the page and a heading over three columns.
report::Document vykaz()
{
    // The amount columns end at 130, 150, 170 and 190. The heading over 111 to 170 covers three of
    // them and is expected in the first, while -12 ends at 150.4 and must still join the column
    // ending at 150.
    report::Page p;
    p.items = {text(0, 0, "ROZVAHA", 190, Qt::AlignHCenter), text(111, 5, "Běžné období", 59, Qt::AlignHCenter),
               text(0, 10, "Označení", 16), text(17, 10, "Text", 84), vpravo(101, 10, "Řádek", 9),
               vpravo(111, 10, "Brutto", 19), vpravo(131, 10, "Korekce", 19), vpravo(151, 10, "Netto", 19),
               text(171, 10, "Minulé", 19, Qt::AlignHCenter),
               text(17, 15, "AKTIVA CELKEM", 84), vpravo(101, 15, "1", 9), vpravo(111, 15, "1 243,50", 19),
               vpravo(131, 15, "10", 19), vpravo(151, 15, "1 233,50", 19),
               text(0, 20, "B.", 16), text(17, 20, "Stálá aktiva", 84), vpravo(101, 20, "3", 9),
               vpravo(131.4, 20, "-12", 19), vpravo(151, 20, "20000.00", 19), vpravo(171, 20, "0", 19),
               text(0, 25, "C.II.2.", 16), text(17, 25, "Krátkodobé pohledávky", 84), vpravo(101, 25, "57", 9),
               vpravo(151, 25, "...", 19)};
    report::Page p2;
    // Columns are shared by the pages: 7,5 ends at 170 and belongs under Netto from page one, and
    // the page number ends at 190, in the last column.
    p2.items = {text(17, 10, "Zisk", 84), vpravo(151, 10, "7,5", 19), text(0, 280, "Strana 2", 190, Qt::AlignRight)};
    report::Document doc;
    doc.pages = {p, p2};
    return doc;
}

TEST(RadkyStranek, EachTextInTheColumnOfItsPlace)
{
    const std::vector<QStringList> ocekavane = {
        {"ROZVAHA"},
        {"", "", "", "Běžné období"},
        {"Označení", "Text", "Řádek", "Brutto", "Korekce", "Netto", "Minulé"},
        {"", "AKTIVA CELKEM", "1", "1 243,50", "10", "1 233,50"},
        {"B.", "Stálá aktiva", "3", "", "-12", "20000.00", "0"},
        {"C.II.2.", "Krátkodobé pohledávky", "57", "", "", "..."},
        {"", "Zisk", "", "", "", "7,5"},
        {"", "", "", "", "", "", "Strana 2"}};
    EXPECT_EQ(radkyStranek(vykaz()), ocekavane);
}

TEST(CisloZTextu, TheSuitesFormsOfNumbers)
{
    // For texts that are no number, the decimals and grouping given here are mere fillers, as the
    // loop stops before comparing them. Refused forms include a leading zero (022), a date, a
    // group of one digit (1 2), four digits before a space (1234 567), a comma with nothing after
    // it and a run of sixteen digits.
    const struct {
        const char *text;
        std::optional<double> cislo;
        int desetin;
        bool seskupeno;
    } pripady[] = {
        {"1 234,50", 1234.5, 2, true},     {"-12", -12.0, 0, false},      {"20000.00", 20000.0, 2, false},
        {" 1 234567.89", 1234567.89, 2, true}, {"12\u00A0345\u00A0678,9", 12345678.9, 1, true}, {"0,50", 0.5, 2, false},
        {"-0.00", 0.0, 2, false},          {"0", 0.0, 0, false},          {"022", std::nullopt, 0, false},
        {"1.1.2024", std::nullopt, 0, false}, {"...     ", std::nullopt, 0, false}, {"B.I.", std::nullopt, 0, false},
        {"1 2", std::nullopt, 0, false},   {"1234 567", std::nullopt, 0, false}, {"12 %", std::nullopt, 0, false},
        {"-", std::nullopt, 0, false},     {"1,", std::nullopt, 0, false}, {"1234567890123456", std::nullopt, 0, false},
        {"", std::nullopt, 0, false},
    };
    for (const auto &c : pripady) {
        const QString t = QString::fromUtf8(c.text);
        SCOPED_TRACE(t.toStdString());
        const std::optional<CisloTextu> v = cisloZTextu(t);
        // Must be an ASSERT: it ends the test on a mismatch, before an empty optional could be
        // dereferenced below.
        ASSERT_EQ(v.has_value(), c.cislo.has_value());
        if (!v)
            continue;
        EXPECT_DOUBLE_EQ(v->hodnota, *c.cislo);
        EXPECT_EQ(v->desetin, c.desetin);
        EXPECT_EQ(v->seskupeno, c.seskupeno);
    }
}

TEST(ZapisXlsx, ValuesUnderTheirHeadingsAndAmountsAsNumbers)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("vykaz.xlsx"));
    ASSERT_TRUE(zapisXlsx(vykaz(), soubor).ok());
    // Cells expected as numbers carry a leading equals sign: 1 233,50 becomes =1233.5 and 20000.00
    // becomes =20000, while the dots stay text.
    const Radky ocekavane = {
        {"ROZVAHA"},
        {"", "", "", "Běžné období"},
        {"Označení", "Text", "Řádek", "Brutto", "Korekce", "Netto", "Minulé"},
        {"", "AKTIVA CELKEM", "=1", "=1243.5", "=10", "=1233.5"},
        {"B.", "Stálá aktiva", "=3", "", "=-12", "=20000", "=0"},
        {"C.II.2.", "Krátkodobé pohledávky", "=57", "", "", "..."},
        {"", "Zisk", "", "", "", "=7.5"},
        {"", "", "", "", "", "", "Strana 2"}};
    EXPECT_EQ(zt::xlsxRadky(soubor), ocekavane);
    // The amounts keep their decimals and their grouping.
    const QString styly = QString::fromUtf8(zt::xlsxClen(soubor, QStringLiteral("xl/styles.xml")));
    // The grouped format stems from amounts like 1 243,50, the plain one from 20000.00, which has
    // two decimals but no grouping.
    EXPECT_TRUE(styly.contains(QStringLiteral("formatCode=\"#,##0.00\""))) << styly.toStdString();
    EXPECT_TRUE(styly.contains(QStringLiteral("formatCode=\"0.00\""))) << styly.toStdString();
}

TEST(HtmlStranek, MarkedRunsOfARichTextStayMarked)
{
    report::Document doc;
    report::Page p;
    report::PageItem it = text(10, 10, "a < od\nb & c");
    // Runs give start, length and the bold, italic and underline flags, counted in the raw text: 4
    // and 2 cover "od", 9 and 1 the ampersand. Offsets must be applied before escaping lengthens
    // the text.
    it.runs = {{4, 2, true, false, false}, {9, 1, false, true, true}};
    // This item has no runs, so the tags typed in its text must come out as visible characters.
    p.items = {it, text(10, 20, "<b>jak bylo</b>")};
    doc.pages = {p};
    const QString html = htmlStranek(doc);
    EXPECT_TRUE(html.contains(QStringLiteral(">a &lt; <b>od</b><br>b <i><u>&amp;</u></i> c</div>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">&lt;b&gt;jak bylo&lt;/b&gt;</div>"))) << html.toStdString();
}

// The detail band names Nazev before Cislo although Cislo stands further left, so the right cell
// order can come only from the positions.
const char *kSablona = R"(<report title="Střediska">
  <pageheader height="10"><text left="0" top="0" width="100" height="5">Rok: [roro]</text>
    <text left="0" top="5" width="30" height="5">Číslo</text><text left="40" top="5" width="60" height="5">Název</text>
    <text left="100" top="5" width="25" height="5" align="right">Rozpočet</text>
    <text left="125" top="5" width="25" height="5" align="right">Čerpáno</text></pageheader>
  <detail dataset="Strediska" height="5"><text left="40" top="0" width="60" height="5">[Strediska.Nazev]</text><text left="0" top="0" width="30" height="5">[Strediska.Cislo]</text>
    <text left="100" top="0" width="25" height="5" align="right" mask="#,##0.00">[Strediska.Rozpocet]</text>
    <text left="125" top="0" width="25" height="5" align="right" mask="#,##0.00">[Strediska.Cerpano]</text></detail>
</report>
)";

TEST(ExportySablony, HtmlAndSpreadsheetOfTheTemplatePreview)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Ucet"));
    zt::Boxes boxes;
    QFile f(tree.templates() + QStringLiteral("/uc_strediska.fr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSablona);
    // Closed before the preview so that the whole template is on disk when it is loaded by name.
    f.close();
    report::TemplateReport rep;
    report::ListSource src({QStringLiteral("Cislo"), QStringLiteral("Nazev"), QStringLiteral("Rozpocet"), QStringLiteral("Cerpano")});
    // The ampersand and angle brackets exercise the HTML escaping, and the null budget tests an
    // empty cell in the middle of a row.
    src.add({QStringLiteral("1"), QStringLiteral("Správa & sklad"), 1234.5, 20000})
        .add({QStringLiteral("2"), QStringLiteral("Dílna <3>"), QVariant(), -12});
    rep.setDataSet(QStringLiteral("Strediska"), src);
    rep.setVariable(QStringLiteral("roro"), 2024);
    // Without this, a Ctrl key held during the run would open the modal editor instead of the
    // preview.
    setCtrlProbe([] { return false; });
    TFUsrPrev prev;
    ASSERT_TRUE(ZobrazSablonu(rep, QStringLiteral("uc_strediska")));
    auto *html = prev.findChild<QToolButton *>(QStringLiteral("btHtml"));
    auto *xls = prev.findChild<QToolButton *>(QStringLiteral("btXls"));
    ASSERT_TRUE(html && xls);
    EXPECT_TRUE(html->isVisible());
    EXPECT_TRUE(xls->isVisible());

    // Both file names contain the time, so the clock stands still at 8:00 for the two clicks and
    // is released afterwards.
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    html->click();
    xls->click();
    io::Clock::reset();
    setCtrlProbe({});
    const QString vystupy = globals().DirVystupy;
    const QString htmlSoubor = vystupy + QStringLiteral("/Strediska_20240301-0800.html");
    const QString xlsxSoubor = vystupy + QStringLiteral("/Strediska_20240301-0800.xlsx");
    // Comparing the whole list also proves that no error box appeared; the order follows the
    // clicks.
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(htmlSoubor),
                                          QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(xlsxSoubor)}));

    QFile h(htmlSoubor);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(h.readAll());
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Rok: 2024</div>")));
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Správa &amp; sklad</div>")));
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Dílna &lt;3&gt;</div>")));
    EXPECT_LT(obsah.indexOf(QStringLiteral("Správa")), obsah.indexOf(QStringLiteral("Dílna")));

    // The empty budget of the second centre leaves its cell empty: the rest stays under its headings.
    const Radky ocekavane = {{"Rok: 2024"},
                             {"Číslo", "Název", "Rozpočet", "Čerpáno"},
                             {"=1", "Správa & sklad", "=1234.5", "=20000"},
                             {"=2", "Dílna <3>", "", "=-12"}};
    EXPECT_EQ(zt::xlsxRadky(xlsxSoubor), ocekavane);
}

} // namespace
