/*
 * Tests the contribution file from payslip rows to bytes on disk. The PensionFile fixture creates
 * a company database with two monthly lists, and its tests add rows, build the file and compare it
 * with a stored copy and with sums worked out separately. The remaining tests need no database:
 * they cover text formatting, the order of the entry checks, and writing into a temporary folder.
 */
#include "payroll/pensions/pension_file.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "framework/testing/fixture.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// kDavka is used with module 5 and kSrazka with module 10 for the employer's contribution;
// kVlastni is the employee's own deduction in module 10.
constexpr int kDavka = 207, kSrazka = 1003, kVlastni = 1010;

// The indication note holds the birth number at characters 61-73.
QString indikace(const QString &rc)
{
    // Sixty spaces put the number at index 60, which is character 61; the 11 characters of
    // "800101/1234" are padded to 13.
    return QString(60, u' ') + rc.leftJustified(13);
}

class PensionFile : public ::testing::Test {
protected:
    pt::Firma26 firma;
    // Must stay declared after firma: members are initialised in this order, and the database is
    // opened from firma's folder.
    db::Database mzdy{firma.mzdy()};

    void SetUp() override
    {
        // December takes the rows the tests add, while March stays empty for the test of a month
        // without contributions.
        payroll::zaloz_vyplatni_listinu(mzdy, 12, 1);
        payroll::zaloz_vyplatni_listinu(mzdy, 3, 1);
    }

    // Adds to December only, with the same name for each employee, so rows are told apart by
    // number, module, column and note.
    void radek(int cislo, int modul, int sloupec, double hodnota, const QString &poznamka)
    {
        payroll::RadekListiny r;
        r.Mesic = 12;
        r.Cislo_pracovnika = cislo;
        r.Prijmeni = QStringLiteral("Černý");
        r.Jmeno = QStringLiteral("Jiří");
        r.Modul = modul;
        r.Sloupec = sloupec;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        payroll::pripojRadek(mzdy, 12, r);
    }

    static payroll::ZadaniSouboruPf zadani()
    {
        // Filled by position. Fund 52 decides which rows belong in the file, and 0558, 2025 and 12
        // reappear in the summary record checked below.
        return {QStringLiteral("12345678"), QStringLiteral("77"), QStringLiteral("Pila Hůrka s.r.o."),
                QStringLiteral("52"), QStringLiteral("61858374"), QStringLiteral("Fond Jistota"),
                QStringLiteral("0558"), QStringLiteral("2025"), QStringLiteral("12"), QStringLiteral("pf.txt")};
    }
};

TEST_F(PensionFile, OneFundsRowsInStoredOrderMatchTheGoldenFile)
{
    radek(7, 89, 0, 0, indikace(QStringLiteral("800101/1234")));
    radek(7, 5, kDavka, 1250, QStringLiteral("PF org: 52 - 4711"));
    // Carries the same note and amount as the benefit row but must be left out, or the employer's
    // 1250 would be counted twice.
    radek(7, 10, kSrazka, 1250, QStringLiteral("PF org: 52 - 4711")); // the employer's again, as a deduction
    // The lower-case prefix is deliberate input: this row still has to be recognised as the
    // employee's record.
    radek(7, 10, kVlastni, 300.5, QStringLiteral("pf pra: 52 - 4711"));
    radek(7, 5, kDavka + 1, 999, QStringLiteral("PF org: 52 - 4711")); // another benefit column
    radek(8, 89, 0, 0, indikace(QStringLiteral("755123/0001")));
    radek(8, 5, kDavka, 800, QStringLiteral("PF org: 53 - 99")); // another fund
    radek(8, 10, kVlastni, 200, QStringLiteral("PF pra: 53 - 99"));

    const auto s = payroll::sestav_soubor_pf(mzdy, 2025, 12, kDavka, kSrazka, zadani());
    QFile golden(zt::sourcePath(QStringLiteral("payroll/pensions/tests/pf_52_202512.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.data, golden.readAll());
    // December 2025 is paid in January 2026, hence 202601; the closing 2 counts the one Z and the
    // one U record.
    EXPECT_TRUE(s.data.contains(";202601;1;2\r\n"));
    EXPECT_TRUE(s.data.contains(";8001011234;"));
    EXPECT_EQ(s.pocetZ, 1);
    EXPECT_EQ(s.pocetU, 1);
    // Only 1250 and 300.5 remain of all the amounts added above.
    EXPECT_DOUBLE_EQ(s.sumaZ + s.sumaU, 1550.5);
    EXPECT_TRUE(s.chyby.isEmpty());

    // A reader of its own: the records' amounts add up to the summary's, and the count matches.
    const QList<QByteArray> radky = s.data.split('\n');
    // Splitting after the final line feed leaves an empty last part, which proves that the last
    // record is terminated; the loop below stops before it.
    ASSERT_TRUE(radky.last().isEmpty());
    double soucet = 0;
    int pocet = 0;
    QList<QByteArray> souhrn;
    for (qsizetype i = 0; i + 1 < radky.size(); ++i) {
        ASSERT_TRUE(radky[i].endsWith('\r'));
        // The carriage return is cut off first, otherwise it would stick to the last field.
        const QList<QByteArray> pole = radky[i].chopped(1).split(';');
        if (i == 0) {
            souhrn = pole;
            continue;
        }
        ASSERT_EQ(pole.size(), 8);
        EXPECT_TRUE(pole[0] == "Z" || pole[0] == "U");
        // Field 5 of a record holds the amount; in the summary, field 6 is the sum and field 12
        // the record count.
        soucet += pole[5].toDouble();
        ++pocet;
    }
    ASSERT_EQ(souhrn.size(), 13);
    EXPECT_EQ(souhrn[0], "S");
    EXPECT_DOUBLE_EQ(souhrn[6].toDouble(), soucet);
    EXPECT_EQ(souhrn[12].toInt(), pocet);
}

TEST_F(PensionFile, EmptyMonthAndMissingIndication)
{
    auto s = payroll::sestav_soubor_pf(mzdy, 2026, 3, kDavka, kSrazka, zadani());
    EXPECT_TRUE(s.data.startsWith("S;"));
    // Without rows the summary still appears, with sum 0.00, period 202604 and count 0.
    EXPECT_TRUE(s.data.endsWith(";0.00;0558;2025;12;202604;1;0\r\n"));
    EXPECT_EQ(s.data.count('\n'), 1);

    // No module-89 row exists for employee 7, so the lookup of his indication data has to fail.
    radek(7, 5, kDavka, 1250, QStringLiteral("PF org: 52 - 4711"));
    s = payroll::sestav_soubor_pf(mzdy, 2025, 12, kDavka, kSrazka, zadani());
    EXPECT_EQ(s.chyby, QStringList{QStringLiteral("Chyba při hledání indikačních údajů pro pracovníka číslo 7.")});
    // The record is still written, with the fields from the indication left blank. The expected
    // text is converted because the file's bytes are in code page 1250.
    EXPECT_TRUE(s.data.endsWith(io::toCp1250(QStringLiteral("\r\nZ;4711;;Černý;Jiří;1250.00;;\r\n"))));
}

TEST(PensionFileTexts, AmountsPeriodsDigitsAndPaths)
{
    EXPECT_EQ(payroll::castka_pf(1250), QStringLiteral("1250.00"));
    EXPECT_EQ(payroll::castka_pf(-12.5), QStringLiteral("-12.50"));
    EXPECT_EQ(payroll::castka_pf(1234567.891), QStringLiteral("1234567.89"));
    // December rolls over into the next year; the two cases below check the leading zero in 02 and
    // its absence in 10.
    EXPECT_EQ(payroll::obdobi_platby_pf(2025, 12), QStringLiteral("202601"));
    EXPECT_EQ(payroll::obdobi_platby_pf(2026, 1), QStringLiteral("202602"));
    EXPECT_EQ(payroll::obdobi_platby_pf(2026, 9), QStringLiteral("202610"));
    EXPECT_EQ(payroll::jen_cislice(QStringLiteral("800101/1234  ")), QStringLiteral("8001011234"));
    EXPECT_EQ(payroll::jen_cislice(QStringLiteral("abc")), QString());
    EXPECT_EQ(payroll::cesta_souboru_pf(QStringLiteral("pf.txt"), QStringLiteral("/v")), QStringLiteral("/v/pf.txt"));
    // A name with a folder ignores the outputs folder, and its backslashes become slashes.
    EXPECT_EQ(payroll::cesta_souboru_pf(QStringLiteral("C:\\Export\\a.txt"), QStringLiteral("/v")),
              QStringLiteral("C:/Export/a.txt"));
}

TEST(PensionFileChecks, FirstFailureInTheWindowsOrder)
{
    const payroll::ZadaniSouboruPf plne{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("N"),
                                         QStringLiteral("52"), QStringLiteral("3"), QStringLiteral("F"),
                                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                         QStringLiteral("pf.txt")};
    EXPECT_FALSE(payroll::kontrola_souboru_pf(plne));
    // Describes one spoiled entry: the member pointer picks the field to overwrite, and the rest
    // is the expected box and message.
    struct Pripad {
        QString payroll::ZadaniSouboruPf::*pole;
        QString text;
        int box;
        const char *zprava;
    };
    // Spaces alone count as missing. Fund number 50 lies just below the allowed 51 to 99, and a
    // 31-character path is one over the limit.
    const Pripad pripady[] = {
        {&payroll::ZadaniSouboruPf::ico, QStringLiteral("  "), 1, "Nezadali jste IČO zaměstnavatele."},
        {&payroll::ZadaniSouboruPf::kod, {}, 2, "Nezadali jste kód zaměstnavatele."},
        {&payroll::ZadaniSouboruPf::nazev, {}, 3, "Nezadali jste jméno zaměstnavatele."},
        {&payroll::ZadaniSouboruPf::cisloFondu, {}, 4, "Nezadali jste číslo penzijního fondu."},
        {&payroll::ZadaniSouboruPf::cisloFondu, QStringLiteral("50"), 4,
         "Číslo penzijního fondu musí být v intervalu 51 až 99."},
        {&payroll::ZadaniSouboruPf::icoFondu, {}, 5, "Nezadali jste IČO penzijního fondu."},
        {&payroll::ZadaniSouboruPf::nazevFondu, {}, 6, "Nezadali jste jméno penzijního fondu."},
        {&payroll::ZadaniSouboruPf::ks, {}, 7, "Nezadali jste konstantní symbol."},
        {&payroll::ZadaniSouboruPf::vs, {}, 8, "Nezadali jste variabilní symbol."},
        {&payroll::ZadaniSouboruPf::ss, {}, 9, "Nezadali jste specifický symbol."},
        {&payroll::ZadaniSouboruPf::soubor, {}, 10,
         "Nezadali jste cestu a jméno,\nkam se má uložit vytvořený textový soubor."},
        {&payroll::ZadaniSouboruPf::soubor, QString(31, u'a'), 10,
         "Cesta a jméno výstupního souboru mohou mít nejvýše 30 znaků."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        // A fresh copy of the valid entries for each case, so exactly one field is wrong and the
        // message must come from it.
        auto z = plne;
        z.*p.pole = p.text;
        const auto chyba = payroll::kontrola_souboru_pf(z);
        ASSERT_TRUE(chyba);
        EXPECT_EQ(chyba->zprava, QString::fromUtf8(p.zprava));
        EXPECT_EQ(chyba->pole, p.box);
    }
    auto z = plne;
    // The longest path that still passes.
    z.soubor = QString(30, u'a');
    EXPECT_FALSE(payroll::kontrola_souboru_pf(z));
}

TEST(PensionFileWrite, NameGoesToOutputsAndAFailureLeavesNothingBehind)
{
    QTemporaryDir dir;
    payroll::SouborPf s;
    s.data = "S;stary\r\n";
    const auto cesta = payroll::zapis_soubor_pf(s, QStringLiteral("pf.txt"), dir.path());
    ASSERT_TRUE(cesta.ok()) << cesta.error().toStdString();
    EXPECT_EQ(*cesta, dir.filePath(QStringLiteral("pf.txt")));
    s.data = "S;novy\r\n";
    // A second write under the same name must replace the old content, as the read below confirms.
    ASSERT_TRUE(payroll::zapis_soubor_pf(s, QStringLiteral("pf.txt"), dir.path()).ok());
    QFile f(dir.filePath(QStringLiteral("pf.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("S;novy\r\n"));
    // The folder "chybi" does not exist, so this write has to fail.
    const auto chyba = payroll::zapis_soubor_pf(s, dir.filePath(QStringLiteral("chybi/pf.txt")), dir.path());
    ASSERT_FALSE(chyba.ok());
    EXPECT_TRUE(chyba.error().startsWith(QStringLiteral("Soubor ")));
    // Lists the whole folder, so a temporary file left by any of the three writes would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("pf.txt")});
}

} // namespace
