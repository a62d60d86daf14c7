/*
 * Prints the older VAT listing and the list of differences from a small journal and searches the
 * text of the finished layout. The sales go into a Denik, podklady_stare or soupis_diferenci
 * computes the rows from it, the rows are stored in a work table, and the print form reads that
 * table by name. The work table therefore has to exist before tiskni is called, and the layout is
 * read after it.
 */
#include "ledger/vat/legacy_print.h"
#include "ledger/vat/tests/vat_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::vat;
using vat_test::Denik;

namespace {
using vat_test::ucty;

// Books `kusu` identical invoice rows of 1000 + 210 on 311, but a single row on 343/21 that
// credits `naUcet`. Two copies therefore need 420 there to agree with the tax on the document. The
// supply date goes on both kinds of row.
void prodej(Denik &d, int doklad, double naUcet, int kod = 1, QDate duzp = QDate(2024, 3, 10), int kusu = 1)
{
    for (int i = 0; i < kusu; ++i) {
        ledger::UcetniZaznam f = Denik::radek(3, doklad, 311, 0, 1210, 0);
        f.DPH22_kod = kod;
        f.DPH22_zaklad = 1000;
        f.DPH22_Kcs = 210;
        f.Datum_Zdanitelneho_plneni = duzp;
        f.Dic = QStringLiteral("CZ123");
        d.pridej(f);
    }
    ledger::UcetniZaznam dph = Denik::radek(3, doklad, 343, 21, 0, naUcet);
    dph.Datum_Zdanitelneho_plneni = duzp;
    d.pridej(dph);
}

// Runs the whole path for March 2024 and returns the printed text. The holder of the work table
// stays in scope until the text is read, since the form gets just the table's name.
QString vytiskni(Denik &d, Trideni t = Trideni::KodemKontrolni)
{
    const UctyDph u = ucty();
    const auto prac = zaloz_tabulku_dph(d.db(), podklady_stare(d.db(), 2024, 3, 3, u, nacti_pravidla(d.db())));
    TForm37 f;
    VstupStarychPodkladu v{{QStringLiteral("Firma s.r.o."), {}, {}, QStringLiteral("12345678"), {}}, 2024, 3, 3, t, 343,
                           obraty_uctu_dph(d.db(), 2024, 3, 3, u), zustatek_uctu_dph(d.db(), 2024, 3, 343)};
    f.tiskni(d.db(), prac->name(), v, false);
    return f.report().layout().allText();
}
} // namespace

TEST(LegacyVatPrint, SaleWithoutAndWithADifferentVatAccountAmount)
{
    {
        Denik d;
        prodej(d, 5, 210);
        const QString t = vytiskni(d);
        EXPECT_TRUE(t.contains(QStringLiteral("PRODEJE"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("PR-FA")));
        EXPECT_TRUE(t.contains(QStringLiteral("DIČ CZ123")));
        EXPECT_FALSE(t.contains(QStringLiteral("POZOR")));
        EXPECT_TRUE(t.contains(QStringLiteral("Obrat DAL účtu 343 :          210.00 Kč")));
        EXPECT_TRUE(t.contains(QStringLiteral("R O Z D Í L   D P H  prodeje - nákupy:  210.00")));
        // The balance is debit minus credit, so 210 credited to 343 prints as -210, while the
        // turnover above it is positive.
        EXPECT_TRUE(t.contains(QStringLiteral("Zůstatek SU k 31.3.2024: -210.00 Kč")));
        EXPECT_TRUE(t.contains(QStringLiteral("obdobi 3 / 2024  -  tříděno kódem")));
    }
    Denik d;
    prodej(d, 5, 200);
    // The document states 210 of tax but 200 was booked, so the warning quotes the booked amount.
    EXPECT_TRUE(vytiskni(d).contains(QStringLiteral("POZOR: na účtě DPH zúčtována odlišná částka:  200.00")));
}

TEST(LegacyVatPrint, DuplicatedDocumentsAndDateWarning)
{
    Denik d;
    // Two rows with code 210 on one document turn it into a duplicate, printed under code 101.
    // Document 6 is booked in March with a supply date of 1 April, which brings the date warning.
    prodej(d, 5, 420, 210, QDate(2024, 3, 10), 2);
    prodej(d, 6, 210, 1, QDate(2024, 4, 1));
    const QString t = vytiskni(d);
    EXPECT_TRUE(t.contains(QStringLiteral("DUPLIKOVANÉ DOKLADY")));
    EXPECT_TRUE(t.contains(QStringLiteral("KONEC DUPLIKOVANÝCH DOKLADŮ")));
    EXPECT_TRUE(t.contains(QStringLiteral("101")));
    EXPECT_TRUE(t.contains(QStringLiteral("POZOR: nesouhlasí datum zdanitelného plnění ! ! !")));
    // Duplicates stay out of the sums and of the summary sort.
    EXPECT_TRUE(t.contains(QStringLiteral("R O Z D Í L   D P H  prodeje - nákupy:  210.00")));
    // The same journal sorted by plain code: a sum for code 1, but no section of duplicates and no
    // VAT numbers.
    const QString s = vytiskni(d, Trideni::Kodem);
    EXPECT_FALSE(s.contains(QStringLiteral("DUPLIKOVANÉ")));
    EXPECT_TRUE(s.contains(QStringLiteral("Součet za kód 1 :")));
    EXPECT_FALSE(s.contains(QStringLiteral("DIČ CZ123")));
}

TEST(LegacyVatPrint, DifferenceList)
{
    Denik d;
    prodej(d, 5, 210);
    // The booking gives a base of 1210 - 210 = 1000 and the document states 1001.01. The
    // difference of 1.01 is just above the threshold of 1.
    ledger::UcetniZaznam f = Denik::radek(3, 7, 311, 0, 1210, 0);
    f.DPH22_kod = 1;
    f.DPH22_zaklad = 1001.01;
    f.DPH22_Kcs = 210;
    d.pridej(f).pridej(Denik::radek(3, 7, 343, 21, 0, 210));
    const auto v = soupis_diferenci(d.db(), 2024, 3, 3, ucty(), 1);
    const auto prac = zaloz_tabulku_ch(d.db(), v);
    TForm102 p;
    p.tiskni(d.db(), prac->name(), {{}, 2024, QStringLiteral("1")}, false);
    const QString t = p.report().layout().allText();
    EXPECT_TRUE(t.contains(QStringLiteral("( pro diference větší než 1 )")));
    EXPECT_TRUE(t.contains(QStringLiteral("prodej")));
    EXPECT_TRUE(t.contains(QStringLiteral("1001.01")));
    EXPECT_TRUE(t.contains(QStringLiteral("...   ")));
    EXPECT_EQ(t.count(QStringLiteral("1.01")), 3); // 1001.01 and the two differences
}
