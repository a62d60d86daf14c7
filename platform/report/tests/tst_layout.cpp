#include "sample.h"

#include "framework/testing/fixture.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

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
    EXPECT_EQ(pageWith(d, QStringLiteral("296 505,00 MD")), 5);
    EXPECT_EQ(pageWith(d, QStringLiteral("<<<  konec tisku  >>>")), 5);

    struct Case {
        int page;
        QString groupPage; // empty: not shown on that page
    };
    const std::vector<Case> cases{{1, {}}, {2, QStringLiteral("strana měsíce 2")}, {3, {}},
                                  {4, QStringLiteral("strana měsíce 2")}, {5, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList t = d.texts(c.page - 1);
        EXPECT_TRUE(t.contains(QStringLiteral("Konec stránky: %1").arg(c.page)));
        EXPECT_TRUE(t.contains(QStringLiteral("Strana %1 z 5").arg(c.page)));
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
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    const QString goldenPath = zt::sourcePath(QStringLiteral("platform/report/tests/data/denik.txt"));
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
    rep.detail(130).field(0, 0, 80, 6, QStringLiteral("Jmeno")).framed();
    rep.setData(src);
    const Document d = rep.layout();
    ASSERT_EQ(d.pageCount(), 2);
    const auto &items = d.pages[0].items;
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

TEST(Layout, EmptyDataStillPrintsAndCustomPaperIsKept)
{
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
    Band &d = rep.detail(80);
    d.field(3, 4, 20, 5, QStringLiteral("N"));
    d.child(15).text(0, 0, 20, 5, QStringLiteral("child"));
    rep.setData(src);
    const Document doc = rep.layout();
    // Row 1 at 30 (+15 child), row 2 at 125 does not fit (125 + 80 > 200): next page.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.pages[0].size, QSizeF(297, 210));
    EXPECT_EQ(doc.texts(0), QStringList({QStringLiteral("H"), QStringLiteral("1"), QStringLiteral("child")}));
    EXPECT_EQ(doc.pages[0].items[1].rect, QRectF(13, 34, 20, 5));
    EXPECT_EQ(doc.pages[0].items[2].rect, QRectF(10, 110, 20, 5));
}
