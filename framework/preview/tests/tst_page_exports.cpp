#include "framework/preview/page_exports.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/preview/template_reports.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/io/clock.h"
#include "platform/report/template.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace framework;

namespace {

report::PageItem text(double left, double top, const char *t)
{
    report::PageItem it;
    it.rect = QRectF(left, top, 30, 5);
    it.text = QString::fromUtf8(t);
    return it;
}

TEST(RadkyStranek, LinesTopToBottomItemsLeftToRightPageAfterPage)
{
    report::Document doc;
    report::Page p1;
    p1.items = {text(100, 20.4, "Kč"), text(10, 20, "Účet"), text(10, 10, "Hlavička"), text(50, 20.8, "Název")};
    report::PageItem cara;
    cara.kind = report::ItemKind::Line;
    cara.rect = QRectF(0, 15, 200, 0);
    p1.items.push_back(cara);
    p1.items.push_back(text(10, 30, "  "));
    report::Page p2;
    p2.items = {text(10, 10, "Strana 2")};
    doc.pages = {p1, p2};
    const std::vector<QStringList> ocekavane = {
        {"Hlavička"}, {"Účet", "Název", "Kč"}, {"Strana 2"}};
    EXPECT_EQ(radkyStranek(doc), ocekavane);
}

TEST(HtmlStranek, MarkedRunsOfARichTextStayMarked)
{
    report::Document doc;
    report::Page p;
    report::PageItem it = text(10, 10, "a < od\nb & c");
    it.runs = {{4, 2, true, false, false}, {9, 1, false, true, true}};
    p.items = {it, text(10, 20, "<b>jak bylo</b>")};
    doc.pages = {p};
    const QString html = htmlStranek(doc);
    EXPECT_TRUE(html.contains(QStringLiteral(">a &lt; <b>od</b><br>b <i><u>&amp;</u></i> c</div>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral(">&lt;b&gt;jak bylo&lt;/b&gt;</div>"))) << html.toStdString();
}

const char *kSablona = R"(<report title="Střediska">
  <pageheader height="10"><text left="0" top="0" width="100" height="5">Rok: [roro]</text></pageheader>
  <detail dataset="Strediska" height="5"><text left="40" top="0" width="60" height="5">[Strediska.Nazev]</text><text left="0" top="0" width="30" height="5">[Strediska.Cislo]</text></detail>
</report>
)";

QString rozbal(const QString &zip, const QString &clen)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, clen});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString bezEntit(QString s)
{
    return s.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The rows of the first sheet as texts, read from the workbook's XML.
std::vector<QStringList> radkyListu(const QString &xlsx)
{
    QStringList sdilene;
    const QRegularExpression si(QStringLiteral("<t[^>]*>(.*?)</t>"));
    for (auto m = si.globalMatch(rozbal(xlsx, QStringLiteral("xl/sharedStrings.xml"))); m.hasNext();)
        sdilene << bezEntit(m.next().captured(1));
    std::vector<QStringList> radky;
    const QRegularExpression row(QStringLiteral("<row [^>]*>(.*?)</row>"));
    const QRegularExpression cell(QStringLiteral("<c [^>]*t=\"s\"[^>]*><v>(\\d+)</v></c>"));
    for (auto r = row.globalMatch(rozbal(xlsx, QStringLiteral("xl/worksheets/sheet1.xml"))); r.hasNext();) {
        QStringList bunky;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            bunky << sdilene.value(c.next().captured(1).toInt());
        radky.push_back(bunky);
    }
    return radky;
}

TEST(ExportySablony, HtmlAndSpreadsheetOfTheTemplatePreview)
{
    zt::CompanyTree tree;
    tree.startAs(QStringLiteral("Ucet"));
    zt::Boxes boxes;
    QFile f(tree.templates() + QStringLiteral("/uc_strediska.fr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSablona);
    f.close();
    report::TemplateReport rep;
    report::ListSource src({QStringLiteral("Cislo"), QStringLiteral("Nazev")});
    src.add({QStringLiteral("1"), QStringLiteral("Správa & sklad")}).add({QStringLiteral("2"), QStringLiteral("Dílna <3>")});
    rep.setDataSet(QStringLiteral("Strediska"), src);
    rep.setVariable(QStringLiteral("roro"), 2024);
    setCtrlProbe([] { return false; });
    TFUsrPrev prev;
    ASSERT_TRUE(ZobrazSablonu(rep, QStringLiteral("uc_strediska")));
    auto *html = prev.findChild<QToolButton *>(QStringLiteral("btHtml"));
    auto *xls = prev.findChild<QToolButton *>(QStringLiteral("btXls"));
    ASSERT_TRUE(html && xls);
    EXPECT_TRUE(html->isVisible());
    EXPECT_TRUE(xls->isVisible());

    io::Clock::setFixed(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    html->click();
    xls->click();
    io::Clock::reset();
    setCtrlProbe({});
    const QString vystupy = globals().DirVystupy;
    const QString htmlSoubor = vystupy + QStringLiteral("/Strediska_20240301-0800.html");
    const QString xlsxSoubor = vystupy + QStringLiteral("/Strediska_20240301-0800.xlsx");
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(htmlSoubor),
                                          QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(xlsxSoubor)}));

    QFile h(htmlSoubor);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QString obsah = QString::fromUtf8(h.readAll());
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Rok: 2024</div>")));
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Správa &amp; sklad</div>")));
    EXPECT_TRUE(obsah.contains(QStringLiteral(">Dílna &lt;3&gt;</div>")));
    EXPECT_LT(obsah.indexOf(QStringLiteral("Správa")), obsah.indexOf(QStringLiteral("Dílna")));

    const std::vector<QStringList> ocekavane = {
        {"Rok: 2024"}, {"1", "Správa & sklad"}, {"2", "Dílna <3>"}};
    EXPECT_EQ(radkyListu(xlsxSoubor), ocekavane);
}

} // namespace
