// Fuzz harnesses of the files a user can hand the report engine: templates and saved pages.
#include "framework/testing/fixture.h"
#include "platform/io/testing/fuzz.h"
#include "platform/report/pagemodel.h"
#include "platform/report/template.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

TEST(FuzzTemplate, DamagedTemplatesGiveAMessageOrPages)
{
    ListSource src({QStringLiteral("Skupina"), QStringLiteral("Cislo"), QStringLiteral("Nazev"), QStringLiteral("Kcs")});
    src.add({1, 10, QStringLiteral("Správa"), 1500.5}).add({2, 20, QStringLiteral("Sklad"), 1000000.0});
    const RowSet rows = RowSet::read(src);
    QByteArray deep;
    // A hundred nested groups, left unclosed, make one seed both deep and malformed.
    for (int i = 0; i < 100; ++i)
        deep += "<group condition=\"Strediska.Skupina\">";
    const std::vector<QByteArray> seeds{
        zt::readFile(zt::sourcePath(QStringLiteral("platform/report/tests/data/strediska.fr3"))),
        "<report><detail dataset=\"Strediska\" height=\"5\"><child height=\"2\"><child height=\"1\"><text>[Page]"
        "</text></child></child></detail></report>",
        "<report>" + deep + "</report>",
        "<report><title height=\"10\"><text rich=\"1\">a <b>b<i>c</i></b><br/>[roro] &lt;u&gt;d</text></title></report>",
    };
    fuzz::run(seeds, [&](const QByteArray &bytes) {
        // A new TemplateReport for each input keeps the state left by one damaged template out of
        // the next.
        TemplateReport t;
        t.setDataSet(QStringLiteral("Strediska"), rows);
        t.setVariable(QStringLiteral("roro"), 2024);
        t.loadFromText(QString::fromUtf8(bytes));
        // The outcome is judged by prepare(): pages are fine, and a refusal must carry a message.
        const auto doc = t.prepare();
        if (!doc.ok()) {
            ASSERT_FALSE(doc.error().isEmpty());
        }
    });
}

TEST(FuzzSavedPages, DamagedFilesAreRefusedOrRead)
{
    Document d;
    d.title = QStringLiteral("deník");
    QImage logo(2, 2, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    d.images.push_back(logo);
    Page p;
    PageItem t;
    t.text = QStringLiteral("Žluťoučký kůň");
    // Characters 0 to 2 are bold, 4 and 5 italic and underlined; character 3 stays plain and keeps
    // the runs apart.
    t.runs = {{0, 3, true, false, false}, {4, 2, false, true, true}};
    p.items.push_back(t);
    PageItem pic;
    pic.kind = ItemKind::Picture;
    pic.image = 0;
    p.items.push_back(pic);
    // Both pages point at the one image in slot 0, so the seed holds a shared reference.
    d.pages = {p, p};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stranky"));
    ASSERT_TRUE(d.save(path).ok());
    const std::vector<QByteArray> seeds{
        zt::readFile(path), zt::readFile(zt::sourcePath(QStringLiteral("platform/report/tests/data/crafted_counts.zpg")))};
    const QString input = dir.filePath(QStringLiteral("vstup"));
    fuzz::runOnFile(seeds, input, [&] {
        const auto r = Document::load(input);
        if (!r.ok())
            return;
        // A picture index that survives loading must lie within the loaded images. The cast keeps
        // the comparison signed, so a negative index passes instead of turning into a huge
        // unsigned number.
        for (const Page &page : r->pages)
            for (const PageItem &it : page.items)
                ASSERT_LT(it.image, int(r->images.size()));
    });
    // The peak covers the whole process up to here, so a single input that made load() reserve by
    // a damaged count would still show.
    EXPECT_LT(fuzz::peakMemoryMb(), fuzz::limit(400.0));
}
