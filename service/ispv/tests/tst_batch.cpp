/*
 * Checks how the rows of table ISP and the employer's data become the XML batch, its numbered text
 * copy, or a message that refuses the batch. A fixture test gets its own temporary folder,
 * database and input `v`, changes what it needs, and then looks either at the list of lines from
 * radkyDavky or at the files Vytvor_davku_XML leaves in the ISP subfolder. The clock stands still
 * during a test because the batch carries its time of creation. The expected line counts rest on
 * two employees, numbers 3 and 7.
 */
#include "service/ispv/batch.h"
#include "service/ispv/results.h"

#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"
#include "isp_rows.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace service::ispv;

namespace {

// GoogleTest builds a new object for every test, so an UPDATE in `mzdy` or a change in `v` never
// reaches the next one.
class IspvDavka : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time ends up in <vytvoreno>, so the comparison with the golden files holds only with
        // a fixed clock.
        io::Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30)));
        ispv_test::naplnIsp(mzdy);
        // The folder has to exist beforehand: the check before writing refuses a missing one
        // instead of making it.
        QDir().mkpath(cil());
        v.rok = 2024;
        v.radek1 = QStringLiteral("12");
        // The part before the slash, filled with zeros to eight digits, gives the file name
        // 00000123 and AA0017; the part after it gives ICOpredkladatele, 00004567.
        v.radek2 = QStringLiteral("123/4567");
        v.zamestnavatel = ispv_test::zamestnavatel();
        v.index = QStringLiteral("By_jmeno");
        v.slozka = cil();
    }
    // The fixed time is kept by the clock, not by the fixture, and would otherwise carry over into
    // later tests of the same process.
    void TearDown() override { io::Clock::reset(); }

    QString cil() const { return dir.path() + QStringLiteral("/ISP"); }
    QString soubor(const char *nazev) const { return cil() + QLatin1Char('/') + QLatin1String(nazev); }
    QStringList radky() { return radkyDavky(mzdy, v); }
    // The child lines of the employee with this number, without the indent.
    QStringList zamestnanec(const QStringList &r, int cislo) const
    {
        // The list search compares whole lines, so number 3 cannot match 37. The lines come back
        // with their three spaces, and callers search for them in that form.
        const QString klic = QStringLiteral("   <AA0126>%1</AA0126>").arg(cislo);
        const int od = int(r.indexOf(klic));
        if (od < 0)
            return {};
        // The search for the closing tag starts at the employee's own line, otherwise it would
        // stop at the end of the first employee in the batch.
        const int po = int(r.indexOf(QStringLiteral("  </zamestnanec>"), od));
        return r.mid(od, po - od);
    }
    QString prvek(const QStringList &r, const QString &jmeno) const
    {
        // Takes the first match. For <AA0131>40.00</AA0131> it drops the 8 characters of the
        // opening tag in front and 9 at the end, as the closing tag has one slash more. "(none)"
        // tells a line that is left out from an element that is written empty.
        const QString zacatek = QLatin1Char('<') + jmeno + QLatin1Char('>');
        for (const QString &l : r)
            if (l.trimmed().startsWith(zacatek))
                return l.trimmed().mid(zacatek.size()).chopped(zacatek.size() + 1);
        return QStringLiteral("(none)");
    }

    // Must stay above `mzdy`, which is opened in this folder: members are built in this order and
    // destroyed in reverse, so the database goes before its folder does.
    QTemporaryDir dir;
    db::Database mzdy{dir.path()};
    VstupDavky v;
};

::testing::AssertionResult dobreFormovane(const QString &cesta)
{
    return zt::xmllintPrijal({QStringLiteral("--noout"), cesta});
}

// Element texts of a file read back through the code page 1250 decoder.
QMap<QString, QStringList> precti(const QString &cesta)
{
    QXmlStreamReader r(io::fromCp1250(zt::readFile(cesta)));
    QMap<QString, QStringList> out;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement) {
            // Elements that hold other elements are passed over, because readElementText stops
            // with an error at a child element. A new container in the batch has to be added to
            // this condition.
            const QString jmeno = r.name().toString();
            if (jmeno != QLatin1String("ISP") && jmeno != QLatin1String("zamestnavatel") && jmeno != QLatin1String("zamestnanec"))
                out[jmeno] << r.readElementText();
        }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Lines count from 1, as in the numbered copy. Splitting at LF leaves the CR at the end of the
// line, and chopped(1) takes it off.
QByteArray radekSouboru(const QByteArray &data, int cislo) { return data.split('\n').value(cislo - 1).chopped(1); }

} // namespace

TEST_F(IspvDavka, TwoEmployeesGiveTheGoldenFilesByteForByte)
{
    const auto r = Vytvor_davku_XML(mzdy, v);
    ASSERT_TRUE(r.ok()) << qPrintable(r.error());
    // On success the result holds the path of the XML file; the text copy lies beside it under the
    // same base name.
    EXPECT_EQ(*r, soubor("00000123.xml"));
    const QByteArray xml = zt::readFile(soubor("00000123.xml"));
    const QByteArray txt = zt::readFile(soubor("00000123.txt"));
    EXPECT_EQ(xml, zt::readFile(zt::sourcePath(QStringLiteral("service/ispv/tests/golden/00000123.xml"))));
    EXPECT_EQ(txt, zt::readFile(zt::sourcePath(QStringLiteral("service/ispv/tests/golden/00000123.txt"))));

    // 25 lines belong to the batch as a whole and 64 to each complete employee, 153 in all, which
    // is also the last number in the text copy. The next check shows that no LF stands without its
    // CR.
    EXPECT_EQ(xml.count("\r\n"), 25 + 64 * 2);
    EXPECT_EQ(xml.count('\n'), xml.count("\r\n"));
    EXPECT_EQ(radekSouboru(xml, 1), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    EXPECT_EQ(radekSouboru(xml, 4), QByteArray(" <AA0226>1-12</AA0226>"));
    EXPECT_EQ(radekSouboru(xml, 5), QByteArray(" <ICOpredkladatele>00004567</ICOpredkladatele>"));
    // The name must be one byte per letter, á being E1 in code page 1250, with the ampersand
    // escaped.
    EXPECT_EQ(radekSouboru(xml, 6), QByteArray(" <predkladatel>Nov\xE1k &amp; syn</predkladatel>"));
    EXPECT_EQ(radekSouboru(xml, 10), QByteArray(" <vytvoreno>2025-03-15T10:20:30</vytvoreno>"));
    // The copy puts the line number right-aligned in six places, then a colon and three spaces,
    // before the unchanged XML line.
    EXPECT_EQ(radekSouboru(txt, 1), QByteArray("     1:   <?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    EXPECT_EQ(radekSouboru(txt, 153), QByteArray("   153:   </ISP>"));

    EXPECT_TRUE(dobreFormovane(soubor("00000123.xml")));
    const auto hodnoty = precti(soubor("00000123.xml"));
    EXPECT_EQ(hodnoty.value(QStringLiteral("predkladatel")), QStringList{QStringLiteral("Novák & syn")});
    EXPECT_EQ(hodnoty.value(QStringLiteral("autor")), QStringList{QStringLiteral("Jana Dvořáková")});
    EXPECT_EQ(hodnoty.value(QStringLiteral("AA0017")), QStringList{QStringLiteral("00000123")});
    EXPECT_EQ(hodnoty.value(QStringLiteral("AA0114")), QStringList{QStringLiteral("12.3456")});
    EXPECT_EQ(hodnoty.value(QStringLiteral("AA0676")), QStringList{QStringLiteral("5")});
    EXPECT_EQ(hodnoty.value(QStringLiteral("AA0113")), QStringList{QString()});
    // Employee 7 comes before 3 because the fixture asks for the order By_jmeno.
    EXPECT_EQ(hodnoty.value(QStringLiteral("AA0126")), (QStringList{QStringLiteral("7"), QStringLiteral("3")}));
    // Only the two finished files may remain. The database does not show up here, since it lives
    // one folder higher.
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files), (QStringList{QStringLiteral("00000123.txt"), QStringLiteral("00000123.xml")}));
}

TEST_F(IspvDavka, EmptyNumbersAndDatesAreLeftOutEmptyTextsWritten)
{
    mzdy.exec(QStringLiteral("UPDATE ISP SET AA0568 = '' WHERE U3 = 7"));
    QStringList r = radky();
    // The emptied date costs employee 7 one line, 63 instead of 64, while employee 3 keeps all of
    // them.
    EXPECT_EQ(r.size(), 25 + 63 + 64);
    EXPECT_EQ(prvek(zamestnanec(r, 7), QStringLiteral("AA0568")), QStringLiteral("(none)"));
    EXPECT_EQ(prvek(zamestnanec(r, 3), QStringLiteral("AA0568")), QStringLiteral("20241231"));

    // The number U12 and the blank AA0744 lose their lines, which leaves 62. The texts U6 and U61
    // keep theirs as empty elements, whether the column holds '' or NULL. Employee 7 still has 63
    // from the step before.
    mzdy.exec(QStringLiteral("UPDATE ISP SET U12 = NULL, AA0744 = ' ', U6 = '', U61 = NULL WHERE U3 = 3"));
    r = radky();
    const QStringList z = zamestnanec(r, 3);
    EXPECT_EQ(r.size(), 25 + 63 + 62);
    EXPECT_EQ(prvek(z, QStringLiteral("AA0131")), QStringLiteral("(none)"));
    EXPECT_EQ(prvek(z, QStringLiteral("AA0744")), QStringLiteral("(none)"));
    EXPECT_TRUE(z.contains(QStringLiteral("   <AA0223></AA0223>")));
    EXPECT_TRUE(r.contains(QStringLiteral("   <AA0690></AA0690>")));
    EXPECT_TRUE(r.contains(QStringLiteral("  <AA0113></AA0113>")));
}

TEST_F(IspvDavka, ValuesInTheirForms)
{
    // `pole` is the column of ISP to fill, `prvek` the element it is written to, and `zapsano` the
    // expected text after escaping.
    struct Pripad {
        const char *pole;
        QVariant hodnota;
        const char *prvek;
        const char *zapsano;
    };
    // Halves round away from zero on both sides, 0.125 to 0.13 and -0.125 to -0.13. U9 always gets
    // five digits: 512 is filled with zeros and 1234567 keeps its last five. A decimal comma
    // becomes a point in the numeric AA0744 but stays in the text AA1587. Zero is a value, so
    // unlike an empty number it is written.
    const Pripad pripady[] = {
        {"U19", 0.5, "AA0136", "0.5000"},
        {"U12", 40, "AA0131", "40.00"},
        {"U13", 0.125, "AA0225", "0.13"},
        {"U13", -0.125, "AA0225", "-0.13"},
        {"U9", 512, "AA0013", "00512"},
        {"U9", 1234567, "AA0013", "34567"},
        {"AA0744", QStringLiteral("12,5"), "AA0744", "12.5"},
        {"AA1587", QStringLiteral("12,5"), "AA1587", "12,5"},
        {"U7", QStringLiteral("a<b>&"), "AA0033", "a&lt;b&gt;&amp;"},
        {"U20", 0, "AA0137", "0"},
    };
    for (const Pripad &p : pripady) {
        // A bound parameter cannot stand for a column name, so the name is put into the statement
        // and only the value is bound.
        mzdy.exec(QStringLiteral("UPDATE ISP SET %1 = :h WHERE U3 = 3").arg(QLatin1String(p.pole)), {{QStringLiteral("h"), p.hodnota}});
        const QStringList z = zamestnanec(radky(), 3);
        const QString radek = QStringLiteral("   <%1>%2</%1>").arg(QLatin1String(p.prvek), QString::fromUtf8(p.zapsano));
        EXPECT_TRUE(z.contains(radek)) << p.pole << " " << p.hodnota.toString().toStdString() << ": " << prvek(z, QLatin1String(p.prvek)).toStdString();
    }

    EXPECT_EQ(prvek(radky(), QStringLiteral("AA0179")), QStringLiteral("00AB12"));
    // Only the part before the slash counts. It is trimmed and brought to eight digits, by
    // dropping leading digits when it is longer and adding zeros when it is shorter.
    EXPECT_EQ(nazevDavky(QStringLiteral("123456789/1")), QStringLiteral("23456789"));
    EXPECT_EQ(nazevDavky(QStringLiteral(" 42 /1")), QStringLiteral("00000042"));
    EXPECT_EQ(cestaDavky(QStringLiteral("/data/ISP/"), QStringLiteral("a.xml")), QStringLiteral("/data/ISP/a.xml"));
    EXPECT_EQ(cestaDavky(QStringLiteral("A:\\"), QStringLiteral("a.xml")), QStringLiteral("A:/a.xml"));
    // As a double, 2.005 lies slightly below its decimal value, so plain rounding would give 2.00;
    // the expected 2.01 follows the decimal reading. A negative number that rounds to zero loses
    // its minus sign.
    EXPECT_EQ(mezerax(0, 2, 2.005), QStringLiteral("2.01"));
    EXPECT_EQ(mezerax(0, 2, -0.004), QStringLiteral("0.00"));
    EXPECT_EQ(mezerax(0, 4, 12345678.5), QStringLiteral("12345678.5000"));
    // A text that is no number is written as zero with four decimals; the line is not left out.
    v.zamestnavatel.radky[5] = QStringLiteral("není číslo");
    EXPECT_EQ(prvek(radky(), QStringLiteral("AA0114")), QStringLiteral("0.0000"));
}

TEST_F(IspvDavka, DateOfCollection)
{
    // Eight digits are required, and they must form a real day: 29 February passes in 2024 and
    // fails in 2025. An empty text is refused here, although test_uplnosti does not report a blank
    // date as wrong.
    const std::pair<const char *, bool> pripady[] = {
        {"20250315", true}, {"20240229", true}, {"20250229", false}, {"20250230", false}, {"20251301", false},
        {"20250100", false}, {"2025031", false}, {"202503150", false}, {"2025031a", false}, {"", false},
    };
    for (const auto &[text, ok] : pripady)
        EXPECT_EQ(Datum_ok(QString::fromLatin1(text)), ok) << text;
}

TEST_F(IspvDavka, ChecksInOrderAndNothingWrittenWhileAnyFails)
{
    v.zamestnavatel.radky[1].clear();
    // Spaces alone count as not filled in, just like the cleared row above.
    v.zamestnavatel.radky[12] = QStringLiteral("  ");
    v.zamestnavatel.datumSberu = QStringLiteral("20250230");
    const auto r = Vytvor_davku_XML(mzdy, v);
    ASSERT_FALSE(r.ok());
    // One message gathers all complaints in a fixed order, with the date between the legal form
    // and the mail, so the user can correct everything at once.
    EXPECT_EQ(r.error(), QStringLiteral("Dávku XML nelze vytvořit, neboť při zadávání podkladů\n"
                                        "datových údajů za zaměstnavatele (předchozí formulář) jste:\n\n"
                                        "- nezadali \"Právní formu ekonomického subjektu\"\n"
                                        "- zadali chybně datum sběru dat\n"
                                        "- nezadali Váš mail\"\n"
                                        "\nVýše uvedené chyby nutno opravit."));
    EXPECT_TRUE(QDir(cil()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    UdajeZamestnavatele prazdne;
    // Each complaint ends with one newline, so counting newlines counts complaints.
    EXPECT_EQ(test_uplnosti(prazdne).count(QLatin1Char('\n')), 15 - 1); // a blank date is no wrong date
    EXPECT_TRUE(test_uplnosti(prazdne).contains(QStringLiteral(" -nezadali \"Kód NUTS okresu\"\n")));
    EXPECT_TRUE(test_uplnosti(prazdne).endsWith(QStringLiteral("- nevybrali druh kolektivní smlouvy\"\n")));
    prazdne.radky = ispv_test::zamestnavatel().radky;
    prazdne.radky[0].clear(); // the unit's code is optional
    prazdne.datumSberu = QStringLiteral("20250315");
    EXPECT_EQ(test_uplnosti(prazdne), QString());

    // The table first, the folder last.
    v.zamestnavatel = ispv_test::zamestnavatel();
    v.slozka = QStringLiteral(" ");
    const KontrolaDavky bezSlozky = zkontrolujDavku(mzdy, v);
    EXPECT_EQ(bezSlozky.zprava, QStringLiteral("Nezadali jste, kam se má uložit dávka XML."));
    // The `slozka` flag is set when the folder is what stopped the batch, and stays false for the
    // empty table below.
    EXPECT_TRUE(bezSlozky.slozka);
    v.slozka = dir.path() + QStringLiteral("/nic");
    EXPECT_EQ(zkontrolujDavku(mzdy, v).zprava, QStringLiteral("Adresář ") + v.slozka + QStringLiteral(" neexistuje."));
    mzdy.exec(QStringLiteral("DELETE FROM ISP"));
    // Now the table is empty, a required row is missing and the folder does not exist, yet only
    // the empty table is reported, as it is checked first.
    v.zamestnavatel.radky[1].clear();
    const KontrolaDavky prazdna = zkontrolujDavku(mzdy, v);
    EXPECT_EQ(prazdna.zprava, QStringLiteral("Soubor neobsahuje žádného pracovníka - dávku XML nelze vytvořit."));
    EXPECT_FALSE(prazdna.slozka);
}

TEST_F(IspvDavka, SortingChangesTheOrderOfEmployeesNotTheirContent)
{
    const QStringList jmenem = radky();
    v.index = QStringLiteral("By_cislo");
    const QStringList cislem = radky();
    EXPECT_EQ(jmenem.size(), cislem.size());
    EXPECT_LT(jmenem.indexOf(QStringLiteral("   <AA0126>7</AA0126>")), jmenem.indexOf(QStringLiteral("   <AA0126>3</AA0126>")));
    EXPECT_GT(cislem.indexOf(QStringLiteral("   <AA0126>7</AA0126>")), cislem.indexOf(QStringLiteral("   <AA0126>3</AA0126>")));
    for (int c : {3, 7})
        EXPECT_EQ(zamestnanec(jmenem, c), zamestnanec(cislem, c));
    // The first 23 lines do not depend on the sorting, so they must be equal in both lists.
    EXPECT_EQ(jmenem.mid(0, 23), cislem.mid(0, 23));
}

TEST_F(IspvDavka, CharactersOutsideTheCodePageBecomeReferences)
{
    v.zamestnavatel.radky[9] = QStringLiteral("Zhōu ✓ & syn");
    ASSERT_TRUE(Vytvor_davku_XML(mzdy, v).ok());
    const QByteArray xml = zt::readFile(soubor("00000123.xml"));
    // ō is U+014D, decimal 333, and ✓ is U+2713, decimal 10003. The ampersand of such a reference
    // must not be escaped again, while the one in the text must be.
    EXPECT_EQ(radekSouboru(xml, 6), QByteArray(" <predkladatel>Zh&#333;u &#10003; &amp; syn</predkladatel>"));
    EXPECT_TRUE(radekSouboru(zt::readFile(soubor("00000123.txt")), 6).endsWith("Zh&#333;u &#10003; &amp; syn</predkladatel>"));
    EXPECT_TRUE(dobreFormovane(soubor("00000123.xml")));
    EXPECT_EQ(precti(soubor("00000123.xml")).value(QStringLiteral("predkladatel")), QStringList{QStringLiteral("Zhōu ✓ & syn")});
}

TEST_F(IspvDavka, AFailedCopyLeavesTheEarlierFilesAndNoNewOne)
{
    // Known contents show later whether either file was touched. Each file is closed, and so
    // flushed, when `f` goes out of scope.
    for (const char *n : {"00000123.xml", "00000123.txt"}) {
        QFile f(soubor(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // The copy's temporary file cannot be made.
    ASSERT_TRUE(QDir().mkpath(soubor("00000123.txt.tmp")));
    const auto r = Vytvor_davku_XML(mzdy, v);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().contains(QStringLiteral("00000123.txt"))) << qPrintable(r.error());
    // The failure concerns the text copy, but the XML must stay old as well: the two files are
    // replaced together or not at all.
    EXPECT_EQ(zt::readFile(soubor("00000123.xml")), QByteArray("old"));
    EXPECT_EQ(zt::readFile(soubor("00000123.txt")), QByteArray("old"));
    // QDir::Files leaves out the blocking directory, so the list shows real files only, including
    // hidden leftovers.
    EXPECT_EQ(QDir(cil()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("00000123.txt"), QStringLiteral("00000123.xml")}));

    // In a folder without them nothing new appears.
    const QString jinde = dir.path() + QStringLiteral("/jinde");
    ASSERT_TRUE(QDir().mkpath(jinde + QStringLiteral("/00000123.txt.tmp")));
    v.slozka = jinde;
    EXPECT_FALSE(Vytvor_davku_XML(mzdy, v).ok());
    EXPECT_TRUE(QDir(jinde).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(IspvPopisy, ColumnDescriptions)
{
    // The column name is accepted in either case, as u14 shows. A column without a description
    // gives an empty text, and the spacing inside the texts is part of the comparison.
    const std::pair<const char *, const char *> pripady[] = {
        {"Pocitadlo", ""},
        {"Jmeno", "Příjmení - jméno  (do dávky XML se nezapisuje)"},
        {"U3", "údaj 3:    Fyzická osoba - kód"},
        {"u14", "údaj 14:    ÚDAJ ZRUŠEN"},
        {"U56", "údaj 56:    ÚDAJ ZRUŠEN"},
        {"U57", "údaj 57:  kód postavení v zaměstnání"},
        {"U61", "údaj 61:  místo obvyklého výkonu práce"},
        {"AA0744", "Počet hodin nepřítomnosti v práci"},
        {"AA0745", "Počet hodin dočasné pracovní neschopnosti a karantény"},
    };
    for (const auto &[pole, popis] : pripady)
        EXPECT_EQ(ktery_radek(QLatin1String(pole)), QString::fromUtf8(popis)) << pole;
}
