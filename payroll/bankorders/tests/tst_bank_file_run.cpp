// The payroll's bank files against golden files typed from the record layouts, read back by a
// reader that knows the layouts only as tables of positions and shares nothing with the writers.
#include "payroll/bankorders/bank_file_run.h"
#include "payroll/bankorders/diskette_file.h"
#include "payroll/bankorders/payment_list.h"

#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Bank, account, variable, constant, specific symbol, haléře.
struct Ocekavana {
    const char *banka, *ucet16, *vs, *ks, *ss;
    // Amounts are compared as whole haléře, so no rounding of a double can blur a comparison.
    qint64 halere;
};
// 123457-1234567899, 19-123457 and 1234567899 in their 16-digit forms; the first has no specific symbol.
const Ocekavana kOcekavane[] = {{"0800", "1234571234567899", "0000001234", "0558", "0000000000", 123450},
                                {"0100", "0000190000123457", "0000000042", "0308", "0000000777", 1500000},
                                {"2010", "0000001234567899", "0000000003", "0000", "0000000099", 25025}};
// 1648475 haléře, the total that the KB trailer and the ABO group line have to carry.
const qint64 kCelkem = 123450 + 1500000 + 25025;

// Four payments against three expected ones: the last has the amount 0.0 and must be left out of
// each file without an error. An amount that is positive but below one haléř is treated
// differently and refused, as a later test shows.
SeznamPlateb seznam()
{
    SeznamPlateb s;
    s.polozky() = {Platba::z(QStringLiteral("123457-1234567899"), QStringLiteral("0800"), QStringLiteral("1234"),
                             QStringLiteral("0558"), QString(), 1234.50),
                   Platba::z(QStringLiteral("19-123457"), QStringLiteral("0100"), QStringLiteral("42"),
                             QStringLiteral("0308"), QStringLiteral("777"), 15000.00),
                   Platba::z(QStringLiteral("1234567899"), QStringLiteral("2010"), QStringLiteral("3"),
                             QStringLiteral("0000"), QStringLiteral("99"), 250.25),
                   Platba::z(QStringLiteral("1234567899"), QStringLiteral("2010"), QStringLiteral("4"),
                             QStringLiteral("0000"), QStringLiteral("99"), 0.0)};
    return s;
}

// Stands in for the edit fields of the window: the writers ask for a text by field name. A name
// that isn't listed gives an empty string, as an empty field would.
const QMap<QString, QString> kPole = {
    {QStringLiteral("edZaplaceno"), QStringLiteral("100326")},
    {QStringLiteral("edJmenoOrganizace"), QStringLiteral("Mzdy Horní Lhota s.r.o.")},
    {QStringLiteral("edKbUcet"), QStringLiteral("35-1234562")},
    {QStringLiteral("edKbPolozka"), QStringLiteral("7")},
    {QStringLiteral("edKbPobocka"), QStringLiteral("12")},
    {QStringLiteral("edKbStanice"), QStringLiteral("345")},
    {QStringLiteral("edKbKlient"), QStringLiteral("6789")},
    {QStringLiteral("edCsobUcet"), QStringLiteral("2000145399")},
    {QStringLiteral("edCsobDatum"), QStringLiteral("0503")},
    {QStringLiteral("edCsobKlient"), QStringLiteral("A123")},
    {QStringLiteral("edCsobKomitent"), QStringLiteral("4567")},
    {QStringLiteral("edCsobPobocka"), QStringLiteral("52")},
    {QStringLiteral("edCsobOd"), QStringLiteral("1")},
    {QStringLiteral("edCsobDo"), QStringLiteral("99")},
    {QStringLiteral("edCsobPevny"), QStringLiteral("123456")},
    {QStringLiteral("edCsobDenni"), QStringLiteral("654321")},
    {QStringLiteral("edCsUcet"), QStringLiteral("1230-98765")},
    {QStringLiteral("edGeUcet"), QStringLiteral("19-2000145399")},
    {QStringLiteral("edVbUcet"), QStringLiteral("4200000011")},
    {QStringLiteral("edRbUcet"), QStringLiteral("1001234567")},
    {QStringLiteral("edWvUcet"), QStringLiteral("7940123459")},
    {QStringLiteral("edWvJmeno"), QStringLiteral("PLDDMM.KPC")},
    {QStringLiteral("edWvOd"), QStringLiteral("2")},
    {QStringLiteral("edWvDo"), QStringLiteral("50")},
    {QStringLiteral("edWvPevny"), QStringLiteral("111")},
    {QStringLiteral("edWvTajny"), QStringLiteral("2222")},
};

// Builds the same input for each bank; just the bank and the target folder differ. The month, year
// and moment are fixed, because the output is compared byte for byte with golden files.
VstupSouboru vstup(BankaSouboru banka, const QString &slozka = {})
{
    VstupSouboru v;
    v.banka = banka;
    // Each bank has its own folder field, so any name ending in Slozka gets the given folder and
    // the rest come from kPole. The folder is captured by value because the function object
    // outlives this call.
    v.pole = [slozka](const QString &p) { return p.endsWith(QStringLiteral("Slozka")) ? slozka : kPole.value(p); };
    v.mesic = 3;
    v.rok = 2026;
    v.adr1 = QStringLiteral("Stavební družstvo Horní Lhota");
    v.ted = QDateTime(QDate(2026, 3, 5), QTime(10, 35));
    return v;
}

// ---- the reader ----

// A field: its name, first position (1-based) and length, as the layout tables give them.
struct Pole {
    const char *jmeno;
    int od, delka;
};
using Zaznam = std::vector<Pole>;

// Cuts a line by a layout table. Positions start at 1 and mid() at 0, hence the minus one: the KB
// bank code at 273 is read by mid(272, 4). A line that is too short gives short or empty texts,
// which then fail the comparison instead of reading out of range.
QMap<QString, QString> rozeber(const QString &radek, const Zaznam &z)
{
    QMap<QString, QString> m;
    for (const Pole &p : z)
        m[QString::fromLatin1(p.jmeno)] = radek.mid(p.od - 1, p.delka);
    return m;
}

// The account's 16 digits lie here in their usual order, prefix first, at 277 to 292, and the
// symbols follow directly at 293 and 303.
const Zaznam kKbPolozka = {{"cislo", 3, 5},  {"castka", 27, 15}, {"ks", 47, 10},  {"banka", 273, 4},
                           {"ucet", 277, 16}, {"vs", 293, 10},    {"ss", 303, 10}};
const Zaznam kKbKonec = {{"znacka", 1, 2}, {"pocet", 18, 6}, {"soucet", 27, 15}, {"nula", 219, 5}};
// This layout stores the number before the prefix: 123457-1234567899 lies as 1234567899 at 17 and
// 123457 at 27. The caller has to join the two in the opposite order to get the 16-digit form.
const Zaznam kGe = {{"cislo", 17, 10}, {"predcisli", 27, 6}, {"banka", 33, 4},   {"ss", 50, 10},
                    {"vs", 70, 10},    {"text", 100, 20},    {"ks", 120, 10},    {"castka", 130, 14}};
// Volksbank and Raiffeisen share these positions; their lines differ in what follows the payee's
// account, which ends at 111.
const Zaznam kVb = {{"cislo", 1, 6}, {"banka", 22, 4}, {"castka", 29, 15}, {"ks", 50, 10},
                    {"vs", 60, 10},  {"ss", 70, 10},   {"vlastni", 80, 16}, {"ucet", 96, 16}};

struct Precteno {
    QString banka, ucet16, vs, ks, ss;
    qint64 halere = 0;
};

// An ABO item: account (with or without a dash), amount, variable symbol, bank code with the
// constant symbol, and the specific symbol when there is one.
Precteno aboPolozka(const QString &radek)
{
    const QStringList c = radek.split(QLatin1Char(' '));
    // A function that returns a value can't use ASSERT, so a wrong count is only reported. The
    // reads below go through value(), which gives an empty string past the end of the list.
    EXPECT_TRUE(c.size() == 4 || c.size() == 5) << radek.toStdString();
    Precteno p;
    p.ucet16 = QString(c.value(0)).remove(QLatin1Char('-'));
    p.halere = c.value(1).toLongLong();
    p.vs = c.value(2);
    // The bank code and constant symbol form one word: 08000558 is bank 0800 and symbol 0558.
    p.banka = c.value(3).left(4);
    p.ks = c.value(3).mid(4);
    // A bank that leaves out an empty specific symbol gives four words. Ten zeros are filled in,
    // so that such a line compares equal to one that writes the zeros.
    p.ss = c.size() == 5 ? c[4] : QStringLiteral("0000000000");
    return p;
}

void porovnej(const std::vector<Precteno> &precteno)
{
    // Must stop here when the counts differ, since the loop indexes kOcekavane by the number of
    // payments read. It also catches a zero payment that was written after all.
    ASSERT_EQ(precteno.size(), std::size(kOcekavane));
    for (size_t i = 0; i < precteno.size(); ++i) {
        const Ocekavana &o = kOcekavane[i];
        const Precteno &p = precteno[i];
        EXPECT_EQ(p.banka, QLatin1String(o.banka)) << i;
        EXPECT_EQ(p.ucet16, QLatin1String(o.ucet16)) << i;
        EXPECT_EQ(p.vs, QLatin1String(o.vs)) << i;
        // The fixed-width layouts hold the constant symbol in ten places and the ABO lines in
        // four; the last four digits are common to both.
        EXPECT_EQ(p.ks.right(4), QLatin1String(o.ks)) << i;
        EXPECT_EQ(p.ss, QLatin1String(o.ss)) << i;
        EXPECT_EQ(p.halere, o.halere) << i;
    }
}

QStringList radky(const QByteArray &data)
{
    // The last line needs its line break too. Splitting then leaves one empty piece at the end,
    // which is dropped below; without the break a real line would be dropped instead.
    EXPECT_TRUE(data.endsWith("\r\n"));
    QStringList r = io::fromCp1250(data).split(QStringLiteral("\r\n"));
    r.removeLast();
    return r;
}

struct Banka {
    BankaSouboru banka;
    const char *zlaty, *jmeno;
    int delka; // every line's, 0 for the ABO files
};
// The expected file names show where a name comes from: 0503A123.kpc joins the ČSOB date 0503 and
// client A123, and PL0503.KPC is the typed pattern PLDDMM.KPC with day and month filled in.
const Banka kBanky[] = {{BankaSouboru::KB, "kb.ikm", "mzdy.ikm", 351},
                        {BankaSouboru::CSOB, "csob.kpc", "0503A123.kpc", 0},
                        {BankaSouboru::Sporitelna, "sporitelna.kpc", "mzdy.kpc", 0},
                        {BankaSouboru::GE, "ge", "GE0503A3", 195},
                        {BankaSouboru::Volksbank, "volksbank.txt", "Volksbank.txt", 115},
                        {BankaSouboru::Raiffeisen, "raiffeisen.txt", "Reifeisenbank.txt", 591},
                        {BankaSouboru::Waldviertler, "waldviertler.kpc", "PL0503.KPC", 0}};

} // namespace

// Each bank goes through the whole path: the lines are built, written to a folder and read back as
// bytes. The golden file proves the exact content; the separate reader then proves that the
// payments in it are the right ones, which a wrongly typed golden file would not show.
TEST(SouboryMezd, EveryBankFileEqualsItsGoldenFileAndReadsBack)
{
    for (const Banka &b : kBanky) {
        SCOPED_TRACE(b.zlaty);
        QTemporaryDir dir;
        const auto soubor = soubor_pro_banku(vstup(b.banka, dir.path()), seznam());
        ASSERT_TRUE(soubor) << soubor.error().toStdString();
        EXPECT_EQ(soubor.value().jmeno, QString::fromUtf8(b.jmeno));
        const auto cesta = framework::zapis_platebni_soubor(slozka_banky(vstup(b.banka, dir.path())), soubor.value());
        ASSERT_TRUE(cesta);
        const QByteArray data = zt::readFile(cesta.value());
        EXPECT_EQ(data, zt::readFile(zt::sourcePath(QStringLiteral("payroll/bankorders/tests/data/") + QString::fromUtf8(b.zlaty))));

        const QStringList r = radky(data);
        for (const QString &radek : r)
            if (b.delka > 0) {
                // Counted after decoding; in code page 1250 one character is one byte, so this is
                // also the length of the line in the file.
                EXPECT_EQ(radek.size(), b.delka);
            }
        std::vector<Precteno> precteno;
        switch (b.banka) {
        case BankaSouboru::KB: {
            // One header, three items and one trailer.
            ASSERT_EQ(r.size(), 5);
            for (int i = 1; i <= 3; ++i) {
                const auto m = rozeber(r[i], kKbPolozka);
                // Numbering starts from the edKbPolozka field, which holds 7, so the items carry
                // 7, 8 and 9.
                EXPECT_EQ(m["cislo"].toInt(), 6 + i);
                precteno.push_back({m["banka"], m["ucet"], m["vs"], m["ks"], m["ss"], m["castka"].toLongLong()});
            }
            const auto k = rozeber(r[4], kKbKonec);
            EXPECT_EQ(k["znacka"], QStringLiteral("TI"));
            EXPECT_EQ(k["pocet"], QStringLiteral("000003"));
            // The trailer pads its total with spaces, not zeros: eight spaces and 1648475 fill the
            // 15 places.
            EXPECT_EQ(k["soucet"], QString::number(kCelkem).rightJustified(15, QLatin1Char(' ')));
            EXPECT_EQ(k["nula"], QStringLiteral("    0"));
            break;
        }
        case BankaSouboru::GE:
            for (const QString &radek : r) {
                const auto m = rozeber(radek, kGe);
                EXPECT_EQ(m["text"], QStringLiteral("mzdy03/2026         "));
                // The prefix is put back in front of the number to give the usual 16 digits.
                precteno.push_back({m["banka"], m["predcisli"] + m["cislo"], m["vs"], m["ks"], m["ss"], m["castka"].toLongLong()});
            }
            break;
        case BankaSouboru::Volksbank:
        case BankaSouboru::Raiffeisen:
            // These files have neither header nor trailer: each line is a payment, numbered from
            // 1.
            for (int i = 0; i < r.size(); ++i) {
                const auto m = rozeber(r[i], kVb);
                EXPECT_EQ(m["cislo"].toInt(), i + 1);
                precteno.push_back({m["banka"], m["ucet"], m["vs"], m["ks"], m["ss"], m["castka"].toLongLong()});
            }
            // Volksbank ends its 115 characters with the word mzdy. Raiffeisen carries the
            // company's address line instead, cut to 20 characters: "Stavební družstvo Horní
            // Lhota" becomes "Stavební družstvo Ho".
            if (b.banka == BankaSouboru::Volksbank)
                EXPECT_TRUE(r.value(0).endsWith(QStringLiteral("mzdy")));
            else
                EXPECT_EQ(r.value(0).mid(251, 20), QStringLiteral("Stavební družstvo Ho"));
            break;
        default: {
            // The three ABO banks share one frame: the UHL1 header, a line for the file, a group
            // line starting with 2, three items, and the closing lines "3 +" and "5 +". The group
            // line's words are the mark, the own account, the total and the due date.
            ASSERT_EQ(r.size(), 8);
            EXPECT_EQ(r[0].size(), 58);
            EXPECT_TRUE(r[0].startsWith(QStringLiteral("UHL1")));
            EXPECT_TRUE(r[2].startsWith(QStringLiteral("2 ")));
            EXPECT_EQ(r[2].split(QLatin1Char(' ')).value(2).toLongLong(), kCelkem);
            EXPECT_EQ(r[2].split(QLatin1Char(' ')).value(3), QStringLiteral("100326"));
            for (int i = 3; i < 6; ++i)
                precteno.push_back(aboPolozka(r[i]));
            EXPECT_EQ(r[6], QStringLiteral("3 +"));
            EXPECT_EQ(r[7], QStringLiteral("5 +"));
        }
        }
        porovnej(precteno);
    }
}

TEST(SouboryMezd, AboItemsFollowEachBanksDashAndSymbolRules)
{
    const auto csob = soubor_pro_banku(vstup(BankaSouboru::CSOB), seznam());
    const auto cs = soubor_pro_banku(vstup(BankaSouboru::Sporitelna), seznam());
    const auto wv = soubor_pro_banku(vstup(BankaSouboru::Waldviertler), seznam());
    ASSERT_TRUE(csob && cs && wv);
    // The first payment has no specific symbol: ČSOB ends the line after the bank and constant
    // symbol, Česká spořitelna writes ten zeros.
    EXPECT_EQ(csob.value().radky[3], QStringLiteral("123457-1234567899 000000123450 0000001234 08000558"));
    EXPECT_EQ(cs.value().radky[3], QStringLiteral("123457-1234567899 000000123450 0000001234 08000558 0000000000"));
    // No prefix: a dash only in Česká spořitelna.
    EXPECT_TRUE(csob.value().radky[5].startsWith(QStringLiteral("0000001234567899 ")));
    EXPECT_TRUE(cs.value().radky[5].startsWith(QStringLiteral("000000-1234567899 ")));
    EXPECT_TRUE(wv.value().radky[5].startsWith(QStringLiteral("0000001234567899 ")));
    EXPECT_EQ(csob.value().radky[1], QStringLiteral("1 1501 001052 0300"));
    // The own account 1230-98765 is padded on both sides of the dash, the prefix to 6 digits and
    // the number to 10. With the mark and two spaces that makes the 20 characters compared.
    EXPECT_EQ(cs.value().radky[2].left(20), QStringLiteral("2 001230-0000098765 "));
}

// An own account with a prefix and ten digits gives the Waldviertler file: the header's client
// number is the number without the prefix, the account line the whole account; a bank code kept
// as -1 goes out as none, never "-001".
TEST(SouboryMezd, WaldviertlerTakesEveryValidOwnAccount)
{
    VstupSouboru v = vstup(BankaSouboru::Waldviertler);
    // The old lookup is copied out first, so the new one can answer for edWvUcet and pass other
    // names on. Calling v.pole from inside the replacement would call itself without end.
    const auto pole = v.pole;
    v.pole = [pole](const QString &p) { return p == QLatin1String("edWvUcet") ? QStringLiteral("43-1234567899") : pole(p); };
    const auto wv = soubor_pro_banku(v, seznam());
    ASSERT_TRUE(wv) << wv.error().toStdString();
    EXPECT_EQ(wv.value().radky[0].mid(30, 10), QStringLiteral("1234567899")) << wv.value().radky[0].toStdString();
    // Prefix 43 padded to 000043 and followed by 1234567899 gives the 16 digits.
    EXPECT_TRUE(wv.value().radky[2].startsWith(QStringLiteral("2 0000431234567899 "))) << wv.value().radky[2].toStdString();
    EXPECT_EQ(ctyri_cislice(-1), QStringLiteral("0000"));
    // A code kept as a number loses its leading zero; padding turns 710 back into 0710.
    EXPECT_EQ(ctyri_cislice(QStringLiteral("710")), QStringLiteral("0710"));
}

// The page's own account typed with its bank code is the account; a code of another bank or a
// number failing the weighted check is refused with its reason.
TEST(SouboryMezd, TheOwnAccountTypedWithItsBankCodeIsTakenAndAFailingOneSaysWhy)
{
    // Runs one bank with a single field replaced and the rest as in kPole, and hands back the
    // result or the refusal.
    const auto s = [](BankaSouboru banka, const QString &pole, const QString &ucet) {
        VstupSouboru v = vstup(banka);
        const auto puvodni = v.pole;
        v.pole = [=](const QString &p) { return p == pole ? ucet : puvodni(p); };
        return soubor_pro_banku(v, seznam());
    };
    // The usual Czech weights 6, 3, 7, 9, 10, 5, 8, 4, 2, 1 give 2345678908 the sum 297 = 27 x 11,
    // so it passes. The number 1234567890 used below gives 255, which 11 doesn't divide.
    const auto cs = s(BankaSouboru::Sporitelna, QStringLiteral("edCsUcet"), QStringLiteral("2345678908/0800"));
    ASSERT_TRUE(cs) << cs.error().toStdString();
    EXPECT_TRUE(cs.value().radky[2].startsWith(QStringLiteral("2 000000-2345678908 "))) << cs.value().radky[2].toStdString();
    EXPECT_EQ(s(BankaSouboru::Sporitelna, QStringLiteral("edCsUcet"), QStringLiteral("2345678908/0100")).error(),
              QStringLiteral("Účet 2345678908/0100 nelze zapsat do souboru pro banku: kód banky 0100 za lomítkem se liší od "
                             "kódu banky 0800."));
    EXPECT_EQ(s(BankaSouboru::KB, QStringLiteral("edKbUcet"), QStringLiteral("1234567890")).error(),
              QStringLiteral("Účet 1234567890 nelze zapsat do souboru pro banku: číslo účtu neprošlo kontrolou čísla účtu "
                             "(vážený součet číslic není dělitelný 11)."));
}

TEST(SouboryMezd, AmountsTheFieldsCannotHoldAreRefused)
{
    // Below one haléř, negative, or too long for the narrowest amount field.
    for (const double castka : {0.004, -5.0, 1e12}) {
        SeznamPlateb s = seznam();
        // One bad payment among good ones refuses the whole file. 0.004 Kč rounds to no haléř at
        // all. 1e12 Kč is 15 digits in haléře, which the 15 places of the KB field could hold, yet
        // KB refuses it too: the limit is common to the formats.
        s.polozky()[1].castka = castka;
        for (const Banka &b : kBanky) {
            const auto r = soubor_pro_banku(vstup(b.banka), s);
            ASSERT_FALSE(r) << b.zlaty << " " << castka;
            EXPECT_TRUE(r.error().startsWith(QStringLiteral("Částku ")) && r.error().endsWith(QStringLiteral(" nelze zapsat do souboru pro banku.")))
                << b.zlaty << " " << r.error().toStdString();
        }
    }
}

// Every format of the payroll and the invoicing (the shared writers and the diskette) keeps a
// prefix apart from its number and writes an amount exactly or not at all; a refusal names the
// payment.
TEST(SouboryMezd, AccountsAndAmountsInEveryFormat)
{
    // Each row runs through eight formats. The two rows marked with D alone have haléře in the
    // amount, which the diskette refuses while the seven banks write them; the rows with a bad
    // account are refused everywhere with the same text.
    const struct {
        const char *ucet;
        double castka;
        const char *ucet16;          // the 16 digits written, or empty when every format refuses
        const char *chyba;           // the refusal where a format refuses
        const char *odmita;          // those that refuse: banks 1-7 as digits, D for the diskette
    } pripady[] = {
        {"19-123", 1500.00, "0000190000000123", "", ""},
        {"123-4567899", 999999.99, "0001230004567899",
         "Částku 999999,99 platby na účet 123-4567899/0300 (VS 42) nelze zapsat do souboru pro banku.", "D"},
        {"1234567899", 0.50, "0000001234567899",
         "Částku 0,50 platby na účet 1234567899/0300 (VS 42) nelze zapsat do souboru pro banku.", "D"},
        {"1234567-890", 100.00, "",
         "Účet 1234567-890/0300 platby 100,00 Kč (VS 42) nelze zapsat do souboru pro banku: předčíslí má víc než 6 číslic.",
         "1234567D"},
        {"12-12345678901", 100.00, "",
         "Účet 12-12345678901/0300 platby 100,00 Kč (VS 42) nelze zapsat do souboru pro banku: číslo účtu má víc než 10 číslic.",
         "1234567D"},
        // Typed with its bank code it is the same account; a number failing the weighted check goes nowhere.
        {"2345678908/0300", 100.00, "0000002345678908", "", ""},
        {"1234567890", 100.00, "",
         "Účet 1234567890/0300 platby 100,00 Kč (VS 42) nelze zapsat do souboru pro banku: číslo účtu neprošlo kontrolou "
         "čísla účtu (vážený součet číslic není dělitelný 11).",
         "1234567D"},
        {"19-2000145399", 1000000.00, "0000192000145399", "", ""},
    };
    for (const auto &c : pripady) {
        SeznamPlateb s;
        s.polozky() = {Platba::z(QString::fromUtf8(c.ucet), QStringLiteral("0300"), QStringLiteral("42"), QStringLiteral("0308"),
                                 QStringLiteral("7"), c.castka)};
        const QString u = QString::fromLatin1(c.ucet16);
        // Rounded, because a product such as 999999.99 * 100 needn't be a whole number in binary.
        // 1500.00 becomes 000000150000, the 12 digits of an ABO amount; a wider field padded with
        // zeros still contains them.
        const QString halere = QString::number(qRound64(c.castka * 100)).rightJustified(12, QLatin1Char('0'));
        for (const char banka : std::string("1234567D")) {
            SCOPED_TRACE(std::string(c.ucet) + " in format " + banka);
            // Both kinds of writer are brought to one result type, so that the checks below are
            // the same for the banks and the diskette.
            io::Result<QStringList> radky = io::Result<QStringList>::failure(QString());
            if (banka == 'D') {
                ZadaniDiskety z;
                z.sberny_ucet = QStringLiteral("1234567890");
                z.vytvoreno = z.zaplaceno = QStringLiteral("050326");
                const auto d = disketa_pro_sporitelnu(z, s);
                radky = d ? io::Result<QStringList>(d.value().soubor.radky) : io::Result<QStringList>::failure(d.error());
            } else {
                // The digit is turned into the bank by its numeric value, so the enumeration has
                // to keep 1 to 7 for the seven banks.
                const auto f = soubor_pro_banku(vstup(BankaSouboru(banka - '0')), s);
                radky = f ? io::Result<QStringList>(f.value().radky) : io::Result<QStringList>::failure(f.error());
            }
            if (std::string(c.odmita).find(banka) != std::string::npos) {
                ASSERT_FALSE(radky);
                EXPECT_EQ(radky.error(), QString::fromUtf8(c.chyba));
                continue;
            }
            ASSERT_TRUE(radky) << radky.error().toStdString();
            // The separator occurs in none of the searched texts, so a match can't be pieced
            // together from the end of one line and the start of the next.
            const QString vse = radky.value().join(QLatin1Char('|'));
            // As 16 digits, with a dash after the prefix, or number before prefix (Moneta).
            EXPECT_TRUE(vse.contains(u) || vse.contains(u.left(6) + QLatin1Char('-') + u.mid(6))
                        || vse.contains(u.mid(6) + u.left(6)))
                << vse.toStdString();
            EXPECT_TRUE(vse.contains(halere)) << vse.toStdString();
        }
    }
}
