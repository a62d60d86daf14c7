/*
 * Checks two conversions of stored depreciation: accounting months recomputed from a new
 * percentage, and tax values made equal to the accounting ones. The plain tests call the
 * calculation and the input parsers on values in memory. The database tests write animals into
 * Zvi_pol, run a conversion for one entry year and read the columns back. They compare ordered
 * snapshots of the whole table, so a change to a record of another year, a second run that alters
 * results or a half-finished run shows up.
 */
#include "livestock/itemlists/conversions.h"

#include "livestock/data/tests/movementfixture.h"
#include "platform/db/db.h"

using namespace livestock;
using namespace livestock::zmena_odpisu;

namespace {

// The conversions find an animal's entry year in this exact sentence in Radek1; a year in other
// text does not count, as the "Poznámka 2019" record shows.
QString zarazeni(const QString &mesicRok)
{
    return QStringLiteral("Datum původního zařazení do stáda: ") + mesicRok;
}

// The position in the list gives the month: the first amount goes to odpis_1, the second to
// odpis_2. Months beyond the list get no key at all, so their columns stay unset rather than 0.
QVariantMap mesice(std::initializer_list<double> castky)
{
    QVariantMap m;
    int k = 1;
    for (double c : castky)
        m.insert(QStringLiteral("odpis_%1").arg(k++), c);
    return m;
}

// Runs the recalculation at 33.3 % on one animal and returns its months. `puvodni` is the
// percentage stored before the change, `zar` and `vyr` the months of entry and retirement, with 0
// for none.
std::array<double, 13> plan(double kcs0, double opravky0, int zar = 0, int vyr = 0, double puvodni = 20)
{
    UcetniOdpisy z;
    z.kcs_0 = kcs0;
    z.opravky_0 = opravky0;
    z.ucetni_procento = puvodni;
    z.mesic_zar = zar;
    z.mesic_vyr = vyr;
    // Every month starts at 5, an amount no calculated plan here produces, so a month left alone
    // can be told from one that was computed or cleared.
    for (int k = 1; k <= 12; ++k)
        z.odpis[size_t(k)] = 5;
    prepocitej(z, 33.3);
    return z.odpis;
}

std::array<double, 13> ocekavane(std::initializer_list<double> castky)
{
    // Element 0 is no month but takes part in the array comparison, so it has to be 0 here as it
    // is in the result of plan().
    std::array<double, 13> a{};
    int k = 1;
    for (double c : castky)
        a[size_t(k++)] = c;
    return a;
}

class ZmenaOdpisu : public zvp::Zvirata {
protected:
    QVariant hodnota(qint64 p, const char *pole) { return pole_(p, QString::fromLatin1(pole)); }
    // Takes the name as a QString for columns composed at run time, such as odpis_%1; hodnota() is
    // the short form for literal names.
    QVariant pole_(qint64 p, const QString &n) { return zvp::Zvirata::pole(QStringLiteral("Zvi_pol"), p, n); }
    // Every depreciation column of every record, to compare whole tables.
    std::vector<db::Record> vse()
    {
        // The order by Pocitadlo is fixed because the tests compare two snapshots index by index.
        return zvirata.select(QStringLiteral("SELECT * FROM Zvi_pol ORDER BY Pocitadlo"));
    }
};

TEST(PrepocetUcetnichOdpisu, MonthsAsTheYearlyPlan)
{
    // 33.3 % of 10 000 is 3 330 a year, or 277.5 a month, rounded to 278. Eleven months take 3 058
    // and December gets the remaining 272.
    const std::array<double, 13> pul{0, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 278, 272};
    EXPECT_EQ(plan(10000, 4000), pul);
    // Only 2 000 is left to depreciate: seven months of 278 make 1 946, August takes the last 54
    // and the rest of the year is 0.
    EXPECT_EQ(plan(10000, 8000), ocekavane({278, 278, 278, 278, 278, 278, 278, 54, 0, 0, 0, 0}));
    // Entry in April clears January to March; retirement in September clears September on.
    EXPECT_EQ(plan(10000, 4000, 4, 9), ocekavane({0, 0, 0, 278, 278, 278, 278, 278, 0, 0, 0, 0}));
    // A residual smaller than one month goes whole into January.
    EXPECT_EQ(plan(10000, 9900), ocekavane({100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Fully depreciated or without a percentage: the months stay, only the clearing applies.
    EXPECT_EQ(plan(10000, 10000, 3), ocekavane({0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
    // The last argument is the stored percentage. With 0 there the new 33.3 does not start a
    // calculation, and only November and December are cleared for the retirement in November.
    EXPECT_EQ(plan(10000, 4000, 0, 11, 0), ocekavane({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0}));
}

// The opposite case to a stored 0: here the stored percentage is 20 and the new one 0, so the
// months are overwritten with 0 instead of being kept.
TEST(PrepocetUcetnichOdpisu, ZeroPercentZeroesEveryMonth)
{
    UcetniOdpisy z;
    z.kcs_0 = 10000;
    z.opravky_0 = 4000;
    z.ucetni_procento = 20;
    z.odpis.fill(5);
    prepocitej(z, 0);
    EXPECT_EQ(z.ucetni_procento, 0);
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(z.odpis[size_t(k)], 0) << k;
}

// Both ends of the range 1965 to 2100 are accepted. "-201" has four characters like a year and
// still must fail. A percentage may have a decimal comma, and 0 is a valid one, so bad input is
// reported by an empty result and not by 0.
TEST(ZadaniZmenyOdpisu, YearAndPercentageChecked)
{
    EXPECT_EQ(rok_zarazeni(QStringLiteral("2019")), 2019);
    EXPECT_EQ(rok_zarazeni(QStringLiteral("1965")), 1965);
    EXPECT_EQ(rok_zarazeni(QStringLiteral("2100")), 2100);
    for (const char *t : {"19", "1964", "2101", "20a9", "", "-201"})
        EXPECT_FALSE(rok_zarazeni(QString::fromLatin1(t))) << t;
    EXPECT_DOUBLE_EQ(*procento(QStringLiteral("33,3")), 33.3);
    EXPECT_DOUBLE_EQ(*procento(QStringLiteral("0")), 0);
    EXPECT_FALSE(procento(QStringLiteral("tři")));
    EXPECT_FALSE(procento(QString()));
}

TEST_F(ZmenaOdpisu, TaxMadeEqualToAccountingForTheYearOnly)
{
    // The months add up to 11 × 100 + 50 = 1 150, which differs from the stored tax amount of 3
    // 000, so the replacement is visible.
    QVariantMap a = mesice({100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 50});
    a.insert(QStringLiteral("Radek1"), zarazeni(QStringLiteral("03/2019")));
    a.insert(QStringLiteral("opravky_0"), 4000);
    a.insert(QStringLiteral("Danova_skupina"), 1);
    a.insert(QStringLiteral("Danove_procento"), 20);
    a.insert(QStringLiteral("Ktery_rok"), 2);
    a.insert(QStringLiteral("Rocni_danovy_odpis"), 3000);
    const qint64 rok2019 = zvire(301, 1, 1, a);
    // Blank months count as 0.
    const qint64 bezMesicu = zvire(301, 1, 2, {{QStringLiteral("Radek1"), zarazeni(QStringLiteral("11/2019"))},
                                                {QStringLiteral("odpis_1"), 70}, {QStringLiteral("Danova_skupina"), 2}});
    // The copies keep all amounts of the first animal and differ only in Radek1, so nothing but
    // the entry year can decide whether they are converted.
    QVariantMap b = a;
    b.insert(QStringLiteral("Radek1"), zarazeni(QStringLiteral("03/2020")));
    const qint64 rok2020 = zvire(301, 1, 3, b);
    // The year inside another text is not an entry year.
    b.insert(QStringLiteral("Radek1"), QStringLiteral("Poznámka 2019"));
    const qint64 jinyText = zvire(301, 1, 4, b);

    zmen_danove_odpisy(zvirata, 2019);
    const auto poPrvnim = vse();
    EXPECT_DOUBLE_EQ(hodnota(rok2019, "Rocni_danovy_odpis").toDouble(), 1150);
    // The tax accumulated depreciation takes over opravky_0, while the tax group, percentage and
    // year counter go to 0.
    EXPECT_DOUBLE_EQ(hodnota(rok2019, "Opravky_danove_11").toDouble(), 4000);
    for (const char *pole : {"Danova_skupina", "Danove_procento", "Ktery_rok"})
        EXPECT_EQ(hodnota(rok2019, pole).toDouble(), 0) << pole;
    EXPECT_DOUBLE_EQ(hodnota(bezMesicu, "Rocni_danovy_odpis").toDouble(), 70);
    EXPECT_EQ(hodnota(bezMesicu, "Opravky_danove_11").toDouble(), 0);
    EXPECT_FALSE(hodnota(bezMesicu, "Opravky_danove_11").isNull());
    for (qint64 p : {rok2020, jinyText}) {
        EXPECT_DOUBLE_EQ(hodnota(p, "Rocni_danovy_odpis").toDouble(), 3000);
        EXPECT_EQ(hodnota(p, "Danova_skupina").toInt(), 1);
        EXPECT_EQ(hodnota(p, "Ktery_rok").toInt(), 2);
    }
    // A second run must find the same animals and write the same values, so repeating the
    // conversion does no harm to the data.
    zmen_danove_odpisy(zvirata, 2019);
    const auto poDruhem = vse();
    ASSERT_EQ(poPrvnim.size(), poDruhem.size());
    for (size_t i = 0; i < poPrvnim.size(); ++i)
        EXPECT_EQ(poPrvnim[i].values(), poDruhem[i].values()) << i;
}

TEST_F(ZmenaOdpisu, AccountingRecomputedForTheYearOnlyAndTwiceAsOnce)
{
    QVariantMap a = mesice({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    a.insert(QStringLiteral("kcs_0"), 10000);
    a.insert(QStringLiteral("opravky_0"), 8000);
    a.insert(QStringLiteral("Ucetni_procento"), 20);
    a.insert(QStringLiteral("Radek1"), zarazeni(QStringLiteral("03/2019")));
    const qint64 rok2019 = zvire(301, 1, 1, a);
    // Same values as the first animal, but entered in April and retired in June. The plan is laid
    // out for the full year first and cleared afterwards, which leaves 278 in April and May only.
    a.insert(QStringLiteral("mesic_zuctovani_zar"), 4);
    a.insert(QStringLiteral("mesic_zuctovani_vyr"), 6);
    const qint64 zarazena = zvire(301, 1, 2, a);
    // Other digits holding the typed year do not make an animal of that year.
    a.insert(QStringLiteral("Radek1"), zarazeni(QStringLiteral("03/2020")));
    a.insert(QStringLiteral("Inv_cislo"), 2019);
    const qint64 rok2020 = zvire(301, 1, 2019, a);

    // The return value is the number of animals converted: the two of 2019, not the one of 2020.
    EXPECT_EQ(zmen_ucetni_odpisy(zvirata, 2019, 33.3), 2);
    const auto poPrvnim = vse();
    EXPECT_DOUBLE_EQ(hodnota(rok2019, "Ucetni_procento").toDouble(), 33.3);
    const std::array<double, 13> cele{0, 278, 278, 278, 278, 278, 278, 278, 54, 0, 0, 0, 0};
    const std::array<double, 13> zkracene{0, 0, 0, 0, 278, 278, 0, 0, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 12; ++k) {
        const QString n = QStringLiteral("odpis_%1").arg(k);
        EXPECT_DOUBLE_EQ(pole_(rok2019, n).toDouble(), cele[size_t(k)]) << k;
        EXPECT_DOUBLE_EQ(pole_(zarazena, n).toDouble(), zkracene[size_t(k)]) << k;
        EXPECT_DOUBLE_EQ(pole_(rok2020, n).toDouble(), 1) << k;
    }
    EXPECT_DOUBLE_EQ(hodnota(rok2020, "Ucetni_procento").toDouble(), 20);
    // The months now hold the new plan and the percentage is already 33.3. The outcome is the same
    // because it follows from the value and depreciation at the start of the year, not from the
    // months.
    zmen_ucetni_odpisy(zvirata, 2019, 33.3);
    const auto poDruhem = vse();
    for (size_t i = 0; i < poPrvnim.size(); ++i)
        EXPECT_EQ(poPrvnim[i].values(), poDruhem[i].values()) << i;
}

// A conversion is all or nothing: when one animal cannot be written, the changes already made to
// others have to be rolled back and the error has to reach the caller.
TEST_F(ZmenaOdpisu, FailureHalfWayChangesNoRecord)
{
    for (int i = 1; i <= 3; ++i) {
        QVariantMap a = mesice({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        a.insert(QStringLiteral("kcs_0"), 10000);
        a.insert(QStringLiteral("opravky_0"), 4000);
        a.insert(QStringLiteral("Ucetni_procento"), 20);
        a.insert(QStringLiteral("Danova_skupina"), 1);
        a.insert(QStringLiteral("Radek1"), zarazeni(QStringLiteral("0%1/2019").arg(i)));
        zvire(301, 1, i, a);
    }
    zvire(301, 1, 9, {{QStringLiteral("Radek1"), zarazeni(QStringLiteral("01/2019"))}});
    const auto predtim = vse();
    // The second animal cannot be written; the third change of the tax run fails likewise.
    zvirata.exec(QStringLiteral("CREATE TRIGGER selhani BEFORE UPDATE ON Zvi_pol WHEN NEW.Inv_cislo = 2 "
                                "AND (NEW.odpis_1 <> OLD.odpis_1 OR NEW.Opravky_danove_11 IS NOT OLD.Opravky_danove_11) "
                                "BEGIN SELECT RAISE(ABORT, 'selhání'); END"));
    // The trigger compares odpis_1 for the accounting run and Opravky_danove_11 for the tax run.
    // IS NOT is used for the latter because <> gives null, and so would not fire, when the old
    // value is null.
    EXPECT_THROW(zmen_ucetni_odpisy(zvirata, 2019, 33.3), db::Error);
    EXPECT_THROW(zmen_danove_odpisy(zvirata, 2019), db::Error);
    zvirata.exec(QStringLiteral("DROP TRIGGER selhani"));
    const auto potom = vse();
    ASSERT_EQ(predtim.size(), potom.size());
    for (size_t i = 0; i < predtim.size(); ++i)
        EXPECT_EQ(predtim[i].values(), potom[i].values()) << i;
}

} // namespace
