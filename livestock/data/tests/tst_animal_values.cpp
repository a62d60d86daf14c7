/*
 * Checks the money side of an animal: the monthly accounting depreciation, the tax price and
 * yearly tax amount, and the values an animal brings into its new category. The calculations take
 * a 25-character basis cut from a category entry, the movement kind and a carry record filled from
 * the retired row. Price and earlier depreciation must be in the UdajeHIM before a call, because
 * the results are worked out from them and land in the same object. Expected amounts are whole
 * numbers, so the cases pin the rounding as well.
 */
#include "livestock/data/animal_values.h"
#include "livestock/data/tests/movementfixture.h"

using namespace livestock;

namespace {

// The asset block of a category: accounting percentage, tax group, tax percentage and year.
QString podklady(double ucetni, int skupina = 0, double danove = 0, int rok = 0)
{
    // The basis is cut out of a real category entry, 25 characters from position 410, so a field
    // that shifts in the entry layout shows up here as wrong rates.
    Kategorie k;
    k.Cislo = 130;
    k.Ucetni_skupina = 4;
    k.Ucetni_odpisova_skupina = 2;
    k.Ucetni_procento = ucetni;
    k.Skp = QStringLiteral("01.21.10");
    k.Danova_skupina = skupina;
    k.Danove_procento = danove;
    k.Ktery_rok = rok;
    return zaznamKategorie(k).mid(410, 25);
}

// The index is the month, 1 to 12, and index 0 stays zero. Months outside od..po keep what d held,
// so calls nest: the inner one lays the regular months, the outer one the last, differing month.
std::array<double, 13> stejne(int od, int po, double v, std::array<double, 13> d = {})
{
    for (int m = od; m <= po; ++m)
        d[size_t(m)] = v;
    return d;
}

TEST(HodnotyZvirat, MonthlyPlanOfTheYear)
{
    struct Pripad {
        const char *nazev;
        double V, O;
        int mesic, pohyb;
        bool mezi_HIM;
        std::array<double, 13> odpis;
    };
    // 10000 at 20 % is 2000 a year, or 167 a month rounded. Received in March, it depreciates from
    // April: nine months are worth 1500, eight take 1336, and December gets the remaining 164.
    // With 1000 already depreciated by 900, only 100 is left: five times 17, then 15. Movement 49
    // between asset categories starts in its own month, otherwise the plan starts one month later.
    const std::vector<Pripad> pripady{
        {"received in March", 10000, 0, 3, 1, false, stejne(12, 12, 164, stejne(4, 11, 167))},
        {"49 in January between asset categories", 10000, 0, 1, 49, true, stejne(12, 12, 163, stejne(1, 11, 167))},
        {"value near its depreciation", 1000, 900, 3, 1, false, stejne(9, 9, 15, stejne(4, 8, 17))},
        {"received in June", 600, 0, 6, 1, false, stejne(7, 12, 10)},
        {"received in December", 10000, 0, 12, 1, false, {}},
        {"fully depreciated", 5000, 5000, 3, 1, false, {}},
        {"49 in May between asset categories", 1200, 0, 5, 49, true, stejne(5, 12, 20)},
        {"49 in May from a category without assets", 1200, 0, 5, 49, false, stejne(6, 12, 20)},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        UdajeHIM u;
        u.Kcs_0 = p.V;
        u.Opravky_0 = p.O;
        spocitej_ucetni_odpis(u, podklady(20), p.pohyb, p.mesic, p.mezi_HIM, {});
        EXPECT_EQ(u.odpis, p.odpis);
        EXPECT_EQ(u.Ucetni_procento, 20);
        EXPECT_EQ(u.Ucetni_skupina, 4);
        EXPECT_EQ(u.Odpisova_skupina, 2);
        EXPECT_EQ(u.Skp, QStringLiteral("01.21.10"));
    }
}

TEST(HodnotyZvirat, AMoveCarriesTheRetiredRowsMonthsAndRates)
{
    PrenosVyrazeneho prenos;
    prenos.Ucetni_procento = 25;
    prenos.Danove_procento = 0;
    prenos.Ktery_rok = 2;
    prenos.odpis = stejne(1, 12, 50);
    UdajeHIM u;
    u.Kcs_0 = 10000;
    // The category says 20 %, yet the carried 25 % and the carried 50 a month must win. Movement
    // 48 in April takes over the plan from April on; January to March stay zero on the new row.
    spocitej_ucetni_odpis(u, podklady(20, 1, 0, 1), 48, 4, false, prenos);
    EXPECT_EQ(u.odpis, stejne(4, 12, 50));
    EXPECT_EQ(u.Ucetni_procento, 25);
    proved_vypocty_danove(u, podklady(20, 1, 0, 1), 48, prenos);
    EXPECT_EQ(u.Ktery_rok, 2);
    EXPECT_EQ(u.Vstupni_cena_danova_11, 10000);
    EXPECT_EQ(u.Rocni_danovy_odpis, 6667); // Int(10000 × 2 / 3 + 0.999)
}

TEST(HodnotyZvirat, TaxAmountOfTheYear)
{
    struct Pripad {
        const char *nazev;
        int skupina;
        double procento;
        int rok;
        double cena, opravky, rocni;
    };
    // Group 1 in year 1 takes a third, 3333.33, rounded up to 3334; in year 2 it takes two thirds
    // of the residual 6666, which is 4444. Group 2 in year 2 takes two fifths of 9600, or 3840.
    // The straight line takes 20 % of the price but no more than the residual, hence 1000 after
    // 9000.
    for (const Pripad &p : std::initializer_list<Pripad>{
             {"group 1 year 1", 1, 0, 1, 10000, 0, 3334},
             {"group 1 year 2", 1, 0, 2, 10000, 3334, 4444},
             {"group 2 year 2", 2, 0, 2, 12000, 2400, 3840},
             {"straight line capped at nothing", 0, 20, 0, 10000, 8000, 2000},
             {"straight line cut to the residual", 0, 20, 0, 10000, 9000, 1000},
             {"group 6 with a year", 6, 0, 1, 10000, 0, 0},
             {"year past the group's period", 1, 0, 5, 10000, 9000, 1000},
             {"no price", 1, 0, 1, 0, 0, 0}}) {
        SCOPED_TRACE(p.nazev);
        UdajeHIM u;
        u.Kcs_0 = p.cena;
        u.opravky_danove_11 = p.opravky;
        proved_vypocty_danove(u, podklady(20, p.skupina, p.procento, p.rok), 1, {});
        EXPECT_EQ(u.Rocni_danovy_odpis, p.rocni);
        EXPECT_EQ(u.Danova_skupina, p.skupina);
        EXPECT_EQ(u.Ktery_rok, p.rok);
        EXPECT_EQ(u.Vstupni_cena_danova_11, p.cena);
    }
}

TEST(HodnotyZvirat, TaxPriceOfATransferLeavesOutTheCarriedTaxDepreciation)
{
    PrenosVyrazeneho prenos;
    prenos.opravky_danove_11 = 3000;
    prenos.povyseni = 500;
    UdajeHIM u;
    u.Kcs_0 = 10000;
    // 10000 less the carried 3000 plus the increase of 500 gives 7500, and 10 % of that is 750.
    proved_vypocty_danove(u, podklady(20, 0, 10, 0), 49, prenos);
    EXPECT_EQ(u.Vstupni_cena_danova_11, 7500);
    EXPECT_EQ(u.Rocni_danovy_odpis, 750);
}

using PodkladyKategorie = zvp::Zvirata;

TEST_F(PodkladyKategorie, BasisOfAKnownCategoryOrAMessage)
{
    kategorie(130, 3, false, 1, 20);
    QStringList hlasky;
    const Hlaska h = [&](const QString &t) { hlasky << t; };
    const PodkladyHIM b = rozloz_podklady(hledej_podklady_pro_vypocty_HIM(c, 130, h));
    EXPECT_EQ(b.ucetni_procento, 20);
    EXPECT_EQ(b.danova_skupina, 1);
    EXPECT_EQ(b.ktery_rok, 1);
    EXPECT_TRUE(hlasky.isEmpty());
    // An unknown category yields an empty basis and one message; the successful search before it
    // has to stay silent.
    const QString chybi = hledej_podklady_pro_vypocty_HIM(c, 140, h);
    EXPECT_EQ(chybi, QString());
    EXPECT_EQ(hlasky, QStringList{QStringLiteral("Nebyla nalezena hodnota pro výpočty HIM.")});
    UdajeHIM u;
    u.Kcs_0 = 10000;
    // An empty basis must be harmless to the calculation: no month is planned although there is a
    // price.
    spocitej_ucetni_odpis(u, chybi, 1, 3, false, {});
    EXPECT_EQ(u.odpis, (std::array<double, 13>{}));
    EXPECT_EQ(u.Skp, QString());
}

TEST(HodnotyZvirat, ValuesOfATransferredAnimalByTheKindsOfRecords)
{
    PrenosVyrazeneho prenos;
    prenos.kcs = 10000;
    prenos.opravky = 2500;
    prenos.koruny = 4000;
    struct Pripad {
        int puvodni, nova;
        double kcs, opravky;
        bool hlaska;
    };
    // An item animal (2) brings its 4000 with no depreciation. An asset (3) becoming an item
    // brings its residual, 10000 − 2500 = 7500, while asset to asset keeps price and depreciation
    // apart. Kind 1 on either side is refused with a message.
    for (const Pripad &p : std::initializer_list<Pripad>{{2, 2, 4000, 0, false},
                                                         {2, 3, 4000, 0, false},
                                                         {3, 2, 7500, 0, false},
                                                         {3, 3, 10000, 2500, false},
                                                         {1, 3, -1, -1, true},
                                                         {3, 1, -1, -1, true}}) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(p.puvodni).arg(p.nova).toStdString());
        // The value −1 is none of the valid results, so finding it afterwards proves that a
        // refused pair leaves both outputs untouched.
        double kcs = -1, opravky = -1;
        QStringList hlasky;
        nastav_hodnoty_pro_zarazeni_polozky(p.puvodni, p.nova, prenos, opravky, kcs,
                                            [&](const QString &t) { hlasky << t; });
        EXPECT_EQ(kcs, p.kcs);
        EXPECT_EQ(opravky, p.opravky);
        EXPECT_EQ(hlasky, p.hlaska ? QStringList{QStringLiteral("Sem by neměl dojít \"hodnoty pro zařazení")} : QStringList{});
    }
}

} // namespace
