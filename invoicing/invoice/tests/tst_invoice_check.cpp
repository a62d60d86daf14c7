/*
 * Tests the invoice's rules without any window: the check before issue, the emptying of cells when
 * the kind changes, the moving of item rows, the due date and the stock link. The check's cases
 * start from a complete header with one valid item and no advances, and a small function then
 * spoils what the case is about. Row arguments and sloupec count from 1, while the arrays count
 * from 0.
 */
#include "invoicing/invoice/invoice_check.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The rate 15 is left out, and the cases for an unknown rate rely on that.
const SazbyDph kSazby{21, 12, 0};

// Holds what the check demands and no more: kod_statu is not set, and the "complete" case shows
// that this passes.
HlavickaFaktury uplnaHlavicka()
{
    HlavickaFaktury h;
    h.zpusob_uhrady = true;
    h.cislo = "240001";
    h.radek1 = "Odběratel s.r.o.";
    h.kod_banky = "0800";
    h.cislo_uctu = "12-3456";
    h.banka_slovy = "Česká spořitelna";
    h.ks = "0308";
    h.mena = "Kč";
    return h;
}

Polozky jednaPolozka()
{
    Polozky p;
    p[0].bunky = {"Zboží", "ks", "1", "100", "100", "", "21", "", "", ""};
    return p;
}

RadekZalohy zaloha(QString cislo, QString sazba, QString zaklad, QString dan, QString celkem)
{
    RadekZalohy r;
    r.bunky = {cislo, sazba, zaklad, dan, celkem};
    return r;
}

} // namespace

TEST(InvoiceCheck, ErrorsComeInTheirOrderWithTheirTexts)
{
    // chyby is the entire expected list, so an extra message or a different order fails the case
    // too.
    struct Pripad { const char *nazev; std::function<void(HlavickaFaktury &, Polozky &, Zalohy &)> zmena; QStringList chyby; };
    const std::vector<Pripad> pripady = {
        {"complete", [](auto &, auto &, auto &) {}, {}},
        {"advance number and base", [](auto &, auto &, Zalohy &z) { z[0] = zaloha("17", "", "1000", "", "1000,00"); }, {}},
        {"advance rate without VAT", [](auto &, auto &, Zalohy &z) { z[0] = zaloha("17", "21", "1000", "", "1000,00"); },
         {"ZÁLOHA: chybně zadaný řádek 1."}},
        {"advance unknown rate", [](auto &, auto &, Zalohy &z) { z[1] = zaloha("17", "15", "100", "15", "115,00"); },
         {"ZÁLOHA: chyba u % DPH na řádku 2."}},
        {"quantity without price", [](auto &, Polozky &p, auto &) { p[2].bunky = {"x", "", "2", "", "", "", "", "", "", ""}; },
         {"Řádek 3 textu: není zadaná cena."}},
        {"stock link without quantity", [](auto &, Polozky &p, auto &) {
             // The link in the tenth cell is what makes the quantity required. The row with only a
             // rate in the next case has no quantity either and gets no such message.
             p[1].bunky = {"x", "", "", "", "50", "", "", "", "", QString(45, QLatin1Char('0'))}; },
         {"Řádek 2 textu: není zadané množství."}},
        {"rate without amount and unknown rate", [](auto &, Polozky &p, auto &) {
             // One row can give several messages: 15 is not among the rates, and there is no
             // amount for it to apply to. The complaint about the rate comes first.
             p[3].bunky = {"x", "", "", "", "", "", "15", "", "", ""}; },
         {"Řádek 4 textu: chybné procento DPH.", "Řádek 4 textu: je zadaná DPH bez Kč."}},
        {"state code of 3", [](HlavickaFaktury &h, auto &, auto &) { h.kod_statu = "CZ1"; }, {"A: Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65)."}},
        {"header order", [](HlavickaFaktury &h, auto &, auto &) { h = HlavickaFaktury{}; h.kod_statu = "C"; },
         {"Vyberte způsob úhrady.", "Není zadané číslo faktury.", "Není zadaná adresa u příjemce faktury.",
          "A: Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65).", "Není zadaný kód banky.", "Není zadané číslo bank.účtu.",
          "Není zadaná banka slovy.", "Není zadaný konstantní symbol.", "Není zadaná měna."}},
        {"no text", [](auto &, Polozky &p, auto &) { p = Polozky{}; }, {"Textová část není vyplněná."}},
        {"no number", [](auto &, Polozky &p, auto &) { p = Polozky{}; p[5].sloupec(1) = "jen text"; },
         {"Není zadaná žádná číselná hodnota."}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Header, items and advances are made anew for each case, so one case's change cannot
        // reach the next.
        HlavickaFaktury h = uplnaHlavicka();
        Polozky pol = jednaPolozka();
        Zalohy z;
        p.zmena(h, pol, z);
        EXPECT_EQ(udelej_kontrolu_udaju(h, pol, z, kSazby), p.chyby);
    }
}

TEST(InvoiceCheck, KindChangeEmptiesWhatTheKindDoesNotUse)
{
    Polozky p = jednaPolozka();
    Zalohy z;
    z[0] = zaloha("17", "21", "1000", "210", "1210,00");
    z[1] = zaloha("18", "21", "", "210", "210,00");
    // A plain invoice carries no VAT, so the rate and tax cells are emptied and the advance's
    // total falls back to its base: 1210,00 becomes 1000,00. The second advance has no base, so
    // its total ends up empty.
    zmena_druhu(int(DruhFaktury::Faktura), p, z);
    EXPECT_TRUE(p[0].sloupec(7).isEmpty());
    EXPECT_EQ(z[0].bunky, (std::array<QString, 5>{"17", "", "1000", "", "1000,00"}));
    EXPECT_EQ(z[1].bunky, (std::array<QString, 5>{"18", "", "", "", ""}));
    // choosing a tax document again restores nothing
    zmena_druhu(int(DruhFaktury::DanovyDoklad), p, z);
    EXPECT_TRUE(p[0].sloupec(7).isEmpty());
    // An advance invoice uses no advances at all, so even their numbers and bases go.
    zmena_druhu(int(DruhFaktury::ZalohovaFaktura), p, z);
    for (const RadekZalohy &r : z)
        for (const QString &b : r.bunky)
            EXPECT_TRUE(b.isEmpty());
}

TEST(InvoiceCheck, InsertAndDeleteRows)
{
    Polozky p;
    // Each row carries its own number as text, which makes every shift visible.
    for (int i = 0; i < kRadkuPolozek; ++i)
        p[i].sloupec(1) = QString::number(i + 1);
    Polozky v = p;
    // Inserting at the last row only pushes out "20"; nothing above it moves.
    radek_vlozit(v, 20);
    EXPECT_TRUE(v[19].sloupec(1).isEmpty());
    EXPECT_EQ(v[18].sloupec(1), "19");
    // Rows 2 to 19 move down by one and the empty last row drops off, so "19" ends in row 20.
    radek_vlozit(v, 2);
    EXPECT_EQ(v[0].sloupec(1), "1");
    EXPECT_TRUE(v[1].sloupec(1).isEmpty());
    EXPECT_EQ(v[2].sloupec(1), "2");
    EXPECT_EQ(v[19].sloupec(1), "19");
    // Deleting the first row moves the others up and leaves the last one empty.
    radek_smazat(p, 1);
    EXPECT_EQ(p[0].sloupec(1), "2");
    EXPECT_EQ(p[18].sloupec(1), "20");
    EXPECT_TRUE(p[19].sloupec(1).isEmpty());
}

TEST(InvoiceCheck, DueDateWalksThroughMonthLengths)
{
    struct Pripad { QDate vystaveni; QString dni; QDate splatnost; };
    // From 31 January, 30 days end on 1 March in the leap year 2024 and on 2 March in 2023. An
    // empty number of days counts as zero and gives the issue date.
    const Pripad pripady[] = {
        {QDate(2024, 1, 31), "30", QDate(2024, 3, 1)},
        {QDate(2023, 1, 31), "30", QDate(2023, 3, 2)},
        {QDate(2023, 12, 20), "14", QDate(2024, 1, 3)},
        {QDate(2023, 5, 10), "", QDate(2023, 5, 10)},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.vystaveni.toString().toStdString());
        EXPECT_EQ(Dosad_datum_splatnosti(p.vystaveni, p.dni), p.splatnost);
    }
}

TEST(InvoiceCheck, StockLinkIsFortyFiveDigitsAndRefusesALongCounter)
{
    SkladovaIndikace s;
    s.pocitadlo = 17;
    s.pohyb = "60";
    s.prodejka = "123";
    const auto t = skladova_indikace(s);
    ASSERT_TRUE(t.ok());
    // The widths are 6 for the counter, 2 for the movement, 8 for the sales slip, 2 for the
    // centre, 3 for the performance and four times 6 for the indications, together 45. Fields left
    // empty become zeros.
    EXPECT_EQ(*t, "000017" "60" "00000123" "00" "000" + QString(24, QLatin1Char('0')));
    EXPECT_EQ(t->size(), 45);
    s.stredisko = "5";
    s.vykon = "12";
    // Index 3 is the last indication, so its digits close the link after 18 zeros for the other
    // three.
    s.indikace[3] = "999999";
    EXPECT_EQ(*skladova_indikace(s), "000017" "60" "00000123" "05" "012" + QString(18, QLatin1Char('0')) + "999999");
    // The smallest counter with seven digits. It is refused with a message instead of being cut,
    // since a shortened counter would point to another item.
    s.pocitadlo = 1000000;
    const auto dlouhy = skladova_indikace(s);
    EXPECT_FALSE(dlouhy.ok());
    EXPECT_FALSE(dlouhy.error().isEmpty());
}
