// The stock invoices' figures, numbers and posting rows, computed before the print.
#include "stockfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The total is the plain product, not rounded, so the figures under test come from the calculation
// itself. The group decides which revenue account the line falls to.
RadekSkladoveFaktury radek(int odberatel, double mnozstvi, double cena, double dph = 21, int skupina = 1)
{
    RadekSkladoveFaktury r;
    r.odberatel = odberatel;
    r.nazev = QStringLiteral("Šroub M8");
    r.mnozstvi = mnozstvi;
    r.cena = cena;
    r.procento = dph;
    r.mat_sk = skupina;
    r.celkem = mnozstvi * cena;
    return r;
}

// Handed to the calculation as its address lookup. A customer other than 5 gets an empty address,
// so the tests with customer 7 also run without a name.
AdresaOdberatele adresa(int cislo)
{
    if (cislo != 5)
        return {};
    return {{QStringLiteral("Odběratel a.s."), QStringLiteral("Dlouhá 5"), QString(), QStringLiteral("60200 Brno")},
            QStringLiteral("87654321"), QString()};
}

} // namespace

TEST(StockInvoices, VatAndRounding)
{
    struct Dan {
        double zaklad, sazba, dan;
    };
    // Tax goes up to the next tenth, away from zero: 100.01 at 21 % is 21.0021 and becomes 21.1,
    // and the negative base mirrors it as -21.1. An exact 21 stays 21. 57.3 at 12 % is 6.876 and
    // becomes 6.9.
    for (const Dan &d : std::vector<Dan>{{100, 21, 21}, {100.01, 21, 21.1}, {-100, 21, -21}, {-100.01, 21, -21.1},
                                         {0, 21, 0}, {100, 0, 0}, {57.3, 12, 6.9}}) {
        SCOPED_TRACE(d.zaklad);
        EXPECT_NEAR(d.dan, dan_z_pridane_hodnoty(d.zaklad, d.sazba), 1e-9);
    }
    struct Zaokr {
        double celkem;
        Zaokrouhlit z;
        double vysledek;
    };
    // Totals go to the nearest unit, unlike the tax: 1210.44 falls to 1210.4, where rounding up
    // would give 1210.5.
    for (const Zaokr &z : std::vector<Zaokr>{{1210.40, Zaokrouhlit::NaKoruny, 1210},
                                             {1210.5, Zaokrouhlit::NaKoruny, 1210}, // a tie to the even crown
                                             {1211.5, Zaokrouhlit::NaKoruny, 1212},
                                             {1210.44, Zaokrouhlit::NaDesetihalere, 1210.4},
                                             {1210.46, Zaokrouhlit::NaDesetihalere, 1210.5},
                                             {1210.46, Zaokrouhlit::Ne, 1210.46}}) {
        SCOPED_TRACE(z.celkem);
        EXPECT_NEAR(z.vysledek, zaokrouhli_celkem(z.celkem, z.z), 1e-9);
    }
}

TEST(StockInvoices, OneInvoicePostsRevenueVatAndReceivable)
{
    NastaveniBehu n = sf::nastaveni();
    // Two pieces at 50 make a base of 100 and a tax of 21, hence 121 to pay.
    const BehFakturace beh = spocitej_faktury({radek(5, 2, 50)}, n, adresa);
    ASSERT_EQ(1u, beh.faktury.size());
    const SkladovaFaktura &f = beh.faktury[0];
    EXPECT_EQ(QStringLiteral("100"), f.cislo);
    EXPECT_EQ(QStringLiteral("101"), beh.dalsi_cislo);
    EXPECT_EQ(121.0, f.k_uhrade);
    ASSERT_EQ(3u, f.zauctovani.size());

    const ledger::UcetniZaznam &t = f.zauctovani[0];
    EXPECT_EQ(604, t.Su);
    EXPECT_EQ(1, t.Au);
    EXPECT_EQ(0, t.Vykon);
    EXPECT_EQ(100.0, t.Kcs_Dal);
    EXPECT_EQ(100.0, t.Kcs);
    EXPECT_EQ(QStringLiteral("tržba mat.sk. 1"), t.Text);
    // The revenue row carries no invoice number; the VAT and receivable rows below carry 100.
    EXPECT_EQ(0.0, t.Cfa);
    EXPECT_EQ(41, t.Doklad);
    EXPECT_EQ(3, t.Mesic_zuctovani);
    EXPECT_EQ(2024, t.Rok_zuctovani);
    EXPECT_EQ(QDate(2024, 3, 31), t.Datum_Zuctovani);
    EXPECT_EQ(QStringLiteral("FA skladová"), t.Puvod);
    // VAT data on the first row written and on no other.
    EXPECT_EQ(1, t.DPH22_kod);
    // These fields hold the data of the 21 % rate despite the 22 in their name.
    EXPECT_EQ(21.0, t.DPH22_Kcs);
    EXPECT_EQ(100.0, t.DPH22_zaklad);
    // By default the VAT document is the posting's document number, 41. The switch at the end of
    // the test replaces it with the invoice number, 100.
    EXPECT_EQ(QStringLiteral("41"), t.DPH_Doklad);
    EXPECT_EQ(QDate(2024, 3, 31), t.Datum_Zdanitelneho_plneni);
    EXPECT_EQ(0, t.DPH5_kod);

    const ledger::UcetniZaznam &d = f.zauctovani[1];
    EXPECT_EQ(343, d.Su);
    EXPECT_EQ(21, d.Au);
    EXPECT_EQ(21.0, d.Kcs_Dal);
    EXPECT_EQ(QStringLiteral("DPH 21% - fa skladová"), d.Text);
    EXPECT_EQ(100.0, d.Cfa);
    EXPECT_EQ(0, d.DPH22_kod);
    EXPECT_TRUE(d.DPH_Doklad.isEmpty());

    const ledger::UcetniZaznam &p = f.zauctovani[2];
    EXPECT_EQ(311, p.Su);
    // The receivable is the one debit, 121, and balances the two credits of 100 and 21.
    EXPECT_EQ(121.0, p.Kcs_MD);
    EXPECT_EQ(0.0, p.Kcs_Dal);
    EXPECT_EQ(100.0, p.Cfa);
    EXPECT_EQ(5, p.Dod_odb);
    EXPECT_EQ(QStringLiteral("Odběratel a.s."), p.Text);
    EXPECT_EQ(QStringLiteral("60200 Brno"), p.A4);
    EXPECT_EQ(QDate(2024, 4, 2), p.Datum_vystaveni);
    EXPECT_EQ(QDate(2024, 4, 16), p.Datum_splatnosti);
    EXPECT_EQ(0, p.DPH22_kod);

    n.dph_doklad_faktura = true;
    EXPECT_EQ(QStringLiteral("100"), spocitej_faktury({radek(5, 2, 50)}, n, adresa).faktury[0].zauctovani[0].DPH_Doklad);
}

TEST(StockInvoices, RangesRatesRoundingAndBalance)
{
    NastaveniBehu n = sf::nastaveni();
    n.zaokrouhlit = Zaokrouhlit::NaKoruny;
    n.ucty.od[1] = QStringLiteral("5"); // overlaps range 1: range 1 wins
    n.ucty.do_[1] = QStringLiteral("20");
    n.ucty.ucet[1] = QStringLiteral("604/002-00 000");
    // 1000 at 21 % (group 5: range 1), 0,40 at 0 % (group 15: range 2), 100 at 12 % (group 40: others)
    const BehFakturace beh =
        spocitej_faktury({radek(5, 1, 1000, 21, 5), radek(5, 1, 0.40, 0, 15), radek(5, 1, 100, 12, 40)}, n, adresa);
    const SkladovaFaktura &f = beh.faktury.at(0);
    // The slots are the three ranges and then the other groups. Group 5 lies in both ranges and is
    // counted once, in the first; the third range is unused and stays 0.
    EXPECT_EQ((std::array<double, 4>{1000, 0.40, 0, 100}), f.trzby);
    // The slots here are ordered by rate: 0 %, 21 %, 12 %, then the sum. The tax row below follows
    // the same order.
    EXPECT_EQ((std::array<double, 4>{0.40, 1000, 100, 1100.40}), f.rekapitulace.zaklad);
    EXPECT_EQ((std::array<double, 4>{0, 210, 12, 222}), f.rekapitulace.dan);
    // 1100.40 plus 222 is 1322.40, rounded to 1322, which leaves the difference of -0.40.
    EXPECT_EQ(1322.0, f.k_uhrade);
    EXPECT_NEAR(-0.40, f.zaokrouhlovaci_rozdil, 1e-9);

    double md = 0, dal = 0;
    QStringList texty;
    for (const ledger::UcetniZaznam &z : f.zauctovani) {
        md += z.Kcs_MD;
        dal += z.Kcs_Dal;
        texty << QStringLiteral("%1/%2 %3").arg(z.Su).arg(z.Au).arg(z.Text);
    }
    // A revenue text names the lower bound of its range, not the line's group: group 15 prints as
    // 5. The unused range and the 0 % rate produce no rows.
    EXPECT_EQ((QStringList{QStringLiteral("604/1 tržba mat.sk. 1"), QStringLiteral("604/2 tržba mat.sk. 5"),
                           QStringLiteral("604/999 tržba mat.sk. ostatní"), QStringLiteral("343/21 DPH 21% - fa skladová"),
                           QStringLiteral("343/12 DPH 12% - fa skladová"),
                           QStringLiteral("548/1 fa skladová - zaokr.rozdíl"), QStringLiteral("311/0 Odběratel a.s.")}),
              texty);
    EXPECT_NEAR(-0.40, f.zauctovani[5].Kcs_Dal, 1e-9); // a negative credit
    // The credits are 1000 + 0.40 + 100 + 210 + 12 - 0.40 = 1322, equal to the receivable. Without
    // the negative rounding row they would exceed it by 0.40.
    EXPECT_NEAR(md, dal, 1e-9);
    const ledger::UcetniZaznam &prvni = f.zauctovani[0];
    // The 12 % data sit in the DPH5 fields of the same first row, beside those of the 21 % rate.
    EXPECT_EQ(2, prvni.DPH5_kod);
    EXPECT_EQ(12.0, prvni.DPH5_Kcs);
    EXPECT_EQ(100.0, prvni.DPH5_zaklad);
}

TEST(StockInvoices, NumberingByStructureAndDocumentPerInvoice)
{
    struct Pripad {
        int struktura;
        const char *od, *druha;
    };
    // Structure 1 adds one to the whole number. In 2 and 3 the year 2024 closes the number, as 24
    // or 2024, and only the part before it grows: 15 becomes 16.
    for (const Pripad &p : std::vector<Pripad>{{1, "100", "101"}, {2, "1524", "1624"}, {3, "152024", "162024"}}) {
        SCOPED_TRACE(p.od);
        NastaveniBehu n = sf::nastaveni();
        n.struktura = p.struktura;
        n.cislovat_od = QString::fromLatin1(p.od);
        const BehFakturace beh = spocitej_faktury({radek(5, 1, 10), radek(7, 1, 10)}, n, adresa);
        ASSERT_EQ(2u, beh.faktury.size());
        EXPECT_EQ(QString::fromLatin1(p.od), beh.faktury[0].cislo);
        EXPECT_EQ(QString::fromLatin1(p.druha), beh.faktury[1].cislo);
        // The document number moves on with each invoice as well, here from 41 to 42.
        EXPECT_EQ(42, beh.faktury[1].zauctovani.front().Doklad);
        EXPECT_EQ(beh.faktury[1].cislo.toDouble(), beh.faktury[1].zauctovani.back().Cfa);
    }
}

TEST(StockInvoices, InvoiceWithoutVatCarriesNoVatData)
{
    NastaveniBehu n = sf::nastaveni();
    // Taken by value because the run it comes from is a temporary; a reference to its element
    // would dangle after this statement.
    const SkladovaFaktura f = spocitej_faktury({radek(5, 1, 80, 0)}, n, adresa).faktury.at(0);
    // At 0 % there is no VAT row, only the revenue and the receivable, and the revenue row must
    // not claim a VAT document or date.
    ASSERT_EQ(2u, f.zauctovani.size());
    EXPECT_EQ(0, f.zauctovani[0].DPH22_kod);
    EXPECT_TRUE(f.zauctovani[0].DPH_Doklad.isEmpty());
    EXPECT_FALSE(f.zauctovani[0].Datum_Zdanitelneho_plneni.isValid());
    // With posting switched off the invoice is still calculated, but its posting rows stay empty.
    n.uctovat = false;
    EXPECT_TRUE(spocitej_faktury({radek(5, 1, 80, 0)}, n, adresa).faktury.at(0).zauctovani.empty());
}

TEST(StockInvoices, LineAtAnUnbilledRateRefusesTheRun)
{
    // An empty text means the run may start. Rate 0 is accepted beside the two rates passed in.
    EXPECT_TRUE(nepodporovane_sazby({radek(5, 1, 10, 21), radek(5, 1, 10, 12), radek(5, 1, 10, 0)}, 21, 12).isEmpty());
    // The message must name customer 7's line at 10 % and leave out the line that is in order, so
    // the user can find the movement to correct.
    const QString zprava = nepodporovane_sazby({radek(5, 1, 10, 21), radek(7, 1, 10, 10)}, 21, 12);
    EXPECT_TRUE(zprava.contains(QStringLiteral("odběratel 7, Šroub M8: 10 %"))) << zprava.toStdString();
    EXPECT_FALSE(zprava.contains(QStringLiteral("odběratel 5")));
}
