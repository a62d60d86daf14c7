/*
 * Runs report templates from end to end: XML text or a file goes into a TemplateReport with data
 * sets and variables, prepare() lays it out, and the checks read the finished document's texts,
 * page count and items, or the error. Many tests edit one sample template by text replacement, so
 * they depend on how that sample is written. Mistakes inside a template come out of prepare(),
 * while a file that is missing or too large is reported by loadFromFile().
 */
#include "platform/report/template.h"

#include "framework/testing/fixture.h"
#include "platform/io/limits.h"
#include "platform/io/testing/fuzz.h"
#include "platform/report/report.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Group 1 adds up to 1500.5 + 250 = 1750.5, group 2 holds 1000000, and the whole list gives
// 1001750.5. The expected texts below rest on these numbers, so a change here must be carried into
// them.
ListSource strediska()
{
    ListSource src({QStringLiteral("Skupina"), QStringLiteral("Cislo"), QStringLiteral("Nazev"), QStringLiteral("Kcs")});
    src.add({1, 10, QStringLiteral("Správa"), 1500.5})
        .add({1, 11, QStringLiteral("Dílna"), 250.0})
        .add({2, 20, QStringLiteral("Sklad"), 1000000.0});
    return src;
}

QString sampleText()
{
    return QString::fromUtf8(zt::readFile(zt::sourcePath(QStringLiteral("platform/report/tests/data/strediska.fr3"))));
}

} // namespace

TEST(Template, FillsFieldsVariablesSumsAndPages)
{
    TemplateReport t;
    auto src = strediska();
    t.setDataSet(QStringLiteral("Strediska"), src);
    t.setVariable(QStringLiteral("roro"), 2024);
    t.setVariableProvider([](const QString &name) {
        // Values are printed as given: brackets in them are never read as fields.
        return name == QLatin1String("firma") ? QVariant(QStringLiteral("[Page] [Strediska.Nazev]")) : QVariant();
    });
    // The path is in upper case while sampleText() reads strediska.fr3, so with one such file on a
    // case-sensitive disk the load must find it whatever the case.
    ASSERT_TRUE(t.loadFromFile(zt::sourcePath(QStringLiteral("platform/report/tests/data/STREDISKA.FR3"))).ok());
    const auto doc = t.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    ASSERT_EQ(doc->pageCount(), 2); // the second group starts a new page
    // The whole list is compared, so order counts and an extra text fails too. "Strana 1 z 2"
    // needs the total number of pages, which is known only once the second page has been laid out.
    EXPECT_EQ(doc->texts(0), QStringList({QStringLiteral("SEZNAM  STŘEDISEK"), QStringLiteral("Rok: 2024"),
                                          QStringLiteral("Skupina 1"), QStringLiteral("10"), QStringLiteral("Správa"),
                                          QStringLiteral("1 500,50"), QStringLiteral("11"), QStringLiteral("Dílna"),
                                          QStringLiteral("250,00"), QStringLiteral("Počet 2, celkem"),
                                          QStringLiteral("1 750,50"),
                                          QStringLiteral("Strana 1 z 2, [Page] [Strediska.Nazev]")}));
    const QStringList p2 = doc->texts(1);
    EXPECT_TRUE(p2.contains(QStringLiteral("Počet 1, celkem")));
    EXPECT_TRUE(p2.contains(QStringLiteral("1 000 000,00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("Celkem [Kč]")));
    // 1750.5 from the first page plus 1000000 from the second: the closing total spans both
    // groups, while the group footer counts afresh.
    EXPECT_TRUE(p2.contains(QStringLiteral("1 001 750,50")));
}

TEST(Template, HiddenDetailStillAddsUp)
{
    TemplateReport t;
    auto src = strediska();
    // The template spells this name Strediska, so data sets have to be matched without regard to
    // case.
    t.setDataSet(QStringLiteral("strediska"), src);
    QString text = sampleText();
    // QString::replace does nothing when its pattern is missing. The detail would then stay
    // visible and the check for Správa below would fail.
    text.replace(QStringLiteral("<detail dataset=\"Strediska\" height=\"5\">"),
                 QStringLiteral("<detail dataset=\"Strediska\" height=\"5\" visible=\"0\">"));
    ASSERT_TRUE(t.loadFromText(text).ok());
    const auto doc = t.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    EXPECT_FALSE(doc->texts(0).contains(QStringLiteral("Správa")));
    EXPECT_TRUE(doc->texts(0).contains(QStringLiteral("1 750,50")));
}

TEST(Template, VisibilityFromAVariable)
{
    // Numbers and texts both work as a condition: 0, "0" and "False" in mixed case hide the
    // footer, and so does a null value, while another word such as "ano" shows it.
    const struct {
        QVariant value;
        bool shown;
    } pripady[] = {{true, true}, {false, false}, {1, true}, {0, false}, {QStringLiteral("0"), false},
                   {QStringLiteral("False"), false}, {QStringLiteral("ano"), true}, {QVariant(), false}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.value.toString().toStdString());
        TemplateReport t;
        auto src = strediska();
        t.setDataSet(QStringLiteral("strediska"), src);
        t.setVariable(QStringLiteral("roro"), 2024);
        t.setVariable(QStringLiteral("souctyVidet"), c.value);
        QString text = sampleText();
        text.replace(QStringLiteral("<footer height"), QStringLiteral("<footer visible=\"[souctyVidet]\" height"));
        ASSERT_TRUE(t.loadFromText(text).ok());
        const auto doc = t.prepare();
        ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
        EXPECT_EQ(doc->texts(0).contains(QStringLiteral("Počet 2, celkem")), c.shown);
    }
}

// The picture is named without a folder and is looked up beside the template, which is why both
// are written to one temporary directory. The same variable is condition and content: when it is
// 1, the text appears and reads "jen 1".
TEST(Template, TextsAndPicturesShowByAVariable)
{
    QTemporaryDir dir;
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::black);
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("znak.png"))));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        TemplateReport t;
        t.setVariable(QStringLiteral("ukaz"), shown ? QStringLiteral("1") : QString());
        QFile f(dir.filePath(QStringLiteral("t.fr3")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<report><title height=\"20\">"
                "<picture name=\"Picture2\" file=\"znak.png\" visible=\"[ukaz]\" left=\"0\" top=\"0\" width=\"5\" height=\"5\"/>"
                "<text name=\"Memo1\" visible=\"[ukaz]\" left=\"10\" top=\"0\" width=\"50\" height=\"5\">jen [ukaz]</text>"
                "<text visible=\"0\" left=\"10\" top=\"5\" width=\"50\" height=\"5\">nikdy</text>"
                "<text left=\"10\" top=\"10\" width=\"50\" height=\"5\">vždy</text>"
                "</title></report>");
        // Closing flushes the buffered bytes, so the load below reads the complete template.
        f.close();
        ASSERT_TRUE(t.loadFromFile(f.fileName()).ok());
        const auto doc = t.prepare();
        ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
        const QStringList texty = doc->texts(0);
        EXPECT_EQ(texty.contains(QStringLiteral("jen 1")), shown);
        EXPECT_FALSE(texty.contains(QStringLiteral("nikdy")));
        EXPECT_TRUE(texty.contains(QStringLiteral("vždy")));
        const auto &items = doc->pages[0].items;
        // A hidden picture must leave no item at all on the page, so pictures are counted by kind.
        EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const PageItem &i) { return i.kind == ItemKind::Picture; }),
                  shown ? 1 : 0);
    }
}

TEST(Template, NewPageFromAVariable)
{
    for (const auto &[value, pages] : {std::pair{QVariant(true), 2}, std::pair{QVariant(false), 1}}) {
        TemplateReport t;
        auto src = strediska();
        t.setDataSet(QStringLiteral("strediska"), src);
        t.setVariable(QStringLiteral("strankovat"), value);
        QString text = sampleText();
        // The pattern takes both newpage="0" and newpage="1", so the variable alone decides: group
        // 2 starts a second page when it is true, and stays on the first when it is false.
        text.replace(QRegularExpression(QStringLiteral("newpage=\"[01]\"")), QStringLiteral("newpage=\"[strankovat]\""));
        ASSERT_TRUE(t.loadFromText(text).ok());
        const auto doc = t.prepare();
        ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
        EXPECT_EQ(doc->pageCount(), pages) << value.toString().toStdString();
    }
}

// The mask is itself a field, filled in before it formats the number: 250.0 prints as 250 under
// #,##0 and as 250,00 under #,##0.00.
TEST(Template, MaskFromAVariable)
{
    for (const auto &[maska, ocekavano] : {std::pair{"#,##0", "250"}, std::pair{"#,##0.00", "250,00"}}) {
        TemplateReport t;
        auto src = strediska();
        t.setDataSet(QStringLiteral("strediska"), src);
        t.setVariable(QStringLiteral("roro"), 2024);
        t.setVariable(QStringLiteral("Maska"), QString::fromLatin1(maska));
        QString text = sampleText();
        text.replace(QStringLiteral("mask=\"#,##0.00\""), QStringLiteral("mask=\"[Maska]\""));
        ASSERT_TRUE(t.loadFromText(text).ok());
        const auto doc = t.prepare();
        ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
        // contains() compares whole entries, so 250 does not match a text reading 250,00.
        EXPECT_TRUE(doc->texts(0).contains(QString::fromLatin1(ocekavano))) << maska;
    }
}

TEST(Template, BrokenTemplatesGiveCzechMessages)
{
    struct Case {
        QString text;
        QString message;
    };
    // In turn: a data set nobody registered, an unclosed element, a wrong root, a picture path
    // climbing out of the template folder, and an unknown element. The missing set is named in
    // lower case, so Chybi comes back as chybi.
    const std::vector<Case> cases{
        {QStringLiteral("<report><detail dataset=\"Chybi\" height=\"5\"/></report>"),
         QStringLiteral("Šabloně chybí datová sada chybi.")},
        {QStringLiteral("<report><detail height=\"5\"><text>a</text>"),
         QStringLiteral("Šablonu nelze načíst: chyba na řádku 1.")},
        {QStringLiteral("<sestava/>"), QStringLiteral("Soubor není šablona sestavy.")},
        {QStringLiteral("<report><title height=\"5\"><picture file=\"../../etc/logo.png\"/></title></report>"),
         QStringLiteral("Obrázek šablony musí ležet ve složce šablon.")},
        {QStringLiteral("<report><script/></report>"), QStringLiteral("Neznámý prvek šablony: script")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TemplateReport t;
        // The load status is not looked at, because the message has to come from prepare() even
        // when the text could not be parsed.
        t.loadFromText(c.text);
        const auto doc = t.prepare();
        ASSERT_FALSE(doc.ok());
        EXPECT_EQ(doc.error().toStdString(), c.message.toStdString());
    }
    TemplateReport t;
    // The message uses the base name, without folder or extension.
    const io::Status st = t.loadFromFile(QStringLiteral("/nonexistent/uc_strediska.fr3"));
    EXPECT_EQ(st.error(), QStringLiteral("Šablona sestavy uc_strediska nebyla nalezena."));
}

TEST(Template, FileBeyondTheSizeLimitIsRefusedByNameWithinItLaidOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("velka.fr3"));
    const QByteArray sablona = zt::readFile(zt::sourcePath(QStringLiteral("platform/report/tests/data/strediska.fr3")));
    // The comment's opening and closing take 4 bytes each, hence the 8: template + 4 + (limit -
    // template - 8) + 4 is exactly the limit. One more space puts the file a byte over. A comment
    // and spaces after the root element are valid XML, so size alone decides the outcome.
    const QByteArray vypln = QByteArray("<!--") + QByteArray(int(io::kMaxTextFile) - sablona.size() - 8, ' ') + "-->\n";
    for (const int navic : {0, 1}) {
        SCOPED_TRACE(navic);
        {
            // The end of this block destroys the QFile, which flushes and closes it before the
            // report opens the same path.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sablona + vypln + QByteArray(navic, ' '));
        }
        TemplateReport t;
        auto src = strediska();
        t.setDataSet(QStringLiteral("strediska"), src);
        t.setVariable(QStringLiteral("roro"), 2024);
        const io::Status st = t.loadFromFile(path);
        if (navic) {
            EXPECT_EQ(st.error(), io::tooLargeMessage(path, io::kMaxTextFile));
            EXPECT_TRUE(t.text().isEmpty());
        } else {
            ASSERT_TRUE(st.ok()) << st.error().toStdString();
            const auto doc = t.prepare();
            ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
            EXPECT_TRUE(doc->texts(0).contains(QStringLiteral("Správa")));
        }
    }
}

namespace {

// `depth` groups one inside another, or a detail band with `depth` child bands one inside another.
QString nested(int depth, bool groups)
{
    QString open, close;
    const QString o = groups ? QStringLiteral("<group condition=\"Strediska.Skupina\">") : QStringLiteral("<child height=\"1\">");
    const QString c = groups ? QStringLiteral("</group>") : QStringLiteral("</child>");
    open.reserve(o.size() * depth);
    // Growing both strings in step gives all the openings followed by all the closings, so the
    // elements nest instead of standing side by side.
    for (int i = 0; i < depth; ++i) {
        open += o;
        close += c;
    }
    const QString detail = QStringLiteral("<detail dataset=\"Strediska\" height=\"5\"><text>[Strediska.Nazev]</text>%1</detail>");
    // Groups are closed before the detail starts, so they hold only one another, and %1 in the
    // detail is emptied. Child bands take the place of %1 and so sit inside the detail.
    return QStringLiteral("<report>") + (groups ? open + close + detail.arg(QString()) : detail.arg(open + close))
        + QStringLiteral("</report>");
}

} // namespace

TEST(Template, NestingBeyondSixtyFourLevelsIsRefused)
{
    struct Case {
        int depth;
        bool groups;
        bool ok;
    };
    // Level 64 is the last one accepted, for groups and child bands alike. The huge depths check
    // that a refusal ends in a message and stays within the memory limit, instead of using up the
    // stack.
    const std::vector<Case> cases{
        {64, true, true}, {64, false, true}, {65, true, false}, {65, false, false},
        {20000, true, false}, {100000, true, false}, {100000, false, false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << (c.groups ? " groups" : " child bands"));
        const QString path = dir.filePath(QStringLiteral("uc_vnorena.fr3"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(nested(c.depth, c.groups).toUtf8());
        f.close();

        const double before = fuzz::peakMemoryMb();
        TemplateReport rep;
        auto src = strediska();
        rep.setDataSet(QStringLiteral("Strediska"), src);
        // Loading succeeds even for a template nested too deeply; the depth is reported by
        // prepare().
        ASSERT_TRUE(rep.loadFromFile(path).ok());
        const auto doc = rep.prepare();
        EXPECT_LT(fuzz::peakMemoryMb() - before, fuzz::limit(50.0));
        ASSERT_EQ(doc.ok(), c.ok);
        if (c.ok)
            EXPECT_TRUE(doc->texts(0).contains(QStringLiteral("Sklad")));
        else
            EXPECT_EQ(doc.error(), QStringLiteral("Šablonu sestavy uc_vnorena nelze použít: skupiny nebo pásy jsou "
                                                  "vnořeny hlouběji než 64 úrovní."));
    }
}

TEST(Template, ASecondDetailBandListsItsOwnDataSetAfterTheFirst)
{
    // The second detail also asks for a field of the first data set, whose rows have been listed
    // by then. The sum has no mask and prints as 1001750,5.
    const QString text = QStringLiteral(
        "<report><detail dataset=\"Strediska\" height=\"5\"><text left=\"0\" top=\"0\" width=\"50\" height=\"5\">"
        "[Strediska.Nazev]</text></detail>"
        "<detail dataset=\"Pohyby\" height=\"5\"><header height=\"6\"><text left=\"0\" top=\"0\" width=\"50\" "
        "height=\"5\">Pohyby [Pohyby.Kod]</text></header>"
        "<text left=\"0\" top=\"0\" width=\"50\" height=\"5\">[Pohyby.Kod] [Strediska.Nazev]</text></detail>"
        "<summary height=\"5\"><text left=\"0\" top=\"0\" width=\"50\" height=\"5\">[SUM(Strediska.Kcs)]</text></summary>"
        "</report>");
    struct Pripad {
        std::vector<const char *> kody;
        QStringList pohyby;
    };
    // With P1 and P2 the header shows the first code, and Strediska.Nazev reads Správa, the first
    // row, on both lines. With no rows the header still prints, with its field empty, and no
    // detail lines follow.
    for (const Pripad &p : {Pripad{{"P1", "P2"}, {QStringLiteral("Pohyby P1"), QStringLiteral("P1 Správa"),
                                                  QStringLiteral("P2 Správa")}},
                            Pripad{{}, {QStringLiteral("Pohyby ")}}}) {
        TemplateReport t;
        auto src = strediska();
        t.setDataSet(QStringLiteral("Strediska"), src);
        ListSource pohyby({QStringLiteral("Kod")});
        for (const char *k : p.kody)
            pohyby.add({QString::fromLatin1(k)});
        t.setDataSet(QStringLiteral("Pohyby"), pohyby);
        ASSERT_TRUE(t.loadFromText(text).ok());
        const auto doc = t.prepare();
        ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
        // The second list neither repeats the first one's rows nor adds to its sums.
        EXPECT_EQ(doc->texts(0), QStringList({QStringLiteral("Správa"), QStringLiteral("Dílna"), QStringLiteral("Sklad")})
                                     + p.pohyby + QStringList{QStringLiteral("1001750,5")});
    }
    // Pohyby is not registered here: a missing data set is an error, unlike the empty one accepted
    // above.
    TemplateReport chybi;
    auto src = strediska();
    chybi.setDataSet(QStringLiteral("Strediska"), src);
    ASSERT_TRUE(chybi.loadFromText(text).ok());
    const auto doc = chybi.prepare();
    ASSERT_FALSE(doc.ok());
    EXPECT_EQ(doc.error(), QStringLiteral("Šabloně chybí datová sada pohyby."));
}

// The program sets a named text object's text before layout; a name the template lacks is skipped.
TEST(Template, NamedTextObjectsTakeTheProgramsText)
{
    TemplateReport t;
    // Set before the template is loaded, so the report must keep the text until layout. The name
    // memo5 has to match Memo5, and the brackets in [1] print as typed instead of being read as a
    // field.
    t.setObjectText(QStringLiteral("memo5"), QStringLiteral("Tisknuto pro stáj: [1] - Kravín"));
    t.setObjectText(QStringLiteral("Memo41"), QString());
    t.setObjectText(QStringLiteral("Memo99"), QStringLiteral("nikde"));
    ASSERT_TRUE(t.loadFromText(QStringLiteral("<report><title height=\"10\">"
                                              "<text name=\"Memo5\" left=\"0\" top=\"0\" width=\"90\" height=\"5\">x</text>"
                                              "<text name=\"Memo41\" left=\"100\" top=\"0\" width=\"50\" height=\"5\">[a]</text>"
                                              "<text name=\"Memo6\" left=\"0\" top=\"5\" width=\"50\" height=\"5\">stálý</text>"
                                              "</title></report>"))
                    .ok());
    const auto doc = t.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    const QStringList texty = doc->texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("Tisknuto pro stáj: [1] - Kravín"))) << texty.join('|').toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("stálý")));
    EXPECT_FALSE(texty.contains(QStringLiteral("nikde")));
    EXPECT_FALSE(texty.contains(QStringLiteral("x")));
}

TEST(Template, RichTextsPrintTheirMarksAsStylesAndKeepThePlainText)
{
    TemplateReport t;
    // Marks may also arrive inside a value. They take effect in a rich text and print literally in
    // an ordinary one.
    t.setVariable(QStringLiteral("doba"), QStringLiteral("<i>do</i> konce<br>roku"));
    t.setVariable(QStringLiteral("vzorec"), QStringLiteral("a < b"));
    ASSERT_TRUE(t.loadFromText(QStringLiteral(
                                   "<report><title height=\"40\">"
                                   "<text rich=\"1\" left=\"0\" top=\"0\" width=\"90\" height=\"10\">Doba <b>od</b> [doba]</text>"
                                   "<text rich=\"1\" left=\"0\" top=\"10\" width=\"90\" height=\"5\">x &lt;U&gt;y&lt;/U&gt;<br/>[vzorec]</text>"
                                   "<text left=\"0\" top=\"20\" width=\"90\" height=\"5\">[doba]</text>"
                                   "<text rich=\"1\" left=\"0\" top=\"30\" width=\"90\" height=\"5\">bez značek</text>"
                                   "</title></report>"))
                    .ok());
    const auto doc = t.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    const std::vector<PageItem> &items = doc->pages.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, QStringLiteral("Doba od do konce\nroku"));
    // A run holds start, length and the flags for bold, italic and underline, counted in the plain
    // text without marks. In "Doba od do konce" the bold "od" starts at 5 and the italic "do" at
    // 8, both two characters long.
    EXPECT_EQ(items[0].runs, (std::vector<TextRun>{{5, 2, true, false, false}, {8, 2, false, true, false}}));
    EXPECT_EQ(items[1].text, QStringLiteral("x y\na < b"));
    // Marks written as escaped entities and in upper case count too: y is at position 2 of "x y".
    // The less-than sign in "a < b" opens no mark and stays in the text.
    EXPECT_EQ(items[1].runs, (std::vector<TextRun>{{2, 1, false, false, true}}));
    // A text without rich="1" prints its marks as typed.
    EXPECT_EQ(items[2].text, QStringLiteral("<i>do</i> konce<br>roku"));
    EXPECT_TRUE(items[2].runs.empty());
    EXPECT_EQ(items[3].text, QStringLiteral("bez značek"));
    EXPECT_TRUE(items[3].runs.empty());

    TemplateReport jiny;
    // An element that is not an accepted mark is refused by prepare(), not silently dropped.
    jiny.loadFromText(QStringLiteral("<report><title height=\"5\"><text rich=\"1\">a <p>b</p></text></title></report>"));
    const auto chyba = jiny.prepare();
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(chyba.error(), QStringLiteral("Neznámý prvek šablony: p"));
}
