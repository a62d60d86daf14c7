/*
 * Checks what is worked out for the print before any page is laid out: which tax summary lines
 * appear, in what order and with what amounts, how a register entry is split into lines, and how
 * the advances become columns. The recapitulations are built by hand here, so the tests do not
 * depend on the calculation of totals.
 */
#include "invoicing/invoice/invoice_print_lines.h"

#include "framework/base/numbers.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

const SazbyDph kSazby{21, 12, 10};

QStringList texty(const std::vector<RadekSumarizace> &r)
{
    QStringList t;
    for (const RadekSumarizace &x : r)
        t << x.text;
    return t;
}

// Fills the total column along with the rates. VAT is a tenth of the base at any rate, which keeps
// the sums simple but does not match the percentages in the labels.
Rekapitulace rekapitulace(std::initializer_list<std::pair<int, long double>> zaklady)
{
    Rekapitulace r;
    for (const auto &[s, z] : zaklady) {
        r.castky[Zaklad][s] = z;
        r.castky[Dan][s] = s == Bez ? 0 : z / 10;
        r.castky[Spolu][s] = r.castky[Zaklad][s] + r.castky[Dan][s];
        for (int i = 0; i < 3; ++i)
            r.castky[i][Celkem] += r.castky[i][s];
    }
    return r;
}

} // namespace

TEST(InvoicePrintLines, TaxSummaryLinesByLayoutAndGroups)
{
    struct Pripad {
        const char *nazev;
        bool inverzni;
        Rekapitulace rek;
        ZalohyDleSazeb zalohy;
        QStringList cekane;
    };
    ZalohyDleSazeb zaloha1;
    zaloha1.castky[Zaklad][Sazba1] = 100;
    zaloha1.castky[Dan][Sazba1] = 21;
    zaloha1.castky[Spolu][Sazba1] = 121;
    // Index 3 holds the sum over the rates, here equal to rate 1 alone.
    for (int i = 0; i < 3; ++i)
        zaloha1.castky[i][3] = zaloha1.castky[i][Sazba1];
    // A grand total appears once there are two groups. An advance adds its own line and a
    // settlement for its rate instead. The inverse layout puts the untaxed line after rate 1 and
    // leaves out rate 3, although it has a base of 50.
    const Pripad pripady[] = {
        {"rates 2 and 3 are one group", false, rekapitulace({{Sazba2, 100}, {Sazba3, 50}}), {},
         {"FAKTURA - DPH 12 %:", "FAKTURA - DPH 10 %:"}},
        {"no VAT and rate 1", false, rekapitulace({{Bez, 10}, {Sazba1, 100}}), {},
         {"FAKTURA - bez daně:", "FAKTURA - DPH 21 %:", "VYÚČTOVÁNÍ CELKEM:"}},
        {"an advance at rate 1", false, rekapitulace({{Sazba1, 1000}}), zaloha1,
         {"FAKTURA - DPH 21 %:", "ZÁLOHA DPH 21 %:", "VYÚČTOVÁNÍ PRO DPH 21 %:"}},
        {"inverse order without rate 3", true, rekapitulace({{Bez, 10}, {Sazba1, 100}, {Sazba3, 50}}), {},
         {"FAKTURA - DPH 21 %:", "FAKTURA - bez daně:", "VYÚČTOVÁNÍ CELKEM:"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(texty(dej_do_faktury_udaje_o_dani(p.inverzni, p.rek, p.zalohy, kSazby)), p.cekane);
    }
    // The helper makes 1000 + 100 = 1100. The advance enters with a minus, and the settlement is
    // 1100 - 121 = 979.
    const auto r = dej_do_faktury_udaje_o_dani(false, rekapitulace({{Sazba1, 1000}}), zaloha1, kSazby);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(double(r[1].zaklad), -100);
    EXPECT_EQ(double(r[2].celkem), 1100 - 121);
}

TEST(InvoicePrintLines, RegisterLinesAndAdvanceColumns)
{
    // At most three parts are taken and a fourth is dropped; parts not given stay empty.
    EXPECT_EQ(Najdi_zapis_v_evidenci("KS Brno/oddíl C/vložka 12/navíc"),
              (std::array<QString, 3>{"KS Brno", "oddíl C", "vložka 12"}));
    EXPECT_EQ(Najdi_zapis_v_evidenci("Jen název"), (std::array<QString, 3>{"Jen název", "", ""}));
    Zalohy z;
    z[0].bunky = {"5", "", "1000", "", "1000,00"};
    z[1].bunky = {"7", "21", "100", "21", "121,00"};
    const auto s = sloupce_zaloh(z);
    EXPECT_EQ(s[0], (QStringList{"5", "7"}));
    EXPECT_EQ(s[1], (QStringList{"21"})); // an empty rate shifts the column up
    // The amounts are formatted anew: 1000 gains its separator and decimals, 100 becomes 100,00.
    EXPECT_EQ(s[2], (QStringList{QStringLiteral("1") + framework::oddelovac_tisicu() + QStringLiteral("000,00"), "100,00"}));
}
