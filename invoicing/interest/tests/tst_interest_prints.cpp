/*
 * Checks the printed interest invoices and the item list through the texts of their page layout,
 * with no database or window involved. polozka and hlavicka build the input, which each test
 * varies before passing it to sestav_faktury_uroku or sestav_seznam_uroku. The layout then gives
 * texts page by page, so the tests can check on which page a text stands and, by its position in
 * the list, what follows it.
 */
#include "invoicing/interest/interest_prints.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// An index of 0 means the customer's number serves as the invoice group. Items of customer 0
// therefore pass a negative index of their own, as the journal run does with the payment's
// counter.
PolozkaUroku polozka(int odb, double cfa, double celkem, qint64 index = 0)
{
    PolozkaUroku p;
    p.Odberatel = odb;
    p.Cfa = cfa;
    p.Zaplaceno = 1000;
    p.Datum_splatnosti = QDate(2025, 1, 31);
    p.Datum_Zaplaceni = QDate(2025, 2, 12);
    p.dny_prodleni = 12;
    p.denni_sazba_proc = 0.05;
    // Worked back from the wanted total so that the 12 days agree with it; it is not rounded and
    // does not follow from the rate of 0.05.
    p.Kc_za_den = celkem / 12;
    p.Celkem_kc = celkem;
    p.A = {QStringLiteral("Plátce %1").arg(cfa), QStringLiteral("Ulice"), QString(), QStringLiteral("Brno")};
    p.Index_faktury = index ? index : odb;
    return p;
}

HlavickaFakturUroku hlavicka()
{
    HlavickaFakturUroku h;
    h.prvni_cislo = 100124;
    h.typ_cisla = 2;
    h.zaokrouhleni = 1;
    h.vystaveno = QDate(2025, 3, 10);
    h.splatnost = QDate(2025, 3, 20);
    h.banka_slovy = QStringLiteral("Banka");
    h.ucet = QStringLiteral("123-456");
    h.kod_banky = QStringLiteral("0100");
    h.ks = QStringLiteral("0308");
    // The blank second line lies between two texts and the last two are trailing, so both
    // treatments of blank lines show up on one invoice.
    h.uvodni = {QStringLiteral("Úvod jedna"), QString(), QStringLiteral("Úvod tři"), QString(), QString()};
    h.ukoncujici = {QStringLiteral("Závěr"), QString(), QString(), QString(), QString()};
    h.dodavatel.Radek1 = QStringLiteral("Naše družstvo");
    return h;
}

bool obsahuje(const QStringList &texty, const QString &t)
{
    return texty.contains(t);
}

TEST(TiskUroku, OneInvoicePerCustomerNumberedByKindWithItsTotals)
{
    // Only customer 7 is in the address book. Customer 9 is left out on purpose, so that its
    // invoice has to fall back on the lines carried by the payment.
    std::map<int, ledger::Adresa> adresy;
    ledger::Adresa a;
    a.Cislo = 7;
    a.Radek1 = QStringLiteral("Odběratel sedm");
    a.Psc = QStringLiteral("60200");
    a.Radek4 = QStringLiteral("Brno");
    a.Ico = QStringLiteral("12345678");
    adresy[7] = a;
    // Amounts print as the suite's number texts do. 123,44 of interest: tenths give 123,4 and a difference of -0,04.
    const std::vector<PolozkaUroku> p{polozka(0, 1, 10.00, -55), polozka(7, 2, 100.00), polozka(7, 3, 23.44),
                                      polozka(9, 4, 5.00)};
    auto r = sestav_faktury_uroku(hlavicka(), p, adresy);
    const report::Document d = r->layout();
    // Four items make three invoices: Index_faktury is -55, 7, 7 and 9, and the two items of 7
    // share a page.
    ASSERT_EQ(d.pageCount(), 3);
    const QStringList s1 = d.texts(0), s2 = d.texts(1), s3 = d.texts(2);
    EXPECT_TRUE(obsahuje(s1, QStringLiteral("FAKTURA  č.  100124")));
    // Kind 2 keeps the ending 24 and counts before it: 1001, 1002, 1003.
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("FAKTURA  č.  100224")));
    EXPECT_TRUE(obsahuje(s3, QStringLiteral("FAKTURA  č.  100324")));
    // Without a customer: the payment's own lines; a customer in the book: its row.
    EXPECT_TRUE(obsahuje(s1, QStringLiteral("Plátce 1")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("Odběratel sedm")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("60200 Brno")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("IČO: 12345678")));
    EXPECT_TRUE(obsahuje(s3, QStringLiteral("Plátce 4"))); // not in the book
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("123.44")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("Zaokrouhlovací rozdíl:")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("-0.04")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("123.40")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("0,05 %")));
    EXPECT_FALSE(obsahuje(s2, QStringLiteral("Poštovné:")));
    // 10.00 is already in whole tenths, so there is no difference to print.
    EXPECT_FALSE(obsahuje(s1, QStringLiteral("Zaokrouhlovací rozdíl:")));
    EXPECT_TRUE(obsahuje(s1, QStringLiteral("Závěr")));
    // Opening lines 1 and 3: line 2 prints empty between them, 4 and 5 not at all.
    const int u1 = int(s1.indexOf(QStringLiteral("Úvod jedna")));
    ASSERT_GE(u1, 0);
    EXPECT_EQ(s1[u1 + 1], QString());
    EXPECT_EQ(s1[u1 + 2], QStringLiteral("Úvod tři"));
    // The table heading follows at once, which shows that the two trailing blank lines take up no
    // text at all.
    EXPECT_EQ(s1[u1 + 3], QStringLiteral("číslo"));
    // Single-page invoices have no footer.
    EXPECT_FALSE(d.allText().contains(QStringLiteral("Konec stránky")));
}

TEST(TiskUroku, RoundingPostageAndNumberKinds)
{
    // Each case has 123.44 of interest. Whole crowns give 123.00 and a difference of -0.44, no
    // rounding leaves 123.44, and tenths with 20 of postage give 123.40 + 20 = 143.40. An empty
    // rozdil means that the difference line must be missing.
    struct Pripad {
        int zaokrouhleni;
        double postovne;
        QString celkem, rozdil;
    } pripady[] = {
        {2, 0, QStringLiteral("123.00"), QStringLiteral("-0.44")},
        {3, 0, QStringLiteral("123.44"), QString()},
        {1, 20, QStringLiteral("143.40"), QStringLiteral("-0.04")},
    };
    for (const Pripad &c : pripady) {
        HlavickaFakturUroku h = hlavicka();
        h.zaokrouhleni = c.zaokrouhleni;
        h.postovne = c.postovne;
        h.typ_cisla = 3;
        // With kind 3 the last four digits stay, so the second invoice, for customer 8, is
        // expected as 22024.
        h.prvni_cislo = 12024;
        auto r = sestav_faktury_uroku(h, {polozka(7, 2, 100.00), polozka(7, 3, 23.44), polozka(8, 1, 1)}, {});
        const report::Document d = r->layout();
        ASSERT_EQ(d.pageCount(), 2);
        const QStringList s = d.texts(0);
        const int i = int(s.indexOf(QStringLiteral("FAKTUROVÁNO   CELKEM :")));
        ASSERT_GE(i, 0);
        // The amount is expected as the text right after its label, so this relies on the order in
        // which the layout lists the texts.
        EXPECT_EQ(s[i + 1], c.celkem) << c.zaokrouhleni;
        EXPECT_EQ(obsahuje(s, QStringLiteral("Zaokrouhlovací rozdíl:")), !c.rozdil.isEmpty());
        if (!c.rozdil.isEmpty()) {
            EXPECT_TRUE(obsahuje(s, c.rozdil));
        }
        EXPECT_EQ(obsahuje(s, QStringLiteral("Poštovné:")), c.postovne != 0);
        EXPECT_TRUE(obsahuje(d.texts(1), QStringLiteral("FAKTURA  č.  22024")));
    }
}

TEST(TiskUroku, LongInvoiceGoesOnWithFooterAndContinuationHeader)
{
    std::vector<PolozkaUroku> p;
    // Sixty items of one customer are more than a page holds, so the first invoice takes pages 1
    // and 2, and the single item of customer 8 starts page 3.
    for (int i = 0; i < 60; ++i)
        p.push_back(polozka(7, 1000 + i, 1));
    p.push_back(polozka(8, 1, 1));
    auto r = sestav_faktury_uroku(hlavicka(), p, {});
    const report::Document d = r->layout();
    ASSERT_EQ(d.pageCount(), 3);
    const QStringList s1 = d.texts(0), s2 = d.texts(1), s3 = d.texts(2);
    EXPECT_EQ(s1.last(), QStringLiteral("Konec stránky 1 - pokračování na straně 2 ."));
    EXPECT_EQ(s2.first(), QStringLiteral("POKRAČOVÁNÍ  FAKTURY č. 100124  -  strana  2"));
    // The column heading is repeated directly under the continuation line.
    EXPECT_EQ(s2[1], QStringLiteral("číslo"));
    EXPECT_FALSE(d.allText().contains(QStringLiteral("strana  1")));
    EXPECT_TRUE(obsahuje(s2, QStringLiteral("FAKTUROVÁNO   CELKEM :")));
    // The footer announces a following page, so the last page of an invoice must not have one.
    EXPECT_FALSE(s2.join(QLatin1Char('\n')).contains(QStringLiteral("Konec stránky")));
    EXPECT_TRUE(obsahuje(s3, QStringLiteral("FAKTURA  č.  100224")));
    // A new invoice starts with its own heading even though it is the third page of the document.
    EXPECT_FALSE(s3.join(QLatin1Char('\n')).contains(QStringLiteral("POKRAČOVÁNÍ")));
}

// Covers the three kinds of rows: one without a customer, one with a crown rate and one that is
// not charged.
TEST(TiskUroku, ItemListGroupsCustomersAndShowsUnchargedItems)
{
    PolozkaUroku bez = polozka(0, 1, 10, -5);
    PolozkaUroku neuct = polozka(7, 3, 0);
    neuct.Neuctujeme = true;
    neuct.denni_sazba_proc.reset();
    neuct.Kc_za_den = 0;
    PolozkaUroku kc = polozka(7, 2, 36);
    kc.denni_sazba_proc.reset();
    kc.denni_sazba_Kc = 3;
    auto r = sestav_seznam_uroku({QStringLiteral("Firma"), {}, {}, QStringLiteral("1"), 2025}, {bez, kc, neuct});
    const QString t = r->layout().allText();
    // Customer 0 stands for no customer, so neither a group heading nor a group total may appear
    // for it, while the payer's own line must.
    EXPECT_FALSE(t.contains(QStringLiteral("Odběratel číslo 0")));
    EXPECT_FALSE(t.contains(QStringLiteral("za odběratele 0")));
    EXPECT_TRUE(t.contains(QStringLiteral("Plátce 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Odběratel číslo 7 :")));
    // The texts are joined by line breaks, so this checks that the total comes right after its
    // label. The uncharged item adds 0 to the 36.
    EXPECT_TRUE(t.contains(QStringLiteral("Úroky celkem za odběratele 7 :\n36.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("3.00 Kč")));
    EXPECT_TRUE(t.contains(QStringLiteral("neúčtujeme")));
    EXPECT_TRUE(t.contains(QStringLiteral("<<<  konec tisku  >>>")));
    EXPECT_TRUE(t.contains(QStringLiteral("Rok: 2025")));
}

} // namespace
