/*
 * Lays out small reports in memory and compares the texts, rectangles, colours and page counts of
 * the resulting Document with figures worked out by hand in millimetres. A typical test fills a
 * ListSource, declares bands on a Report, passes the source to setData() and reads what layout()
 * returns; a few go on to paint a page or write a PDF and look at the outcome. Where a test sets
 * no paper, a page is 210 x 297 with 10 mm margins, so the body runs from 10 to 287 down and 10 to
 * 200 across. Printed page numbers count from 1, texts() and pages from 0.
 */
#include "sample.h"

#include "framework/testing/fixture.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Gives the number, counted from 1, of the first page holding an item whose whole text equals the
// given one, or 0 when there is none. A part of an item's text does not match, so "Měsíc 2" is not
// found inside a longer line.
int pageWith(const Document &d, const QString &text)
{
    for (int i = 0; i < d.pageCount(); ++i)
        if (d.texts(i).contains(text))
            return i + 1;
    return 0;
}

} // namespace

TEST(Layout, TwoLevelGroupsGiveSumsAndPageNumbers)
{
    // Two months of 30 accounts with 3 rows each: 180 rows, but 60 account lines, because the
    // detail band prints nothing. At 24 lines a page, month 1 takes pages 1 and 2 (24 + 6), month
    // 2 pages 3 and 4, and the summary page 5.
    auto rows = sample::journalRows(2, 30, 3);
    auto rep = sample::journalReport();
    rep->setData(rows);
    const Document d = rep->layout();

    // 24 account lines fit under the header of a page; each month starts a page, the summary too.
    ASSERT_EQ(d.pageCount(), 5);
    EXPECT_EQ(d.texts(0).mid(0, 3), QStringList({QStringLiteral("ÚČETNÍ  DENÍK"), QStringLiteral("Strana 1 z 5"),
                                                  QStringLiteral("Měsíc 1")}));
    EXPECT_EQ(pageWith(d, QStringLiteral("3 006,75")), 1); // account 311 of month 1: 1001.25 + 1002.25 + 1003.25
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("Celkem za měsíc 1")));
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("103 252,50")));
    EXPECT_EQ(pageWith(d, QStringLiteral("Měsíc 2")), 3);
    EXPECT_EQ(pageWith(d, QStringLiteral("193 252,50")), 4);
    // The grand total is the sum of the two month totals above: 103 252,50 + 193 252,50 = 296
    // 505,00.
    EXPECT_EQ(pageWith(d, QStringLiteral("296 505,00 MD")), 5);
    EXPECT_EQ(pageWith(d, QStringLiteral("<<<  konec tisku  >>>")), 5);

    struct Case {
        int page;
        QString groupPage; // empty: not shown on that page
    };
    // The page number within the month appears where the month ends, on pages 2 and 4. It restarts
    // with each month: page 4 is the second page of month 2 and so says 2.
    const std::vector<Case> cases{{1, {}}, {2, QStringLiteral("strana měsíce 2")}, {3, {}},
                                  {4, QStringLiteral("strana měsíce 2")}, {5, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList t = d.texts(c.page - 1);
        EXPECT_TRUE(t.contains(QStringLiteral("Konec stránky: %1").arg(c.page)));
        EXPECT_TRUE(t.contains(QStringLiteral("Strana %1 z 5").arg(c.page)));
        // filter() matches part of a text, so a month's page number with a wrong value, or on a
        // page that should have none, also lands in this list and fails the comparison.
        const QStringList group = t.filter(QStringLiteral("strana měsíce"));
        EXPECT_EQ(group, c.groupPage.isEmpty() ? QStringList() : QStringList{c.groupPage});
        // The suppressed detail band never reaches a page.
        EXPECT_FALSE(t.contains(QStringLiteral("1")));
    }

    // Laid out again from the same rows: the hooks' sums start over.
    const Document again = rep->layout();
    EXPECT_EQ(again.allText(), d.allText());
}

TEST(Layout, PdfTextMatchesGolden)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool reads the text back out of the PDF; a machine without it skips the test instead of
    // failing it.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    auto rows = sample::journalRows(2, 3, 2);
    auto rep = sample::journalReport();
    rep->setData(rows);
    const Document d = rep->layout();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("denik.pdf"));
    ASSERT_TRUE(writePdf(d, pdf).ok());
    QProcess p;
    // With -layout the text keeps its place on the line, so shifted columns change the result as
    // well as wrong words; the final dash sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QString goldenPath = zt::sourcePath(QStringLiteral("platform/report/tests/data/denik.txt"));
    // With the variable set, the golden file is overwritten by the current text before it is read
    // below. The comparison then passes by itself, so a changed golden file has to be checked by
    // eye.
    if (qEnvironmentVariableIsSet("ZORVAT_UPDATE_GOLDEN")) {
        QFile f(goldenPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    const QString golden = QString::fromUtf8(zt::readFile(goldenPath));
    EXPECT_EQ(text.toStdString(), golden.toStdString());
}

TEST(Layout, ColumnsFillDownThenAcross)
{
    ListSource src({QStringLiteral("Jmeno")});
    for (int i = 1; i <= 5; ++i)
        src.add({QStringLiteral("Pracovník %1").arg(i)});
    Report rep;
    rep.page().columns = 2;
    rep.page().columnSpacing = 10;
    // A column of the body is 277 mm high, so two bands of 130 fit (260) and a third does not.
    // Four rows fill the two columns of page 1 and the fifth goes to page 2.
    rep.detail(130).field(0, 0, 80, 6, QStringLiteral("Jmeno")).framed();
    rep.setData(src);
    const Document d = rep.layout();
    ASSERT_EQ(d.pageCount(), 2);
    const auto &items = d.pages[0].items;
    // The frame belongs to the item of its text, so four framed rows make four items and not more.
    ASSERT_EQ(items.size(), 4u);
    struct Case {
        size_t index;
        QString text;
        QPointF at;
    };
    // Printable width 190, two columns of 90 with 10 between them.
    const std::vector<Case> cases{{0, QStringLiteral("Pracovník 1"), {10, 10}},
                                  {1, QStringLiteral("Pracovník 2"), {10, 140}},
                                  {2, QStringLiteral("Pracovník 3"), {110, 10}},
                                  {3, QStringLiteral("Pracovník 4"), {110, 140}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(items[c.index].text, c.text);
        EXPECT_NEAR(items[c.index].rect.x(), c.at.x(), 1e-9);
        EXPECT_NEAR(items[c.index].rect.y(), c.at.y(), 1e-9);
    }
    EXPECT_EQ(d.texts(1), QStringList{QStringLiteral("Pracovník 5")});
}

// Each group at the top of its own column, whatever room the previous one left: the first
// two side by side, the third on the next page, a group longer than a column runs on.
TEST(Layout, GroupsWithANewColumnStartAtTheTopOfTheirColumn)
{
    ListSource src({QStringLiteral("Kdo"), QStringLiteral("Radek")});
    // A, B and C are far shorter than a column and would fit under each other, so their places
    // show the effect of newColumn(). D, with 60 rows, is too long for one column.
    const std::vector<std::pair<QString, int>> skupiny{{QStringLiteral("A"), 3}, {QStringLiteral("B"), 1},
                                                       {QStringLiteral("C"), 2}, {QStringLiteral("D"), 60}};
    for (const auto &[kdo, radku] : skupiny)
        for (int i = 1; i <= radku; ++i)
            src.add({kdo, QStringLiteral("%1%2").arg(kdo).arg(i)});
    Report rep;
    rep.page().columns = 2;
    rep.page().columnSpacing = 10;
    Group &g = rep.group(QStringLiteral("Kdo"), 8, 0);
    g.header->newColumn();
    g.header->field(0, 0, 80, 8, QStringLiteral("Kdo"));
    rep.detail(5).field(0, 0, 80, 5, QStringLiteral("Radek"));
    rep.setData(src);
    const Document d = rep.layout();

    // Finds the first item with exactly this text and gives its page, counted from 0, and its top
    // left corner. A missing text gives page -1, which matches no case and so fails the page
    // check.
    const auto najdi = [&](const QString &text) -> std::pair<int, QPointF> {
        for (int p = 0; p < d.pageCount(); ++p)
            for (const PageItem &it : d.pages[size_t(p)].items)
                if (it.text == text)
                    return {p, it.rect.topLeft()};
        return {-1, {}};
    };
    struct Case {
        const char *text;
        int page;
        QPointF at;
    };
    // Printable width 190: columns at 10 and 110; 277 mm of body hold the header and 53 rows.
    const Case cases[] = {{"A", 0, {10, 10}},  {"A3", 0, {10, 28}}, {"B", 0, {110, 10}}, {"C", 1, {10, 10}},
                          {"D", 1, {110, 10}}, {"D53", 1, {110, 278}}, {"D54", 2, {10, 10}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto [page, at] = najdi(QString::fromLatin1(c.text));
        EXPECT_EQ(page, c.page);
        EXPECT_NEAR(at.x(), c.at.x(), 1e-9);
        EXPECT_NEAR(at.y(), c.at.y(), 1e-9);
    }
}

TEST(Layout, EmptyDataStillPrintsAndCustomPaperIsKept)
{
    // The source has a field but no rows: title and summary print, the detail band does not, and
    // there is still one page.
    ListSource src({QStringLiteral("A")});
    Report rep;
    rep.page().width = 340;
    rep.page().length = 305;
    rep.title(10).text(0, 0, 50, 5, QStringLiteral("HLAVIČKA"));
    rep.detail(5).field(0, 0, 50, 5, QStringLiteral("A"));
    rep.summary(10).text(0, 0, 50, 5, QStringLiteral("<<<  konec tisku  >>>"));
    rep.setData(src);
    const Document d = rep.layout();
    ASSERT_EQ(d.pageCount(), 1);
    // Width and length go to the page as given, although 340 is larger than 305; without the
    // landscape flag nothing is swapped.
    EXPECT_EQ(d.pages[0].size, QSizeF(340, 305));
    EXPECT_EQ(d.texts(0), QStringList({QStringLiteral("HLAVIČKA"), QStringLiteral("<<<  konec tisku  >>>")}));
}

TEST(Layout, ItemsFollowTheirBandAndBandsOverflowToTheNextPage)
{
    ListSource src({QStringLiteral("N")});
    for (int i = 1; i <= 3; ++i)
        src.add({i});
    Report rep;
    rep.page().landscape = true; // 297 x 210: body 190 mm high
    rep.pageHeader(20).text(5, 2, 50, 5, QStringLiteral("H"));
    // The detail band and its child take 80 + 15 = 95 mm and the header leaves 170, so one row
    // fits on a page and three rows need three pages.
    Band &d = rep.detail(80);
    d.field(3, 4, 20, 5, QStringLiteral("N"));
    d.child(15).text(0, 0, 20, 5, QStringLiteral("child"));
    rep.setData(src);
    const Document doc = rep.layout();
    // Row 1 at 30 (+15 child), row 2 at 125 does not fit (125 + 80 > 200): next page.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pages[0].size, QSizeF(297, 210));
    EXPECT_EQ(doc.texts(0), QStringList({QStringLiteral("H"), QStringLiteral("1"), QStringLiteral("child")}));
    // An item's place is the margin plus the band's place plus its own offset: 10 + 3 = 13 across
    // and 10 + 20 + 4 = 34 down. The child starts below its band, at 30 + 80 = 110.
    EXPECT_EQ(doc.pages[0].items[1].rect, QRectF(13, 34, 20, 5));
    EXPECT_EQ(doc.pages[0].items[2].rect, QRectF(10, 110, 20, 5));
}

// A title is content: what does not fit under it, and a summary asked for a page of its own,
// start the next page instead of running off the bottom of the first.
TEST(Layout, BandsThatDoNotFitUnderTheTitleStartTheNextPage)
{
    // The title ends at 210 and the 6 mm footer takes the body's end down to 281, which leaves 71
    // mm. A summary of 150 has to move to page 2, one of 20 fits, and the same 20 moves when it
    // asks for a page of its own.
    const struct {
        const char *nazev;
        double souhrn;
        bool novaStrana;
        int stranek;
    } pripady[] = {
        {"summary too tall for the rest of the page", 150, false, 2},
        {"summary asked for a page of its own", 20, true, 2},
        {"summary that fits stays", 20, false, 1},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Report rep;
        rep.title(200).text(0, 0, 50, 5, QStringLiteral("NADPIS"));
        // The text sits on the last 5 mm of the summary, so its lower edge is the band's lower
        // edge and a band running off the page is caught by the bottom check below. The report has
        // no data source, and these bands print without one.
        rep.summary(c.souhrn).newPage(c.novaStrana).text(0, c.souhrn - 5, 50, 5, QStringLiteral("KONEC"));
        rep.pageFooter(6).system(0, 0, 50, 5, System::Page, QStringLiteral("Strana "));
        const Document d = rep.layout();
        ASSERT_EQ(d.pageCount(), c.stranek);
        EXPECT_EQ(pageWith(d, QStringLiteral("KONEC")), c.stranek);
        for (const Page &p : d.pages)
            for (const PageItem &it : p.items)
                EXPECT_LE(it.rect.bottom(), 297 - 10 + 1e-6) << it.text.toStdString();
    }
}

// A stretching text grows its band by what its wrapped lines need; what stands beside it stays,
// what stands below it moves down, a short text changes nothing, and the grown bands still
// break pages with nothing below the body's bottom.
TEST(Layout, StretchedTextGrowsItsBandAndMovesWhatIsBelow)
{
    const QString dlouhy = QStringLiteral("Kontrola odvodů zaměstnavatele za měsíc nesouhlasí s vyúčtováním, ").repeated(4);
    ListSource src({QStringLiteral("T")});
    src.add({QStringLiteral("krátký")});
    for (int i = 0; i < 12; ++i)
        src.add({dlouhy});
    Report rep;
    Band &d = rep.detail(12);
    // The field is 5 mm high at offset 1 and so ends at 6, exactly where the text below it begins.
    // The text at 50 starts level with the field and stands beside it.
    d.field(0, 1, 40, 5, QStringLiteral("T")).stretched();
    d.text(50, 1, 20, 5, QStringLiteral("vedle"));
    d.text(0, 6, 40, 5, QStringLiteral("pod"));
    rep.setData(src);
    const Document doc = rep.layout();
    const std::vector<PageItem> &p1 = doc.pages[0].items;
    // Three items a row: the first six are the short row and the first long one. The check comes
    // before the indexing, which would read past the end if fewer were placed.
    ASSERT_GE(p1.size(), 6u);
    // The short row keeps the designed geometry.
    EXPECT_EQ(p1[0].rect, QRectF(10, 11, 40, 5));
    EXPECT_EQ(p1[2].rect, QRectF(10, 16, 40, 5));
    // The long row starts 12 mm lower and grows to many lines.
    const QRectF t = p1[3].rect;
    EXPECT_EQ(t.top(), 23);
    EXPECT_GT(t.height(), 15);
    EXPECT_LT(t.height(), 60);
    EXPECT_TRUE(p1[3].wordWrap);
    // Beside the stretched text nothing moves: 10 + 50 = 60 across, and 10 + 12 + 1 = 23 down as
    // designed.
    EXPECT_EQ(p1[4].rect, QRectF(60, 23, 20, 5));
    // The text below was designed to touch the field's lower edge, and it still does after moving
    // down by the growth.
    EXPECT_DOUBLE_EQ(p1[5].rect.top(), t.bottom());
    // The next row follows the grown band.
    ASSERT_GE(p1.size(), 7u);
    // The row above started at 22 and is now 12 mm plus the growth of its field, which was
    // designed 5 mm high. A field grown to 25 mm would put this one at 23 + 12 + 20 = 55.
    EXPECT_DOUBLE_EQ(p1[6].rect.top(), 23 + 12 + (t.height() - 5));
    EXPECT_GT(doc.pageCount(), 1);
    int radku = 0;
    for (const Page &page : doc.pages)
        for (const PageItem &it : page.items) {
            EXPECT_LE(it.rect.bottom(), 297 - 10 + 1e-6) << it.text.toStdString();
            // Counts the long texts as whole items. Twelve rows give twelve, so a grown band moves
            // to the next page in one piece, with no text lost, doubled or cut in two.
            radku += it.text == dlouhy;
        }
    EXPECT_EQ(radku, 12);
}

TEST(Layout, ChildBandStartsOnANewPage)
{
    // Rows 1..n, a summary and its child asked to start a page; the child's hook may hide it.
    struct Case {
        const char *name;
        int rows;
        double summaryHeight; // 0: an empty summary
        bool summaryNewPage;
        bool showChild;
        int pages;
        int childPage;   // 0: not printed
        int summaryPage; // 0: nothing to see
    };
    // Three rows of 5 mm and a summary of 10 share page 1, so the child opens page 2; a summary on
    // its own page 2 pushes the child to 3. A hidden child must not have its page opened first,
    // which would leave a third, blank one. With no rows and an empty summary, page 1 has just its
    // header, and the child uses it without a break.
    const Case cases[] = {
        {"after the rows", 3, 10, false, true, 2, 2, 1},
        {"after a summary on its own page", 3, 10, true, true, 3, 3, 2},
        {"hidden child leaves no blank page", 3, 10, true, false, 2, 0, 2},
        {"nothing above it on the page", 0, 0, false, true, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ListSource src({QStringLiteral("N")});
        for (int i = 1; i <= c.rows; ++i)
            src.add({i});
        Report rep;
        rep.pageHeader(10).text(0, 0, 20, 5, QStringLiteral("H"));
        rep.detail(5).field(0, 0, 20, 5, QStringLiteral("N"));
        Band &sum = rep.summary(c.summaryHeight).newPage(c.summaryNewPage);
        if (c.summaryHeight > 0)
            sum.text(0, 0, 50, 5, QStringLiteral("SOUČET"));
        // Stays 0 unless afterPrint runs, so comparing it with childPage also shows that a hidden
        // child does not reach its afterPrint hook.
        int hookPage = 0;
        Band &child = sum.child(20).newPage();
        child.system(0, 0, 50, 5, System::Page, QStringLiteral("Strana "));
        const bool show = c.showChild;
        child.beforePrint([show](Context &ctx) {
            if (!show)
                ctx.hide();
        });
        child.afterPrint([&hookPage](Context &ctx) { hookPage = ctx.page(); });
        rep.pageFooter(6).system(0, 0, 40, 5, System::Page, QStringLiteral("Konec stránky: "));
        rep.setData(src);
        const Document d = rep.layout();
        ASSERT_EQ(d.pageCount(), c.pages);
        EXPECT_EQ(hookPage, c.childPage);
        EXPECT_EQ(pageWith(d, QStringLiteral("SOUČET")), c.summaryPage);
        if (c.childPage) {
            // The child opens its page right under the page header, and every page keeps its footer.
            const QString childText = QStringLiteral("Strana %1").arg(c.childPage);
            EXPECT_EQ(d.texts(c.childPage - 1), QStringList({QStringLiteral("H"), childText,
                                                             QStringLiteral("Konec stránky: %1").arg(c.childPage)}));
            // The margin of 10 and the header of 10 put the child at 20. Item 0 is the header's
            // text.
            EXPECT_EQ(d.pages[size_t(c.childPage - 1)].items[1].rect.top(), 20);
        } else {
            EXPECT_FALSE(d.allText().contains(QStringLiteral("Strana")));
        }
    }
    // A detail's child: each row's child on a page of its own.
    ListSource src({QStringLiteral("N")});
    src.add({1});
    src.add({2});
    Report rep;
    Band &det = rep.detail(5);
    det.field(0, 0, 20, 5, QStringLiteral("N"));
    // The child's expression reads the row its detail band has just printed, so row 1 gives "1c".
    det.child(5).newPage().expr(0, 0, 20, 5, [](const Context &c) { return c.value(QStringLiteral("N")).toString() + 'c'; });
    rep.setData(src);
    const Document d = rep.layout();
    // Row 1 is on page 1 and its child opens page 2. The break comes before the child and not
    // after it, so row 2 follows "1c" on the same page, and its own child opens page 3.
    ASSERT_EQ(d.pageCount(), 3);
    EXPECT_EQ(d.texts(0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(d.texts(1), QStringList({QStringLiteral("1c"), QStringLiteral("2")}));
    EXPECT_EQ(d.texts(2), QStringList{QStringLiteral("2c")});
}

namespace {

// Pixels of a clearly red shade inside the rectangle (mm) of an image drawn at k pixels per mm.
int redPixels(const QImage &img, const QRectF &mm, double k)
{
    int n = 0;
    // The rectangle is rounded outwards to whole pixels and cut to the image, so pixelColor() is
    // not asked for a point outside it. Nothing left after the cut means no turns of the loop and
    // a count of 0.
    const QRect r = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect() & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Adds 1 where the test holds. The limits leave out the pale edges of smoothed
            // letters: red half mixed with white is about (255, 128, 128), and its green is over
            // 110.
            n += c.red() > 150 && c.green() < 110 && c.blue() < 110;
        }
    return n;
}

// Counts dark pixels in the same way. Pure red and pure blue have a lightness of 127 and do not
// count, so coloured text is not taken for black.
int darkPixels(const QImage &img, const QRectF &mm, double k)
{
    int n = 0;
    const QRect r = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k).toAlignedRect() & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y).lightness() < 100;
    return n;
}

} // namespace

TEST(Layout, TextColourReachesThePagesThePaintingAndThePdf)
{
    // A hook prints negative amounts red; fixed texts stay black unless coloured.
    ListSource src({QStringLiteral("Kc")});
    src.add({-50});
    src.add({50});
    Report rep;
    rep.title(10).text(0, 0, 60, 8, QStringLiteral("MODRÝ NADPIS")).colored(Qt::blue).sized(14);
    Band &det = rep.detail(10);
    det.field(0, 0, 60, 8, QStringLiteral("Kc")).named(QStringLiteral("Kc")).sized(14).bold();
    // The hook runs before each row's band and finds the field by the name given with named(). It
    // sets a colour either way, so the black of the second row does not rest on what the first row
    // left behind.
    det.beforePrint([](Context &c) {
        c.setColor(QStringLiteral("Kc"), c.value(QStringLiteral("Kc")).toInt() < 0 ? QColor(Qt::red) : QColor(Qt::black));
    });
    rep.setData(src);
    const Document d = rep.layout();
    ASSERT_EQ(d.pageCount(), 1);
    const std::vector<PageItem> &items = d.pages[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].color, QColor(Qt::blue));
    EXPECT_EQ(items[1].text, QStringLiteral("-50"));
    EXPECT_EQ(items[1].color, QColor(Qt::red));
    EXPECT_EQ(items[2].color, QColor(Qt::black));

    // The preview and the printer draw through the same painting as this image.
    const double k = 8;
    // At 8 pixels per mm the page is 1680 x 2376 pixels, enough for the strokes of 14-point
    // letters to hold full-colour pixels.
    QImage img(QSizeF(210 * k, 297 * k).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read below.
        QPainter p(&img);
        renderPage(p, d, 0, k);
    }
    EXPECT_GT(redPixels(img, items[1].rect, k), 20);
    EXPECT_EQ(redPixels(img, items[2].rect, k), 0);
    EXPECT_GT(darkPixels(img, items[2].rect, k), 20);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("barvy.pdf"));
    ASSERT_TRUE(writePdf(d, pdf).ok());
    QProcess proc;
    // 203.2 dots per inch over 25.4 mm gives the same 8 pixels per mm as the image above. With
    // -singlefile the output name gets no page number, so the result is barvy.png.
    proc.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("203.2"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                          pdf, dir.filePath(QStringLiteral("barvy"))});
    ASSERT_TRUE(proc.waitForFinished(30000));
    QImage page(dir.filePath(QStringLiteral("barvy.png")));
    ASSERT_FALSE(page.isNull());
    // The scale comes from the width the tool really made, which may be rounded to whole pixels.
    const double kp = page.width() / 210.0;
    EXPECT_GT(redPixels(page, items[1].rect, kp), 20);
    EXPECT_EQ(redPixels(page, items[2].rect, kp), 0);
    EXPECT_GT(darkPixels(page, items[2].rect, kp), 20);
    int blue = 0;
    const QRect r = QRectF(items[0].rect.x() * kp, items[0].rect.y() * kp, items[0].rect.width() * kp,
                           items[0].rect.height() * kp).toAlignedRect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = page.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 110 && c.green() < 110;
        }
    EXPECT_GT(blue, 20);
}

TEST(Layout, LongChainOfChildBandsIsPlacedWithoutRecursion)
{
    // Laid out on a thread with a small stack: placing the chain recursively overflows it.
    const int chain = 5000;
    ListSource src({QStringLiteral("N")});
    src.add({1});
    Report rep;
    // Bands of zero height take no room, so the whole chain stays on one page however long it is.
    Band *b = &rep.detail(0);
    for (int i = 1; i <= chain; ++i) {
        // Moves on to the new band, so each becomes the child of the one before: a chain 5000
        // deep, not 5000 children of one band. Every 1250th carries a text, which gives four marks
        // to check for order and for having reached the end.
        b = &b->child(0);
        if (i % 1250 == 0)
            b->text(0, 0, 20, 5, QString::number(i));
    }
    rep.setData(src);
    Document doc;
    std::unique_ptr<QThread> worker(QThread::create([&] { doc = rep.layout(); }));
    // 256 KB over 5000 levels is about 52 bytes a level, too little for a nested call at each. The
    // size has to be set before start() to take effect.
    worker->setStackSize(256 * 1024);
    worker->start();
    // The worker writes doc by reference, so it may be read here only once wait() has confirmed
    // that the thread is done.
    ASSERT_TRUE(worker->wait(60000));
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.texts(0), QStringList({QStringLiteral("1250"), QStringLiteral("2500"), QStringLiteral("3750"),
                                         QStringLiteral("5000")}));
}

TEST(Layout, RichTextPaintsItsMarkedRunsAndLineBreaks)
{
    ListSource src({QStringLiteral("N")});
    // Page 1 has 277 - 30 - 6 = 241 mm for rows of 50 and takes 4; later pages have 271 and take
    // 5. The remaining 56 rows need 12 more pages, 13 in all, so the page count has two digits.
    for (int i = 0; i < 60; ++i)
        src.add({i});
    Report rep;
    Band &title = rep.title(30);
    title.text(0, 0, 60, 8, QStringLiteral("<b>od</b>")).sized(14).rich();
    // The same word at the same size without marks, as the measure for the bold one.
    title.text(0, 10, 60, 8, QStringLiteral("od")).sized(14);
    title.text(100, 0, 60, 20, QStringLiteral("a<br>b")).sized(14).rich();
    rep.detail(50).field(0, 0, 20, 5, QStringLiteral("N"));
    // The page count is filled in after layout: the runs after it move with it.
    rep.pageFooter(6).system(0, 0, 60, 5, System::TotalPages, QStringLiteral("<b>z ")).after(QStringLiteral("</b> <u>x</u>")).rich();
    rep.setData(src);
    const Document d = rep.layout();
    ASSERT_EQ(d.pageCount(), 13);
    const std::vector<PageItem> &items = d.pages[0].items;
    EXPECT_EQ(items[0].text, QStringLiteral("od"));
    EXPECT_EQ(items[0].runs, (std::vector<TextRun>{{0, 2, true, false, false}}));
    EXPECT_TRUE(items[1].runs.empty());
    EXPECT_EQ(items[2].text, QStringLiteral("a\nb"));
    const PageItem &footer = d.pages[12].items.back();
    EXPECT_EQ(footer.text, QStringLiteral("z 13 x"));
    // The bold mark opens before the number and closes after it, so its run covers "z 13", 4
    // characters. The underlined x stands at 5; with a one-digit count it would be at 4, so the
    // runs have to be placed by the final number.
    EXPECT_EQ(footer.runs, (std::vector<TextRun>{{0, 4, true, false, false}, {5, 1, false, false, true}}));

    const double k = 8;
    QImage img(QSizeF(210 * k, 297 * k).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderPage(p, d, 0, k);
    }
    const int bold = darkPixels(img, items[0].rect, k), plain = darkPixels(img, items[1].rect, k);
    EXPECT_GT(plain, 20);
    EXPECT_GT(bold, plain * 6 / 5) << "the bold run prints heavier than the same text plain";
    const QRectF r = items[2].rect;
    // Ink in both the upper and the lower half of the rectangle shows two lines; each half is
    // measured by itself.
    EXPECT_GT(darkPixels(img, QRectF(r.x(), r.y(), r.width(), r.height() / 2), k), 20);
    EXPECT_GT(darkPixels(img, QRectF(r.x(), r.center().y(), r.width(), r.height() / 2), k), 20)
        << "the break puts b on a line of its own";
}
