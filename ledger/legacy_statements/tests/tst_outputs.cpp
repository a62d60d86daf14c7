/*
 * Tests what a finished statement is exported to: two regional file formats and the Excel
 * workbook. The regional tests send the amounts of hodnoty() through zapisJasu or zapisAris and
 * compare the files byte by byte with stored golden ones. The workbook test joins the cells of a
 * layout file with computed cells, writes them by zapisSesit and reads the result back through
 * bunky(). Refusals are checked by the ok flag and the message meant for the user.
 */
#include "ledger/legacy_statements/regional_files.h"
#include "ledger/legacy_statements/workbook_output.h"

#include "framework/testing/xlsx_cells.h"
#include "legacy_fixture.h"

#include <QCryptographicHash>
#include <QFile>

using namespace ledger::legacy;
using legacy_test::Firma;

namespace {

// Returns bytes, not text, so encoding and line ends count in the comparison too.
QByteArray golden(const char *soubor)
{
    return zt::readFile(zt::sourcePath(QStringLiteral("ledger/legacy_statements/tests/golden/") + QLatin1String(soubor)));
}

// A subsidised statement of February 2024: liabilities line 130 in both columns, a sum row, a
// value of tens of millions, one below the limit.
Hodnoty hodnoty()
{
    Hodnoty h;
    h.r(2, 1) = 1000;
    h.r(2, 2) = 1234.5;
    h.r(130, 1) = 500;
    // A negative amount, needed because hundredths are produced without the sign.
    h.r(130, 2) = -12.5;
    h.r(131, 2) = 999; // a sum row: left out of the .10 file only
    h.v(1, 1) = 12345678.9;
    h.p(20, 2) = 0.0009;
    h.p(21, 1) = 7;
    return h;
}

// Every cell of a sheet of the workbook by address: a text as it is, a number as "=" and its value.
std::map<QString, std::string> bunky(const QString &sesit, int list)
{
    std::map<QString, std::string> v;
    const auto radky = zt::xlsxRadky(sesit, list);
    for (std::size_t r = 0; r < radky.size(); ++r)
        for (std::size_t s = 0; s < radky[r].size(); ++s) {
            // Empty cells are left out of the map, so at() throws for a cell that was not written
            // and count() can prove that one is absent.
            if (radky[r][s].empty())
                continue;
            QString adresa;
            // Column letters are a base-26 count without a zero, hence the n - 1 in both places.
            // For AE, n is 31: 30 % 26 = 4 gives E, 30 / 26 = 1 gives A in front of it.
            for (int n = int(s) + 1; n > 0; n = (n - 1) / 26)
                adresa.prepend(QChar(u'A' + (n - 1) % 26));
            v[adresa + QString::number(r + 1)] = radky[r][s];
        }
    return v;
}

} // namespace

TEST(Kraj, CompanyNumberAndHundredths)
{
    // Blanks around the number are trimmed before zeros fill it up to eight digits; the result
    // also serves as the file name.
    EXPECT_EQ(cisloFirmyKraj(QStringLiteral(" 123456 ")), QStringLiteral("00123456"));
    EXPECT_EQ(cisloFirmyKraj(QStringLiteral("12345678")), QStringLiteral("12345678"));
    // The sign is dropped: -12.5 becomes 1250.
    EXPECT_EQ(vSetinach(-12.5), 1250);
    EXPECT_EQ(vSetinach(0.125), 12);  // a half to the even neighbour
    // 13.5 goes to 14 as 12.5 went to 12, so the pair tells rounding to even from both rounding
    // half up and cutting off.
    EXPECT_EQ(vSetinach(0.135), 14);
    // 12345678.9 has no exact binary form, so the product must be rounded and not truncated.
    EXPECT_EQ(vSetinach(12345678.9), 1234567890);
}

using Vystupy = Firma;

TEST_F(Vystupy, JasuFilesAsTheGoldenOnes)
{
    const QString slozka = tree.outputs() + QStringLiteral("/kraj");
    const VystupKraj v = zapisJasu(slozka, hodnoty(), QStringLiteral("123456"), 2024, 2);
    ASSERT_TRUE(v.ok) << v.zprava.toStdString();
    // The six-digit company number appears padded in the file name. A second file with a fixed
    // name is written beside it.
    EXPECT_EQ(zt::readFile(slozka + QStringLiteral("/00123456.10")), golden("00123456.10"));
    EXPECT_EQ(zt::readFile(slozka + QStringLiteral("/jasuparm.fil")), golden("jasuparm.fil"));
    EXPECT_EQ(v.zprava, QStringLiteral("Soubor je nahraný ve složce %1.\n\nPočet vět v souboru: 6\n\n"
                                       "Údaje rezortního výkazu nákladů a výnosů přihrajete k stávajícím datům\nvolbou v modulu OBSLUŽNÉ.")
                            .arg(slozka));
}

TEST_F(Vystupy, ArisFileOnlyInThousandsWithTwoDecimals)
{
    const QString slozka = tree.outputs() + QStringLiteral("/kraj");
    // Thousands without decimals are refused; the same call with Tisice2 succeeds below.
    const VystupKraj jine = zapisAris(slozka, hodnoty(), QStringLiteral("123456"), 2024, 2, Zaokrouhleni::Tisice);
    EXPECT_FALSE(jine.ok);
    EXPECT_EQ(jine.zprava, QStringLiteral("Soubor nelze nahrát, protože výkaz není sestavený v tisících na 2 des.místa."));
    // Has to be checked before the successful call, which writes this very file.
    EXPECT_FALSE(QFile::exists(slozka + QStringLiteral("/00123456.001")));
    const VystupKraj v = zapisAris(slozka, hodnoty(), QStringLiteral("123456"), 2024, 2, Zaokrouhleni::Tisice2);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(zt::readFile(slozka + QStringLiteral("/00123456.001")), golden("00123456.001"));
    EXPECT_EQ(v.zprava, QStringLiteral("Soubor je nahraný ve složce %1.\n\nPočet vět v souboru: 11").arg(slozka));
}

TEST_F(Vystupy, UnwritableFolderSaysSo)
{
    // A plain file takes the place of the parent folder, so the folder below it cannot be created
    // whatever rights the user running the test has.
    QFile blokuje(tree.outputs() + QStringLiteral("/soubor"));
    ASSERT_TRUE(blokuje.open(QIODevice::WriteOnly));
    blokuje.close();
    const QString slozka = blokuje.fileName() + QStringLiteral("/kraj");
    const VystupKraj v = zapisJasu(slozka, hodnoty(), QStringLiteral("123456"), 2024, 2);
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.zprava, QStringLiteral("Do složky %1 nelze zapisovat - soubor nelze nahrát.").arg(slozka));
}

TEST_F(Vystupy, WorkbookReadBack)
{
    firma.udaje = {QStringLiteral("Pila s.r.o."), QStringLiteral("Dolní 1"), QStringLiteral("Horní"), QStringLiteral("12345678"), {}};
    Hodnoty h;
    h.r(2, 1) = 1234567.5;
    h.r(2, 2) = 100;
    h.r(2, 3) = -3;
    h.r(70, 1) = 42;
    const auto rozvrzeni = nactiRozvrzeni(zt::sourcePath(QStringLiteral("templates/Sablony/uc_Rozvaha2009.txt")));
    ASSERT_TRUE(rozvrzeni.ok()) << rozvrzeni.error().toStdString();
    // The fixed texts of the layout and the computed cells go into one list, because zapisSesit
    // takes the whole content of the workbook in a single call.
    std::vector<BunkaSesitu> vse = rozvrzeni.value();
    for (const BunkaSesitu &b : bunkySesitu(Sesit::Rozvaha, h, firma, 2, Zaokrouhleni::Ne))
        vse.push_back(b);
    // The file name carries the last two digits of the year, and the folder is the company's own.
    const QString cil = cilSesitu(Sesit::Rozvaha, firma.ucet(), 2024);
    EXPECT_TRUE(cil.endsWith(QStringLiteral("/ro_pl_24.xlsx")));
    ASSERT_TRUE(zapisSesit(cil, vse).ok());
    // Sheets are counted from 1. The date in O4 is the last day of the chosen month, so month 2 of
    // the leap year 2024 gives 29.02.
    const auto l1 = bunky(cil, 1), l2 = bunky(cil, 2);
    // Header cells as texts (the company number too), amounts as numbers.
    EXPECT_EQ(l1.at(QStringLiteral("O4")), "29.02.2024");
    EXPECT_EQ(l1.at(QStringLiteral("M7")), "12345678");
    EXPECT_EQ(l1.at(QStringLiteral("AA6")), "Pila s.r.o.");
    EXPECT_EQ(l1.at(QStringLiteral("N5")), "(nezaokrouhleno)");
    EXPECT_EQ(l1.at(QStringLiteral("P17")), "=1234567.5");
    // Column 2 is written with the opposite sign, 100 as -100, while column 3 keeps its own, so -3
    // stays -3.
    EXPECT_EQ(l1.at(QStringLiteral("U17")), "=-100");
    EXPECT_EQ(l1.at(QStringLiteral("AE17")), "=-3");
    // A mapped line without an amount is written as the number 0, not left blank.
    EXPECT_EQ(l1.at(QStringLiteral("P20")), "=0");
    EXPECT_EQ(l1.at(QStringLiteral("B2")), "ROZVAHA v plném rozsahu");
    EXPECT_EQ(l1.count(QStringLiteral("P18")), 0u); // line 3 is not in the row map
    EXPECT_EQ(l2.at(QStringLiteral("T7")), "=42");
    // No temporary file may stay beside the finished workbook.
    EXPECT_FALSE(QFile::exists(cil + QStringLiteral(".tmp")));

    // Examined as a list without writing a file: the entries up to index 5 are header texts and
    // index 6 is the first amount.
    const std::vector<BunkaSesitu> vykaz = bunkySesitu(Sesit::VykazZisku, h, firma, 2, Zaokrouhleni::Tisice);
    EXPECT_EQ(vykaz.at(2), (BunkaSesitu{1, QStringLiteral("Z6"), QStringLiteral("Pila s.r.o."), std::nullopt}));
    EXPECT_EQ(vykaz.at(5).text, QStringLiteral("(v celých tisících Kč)"));
    // An amount carries both its formatted text and a number; a header cell has nullopt in place
    // of the number, which is what tells the two apart.
    EXPECT_EQ(vykaz.at(6), (BunkaSesitu{1, QStringLiteral("T16"), QStringLiteral("0.00"), 0.0}));
}

TEST(Sesit, Messages)
{
    EXPECT_EQ(zpravaProsinec(2024), QStringLiteral("Výkaz v EXCELu nelze sestavit,\nprotože prosinec 2024 je již zablokovaný."));
    EXPECT_EQ(otazkaPrepsani(QDateTime(QDate(2024, 3, 5), QTime(9, 5))),
              QStringLiteral("POZOR: výkaz ve tvaru EXCEL již existuje.\n\nByl vytvořen dne 5.3.2024 v 9.05 hod.\n\n\nSmazat a přepsat?\n"));
}
