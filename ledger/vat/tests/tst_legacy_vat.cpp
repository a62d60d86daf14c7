/*
 * Checks the rows computed for the older VAT listing and for the list of differences, before
 * anything is printed. Each case fills a journal of its own, so documents of one case cannot add
 * to another, and then passes its database with a year, a range of months and the VAT accounts to
 * podklady_stare or soupis_diferenci. The row rules are an empty list except in the test that is
 * about them. The amount read from the text of an entry is tested apart, as the rule rows depend
 * on it.
 */
#include "ledger/vat/legacy_vat.h"
#include "ledger/vat/tests/vat_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::vat;
using vat_test::Denik;

namespace {
using vat_test::ucty;

// A sale of 1000 + 210 at the basic rate with `naUcet` credited to 343/21.
void prodej(Denik &d, int doklad, double naUcet, int kod = 1, int mesic = 3)
{
    ledger::UcetniZaznam f = Denik::radek(mesic, doklad, 311, 0, 1210, 0);
    f.DPH22_kod = kod;
    f.DPH22_zaklad = 1000;
    f.DPH22_Kcs = 210;
    f.DPH_Doklad = QStringLiteral("FV%1").arg(doklad);
    d.pridej(f);
    d.pridej(Denik::radek(mesic, doklad, 602, 0, 0, 1000));
    d.pridej(Denik::radek(mesic, doklad, 343, 21, 0, naUcet));
}
} // namespace

TEST(LegacyVat, JcdAmount)
{
    // The marker is matched in either letter case and needs digits closed by a bracket: no digits,
    // a letter among them or a missing bracket give no amount. In the long text the marker is well
    // formed but starts after 27 other characters, and it is expected not to be found.
    const std::pair<const char *, std::optional<qint64>> pripady[] = {
        {"Vývoz (JCD12500)", 12500}, {"vývoz (jcd7)", 7},       {"Vývoz (JCD)", std::nullopt},
        {"(JCD12a)", std::nullopt},  {"(JCD12", std::nullopt}, {"123456789012345678901234567(JCD5)", std::nullopt},
        {"Bez dokladu", std::nullopt},
    };
    for (const auto &[text, castka] : pripady) {
        SCOPED_TRACE(text);
        EXPECT_EQ(castka_jcd(QString::fromUtf8(text)), castka);
    }
}

TEST(LegacyVat, SaleMatchesTheVatAccount)
{
    struct Pripad {
        double naUcet;
        double dphUcet;
    };
    // The tax of the document stays 210 in both cases, and dph_ucet follows what was booked on
    // 343. A mismatch changes neither the code nor the type.
    for (const Pripad p : {Pripad{210, 210}, Pripad{200, 200}}) {
        Denik d;
        prodej(d, 5, p.naUcet);
        const auto z = podklady_stare(d.db(), 2024, 1, 3, ucty(), {});
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].typ, Prodej);
        EXPECT_EQ(z[0].kod, 1);
        EXPECT_EQ(z[0].dph, 210);
        EXPECT_EQ(z[0].zaklad, 1000);
        EXPECT_TRUE(z[0].zaklad_uveden);
        EXPECT_EQ(z[0].dph_ucet, p.dphUcet);
        EXPECT_EQ(z[0].fa_po, QStringLiteral("FA"));
        EXPECT_EQ(z[0].doklad_panel, QStringLiteral("FV5"));
        EXPECT_EQ(z[0].mesic, 3);
    }
}

TEST(LegacyVat, CodesSummedOverTheRowsOfADocument)
{
    struct Pripad {
        int kod;
        int cekanyKod, cekanyTyp;
    };
    // The rows of one document merge into one and their codes are added up. Twice 210 is
    // recognised as a duplicate and gets code 101, while twice 1 simply becomes code 2 and remains
    // a sale. The tax is 21 + 21 = 42, and at 21 % that makes a base of 200.
    for (const Pripad p : {Pripad{210, 101, Duplikovany}, Pripad{1, 2, Prodej}}) {
        SCOPED_TRACE(p.kod);
        Denik d;
        for (int i = 0; i < 2; ++i) {
            ledger::UcetniZaznam r = Denik::radek(3, 9, 311, 0, 100, 0);
            r.DPH22_kod = p.kod;
            r.DPH22_Kcs = 21;
            d.pridej(r);
        }
        const auto z = podklady_stare(d.db(), 2024, 1, 3, ucty(), {});
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].kod, p.cekanyKod);
        EXPECT_EQ(z[0].typ, p.cekanyTyp);
        EXPECT_EQ(z[0].dph, 42);
        EXPECT_EQ(z[0].zaklad, 200); // computed from the tax
        EXPECT_FALSE(z[0].zaklad_uveden);
    }
}

TEST(LegacyVat, VatAccountWithoutEntryAndRuleRecords)
{
    Denik d;
    // A row on the VAT account whose document carries no VAT code is reported under code 102 with
    // the type BezZapisu.
    d.pridej(Denik::radek(2, 4, 343, 21, 50, 0));
    // Account 604/150 fits the rule 1** of row 22, and the number in the text replaces the booked
    // 900 by 12500.
    ledger::UcetniZaznam jcd = Denik::radek(2, 6, 604, 150, 0, 900);
    jcd.Text = QStringLiteral("Vývoz (JCD12500)");
    d.pridej(jcd);
    ledger::UcetniZaznam bez = Denik::radek(2, 7, 604, 160, 0, 300);
    // The marker has no number here, so the booked 300 is used.
    bez.Text = QStringLiteral("Vývoz (JCD)");
    d.pridej(bez);
    // 260 does not fit 1**, so this entry adds no row and three remain.
    d.pridej(Denik::radek(2, 8, 604, 260, 0, 1));
    d.pravidlo(22, 604, QStringLiteral("1**")).pravidlo(20, 0, QStringLiteral("*"));
    const auto z = podklady_stare(d.db(), 2024, 1, 3, ucty(), nacti_pravidla(d.db()));
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].kod, 102);
    EXPECT_EQ(z[0].typ, BezZapisu);
    EXPECT_EQ(z[0].dph_ucet, 50);
    EXPECT_EQ(z[0].zaklad, 0); // no tax to compute it from
    EXPECT_TRUE(z[0].zaklad_uveden);
    EXPECT_EQ(z[1].kod, 22);
    EXPECT_EQ(z[1].typ, Prodej);
    EXPECT_EQ(z[1].kcs, 12500);
    EXPECT_EQ(z[1].polozka, 2);
    EXPECT_EQ(z[1].datum_tr, QDate(2024, 2, 15));
    EXPECT_EQ(z[2].kcs, 300);
}

TEST(LegacyVat, SupplyDateFallsBackToTheFirstMonth)
{
    Denik d;
    ledger::UcetniZaznam r = Denik::radek(3, 1, 321, 0, 0, 121);
    r.DPH22_kod = 40;
    r.DPH22_Kcs = 21;
    // With no supply date, the first day of the first month asked for is used. The range starts in
    // February, so the result is 1 February although the entry belongs to March.
    r.Datum_Zdanitelneho_plneni = QDate();
    d.pridej(r);
    const auto z = podklady_stare(d.db(), 2024, 2, 3, ucty(), {});
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].typ, Nakup);
    EXPECT_EQ(z[0].duzp, QDate(2024, 2, 1));
    EXPECT_EQ(z[0].fa_po, QStringLiteral("FA"));
}

TEST(LegacyVat, DifferencesAboveTheThreshold)
{
    // Sale of 1210 on 311 with 210 credited to 343/21: booked and computed bases 1000.
    struct Pripad {
        double uvedenyZaklad, prah;
        bool uvedeno;
    };
    // The threshold itself is not exceeded by an equal difference: 1001 against 1000 is left out
    // at 1 and listed at 0. A thousandth of a crown does not count as a difference even at
    // threshold 0.
    const Pripad pripady[] = {
        {1000, 0, false}, {1001, 1, false}, {1001.01, 1, true}, {1001, 0, true}, {1000.001, 0, false},
    };
    for (const Pripad &p : pripady) {
        // Packs both inputs into one number for the failure message: base 1001 with threshold 1
        // reads 100101.
        SCOPED_TRACE(p.uvedenyZaklad * 100 + p.prah);
        Denik d;
        ledger::UcetniZaznam f = Denik::radek(3, 5, 311, 0, 1210, 0);
        f.DPH22_kod = 1;
        f.DPH22_zaklad = p.uvedenyZaklad;
        f.DPH22_Kcs = 210;
        d.pridej(f).pridej(Denik::radek(3, 5, 602, 0, 0, 1000)).pridej(Denik::radek(3, 5, 343, 21, 0, 210));
        const auto v = soupis_diferenci(d.db(), 2024, 1, 3, ucty(), p.prah);
        ASSERT_EQ(v.size(), p.uvedeno ? 1u : 0u);
        if (!v.empty()) {
            // 2 marks a sale and 1 a purchase.
            EXPECT_EQ(v[0].na_pr, 2);
            EXPECT_EQ(v[0].mesic, 3);
            EXPECT_EQ(v[0].doklad_ucet, 5);
            EXPECT_NEAR(v[0].zuctovany, 1000, 0.001);
            EXPECT_NEAR(v[0].pocitany, 1000, 0.001);
            EXPECT_NEAR(v[0].panel, p.uvedenyZaklad, 0.001);
        }
    }
}

TEST(LegacyVat, CashAccountSideDecidesTheKind)
{
    Denik d;
    // A credit on the till is money paid out, hence a purchase. The booked base is 121 - 21 = 100,
    // the same as computed from the tax of 21, while the document states 90.
    ledger::UcetniZaznam r = Denik::radek(1, 1, 211, 0, 0, 121);
    r.DPH22_kod = 40;
    r.DPH22_Kcs = 21;
    r.DPH22_zaklad = 90;
    d.pridej(r).pridej(Denik::radek(1, 1, 343, 21, 21, 0)).pridej(Denik::radek(1, 1, 501, 0, 100, 0));
    auto v = soupis_diferenci(d.db(), 2024, 1, 3, ucty(), 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].na_pr, 1);
    EXPECT_NEAR(v[0].zuctovany, 100, 0.001);
    EXPECT_NEAR(v[0].pocitany, 100, 0.001);
    EXPECT_NEAR(v[0].panel, 90, 0.001);
    // A debit on the till makes it a sale.
    Denik p;
    ledger::UcetniZaznam t = Denik::radek(1, 2, 211, 0, 121, 0);
    t.DPH22_kod = 1;
    t.DPH22_Kcs = 21;
    t.DPH22_zaklad = 90;
    // There is no revenue row in this journal, yet the booked base is still 121 - 21 = 100, so it
    // comes from the till and the VAT account.
    p.pridej(t).pridej(Denik::radek(1, 2, 343, 21, 0, 21));
    v = soupis_diferenci(p.db(), 2024, 1, 3, ucty(), 0);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].na_pr, 2);
    EXPECT_NEAR(v[0].zuctovany, 100, 0.001);
}
