// The payment files against golden files typed from the record layouts, and a reader that knows
// the layouts only as tables of positions: it shares no code with the writers.
#include "framework/bankfiles/payment_files.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace framework;

namespace {

using Pisar = std::function<io::Result<PlatebniSoubor>(const ZadaniPlatby &)>;

// Pads to the width in which the payments keep their text. The literal is decoded from UTF-8
// first, so n counts characters and not bytes; a longer text would stay uncut.
QString doleva(const char *text, int n)
{
    return QString::fromUtf8(text).leftJustified(n, QLatin1Char(' '));
}

// 5.3.2025 09:05, paid 10.3.2025: a payee without prefix, one with an empty specific symbol, a
// zero line.
ZadaniPlatby zadani()
{
    // The common input of the tests, which change single fields of their own copy. The two
    // payments above zero add up to 2734.50, the 273450 hundredths expected below.
    ZadaniPlatby z;
    z.platby = {
        {QStringLiteral("0300"), QStringLiteral("1234567890"), QStringLiteral("2025001   "), QStringLiteral("0008"),
         QStringLiteral("777       "), 1234.50, doleva("Dodavatel A - materiál", 43)},
        {QStringLiteral("0800"), QStringLiteral("123-4567890"), QStringLiteral("12345     "), QStringLiteral("0308"),
         QString(10, QLatin1Char(' ')), 1500.00, doleva("Řemeslník s.r.o. - oprava střechy a okapů", 43)},
        {QStringLiteral("2010"), QStringLiteral("19-2000145399"), QStringLiteral("9         "), QStringLiteral("0000"),
         QStringLiteral("5         "), 0.00, doleva("Nula", 43)},
    };
    z.datum_zaplaceni = QStringLiteral("100325");
    // Longer than the 20 characters of its field, as is the company name below, so the files also
    // show the cut.
    z.jmeno_organizace = QStringLiteral("Účetní kancelář Novák s.r.o.");
    z.nazev_firmy = QStringLiteral("Stavební družstvo Horní Lhota");
    // An own account with a prefix, so that the dash rules and the swapped order in the Moneta
    // record become visible.
    z.ucet = QStringLiteral("35-1234567");
    z.kb_poradi = QStringLiteral("7");
    z.kb_pobocka = QStringLiteral("12");
    z.kb_stanice = QStringLiteral("345");
    z.kb_klient = QStringLiteral("6789");
    z.csob_vytvoreno = QStringLiteral("0503");
    z.csob_text_prijemce = true;
    z.wv_jmeno = QStringLiteral("wv_DDMM.kpc");
    z.wv_od = QStringLiteral("1");
    z.wv_do = QStringLiteral("99");
    z.wv_pevny = QStringLiteral("123");
    z.wv_tajny = QStringLiteral("4567");
    // Hour and minute below ten: the Moneta name must come out as "GE050390", with 9 for the hour
    // and 0 for the tens of minutes.
    z.ted = QDateTime(QDate(2025, 3, 5), QTime(9, 5));
    return z;
}

// One row ties a writer to its golden file and to the file name it must choose, so that a test can
// run the same steps over the banks.
struct Banka {
    const char *nazev;
    Pisar pisar;
    const char *zlaty;   // golden file under framework/bankfiles/tests/data
    const char *soubor;  // the name written
};
// The order matters: tests pick a bank by its index, and the letters "KCSMBRW" in the refusal test
// follow the same order.
const Banka kBanky[] = {
    {"KB", soubor_KB, "kb.ikm", "faktury.ikm"},
    {"CSOB", soubor_CSOB, "csob.kpc", "ČSOB_0503.kpc"},
    {"Sporitelna", soubor_sporitelna, "sporitelna.kpc", "faktury.kpc"},
    {"Moneta", soubor_Moneta, "moneta", "GE050390"},
    {"Sberbank", soubor_Sberbank, "sberbank.txt", "Volksbank.txt"},
    {"Raiffeisen", soubor_Raiffeisen, "raiffeisen.txt", "Reifeisenbank.txt"},
    {"Waldviertler", soubor_Waldviertler, "waldviertler.kpc", "wv_0503.kpc"},
};

// A file that cannot be opened reads as empty, which then fails the line-end check or the
// comparison with the golden file.
QByteArray precti(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines of a file that must end every line in CR LF and contain no other line break.
QStringList radkyCrLf(const QByteArray &data)
{
    EXPECT_TRUE(data.endsWith("\r\n"));
    QList<QByteArray> casti = data.split('\n');
    // The data ends in a line feed, so split() leaves an empty part behind it that is no line.
    casti.removeLast();
    QStringList radky;
    for (QByteArray c : casti) {
        EXPECT_TRUE(c.endsWith('\r'));
        // After the closing CR is taken off, a second one in the same line would be a stray break.
        c.chop(1);
        EXPECT_FALSE(c.contains('\r'));
        radky << io::fromCp1250(c);
    }
    return radky;
}

// ---- the reader: layouts as data ----

enum class Druh { Pevny, Cislice, Mezery, Text, Zarovnane };
// `od` counts from 1, as in the record layouts. `druh` decides what `hodnota` means: the expected
// text for Pevny, the key in the result for Cislice, Zarovnane and Text, and nothing for Mezery.
struct PolePozice {
    int od, delka;
    Druh druh;
    const char *hodnota;  // the fixed text, or the name the field is read into
};
using Rozlozeni = std::vector<PolePozice>;

// The last field ends at 78 + 274 - 1 = 351, the length shared by the three kinds of KB record.
const Rozlozeni kKbHlavicka = {
    {1, 2, Druh::Pevny, "HI"}, {3, 3, Druh::Cislice, "pobocka"}, {6, 6, Druh::Cislice, "stanice"},
    {12, 6, Druh::Cislice, "dnes"}, {18, 30, Druh::Mezery, ""}, {48, 10, Druh::Cislice, "klient"},
    {58, 20, Druh::Text, "jmeno"}, {78, 274, Druh::Mezery, ""}};
// Symbols appear under two names, vs and vs2, ss and ss2, so that a test can compare the two
// copies.
const Rozlozeni kKbPolozka = {
    {1, 2, Druh::Pevny, "01"}, {3, 5, Druh::Cislice, "cislo"}, {8, 2, Druh::Pevny, "20"}, {10, 6, Druh::Cislice, "dnes"},
    {16, 2, Druh::Pevny, "20"}, {18, 6, Druh::Cislice, "datum"}, {24, 3, Druh::Pevny, "CZK"},
    {27, 15, Druh::Cislice, "castka"}, {42, 5, Druh::Pevny, "00000"}, {47, 10, Druh::Cislice, "ks"},
    {57, 143, Druh::Mezery, ""}, {200, 4, Druh::Pevny, "0100"}, {204, 16, Druh::Cislice, "vlastni"},
    {220, 10, Druh::Cislice, "vs"}, {230, 10, Druh::Cislice, "ss"}, {240, 33, Druh::Mezery, ""},
    {273, 4, Druh::Cislice, "banka"}, {277, 16, Druh::Cislice, "ucet"}, {293, 10, Druh::Cislice, "vs2"},
    {303, 10, Druh::Cislice, "ss2"}, {313, 39, Druh::Mezery, ""}};
// The sum is the one field of kind Zarovnane: digits with blanks in front, where the items have
// zeros.
const Rozlozeni kKbKonec = {
    {1, 2, Druh::Pevny, "TI"}, {3, 3, Druh::Cislice, "pobocka"}, {6, 6, Druh::Cislice, "stanice"},
    {12, 6, Druh::Cislice, "dnes"}, {18, 6, Druh::Cislice, "pocet"}, {24, 3, Druh::Mezery, ""},
    {27, 15, Druh::Zarovnane, "soucet"}, {42, 177, Druh::Mezery, ""}, {219, 5, Druh::Pevny, "    0"},
    {224, 128, Druh::Mezery, ""}};
// Number and prefix are separate fields with the number first, so there is no field called "ucet".
// prectiZaznamy recognises this layout by that.
const Rozlozeni kMoneta = {
    {1, 10, Druh::Cislice, "vlastni_cislo"}, {11, 6, Druh::Cislice, "vlastni_predcisli"},
    {17, 10, Druh::Cislice, "ucet_cislo"}, {27, 6, Druh::Cislice, "ucet_predcisli"}, {33, 4, Druh::Cislice, "banka"},
    {37, 13, Druh::Pevny, "0000000000000"}, {50, 10, Druh::Cislice, "ss"}, {60, 10, Druh::Pevny, "0000000000"},
    {70, 10, Druh::Cislice, "vs"}, {80, 20, Druh::Mezery, ""}, {100, 20, Druh::Text, "text"},
    {120, 10, Druh::Cislice, "ks"}, {130, 14, Druh::Cislice, "castka"}, {144, 1, Druh::Mezery, ""},
    {145, 8, Druh::Cislice, "datum"}, {153, 22, Druh::Pevny, "   100000     00000000"}, {175, 8, Druh::Cislice, "dnes"},
    {183, 5, Druh::Pevny, "00000"}, {188, 8, Druh::Cislice, "dnes2"}};
// The ABO client header "UHL1" of 58 characters: every field after the name is a number.
const Rozlozeni kUhl1 = {
    {1, 4, Druh::Pevny, "UHL1"},       {5, 6, Druh::Cislice, "datum"},   {11, 20, Druh::Text, "jmeno"},
    {31, 10, Druh::Cislice, "klient"}, {41, 3, Druh::Cislice, "od"},     {44, 3, Druh::Cislice, "do"},
    {47, 6, Druh::Cislice, "pevny"},   {53, 6, Druh::Cislice, "tajny"}};
// The fields Sberbank and Raiffeisenbank have in common, ending at position 111. Only the
// 7-character bank field differs, so it is a parameter; the pointer is kept in the table, and the
// callers pass literals, which outlive it.
Rozlozeni hlavaZaznamu(const char *banka)
{
    return {{1, 6, Druh::Cislice, "cislo"}, {7, 2, Druh::Pevny, "11"}, {9, 6, Druh::Cislice, "dnes"},
            {15, 7, Druh::Pevny, banka}, {22, 4, Druh::Cislice, "banka"}, {26, 3, Druh::Mezery, ""},
            {29, 15, Druh::Cislice, "castka"}, {44, 6, Druh::Cislice, "datum"}, {50, 10, Druh::Cislice, "ks"},
            {60, 10, Druh::Cislice, "vs"}, {70, 10, Druh::Cislice, "ss"}, {80, 16, Druh::Cislice, "vlastni"},
            {96, 16, Druh::Cislice, "ucet"}};
}
Rozlozeni sberbank()
{
    // One text field of 20 follows the common head, so a record has 131 characters.
    Rozlozeni r = hlavaZaznamu("6800   ");
    r.push_back({112, 20, Druh::Text, "text"});
    return r;
}
Rozlozeni raiffeisen()
{
    // The remaining fields start at 112 and end at 327 + 265 - 1 = 591. The payment text and both
    // symbols come a second time.
    Rozlozeni r = hlavaZaznamu("5500   ");
    const Rozlozeni zbytek = {{112, 15, Druh::Pevny, "úhrada faktury "}, {127, 125, Druh::Mezery, ""},
                              {252, 20, Druh::Text, "firma"}, {272, 20, Druh::Text, "text"},
                              {292, 10, Druh::Cislice, "vs2"}, {302, 10, Druh::Cislice, "ss2"},
                              {312, 15, Druh::Pevny, "úhrada faktury "}, {327, 265, Druh::Mezery, ""}};
    r.insert(r.end(), zbytek.begin(), zbytek.end());
    return r;
}

int delka(const Rozlozeni &r)
{
    int konec = 0;
    for (const PolePozice &p : r) {
        // Every field must start right behind the previous one. A mistyped table therefore fails
        // here by itself, instead of looking like a fault of the writer.
        EXPECT_EQ(p.od, konec + 1) << "the table leaves a gap or overlaps at " << p.od;
        konec = p.od + p.delka - 1;
    }
    return konec;
}

// Each field checked against its kind and read by name.
QMap<QString, QString> rozeber(const QString &zaznam, const Rozlozeni &r)
{
    // The length is checked first, since mid() would shorten a field beyond the end without
    // complaint.
    EXPECT_EQ(zaznam.size(), delka(r));
    QMap<QString, QString> pole;
    for (const PolePozice &p : r) {
        // The table counts from 1 and mid() from 0.
        const QString v = zaznam.mid(p.od - 1, p.delka);
        const QString h = QString::fromUtf8(p.hodnota);
        switch (p.druh) {
        case Druh::Pevny: EXPECT_EQ(v, h) << "at " << p.od; break;
        case Druh::Mezery: EXPECT_EQ(v, QString(p.delka, QLatin1Char(' '))) << "at " << p.od; break;
        case Druh::Cislice:
        case Druh::Zarovnane: {
            // Only the blanks at the edges are forgiven; one between the digits still fails the
            // check below.
            const QString cisla = p.druh == Druh::Zarovnane ? v.trimmed() : v;
            EXPECT_FALSE(cisla.isEmpty()) << "at " << p.od;
            for (QChar c : cisla)
                EXPECT_TRUE(c.isDigit()) << "at " << p.od << ": " << v.toStdString();
            // Stored as it stands in the record, so a right-aligned value still has its blanks and
            // callers trim it before converting.
            pole[h] = v;
            break;
        }
        case Druh::Text: pole[h] = v; break;
        }
    }
    return pole;
}

// Amounts are compared as whole hundredths, which avoids comparing floating-point sums.
qint64 setiny(double castka)
{
    return qRound64(castka * 100);
}

// The reader's own rule for skipped payments: nothing left after rounding to hundredths. For an
// input the writers accept it picks the same payments as their limit of 0.001.
std::vector<PlatbaSouboru> odeslane(const ZadaniPlatby &z)
{
    std::vector<PlatbaSouboru> v;
    for (const PlatbaSouboru &p : z.platby)
        if (setiny(p.castka) != 0)
            v.push_back(p);
    return v;
}

// The payee's account as 16 digits, typed independently: prefix to 6, number to 10.
QString ucet16(const QString &ucet)
{
    const QStringList c = ucet.trimmed().split(QLatin1Char('-'));
    const QString predcisli = c.size() == 2 ? c[0] : QString(), cislo = c.last();
    // Fills both parts separately, so "35-1234567" gives "000035" + "0001234567". It is written
    // without upraveny_ucet, so an error there cannot hide itself.
    return predcisli.rightJustified(6, QLatin1Char('0')) + cislo.rightJustified(10, QLatin1Char('0'));
}
QString nuly(const QString &symbol, int n)
{
    return symbol.trimmed().rightJustified(n, QLatin1Char('0'));
}

// Every record of a fixed-width file back to the payments written.
void prectiZaznamy(const QStringList &radky, const ZadaniPlatby &z, const Rozlozeni &r, const char *banka)
{
    // Compares against the order without the zero lines, and the count must match before records
    // are paired with payments by index.
    const std::vector<PlatbaSouboru> platby = odeslane(z);
    ASSERT_EQ(radky.size(), static_cast<qsizetype>(platby.size())) << banka;
    const QString vlastni = ucet16(z.ucet);
    for (size_t i = 0; i < platby.size(); ++i) {
        SCOPED_TRACE(std::string(banka) + " record " + std::to_string(i + 1));
        const PlatbaSouboru &p = platby[i];
        const QMap<QString, QString> f = rozeber(radky[i], r);
        EXPECT_EQ(f["castka"].toLongLong(), setiny(p.castka));
        EXPECT_EQ(f["banka"], p.kod_banky);
        EXPECT_EQ(f["vs"], nuly(p.variabilni, 10));
        EXPECT_EQ(f["ss"], nuly(p.specificky, 10));
        EXPECT_EQ(f["ks"], nuly(p.konstantni, 10));
        // A layout with an "ucet" field has the account in one piece and a record number; the
        // Moneta table has neither and is read in the other branch.
        if (f.contains("ucet")) {
            EXPECT_EQ(f["ucet"], ucet16(p.ucet));
            EXPECT_EQ(f["vlastni"], vlastni);
            EXPECT_EQ(f["cislo"].toInt(), static_cast<int>(i) + 1);
            // The dates are the literals of zadani(), 10 March and 5 March 2025, as yymmdd here
            // and with the full year for Moneta.
            EXPECT_EQ(f["datum"], QStringLiteral("250310"));
            EXPECT_EQ(f["dnes"], QStringLiteral("250305"));
        } else {
            EXPECT_EQ(f["ucet_predcisli"] + f["ucet_cislo"], ucet16(p.ucet));
            EXPECT_EQ(f["vlastni_predcisli"] + f["vlastni_cislo"], vlastni);
            EXPECT_EQ(f["datum"], QStringLiteral("20250310"));
            EXPECT_EQ(f["dnes"], QStringLiteral("20250305"));
        }
        // The expected text is the first 20 characters of the payee's, blanks included, because
        // Text fields are not trimmed.
        EXPECT_EQ(f["text"], p.text.left(20));
        // Only the Raiffeisen table has this field, together with the second copy of the symbols.
        if (f.contains("firma")) {
            EXPECT_EQ(f["firma"], z.nazev_firmy.left(20));
            EXPECT_EQ(f["vs2"], f["vs"]);
        }
    }
}

// What the caller still has to judge: the sum and count as the trailer states them, and the item
// numbers as text, so that their zero fill stays visible.
struct KbSoucty {
    qint64 soucet = 0;
    int pocet = 0;
    QStringList cisla;
};
// Reads the first line as header, the last as trailer and those between as items. It checks by
// itself that trailer and items agree, so callers only compare with the expected values.
KbSoucty prectiKb(const QStringList &radky)
{
    KbSoucty k;
    EXPECT_GE(radky.size(), 2);
    rozeber(radky.first(), kKbHlavicka);
    qint64 polozky = 0;
    for (qsizetype i = 1; i + 1 < radky.size(); ++i) {
        const QMap<QString, QString> f = rozeber(radky[i], kKbPolozka);
        // The copy behind the own account must equal the one behind the payee's.
        EXPECT_EQ(f["vs"], f["vs2"]);
        EXPECT_EQ(f["ss"], f["ss2"]);
        polozky += f["castka"].toLongLong();
        k.cisla << f["cislo"];
    }
    const QMap<QString, QString> t = rozeber(radky.last(), kKbKonec);
    k.pocet = t["pocet"].toInt();
    // Trimmed because the sum is filled with blanks.
    k.soucet = t["soucet"].trimmed().toLongLong();
    EXPECT_EQ(k.soucet, polozky) << "the trailer is the sum of its items";
    EXPECT_EQ(k.pocet, k.cisla.size());
    return k;
}

// An ABO file by its line grammar; the items decoded back.
struct AboPolozka {
    // Kept as text so that widths and leading zeros can be compared. `ss` and `text` stay empty
    // when the line has no such part.
    QString ucet, castka, vs, banka, ks, ss, text;
};
// Follows the order of the lines: two headers, the account line, the items and two closing lines.
// `vlastni` is the own account as this bank writes it; the sum of the items goes to `celkem` when
// the caller asks for it.
std::vector<AboPolozka> prectiAbo(const QStringList &radky, const QString &vlastni, qint64 *celkem = nullptr)
{
    std::vector<AboPolozka> v;
    // Five lines are the least an ABO file has, with no item at all.
    EXPECT_GE(radky.size(), 5);
    EXPECT_TRUE(radky[0].startsWith(QStringLiteral("UHL1")));
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("1 1501")));
    const QStringList ucetni = radky[2].split(QLatin1Char(' '));
    // A wrong count does not stop the test; value() gives an empty text for a missing part, so the
    // lines below fail in an orderly way.
    EXPECT_EQ(ucetni.size(), 4);
    EXPECT_EQ(ucetni.value(0), QStringLiteral("2"));
    EXPECT_EQ(ucetni.value(1), vlastni);
    EXPECT_EQ(ucetni.value(2).size(), 14);
    EXPECT_EQ(ucetni.value(3), QStringLiteral("100325"));
    qint64 soucet = 0;
    for (qsizetype i = 3; i < radky.size() - 2; ++i) {
        QString r = radky[i];
        EXPECT_FALSE(r.endsWith(QLatin1Char(' ')));
        AboPolozka p;
        // The payee text is cut off before the split, because it may contain blanks itself and
        // would be taken for more fields.
        const qsizetype np = r.indexOf(QStringLiteral(" NP:"));
        if (np >= 0) {
            p.text = r.mid(np + 4);
            r.truncate(np);
        }
        const QStringList c = r.split(QLatin1Char(' '));
        EXPECT_TRUE(c.size() == 4 || c.size() == 5) << r.toStdString();
        // Too few parts were already reported above; going on would read past the end of the list.
        if (c.size() < 4)
            continue;
        p.ucet = c[0];
        // Sixteen digits, or seventeen characters with the dash right behind the six-digit prefix.
        // Which form a bank uses is decided by the caller's expected values.
        EXPECT_TRUE(p.ucet.size() == 16 || (p.ucet.size() == 17 && p.ucet.at(6) == QLatin1Char('-')));
        p.castka = c[1];
        EXPECT_EQ(p.castka.size(), 12);
        p.vs = c[2];
        EXPECT_EQ(p.vs.size(), 10);
        EXPECT_EQ(c[3].size(), 8);
        p.banka = c[3].left(4);
        p.ks = c[3].mid(4);
        // A fifth part is the specific symbol; ČSOB leaves it out when it is blank.
        if (c.size() == 5) {
            p.ss = c[4];
            EXPECT_EQ(p.ss.size(), 10);
        }
        soucet += p.castka.toLongLong();
        v.push_back(p);
    }
    EXPECT_EQ(radky[radky.size() - 2], QStringLiteral("3 +"));
    EXPECT_EQ(radky.last(), QStringLiteral("5 +"));
    EXPECT_EQ(ucetni.value(2).toLongLong(), soucet) << "the account line carries the sum of the items";
    if (celkem)
        *celkem = soucet;
    return v;
}

class PlatebniSoubory : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so each one starts with an empty folder
    // that is removed at its end.
    QTemporaryDir dir;
    // Runs writer and disk write as one step and returns the path. A failure is reported here and
    // gives an empty path, which the readers then see as an empty file.
    QString zapis(const Banka &b, const ZadaniPlatby &z)
    {
        const io::Result<PlatebniSoubor> s = b.pisar(z);
        EXPECT_TRUE(s.ok()) << s.error().toStdString();
        if (!s.ok())
            return {};
        const io::Result<QString> cesta = zapis_platebni_soubor(dir.path(), *s);
        EXPECT_TRUE(cesta.ok()) << cesta.error().toStdString();
        return cesta.ok() ? *cesta : QString();
    }
};

} // namespace

// Each bank's file is byte for byte the one typed from its layout, under its own name.
TEST_F(PlatebniSoubory, FilesEqualTheGoldenFiles)
{
    for (const Banka &b : kBanky) {
        SCOPED_TRACE(b.nazev);
        const QString cesta = zapis(b, zadani());
        EXPECT_EQ(QFileInfo(cesta).fileName(), QString::fromUtf8(b.soubor));
        // Read from the source tree, not from the folder the test writes to.
        const QByteArray zlaty = zt::readFile(zt::sourcePath(QStringLiteral("framework/bankfiles/tests/data/") + QString::fromUtf8(b.zlaty)));
        // A golden file without content would make the comparison meaningless, so the test stops.
        ASSERT_FALSE(zlaty.isEmpty());
        EXPECT_EQ(precti(cesta), zlaty);
    }
    // One file for each of the seven banks; a leftover temporary file or two banks sharing a name
    // would change the count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 7) << "no temporary file stays behind";
    // "úhrada faktury " in code page 1250.
    const QByteArray r = precti(dir.path() + QStringLiteral("/Reifeisenbank.txt"));
    // Index 111 is position 112 of the first record, where the payment text begins. Code page 1250
    // uses one byte per character, so positions and byte offsets agree.
    EXPECT_EQ(static_cast<unsigned char>(r.at(111)), 0xFA);
    EXPECT_EQ(r.mid(112, 14), QByteArray("hrada faktury "));
}

// The fixed-width files read back field by field through the position tables.
TEST_F(PlatebniSoubory, FixedRecordsReadBack)
{
    const ZadaniPlatby z = zadani();
    // The numbers 3, 4, 5 and 0 are places in kBanky and must move with it.
    prectiZaznamy(radkyCrLf(precti(zapis(kBanky[3], z))), z, kMoneta, "Moneta");
    prectiZaznamy(radkyCrLf(precti(zapis(kBanky[4], z))), z, sberbank(), "Sberbank");
    prectiZaznamy(radkyCrLf(precti(zapis(kBanky[5], z))), z, raiffeisen(), "Raiffeisen");
    const KbSoucty k = prectiKb(radkyCrLf(precti(zapis(kBanky[0], z))));
    // 1234.50 + 1500.00 in hundredths.
    EXPECT_EQ(k.soucet, 273450);
}

// Komerční banka: item numbers from the typed one, the zero line neither written nor counted,
// the trailer's count and sum.
TEST_F(PlatebniSoubory, KbNumbersItemsAndSumsThem)
{
    ZadaniPlatby z = zadani();
    z.platby[0].castka = 1000;
    z.platby[1].castka = 234.50;
    // After the swap the amounts are 1000, 0 and 234.50, so a skipped line that used up a number
    // would show as 7 and 9.
    std::swap(z.platby[1], z.platby[2]);  // the zero line between them
    const QStringList radky = radkyCrLf(precti(zapis(kBanky[0], z)));
    // Header, two items and the trailer.
    ASSERT_EQ(radky.size(), 4);
    const KbSoucty k = prectiKb(radky);
    EXPECT_EQ(k.cisla, QStringList({QStringLiteral("00007"), QStringLiteral("00008")}));
    // mid(26, 15) is the field at position 27. The items fill it with zeros, the trailer in the
    // last line with blanks.
    EXPECT_EQ(radky[1].mid(26, 15), QStringLiteral("000000000100000"));
    EXPECT_EQ(radky[2].mid(26, 15), QStringLiteral("000000000023450"));
    // Two payments are counted, although the order holds three lines.
    EXPECT_EQ(radky[3].mid(17, 6), QStringLiteral("000002"));
    EXPECT_EQ(radky[3].mid(26, 15), QStringLiteral("         123450"));
}

// The ABO files: line grammar, the accounts' hyphen rules, symbols, the total.
TEST_F(PlatebniSoubory, AboFilesReadBack)
{
    const ZadaniPlatby z = zadani();
    // The columns are the expected own account, a payee without prefix, one with prefix, and the
    // specific symbol of a payment that has none. The rows show the three rules: ČSOB and
    // Waldviertler put a dash only before a payee with a prefix, and Sporitelna puts one
    // everywhere.
    const struct {
        int banka;
        const char *vlastni, *bezPredcisli, *sPredcislim, *bezSs;
    } pripady[] = {
        {1, "0000350001234567", "0000001234567890", "000123-0004567890", ""},
        {2, "000035-0001234567", "000000-1234567890", "000123-0004567890", "0000000000"},
        {6, "0000350001234567", "0000001234567890", "000123-0004567890", "0000000000"},
    };
    for (const auto &c : pripady) {
        const Banka &b = kBanky[c.banka];
        SCOPED_TRACE(b.nazev);
        qint64 celkem = 0;
        const QStringList radky = radkyCrLf(precti(zapis(b, z)));
        const std::vector<AboPolozka> v = prectiAbo(radky, QString::fromUtf8(c.vlastni), &celkem);
        // Stops here unless there are two items, since both are indexed below.
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(celkem, 273450);
        EXPECT_EQ(v[0].ucet, QString::fromUtf8(c.bezPredcisli));
        EXPECT_EQ(v[0].castka, QStringLiteral("000000123450"));
        EXPECT_EQ(v[0].ss, QStringLiteral("0000000777"));
        EXPECT_EQ(v[1].ucet, QString::fromUtf8(c.sPredcislim));
        EXPECT_EQ(v[1].vs, QStringLiteral("0000012345"));
        EXPECT_EQ(v[1].banka + v[1].ks, QStringLiteral("08000308"));
        EXPECT_EQ(v[1].ss, QString::fromUtf8(c.bezSs));
        EXPECT_EQ(v[1].castka, QStringLiteral("000000150000"));
        if (c.banka == 1) {
            EXPECT_EQ(radky[4].left(radky[4].indexOf(QStringLiteral(" NP:"))),
                      QStringLiteral("000123-0004567890 000000150000 0000012345 08000308"));
            // The text has 41 characters before its padding and is cut to 40, which drops the last
            // letter.
            EXPECT_EQ(v[1].text, QStringLiteral("Řemeslník s.r.o. - oprava střechy a okap"));
        }
        if (c.banka == 2) {
            EXPECT_EQ(radky[0].size(), 58);
        }
    }
    // Unticked, or a payee text of blanks: no " NP:".
    ZadaniPlatby bez = z;
    // The switch is off while the payments still have texts, so the texts alone must not bring the
    // mark into a line.
    bez.csob_text_prijemce = false;
    const io::Result<PlatebniSoubor> bezTextu = soubor_CSOB(bez);
    for (const QString &r : bezTextu->radky)
        EXPECT_FALSE(r.contains(QStringLiteral("NP:")));
    ZadaniPlatby prazdny = z;
    prazdny.platby[1].text = QString(43, QLatin1Char(' '));
    // Compared as a whole line, so a blank left behind at its end would fail too.
    EXPECT_EQ(soubor_CSOB(prazdny)->radky[4], QStringLiteral("000123-0004567890 000000150000 0000012345 08000308"));
}

// The client header of the three ABO files read by position; Waldviertler's client number is
// the own account's number without its prefix, so every valid account gives a file and accounts
// that differ only by the prefix's split give different clients; the account line keeps the prefix.
TEST_F(PlatebniSoubory, AboHeaderFieldsAreDigits)
{
    // The first two rows expect zeros although the account is the same as in the third, because
    // only the Waldviertler header uses the account. The accounts 19-123, 1-9123 and 19123 have
    // the same digits split differently and must give three different client numbers.
    const struct {
        int banka;
        const char *ucet, *klient, *od, *do_, *pevny, *tajny;
    } pripady[] = {
        {1, "35-1234567", "0000000000", "000", "000", "000000", "000000"},
        {2, "35-1234567", "0000000000", "000", "000", "000000", "000000"},
        {6, "35-1234567", "0001234567", "001", "099", "000123", "004567"},
        {6, "123456-7890", "0000007890", "001", "099", "000123", "004567"},
        {6, "1234567890", "1234567890", "001", "099", "000123", "004567"},
        {6, "  4-56 ", "0000000056", "001", "099", "000123", "004567"},
        {6, "43-1234567899", "1234567899", "001", "099", "000123", "004567"},
        {6, "123456-1234567890", "1234567890", "001", "099", "000123", "004567"},
        {6, "19-123", "0000000123", "001", "099", "000123", "004567"},
        {6, "1-9123", "0000009123", "001", "099", "000123", "004567"},
        {6, "19123", "0000019123", "001", "099", "000123", "004567"},
    };
    for (const auto &c : pripady) {
        const Banka &b = kBanky[c.banka];
        SCOPED_TRACE(std::string(b.nazev) + " " + c.ucet);
        ZadaniPlatby z = zadani();
        z.ucet = QString::fromUtf8(c.ucet);
        const io::Result<PlatebniSoubor> s = b.pisar(z);
        ASSERT_TRUE(s.ok()) << s.error().toStdString();
        // Reading through kUhl1 also checks the length of 58 and that the fields behind the name
        // are digits.
        const QMap<QString, QString> f = rozeber(s->radky.first(), kUhl1);
        EXPECT_EQ(f["klient"], QString::fromUtf8(c.klient));
        EXPECT_EQ(f["od"], QString::fromUtf8(c.od));
        EXPECT_EQ(f["do"], QString::fromUtf8(c.do_));
        EXPECT_EQ(f["pevny"], QString::fromUtf8(c.pevny));
        EXPECT_EQ(f["tajny"], QString::fromUtf8(c.tajny));
    }
    // Here the prefix must survive: the accounts are written with all 16 digits, even though the
    // client number leaves the prefix out.
    const struct {
        const char *ucet, *radek; // the account line's account
    } ucty[] = {{"43-1234567899", "2 0000431234567899 "}, {"19-123", "2 0000190000000123 "}, {"1-9123", "2 0000010000009123 "}};
    for (const auto &u : ucty) {
        ZadaniPlatby z = zadani();
        z.ucet = QString::fromUtf8(u.ucet);
        const io::Result<PlatebniSoubor> s = soubor_Waldviertler(z);
        ASSERT_TRUE(s.ok()) << u.ucet;
        EXPECT_TRUE(s->radky[2].startsWith(QString::fromUtf8(u.radek))) << s->radky[2].toStdString();
    }
    // An account that is none stays refused by name.
    ZadaniPlatby z = zadani();
    // The prefix has seven digits, one more than allowed. The message repeats the account as
    // typed, so the user can recognise it.
    z.ucet = QStringLiteral("1234567-123");
    EXPECT_EQ(soubor_Waldviertler(z).error(), QStringLiteral("Účet 1234567-123 nelze zapsat do souboru pro banku."));
}

// An amount the fields cannot hold, or a bad item number, stops the file before any line.
TEST_F(PlatebniSoubory, RefusesWhatTheFieldsCannotHold)
{
    // The limits behind the rows are 12 digits for an ABO item, 14 for Moneta and 15 for the other
    // three. The amount 0.004 is too large to be skipped as zero but rounds to no hundredth, so
    // every writer refuses it.
    const struct {
        double castka;
        const char *banky;  // the writers that refuse it, by their index letter
    } pripady[] = {
        {-100, "KCSMBRW"},
        {0.004, "KCSMBRW"},
        {9999999999.99, ""},           // 12 digits: fits everywhere
        {10000000000.00, "CSW"},       // 13 digits: too wide for an ABO item
        {1000000000000.00, "CSMW"},    // 15 digits: wider than Moneta's 14
        {10000000000000.00, "KCSMBRW"}, // 16 digits
    };
    // Letter i stands for kBanky[i]; a new bank needs its letter at the same place.
    const char kody[] = "KCSMBRW";
    for (const auto &c : pripady) {
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(std::string(kBanky[i].nazev) + " " + std::to_string(c.castka));
            ZadaniPlatby z = zadani();
            z.platby[1].castka = c.castka;
            // The changed amount is left as the only payment sent, so the result depends on it
            // alone.
            z.platby[0].castka = 0;
            const io::Result<PlatebniSoubor> s = kBanky[i].pisar(z);
            const bool odmitne = std::string(c.banky).find(kody[i]) != std::string::npos;
            EXPECT_EQ(!s.ok(), odmitne);
            if (odmitne) {
                // The message must be the one naming the payment, not the shorter one for a total.
                EXPECT_EQ(s.error(), hlaska_castky(z.platby[1]));
            }
        }
    }
    EXPECT_EQ(hlaska_castky(-100), QStringLiteral("Částku -100,00 nelze zapsat do souboru pro banku."));
    // An account wider than prefix 6 and number 10, own or the payee's, in every file.
    for (const Banka &b : kBanky) {
        ZadaniPlatby z = zadani();
        // Eleven digits without a prefix. The expected message gives account, bank, amount and
        // symbol with their padding trimmed.
        z.platby[0].ucet = QStringLiteral("12345678901");
        EXPECT_EQ(b.pisar(z).error(),
                  QStringLiteral("Účet 12345678901/0300 platby 1234,50 Kč (VS 2025001) nelze zapsat do souboru pro banku."))
            << b.nazev;
        // In turn: a prefix too long, a number too long, a bank code typed behind the account, and
        // a long prefix before a short number. The own account is tested before the payments, so
        // the message names the account only.
        for (const char *ucet : {"1234567-1234567890", "1-12345678901", "19-123457/0100", "1234567-890"}) {
            z = zadani();
            z.ucet = QString::fromUtf8(ucet);
            EXPECT_EQ(b.pisar(z).error(), hlaska_uctu(z.ucet)) << b.nazev << " " << ucet;
        }
    }
    // The last value is a valid number by itself, but the order sends two payments and the second
    // would need 100000.
    for (const char *poradi : {"x", "", "99999"}) {
        ZadaniPlatby z = zadani();
        z.kb_poradi = QString::fromUtf8(poradi);
        const io::Result<PlatebniSoubor> s = soubor_KB(z);
        ASSERT_FALSE(s.ok()) << poradi;
        EXPECT_EQ(s.error(), QStringLiteral("Pořadové číslo položky není platné celé číslo."));
    }
}

// A file that cannot be written is a failure naming it; an earlier file of that name stays and
// nothing half written is left.
TEST_F(PlatebniSoubory, FailedWriteKeepsTheEarlierFile)
{
    // The content is built once; the cases below differ only in what the target folder looks like.
    const PlatebniSoubor s = *soubor_KB(zadani());
    const QString cesta = dir.path() + QStringLiteral("/faktury.ikm");

    // The name taken by a folder: the rename fails at the very end.
    QDir(dir.path()).mkdir(QStringLiteral("faktury.ikm"));
    // A file inside makes the folder non-empty, so it cannot simply be replaced by the new file.
    QFile(cesta + QStringLiteral("/stary")).open(QIODevice::WriteOnly);
    io::Result<QString> r = zapis_platebni_soubor(dir.path(), s);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), QStringLiteral("Textový soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    EXPECT_TRUE(QFileInfo(cesta).isDir());
    // Hidden files are listed as well, so that a temporary file cannot go unnoticed under a dotted
    // name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // A folder that is not there.
    r = zapis_platebni_soubor(dir.path() + QStringLiteral("/chybi"), s);
    EXPECT_FALSE(r.ok());
    // The writer reports the missing folder and does not create it.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/chybi")));

    // A folder without write rights (not enforced for the superuser).
    QDir(cesta).removeRecursively();
    // The earlier file has to exist before the rights are taken away, because afterwards no new
    // file can be made in the folder.
    QFile stary(cesta);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("earlier");
    stary.close();
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries whether the restriction really holds for this user. Where it does not, the write would
    // succeed and the checks are passed over.
    QFile zkouska(dir.path() + QStringLiteral("/zkouska"));
    const bool zapisovatelna = zkouska.open(QIODevice::WriteOnly);
    if (!zapisovatelna) {
        r = zapis_platebni_soubor(dir.path(), s);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(precti(cesta), QByteArray("earlier"));
        // The earlier file and nothing else.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    } else {
        zkouska.remove();
    }
    // The rights are given back so that the temporary folder can be removed when the test ends.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
