/*
 * Checks the lookup that hands a price-list item over to an invoice row. The first test pairs
 * stock-write input with the exact messages expected, the second reads the row's cells after
 * dosad_cenu, and the third covers refusals and a real price list in a temporary folder. The tests
 * share nothing but the vstup helper, which builds the input.
 */
#include "invoicing/invoice/price_list_lookup.h"

#include "framework/tables/performance_list.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

SkladovaIndikace vstup(QString pohyb, QString prodejka, QString stredisko = {}, QString vykon = {})
{
    SkladovaIndikace s;
    s.pohyb = pohyb;
    s.prodejka = prodejka;
    s.stredisko = stredisko;
    s.vykon = vykon;
    return s;
}

} // namespace

TEST(PriceListLookup, CheckOfTheStockWriteFields)
{
    // Performance 12 lists centre 3 and ends with the pair 10 and 20. The cases below show the
    // pair acting as a range: 15 passes, 21 is refused.
    const QStringList vykony = {
        framework::radek_vykonu(0, {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}),
        framework::radek_vykonu(12, {3, -1, -1, -1, -1, -1, -1, -1, -1, -1, 10, 20}),
    };
    struct Pripad { SkladovaIndikace s; QStringList chyby; };
    // An empty performance is checked against row 0, which lists 0 and 1, so centre 5 fails there.
    // Performance 7 has no row, which gives a different message.
    const Pripad pripady[] = {
        {vstup("60", "123"), {}},
        {vstup("", "0"), {"Není zadaný druh pohybu.", "Není zadané číslo prodejky."}},
        {vstup("60", "1", "", "7"), {"Výkon není povolen."}},
        {vstup("60", "1", "5", ""), {"Nepovolené středisko pro daný výkon."}},
        {vstup("60", "1", "3", "12"), {}},
        {vstup("60", "1", "15", "12"), {}},
        {vstup("60", "1", "21", "12"), {"Nepovolené středisko pro daný výkon."}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE((p.s.pohyb + "|" + p.s.prodejka + "|" + p.s.stredisko + "|" + p.s.vykon).toStdString());
        EXPECT_EQ(proved_uplnou_kontrolu(p.s, vykony), p.chyby);
    }
}

TEST(PriceListLookup, HandOverWritesTheLinkNameUnitRateAndPriceOfTheMode)
{
    inventory::PolozkaCeniku p;
    p.Pocitadlo = 17;
    p.Nazev = "Šroub M8";
    p.MJ = "balení";
    p.proc_DPH = 21;
    p.prodejni_cena_bez_DPH_A = 10.5;
    p.prodejni_cena_s_DPH_A = 12.71;
    p.DPH_B = 2.1;   // a level with only a VAT amount
    RadekPolozky r;
    r.sloupec(3) = "2";
    ASSERT_TRUE(dosad_cenu(p, 1, RezimCen::BezDph, vstup("60", "123"), r).ok());
    // The link is fixed width: the counter padded to 6 digits, the movement, the sales slip padded
    // to 8, then zeros, 45 characters in total.
    EXPECT_EQ(r.sloupec(10), "000017" "60" "00000123" "00" "000" + QString(24, QLatin1Char('0')));
    EXPECT_EQ(r.sloupec(1), "Šroub M8");
    // The unit is cut to four characters, "balení" becoming "bale".
    EXPECT_EQ(r.sloupec(2), "bale");
    EXPECT_EQ(r.sloupec(4), "10,5");
    EXPECT_EQ(r.sloupec(7), "21");
    EXPECT_EQ(r.sloupec(3), "2");
    ASSERT_TRUE(dosad_cenu(p, 1, RezimCen::VcetneDph, vstup("60", "123"), r).ok());
    EXPECT_EQ(r.sloupec(4), "12,71");
    EXPECT_TRUE(uroven_nastavena(p, 2));
    EXPECT_FALSE(uroven_nastavena(p, 3));
    // Level 2 counts as set through its VAT amount, yet its price without VAT is 0, and that 0 is
    // written.
    ASSERT_TRUE(dosad_cenu(p, 2, RezimCen::BezDph, vstup("60", "123"), r).ok());
    EXPECT_EQ(r.sloupec(4), "0");
    // no price level and a rate of 0 leave price and rate as they were
    p.proc_DPH = 0;
    r.sloupec(4) = "99";
    ASSERT_TRUE(dosad_cenu(p, 0, RezimCen::BezDph, vstup("60", "123"), r).ok());
    EXPECT_EQ(r.sloupec(4), "99");
    EXPECT_EQ(r.sloupec(7), "21");
}

TEST(PriceListLookup, ItemBeyondTheLinkOrGoneFromThePriceListIsRefused)
{
    inventory::PolozkaCeniku p;
    // Seven digits do not fit the six the link keeps for the counter, so the row has to stay
    // untouched.
    p.Pocitadlo = 1000000;
    p.Nazev = "Velké číslo";
    RadekPolozky r;
    EXPECT_FALSE(dosad_cenu(p, 0, RezimCen::BezDph, vstup("60", "1"), r).ok());
    for (const QString &b : r.bunky)
        EXPECT_TRUE(b.isEmpty());

    QTemporaryDir dir;
    db::Database zasoby(dir.path());
    inventory::zaloz_cenik(zasoby);
    inventory::PolozkaCeniku q;
    q.Nazev = "Matice";
    const qint64 id = inventory::cenik().insert(zasoby, q);
    const auto nalezena = polozka_ceniku(zasoby, id);
    ASSERT_TRUE(nalezena.ok());
    EXPECT_EQ(nalezena->Nazev, "Matice");
    EXPECT_FALSE(polozka_ceniku(zasoby, id + 1).ok());
}
