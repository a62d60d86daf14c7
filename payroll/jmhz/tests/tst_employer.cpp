/*
 * Checks the employer's settings from their validation to the XML made of them, and the import of
 * the identifiers assigned to employees. The settings are checked, kept in an ini file and turned
 * into the supplementary registration, which is saved only if it fits the schema. The import reads
 * a CSV file as text, matches its lines to the cards in memory and writes the values to the
 * database in a separate step. The tests of both parts start from complete valid data and spoil
 * one thing at a time or a few together.
 */
#include "payroll/jmhz/employer_settings.h"
#include "payroll/jmhz/id_import.h"
#include "payroll/jmhz/regzeldopl.h"

#include "payroll/services/employee_values.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/codepage.h"
#include "platform/io/limits.h"
#include "xml_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll::jmhz;

namespace {

// Settings that pass every check. Some codes are longer than what goes into the XML, so that the
// cutting can be seen.
NastaveniZamestnavatele uplne()
{
    NastaveniZamestnavatele n;
    n.a004 = QStringLiteral("12345");
    n.a221 = QStringLiteral("1234567890");
    n.a137 = QStringLiteral("mzdy@firma.cz");
    n.a140 = QStringLiteral("abc1234");
    n.a123 = QStringLiteral("612345678");
    n.a411 = QStringLiteral("2001x");
    n.a412 = QStringLiteral("2101");
    n.a210 = true;
    return n;
}

TEST(NastaveniZamestnavatele, ChecksInTheWindowsOrder)
{
    EXPECT_EQ(kontrolaNastaveni(uplne()), QStringList());
    NastaveniZamestnavatele n;
    // An empty e-mail would pass, so the first message shows that fresh settings carry one that is
    // not valid. The empty payer number and data box raise nothing.
    EXPECT_EQ(kontrolaNastaveni(n), (QStringList{"Email není platný.", "Chybí Kód pracoviště ČSSZ.", "Chybí FÚ / Spec. FÚ.",
                                                  "Chybí Územní pracoviště FÚ.", "VS musí obsahovat přesně 10 číslic."}));
    n = uplne();
    n.a221 = QStringLiteral("123456789");
    // Eight digits beginning with 1 break two rules, and each has its own message.
    n.a123 = QStringLiteral("12345678");
    n.a140 = QStringLiteral("abc");
    EXPECT_EQ(kontrolaNastaveni(n), (QStringList{"VS musí obsahovat přesně 10 číslic.", "VCP musí mít přesně 9 číslic.",
                                                  "VCP musí začínat číslicí 6.", "DS musí mít přesně 7 znaků."}));
    n = uplne();
    n.a123.clear(); // an empty payer number passes
    n.a137.clear(); // so does an empty e-mail
    // Spaces alone count as an empty data box, not as one of the wrong length.
    n.a140 = QStringLiteral("   ");
    EXPECT_EQ(kontrolaNastaveni(n), QStringList());
}

TEST(NastaveniZamestnavatele, TheTenKeysGoToDataIni)
{
    QTemporaryDir dir;
    const QString ini = dataIni(dir.path());
    // The ini file does not exist yet, so reading it has to give the defaults.
    EXPECT_EQ(nactiNastaveni(ini).a137, QStringLiteral("@")); // the default
    NastaveniZamestnavatele n = uplne();
    ASSERT_TRUE(zapisNastaveni(ini, n));
    const NastaveniZamestnavatele z = nactiNastaveni(ini);
    EXPECT_EQ(z.a221, n.a221);
    EXPECT_EQ(z.a004, n.a004);
    EXPECT_EQ(z.a140, n.a140);
    EXPECT_TRUE(z.a210);
    EXPECT_FALSE(z.a211);
    // Looks at the raw file, because reading back through the same functions would not show how a
    // ticked box is written.
    EXPECT_TRUE(QString::fromUtf8(zt::readFile(ini)).contains(QStringLiteral("a210=1")));
}

TEST(RegzelDopl, TheGoldenDocumentIsValidAndCutsTheCodes)
{
    const QString ns = QStringLiteral("http://schemas.cssz.cz/REGZELDOPL/2025");
    const QByteArray xml = regzeldoplXml(uplne(), ns, QStringLiteral("Zorvat"), QStringLiteral("372"));
    // The schema check returns the text of the error, so an empty text means a valid document.
    EXPECT_EQ(jt::chybySchematu(xml, QStringLiteral("regzeldopl/REGZELDOPL25.xsd")), QString());
    EXPECT_EQ(jt::kanonicky(xml), jt::kanonicky(jt::golden(QStringLiteral("regzeldopl.xml")))) << xml.toStdString();
    // The code 12345 of the settings is cut to its first three characters.
    EXPECT_TRUE(xml.contains("<kodPracovisteCSSZ>123</kodPracovisteCSSZ>"));

    NastaveniZamestnavatele n = uplne();
    n.a123.clear();
    n.a140.clear();
    n.a137.clear();
    const QByteArray bez = regzeldoplXml(n, ns, QStringLiteral("Zorvat"), QStringLiteral("372"));
    EXPECT_EQ(jt::chybySchematu(bez, QStringLiteral("regzeldopl/REGZELDOPL25.xsd")), QString());
    // Optional values left empty must drop their elements altogether instead of leaving empty
    // ones.
    EXPECT_FALSE(bez.contains("vcp"));
    EXPECT_FALSE(bez.contains("datovaSchranka"));
    EXPECT_FALSE(bez.contains("EmailNotifikace"));
    // With the optional elements gone, the next one follows directly, without a blank line in
    // their place.
    EXPECT_TRUE(bez.contains("</vs>\n      <doplnInformace>"));

    QTemporaryDir dir;
    ASSERT_TRUE(ulozRegzelDopl(souborRegzelDopl(dir.path()), xml));
    EXPECT_EQ(zt::readFile(dir.filePath(QStringLiteral("regzel_dopl.xml"))), xml);
    // The folder is not created for the caller; the save fails instead.
    EXPECT_FALSE(ulozRegzelDopl(dir.filePath(QStringLiteral("missing/regzel_dopl.xml")), xml));
    // What the schema refuses is not saved, and the earlier file steps aside so that none stands in for it.
    QByteArray spatny = xml;
    // A letter in the code is enough to break the schema, while the document stays well-formed
    // XML.
    spatny.replace("<kodPracovisteCSSZ>123</kodPracovisteCSSZ>", "<kodPracovisteCSSZ>12a</kodPracovisteCSSZ>");
    const io::Status st = ulozRegzelDopl(souborRegzelDopl(dir.path()), spatny);
    ASSERT_FALSE(st);
    // The message has to name both the element and its value, so that the user can find the
    // setting to correct.
    EXPECT_TRUE(st.error().contains(QStringLiteral("prvek „kodPracovisteCSSZ“ s hodnotou „12a“"))) << st.error().toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("regzel_dopl.xml"))));
    // The earlier valid document is kept under the added ending, unchanged.
    EXPECT_EQ(zt::readFile(dir.filePath(QStringLiteral("regzel_dopl.xml.predchozi"))), xml);
}

// Works on the cards of the test company. Each test changes the birth numbers and kinds of
// activity it needs, as these two decide which line of the list belongs to which card.
class Identifikace : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    void SetUp() override { payroll::tabulky::zalozChybejici(mzdy, payroll::tabulky::karty()); }
    // Finds a row by the employee's number, so the tests don't rely on the order of the vector. It
    // throws when there is none, as there would be nothing to refer to; the reference is valid
    // only as long as the vector is left as it is.
    const RadekIdentifikace &radek(const std::vector<RadekIdentifikace> &r, int cislo)
    {
        for (const RadekIdentifikace &x : r)
            if (x.cislo == cislo)
                return x;
        throw std::runtime_error("no row");
    }
};

TEST_F(Identifikace, LinesMatchByBirthNumberAndKindAndStoreNonBlankValues)
{
    // The card has a slash and a small letter where the list has neither, and the two must still
    // match.
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '800101/0006', cssz_druh_cinnosti = 'a' WHERE Cislo = 1"));
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET rc = '855515/0010', cssz_druh_cinnosti = '1' WHERE Cislo = 2"));
    payroll::UlozHodnotu(mzdy, 2, QStringLiteral("10051"), QStringLiteral("1000000001"));
    std::vector<RadekIdentifikace> r = nactiIdentifikace(mzdy);
    EXPECT_EQ(radek(r, 2).oic, QStringLiteral("1000000001"));
    // Of the ten columns, the first and the sixth identify the card, and the ninth and tenth carry
    // the values.
    const QString csv = QStringLiteral("rc;a;b;c;d;druh;e;f;id;oic\r\n"
                                       "8001010006;x;x;x;x;A;x;x;\"7\";1000000090\r\n"
                                       "8555150010;x;x;x;x;2;x;x;9;1000000102\r\n" // another kind
                                       "short;line\r\n"
                                       "\r\n");
    // One card matched. The header, the line of another kind, the short line and the empty one are
    // passed over without an error.
    EXPECT_EQ(priradIdentifikace(r, csv), 1);
    // The quotes around the field in the file are not part of the value.
    EXPECT_EQ(radek(r, 1).idZamestnani, QStringLiteral("7"));
    EXPECT_EQ(radek(r, 1).oic, QStringLiteral("1000000090"));
    // The line with the other kind did not overwrite the number loaded from the database.
    EXPECT_EQ(radek(r, 2).oic, QStringLiteral("1000000001"));
    ulozIdentifikace(mzdy, r);
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 1, QStringLiteral("10228")), QStringLiteral("7"));
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 1, QStringLiteral("10051")), QStringLiteral("1000000090"));
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 2, QStringLiteral("10051")), QStringLiteral("1000000001"));
    EXPECT_EQ(payroll::ZjistiHodnotu(mzdy, 2, QStringLiteral("10228")), QString());
}

TEST_F(Identifikace, TheFileIsReadByItsMarkElseAsCodePage1250)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("seznam.csv"));
    const QString text = QStringLiteral("Příjmení;x\r\n");
    // The same text twice: in code page 1250 without a mark, and in UTF-8 behind its byte order
    // mark. Both must read alike, with the mark left out of the result.
    for (const QByteArray &b : {io::toCp1250(text), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        EXPECT_EQ(*nactiTextCsv(soubor), text);
    }
    EXPECT_FALSE(nactiTextCsv(dir.filePath(QStringLiteral("missing.csv"))));
}

TEST_F(Identifikace, AListBeyondTheSizeLimitIsRefusedByNameWithinItRead)
{
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("seznam.csv"));
    const QByteArray radek = "8001010006;x;x;x;x;A;x;x;7;1000000090\r\n";
    // Integer division gives the largest number of whole lines that fit into the limit.
    const QByteArray plny = radek.repeated(int(io::kMaxTextFile / radek.size()));
    // The second content is padded with spaces to exactly one byte over the limit.
    for (const QByteArray &b : {plny, plny + QByteArray(int(io::kMaxTextFile - plny.size() + 1), ' ')}) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.close();
        const io::Result<QString> text = nactiTextCsv(soubor);
        if (b.size() > io::kMaxTextFile) {
            EXPECT_EQ(text.error(), QStringLiteral("Soubor %1 je větší než 16 MB, nenačítá se.").arg(soubor));
        } else {
            ASSERT_TRUE(text.ok());
            // The lines are plain ASCII, so the number of characters equals the number of bytes.
            EXPECT_EQ(text->size(), plny.size());
        }
    }
}

} // namespace
