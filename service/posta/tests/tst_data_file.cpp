/*
 * Checks the data file for the post office byte by byte: one header line, then one line for each
 * order with a non-zero amount, each 273 bytes long and ended by CR LF. Two helpers build a header
 * and an order that pass all checks, and the tests change single fields of them to see which
 * columns or error messages follow. Files are written to temporary folders, and one result is
 * compared with a stored sample whose path comes from a build macro.
 */
#include "platform/io/codepage.h"
#include "service/posta/data_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace service;

HlavickaSouboru hlavicka()
{
    HlavickaSouboru h;
    h.datumVytvoreni = QStringLiteral("15072024");
    h.podavatel = QStringLiteral("42");
    h.banka = QStringLiteral("0800");
    h.predcisli = QStringLiteral("19");
    h.ucet = QStringLiteral("123456789");
    h.specificky = QStringLiteral("1");
    h.celkemKc = QStringLiteral("1234,50");
    h.celkemSazby = QStringLiteral("54,00");
    // Derived from the submitter and the creation date, so both must be set before this line.
    h.variabilni = variabilniSymbol(h.podavatel, h.datumVytvoreni);
    return h;
}

Slozenka zlutoucky()
{
    Slozenka s;
    s.Adresat = QStringLiteral("Žluťoučký kůň");
    s.Ulice = QStringLiteral("Nádražní");
    s.Domovni_cislo = QStringLiteral("154");
    s.Obec = QStringLiteral("Praha");
    s.PSC = QStringLiteral("11000");
    s.Kcs = 1234.5;
    s.Podminka = 2;
    s.Datum = QStringLiteral("150724");
    s.Dodejka = true;
    return s;
}

// A file that cannot be opened reads as empty, so it shows up as a difference in content and not
// as a crash.
QByteArray precti(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DatovySoubor, MatchesTheGoldenFile)
{
    QTemporaryDir dir;
    const HlavickaSouboru h = hlavicka();
    EXPECT_TRUE(hledej_chyby(h, {zlutoucky()}).isEmpty());
    const io::Result<QString> r = zapisDatovySoubor(dir.path(), h, {zlutoucky()});
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The file name carries the submitter's number padded with zeros to six places: 42 gives
    // BP000042.
    EXPECT_EQ(r.value(), dir.filePath(QStringLiteral("BP000042.txt")));
    EXPECT_EQ(precti(r.value()), precti(QStringLiteral(ZORVAT_POSTA_GOLDEN)));
    // The order file must be the only one in the folder; a leftover working file would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("BP000042.txt")});
}

// An order with amount 0 is left out of the file and of the header's count, but it still uses up
// its number. With amounts 10, 0 and 20 the header counts 2 and the item lines are numbered 1 and
// 3.
TEST(DatovySoubor, ZeroAmountsLeaveGapsAndAreNotCounted)
{
    std::vector<Slozenka> v(3, zlutoucky());
    v[0].Kcs = 10;
    v[1].Kcs = 0;
    v[1].PSC = QStringLiteral("1"); // a skipped order's postcode does not matter
    v[2].Kcs = 20;
    v[2].Podminka = 0;
    v[2].Dodejka = false;
    QTemporaryDir dir;
    EXPECT_TRUE(hledej_chyby(hlavicka(), v).isEmpty());
    const QList<QByteArray> radky = precti(zapisDatovySoubor(dir.path(), hlavicka(), v).value()).split('\n');
    ASSERT_EQ(radky.size(), 4); // three lines and the end
    EXPECT_EQ(radky[0].mid(85, 5), "    2");
    EXPECT_EQ(radky[1].mid(1, 5), "    1");
    // Amounts are written in hundredths, right-aligned in the last ten columns, so 10 becomes
    // 1000. Splitting at the line feed leaves the carriage return as the eleventh byte.
    EXPECT_EQ(radky[1].right(11), "      1000\r");
    EXPECT_EQ(radky[2].mid(1, 5), "    3");
    // The order still has its date 150724, but with condition 0 the date columns are filled with
    // zeros.
    EXPECT_EQ(radky[2].mid(254, 9), "000000000");
    EXPECT_EQ(radky[2].right(11), "      2000\r");

    for (Slozenka &s : v)
        s.Kcs = 0;
    const QByteArray nic = precti(zapisDatovySoubor(dir.path(), hlavicka(), v).value());
    // With all amounts zero only the header remains: 273 bytes and the two of the line end.
    EXPECT_EQ(nic.size(), 275);
    EXPECT_EQ(nic.mid(85, 5), "    0");
}

TEST(DatovySoubor, FieldsOfTheItemLine)
{
    Slozenka s = zlutoucky();
    // Leading blanks are dropped before the text is cut to 40 characters. Cutting first would
    // leave only 37 letters in the column.
    s.Adresat = QStringLiteral("   ") + QString(45, QLatin1Char('x')) + QStringLiteral("š");
    s.Kcs = 0.5;
    s.Dodejka = false;
    s.Podminka = 3;
    const QByteArray v = polozkovaVeta(s, 12345);
    ASSERT_EQ(v.size(), 273);
    EXPECT_EQ(v.mid(1, 5), "12345");
    EXPECT_EQ(v.mid(21, 40), QByteArray(40, 'x'));
    // One byte for the condition is followed by the date turned round with its century: 150724
    // becomes 20240715.
    EXPECT_EQ(v.mid(254, 9), "320240715");
    EXPECT_EQ(v.right(10), "        50");
    // The row is the delivery receipt and the column the condition, so condition 2 gives "2"
    // without a receipt and "C" with one.
    const char kody[2][4] = {{'0', '1', '2', '3'}, {'A', 'B', 'C', 'D'}};
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < 4; ++p) {
            s.Podminka = p;
            s.Dodejka = d;
            EXPECT_EQ(polozkovaVeta(s, 1).at(254), kody[d][p]);
        }
}

// The due date and the second account are optional and stay blank when not given, which keeps the
// later columns in place.
TEST(DatovySoubor, HeaderDueDateAndSecondAccount)
{
    HlavickaSouboru h = hlavicka();
    EXPECT_EQ(hlavickovaVeta(h, 1).mid(91, 8), QByteArray(8, ' '));
    EXPECT_EQ(hlavickovaVeta(h, 1).mid(109, 25), QByteArray(25, ' '));
    h.datumSplatnosti = QStringLiteral("31122024");
    h.banka2 = QStringLiteral("0300");
    h.predcisli2 = QStringLiteral("7");
    h.ucet2 = QStringLiteral("55");
    h.konstantni2 = QStringLiteral("8");
    const QByteArray v = hlavickovaVeta(h, 1);
    ASSERT_EQ(v.size(), 273);
    EXPECT_EQ(v.mid(91, 8), "20241231");
    // The 25 columns are a leading 1, the bank in 4, the prefix in 6, the account in 10 and the
    // constant symbol in 4, the last three right-aligned.
    EXPECT_EQ(v.mid(109, 25), "10300     7        55   8");
    EXPECT_EQ(v.mid(134), QByteArray(139, ' '));
    h.celkemKc = QStringLiteral("1000000");
    // The total is typed as text in crowns and written in hundredths: 1000000 becomes 100000000,
    // right-aligned in 12 columns.
    EXPECT_EQ(hlavickovaVeta(h, 1).mid(61, 12), "   100000000");
}

TEST(DatovySoubor, CreationDateMustBeAfter2000)
{
    // Dates are ddmmyyyy. The pair 01012000 and 01012001 marks the lower limit, and 29 February
    // passes in 2004 but not in 2001.
    const std::pair<const char *, bool> pripady[] = {
        {"29022004", true}, {"29022001", false}, {"01012000", false}, {"01012001", true},
        {"31042024", false}, {"0101202", false}, {"01 12024", false},
    };
    for (const auto &[d, ok] : pripady) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Datum_je_ok(QString::fromLatin1(d)), ok);
    }
    // The symbol starts with the last four digits of the submitter, filled up with zeros: 123456
    // gives 3456 and 7 gives 0007.
    EXPECT_EQ(variabilniSymbol(QStringLiteral("123456"), QStringLiteral("01022024")), QStringLiteral("3456020101"));
    EXPECT_EQ(variabilniSymbol(QStringLiteral("7"), QStringLiteral("01022024")), QStringLiteral("0007020101"));
}

TEST(DatovySoubor, ErrorListInOrder)
{
    HlavickaSouboru prazdna;
    // A new header already has a constant symbol, so it must be cleared for its message to appear.
    prazdna.konstantni.clear();
    EXPECT_EQ(hledej_chyby(prazdna, {}),
              (QStringList{QStringLiteral("Není zadané datum vytvoření souboru."),
                           QStringLiteral("Není zadané číslo podavatele."),
                           QStringLiteral("Není zadaná odesílaná suma Kč."), QStringLiteral("Není zadané číslo banky."),
                           QStringLiteral("Není zadané předčíslí účtu."), QStringLiteral("Není zadané číslo účtu."),
                           QStringLiteral("Není zadaný konstantní symbol."),
                           QStringLiteral("Není zadaný specifický symbol."),
                           QStringLiteral("Není zadaná suma poštovného.")}));
    HlavickaSouboru h = hlavicka();
    h.datumVytvoreni = QStringLiteral("29022001");
    h.datumSplatnosti = QStringLiteral("01012000");
    h.banka = QStringLiteral("800");
    h.banka2 = QStringLiteral("30");
    h.predcisli2 = QStringLiteral("1");
    h.ucet2 = QStringLiteral("2");
    Slozenka kratke = zlutoucky();
    kratke.PSC = QStringLiteral("1100");
    // Orders are reported by their position counted from 1, so the short postcode in the second
    // one is named as number 2.
    EXPECT_EQ(hledej_chyby(h, {zlutoucky(), kratke}),
              (QStringList{QStringLiteral("Chybně zadané datum vytvoření souboru."),
                           QStringLiteral("Chybně zadané datum platnosti."),
                           QStringLiteral("Kód banky \"1\" musí být na 4 místa."),
                           QStringLiteral("Pravý sloupec je chybně zadaný."),
                           QStringLiteral("Kód banky \"2\" musí být na 4 místa."),
                           QStringLiteral("Složenka č. 2 má chybné PSČ.")}));
}

TEST(DatovySoubor, CzechLettersAsCodePage852)
{
    EXPECT_EQ(io::uprav_text(QStringLiteral("Žluťoučký kůň")), QByteArray::fromHex("A66C759C6F759F6BEC206B85E5"));
    const QString ceska = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    EXPECT_EQ(io::uprav_text(ceska), io::toCp852(ceska));
    // Letters outside the thirty stay in code page 1250.
    EXPECT_EQ(io::uprav_text(QStringLiteral("äĺ§")), io::toCp1250(QStringLiteral("äĺ§")));
}

TEST(DatovySoubor, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    // The subfolder was never created. The writer does not create it but returns an error with a
    // text to show.
    const io::Result<QString> r = zapisDatovySoubor(dir.filePath(QStringLiteral("chybi")), hlavicka(), {zlutoucky()});
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());
}

} // namespace
