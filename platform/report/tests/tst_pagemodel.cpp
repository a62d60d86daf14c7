/*
 * Takes Documents through save() and load() and checks what comes back, then feeds load() files
 * that are foreign, inconsistent, in the first layout or with absurd counts. Two tests write raw
 * files with QDataStream, so the order and width of the values there must stay as load() reads
 * them. Between these, parseMarks() is checked on its own: it produces the plain text and the runs
 * that a saved item carries.
 */
#include "platform/report/pagemodel.h"

#include "framework/testing/fixture.h"
#include "platform/io/testing/fuzz.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

TEST(SavedPages, ReopenIntoTheSamePages)
{
    Document d;
    d.title = QStringLiteral("faktura");
    d.paperSource = 1;
    QImage logo(4, 3, QImage::Format_RGB32);
    logo.fill(Qt::red);
    d.images.push_back(logo);
    for (int i = 0; i < 2; ++i) {
        Page p;
        p.size = QSizeF(210, 305);
        PageItem t;
        t.rect = QRectF(10, 12.5, 80, 5);
        t.text = QStringLiteral("Strana %1 – Žluťoučký kůň").arg(i + 1);
        t.font.bold = true;
        t.frame = FrameTop | FrameBottom;
        // Text colour differs between the two pages, so a colour lost or taken from the wrong page
        // shows after loading.
        t.color = i == 1 ? QColor(Qt::red) : QColor(Qt::black);
        // The first run marks "Strana", characters 0 to 5, bold and underlined; the second marks
        // the dash at 9 as italic.
        t.runs = {{0, 6, true, false, true}, {9, 1, false, true, false}};
        p.items.push_back(t);
        PageItem pic;
        pic.kind = ItemKind::Picture;
        pic.rect = QRectF(0, 0, 20, 15);
        pic.image = 0;
        p.items.push_back(pic);
        d.pages.push_back(p);
    }
    QTemporaryDir dir;
    // A name with a row of spaces and no extension has to work as a path as it is.
    const QString path = dir.filePath(QStringLiteral("FA        2024"));
    ASSERT_TRUE(d.save(path).ok());
    const auto back = Document::load(path);
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(back->title, d.title);
    EXPECT_EQ(back->paperSource, 1);
    ASSERT_EQ(back->pageCount(), 2);
    EXPECT_EQ(back->texts(1), QStringList{QStringLiteral("Strana 2 – Žluťoučký kůň")});
    const PageItem &t = back->pages[1].items[0];
    EXPECT_EQ(t.rect, QRectF(10, 12.5, 80, 5));
    EXPECT_TRUE(t.font.bold);
    EXPECT_EQ(t.frame, FrameTop | FrameBottom);
    EXPECT_EQ(t.color, QColor(Qt::red));
    EXPECT_EQ(t.runs, d.pages[1].items[0].runs);
    EXPECT_TRUE(back->pages[1].items[1].runs.empty());
    EXPECT_EQ(back->pages[0].items[0].color, QColor(Qt::black));
    EXPECT_EQ(back->pages[0].size, QSizeF(210, 305));
    EXPECT_EQ(back->images.at(0).pixelColor(1, 1), QColor(Qt::red));
}

TEST(SavedPages, ForeignOrDamagedFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not saved pages at all");
    // Closing writes the buffered bytes out, so load() finds the whole text in the file.
    f.close();
    const auto r = Document::load(path);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Soubor uložené sestavy nelze přečíst."));
    EXPECT_FALSE(Document::load(dir.filePath(QStringLiteral("missing"))).ok());

    // A marked run reaching past its text.
    Document d;
    d.pages.resize(1);
    PageItem t;
    t.text = QStringLiteral("od");
    // The run starts at 1 and is 2 long, so it ends at 3 in a text of 2 characters. save() takes
    // the document as it is; the range is checked when loading.
    t.runs = {{1, 2, true, false, false}};
    d.pages[0].items.push_back(t);
    const QString beyond = dir.filePath(QStringLiteral("beyond"));
    ASSERT_TRUE(d.save(beyond).ok());
    EXPECT_FALSE(Document::load(beyond).ok());
}

TEST(RichText, MarksBecomeRunsOverThePlainText)
{
    // Short form for a run that is bold and nothing else.
    const auto b = [](int start, int length) { return TextRun{start, length, true, false, false}; };
    struct Case {
        QString marked, text;
        std::vector<TextRun> runs;
    };
    // A new run starts where the style changes: in "abc" the bold a, the bold italic b and the
    // underlined c make three. Marks of one kind nest, so the inner </b> does not end the outer
    // bold and a and b stay one run of 2. A mark left open runs to the end of the text: "začátek"
    // gives 7 characters from 4. A closing mark with nothing open, or a pair with nothing inside,
    // leaves no run.
    const std::vector<Case> cases{
        {QStringLiteral("<b>od</b>"), QStringLiteral("od"), {b(0, 2)}},
        {QStringLiteral("na dobu <B>od  do </B> nebo"), QStringLiteral("na dobu od  do  nebo"), {b(8, 7)}},
        {QStringLiteral("<b>a<i>b</i></b><u>c</u>"), QStringLiteral("abc"),
         {b(0, 1), {1, 1, true, true, false}, {2, 1, false, false, true}}},
        {QStringLiteral("<b><b>a</b>b</b>c"), QStringLiteral("abc"), {b(0, 2)}},
        {QStringLiteral("řádek<br>další<BR/>třetí<br />"), QStringLiteral("řádek\ndalší\ntřetí\n"), {}},
        {QStringLiteral("jen <b>začátek"), QStringLiteral("jen začátek"), {b(4, 7)}},
        {QStringLiteral("</b>x<b></b>"), QStringLiteral("x"), {}},
        // Anything else keeps its "<" as typed.
        {QStringLiteral("a < b > c"), QStringLiteral("a < b > c"), {}},
        {QStringLiteral("x<y, <p>odstavec</p> <bold> <b"), QStringLiteral("x<y, <p>odstavec</p> <bold> <b"), {}},
        {QStringLiteral("Strana 1 – Žluťoučký kůň"), QStringLiteral("Strana 1 – Žluťoučký kůň"), {}},
        {QString(), QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marked.toStdString());
        const RichText r = parseMarks(c.marked);
        EXPECT_EQ(r.text, c.text);
        // Stops the case when the counts differ, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(r.runs.size(), c.runs.size());
        for (size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_EQ(r.runs[i].start, c.runs[i].start) << i;
            EXPECT_EQ(r.runs[i].length, c.runs[i].length) << i;
            // Compares the whole run, so the bold, italic and underline flags are checked too,
            // after start and length have been reported one by one.
            EXPECT_EQ(r.runs[i], c.runs[i]) << i;
        }
    }
}

TEST(SavedPages, FilesWrittenBeforeTextColoursStillOpen)
{
    // The first layout of the file: no colour after each item, texts print black.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stara"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    // The casts fix how many bytes each value takes in the stream. After the title come a zero,
    // the image count 0 and the page count 2.
    s << quint32(0x5A525047) << quint32(1) << QStringLiteral("deník") << qint32(0) << qint32(0) << qint32(2);
    for (int page = 0; page < 2; ++page) {
        s << QSizeF(210, 297) << qint32(2);
        // The second item of a page sits 5 mm lower and is bold, so the checks below can tell it
        // from the first and would notice values read out of step.
        for (int i = 0; i < 2; ++i)
            s << qint32(ItemKind::Text) << QRectF(10, 10 + 5 * i, 50, 5) << QStringLiteral("%1/%2").arg(page).arg(i)
              << QStringLiteral("DejaVu Sans") << 8.0 << (i == 1) << false << false << qint32(Qt::AlignRight)
              << qint32(FrameNone) << 0.2 << false << qint32(-1);
    }
    f.close();
    const auto back = Document::load(path);
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    EXPECT_EQ(back->title, QStringLiteral("deník"));
    ASSERT_EQ(back->pageCount(), 2);
    EXPECT_EQ(back->texts(1), QStringList({QStringLiteral("1/0"), QStringLiteral("1/1")}));
    const PageItem &t = back->pages[1].items[1];
    EXPECT_EQ(t.rect, QRectF(10, 15, 50, 5));
    EXPECT_TRUE(t.font.bold);
    EXPECT_EQ(t.align, int(Qt::AlignRight));
    EXPECT_EQ(t.color, QColor(Qt::black));
}

TEST(SavedPages, CountsBeyondTheFileAreRefusedBeforeAnyReserving)
{
    // 44 bytes claiming a million pages, the first with ten million items.
    const QString crafted = zt::sourcePath(QStringLiteral("platform/report/tests/data/crafted_counts.zpg"));
    // Makes sure the stored file is still the short one, since the test rests on its counts being
    // far larger than its contents.
    ASSERT_EQ(QFileInfo(crafted).size(), 44);
    QTemporaryDir dir;
    const QString images = dir.filePath(QStringLiteral("obrazky"));
    {
        // A small file whose image count alone would reserve gigabytes.
        QFile f(images);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QDataStream s(&f);
        s.setVersion(QDataStream::Qt_6_4);
        // The file ends right after the image count. It is 20 bytes long (five values of 4 bytes,
        // the null string being one of them) and claims 2 147 483 647 images.
        s << quint32(0x5A525047) << quint32(2) << QString() << qint32(0) << qint32(0x7FFFFFFF);
    }
    for (const QString &path : {crafted, images}) {
        SCOPED_TRACE(path.toStdString());
        // The peak does not fall again, so the difference is how far this load pushed it up. It is
        // measured before the result is looked at: refusing the file after reserving for its
        // counts would not be enough.
        const double before = fuzz::peakMemoryMb();
        const auto r = Document::load(path);
        EXPECT_LT(fuzz::peakMemoryMb() - before, fuzz::limit(50.0));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), QStringLiteral("Soubor uložené sestavy nelze přečíst."));
    }
}
