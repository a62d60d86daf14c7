/*
 * Compares the lookup lists, the monthly recap, the calculation copy and the code and padding
 * helpers with literal results. The database tests put rows into the fixture's tables, call the
 * reader and check what comes back; the last two tests need no database. Many literals spell out
 * column positions, so changing a field width breaks them.
 */
#include "ledger/registers/lookup_lists.h"

#include "ledger/journal/registers.h"
#include "ucetfixture.h"

using namespace ledger;

using Seznamy = UcetTest;

TEST_F(Seznamy, ChartLineHasFixedPositions)
{
    ucetOsnovy(311, 1, QStringLiteral("Odběratelé"), {5});
    ucetOsnovy(5, 123, QStringLiteral("Interval"), {}, 1, 12);
    // Ten centre slots and two bounds, two characters each, fill 24 characters between account and
    // name. One centre leaves 22 dots; no centre but bounds 1 and 12 leave 20 dots and 0112.
    const QStringList l = Nacti_osnovu(ucet);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringLiteral("311001") + QStringLiteral("05") + QString(22, QLatin1Char('.')) + QStringLiteral("Odběratelé"));
    EXPECT_EQ(l[1], QStringLiteral("005123") + QString(20, QLatin1Char('.')) + QStringLiteral("0112Interval"));
}

TEST_F(Seznamy, PerformanceTextAndUnitLines)
{
    vykon(42, {3, 17});
    vykon(7);
    // 42 was inserted first but comes second, so the list is ordered by number and not by
    // insertion.
    EXPECT_EQ(Nacti_vykony(ucet), (QStringList{QStringLiteral("007") + QString(24, QLatin1Char('.')),
                                               QStringLiteral("0420317") + QString(20, QLatin1Char('.'))}));

    vloz(QStringLiteral("Texty"), {{QStringLiteral("Ucty"), QStringLiteral("311001")}, {QStringLiteral("Text"), QStringLiteral("Tržba")}});
    EXPECT_EQ(Nacti_texty(ucet), QStringList{QStringLiteral("311001") + QString(16, QLatin1Char('*')) + QStringLiteral("Tržba")});

    EXPECT_TRUE(Nacti_kalkulacni_jednotky(ucet).isEmpty()) << "no unit table yet";
    zaloz_kalkulacni_jednotky(ucet);
    for (int cislo : {99999999, 0, 123})
        vloz(QStringLiteral("Kalk_jed"), {{QStringLiteral("Cislo"), cislo}});
    // 0 and 99999999 are left out; 123 is padded to eight digits.
    EXPECT_EQ(Nacti_kalkulacni_jednotky(ucet), QStringList{QStringLiteral("00000123")});
}

TEST_F(Seznamy, MonthlyRecapCountsByMonth)
{
    auto radek = [&](int rok, int mesic, int davka, int su, double md, double dal) {
        UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        z.Davka = davka;
        z.Su = su;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Datum_Zapisu = QDateTime(QDate(2024, 3, 5), QTime(8, 7, 6));
        pripoj(ucet, z);
    };
    radek(2023, 12, 4, 311, 100, 0); // earlier year: opening row
    radek(2023, 0, 1, 211, 0, 50);
    radek(2024, 3, 2, 311, 10, 0);
    radek(2024, 3, 5, 0, 999, 999);  // no account: counted only as a row
    radek(2024, 3, 1, 602, 0, 10);
    radek(2025, 1, 9, 311, 1, 1);    // later year: skipped
    radek(2024, 13, 9, 311, 1, 1);   // month out of range: skipped

    const Rekapitulace r = Nacti_ucetni_pripady(ucet, 2024);
    // Both 2023 rows fall into slot 0, the December one as well as the one of month 0.
    EXPECT_EQ(r.radku[0], 2);
    EXPECT_EQ(r.davka[0], 4);
    EXPECT_DOUBLE_EQ(r.md[0], 100);
    EXPECT_DOUBLE_EQ(r.dal[0], 50);
    EXPECT_EQ(r.radku[3], 3);
    EXPECT_EQ(r.radkuSUctem[3], 2);
    // Batches 2 and 1 give 2; batch 5 belongs to the row without an account and is ignored here.
    EXPECT_EQ(r.davka[3], 2);
    EXPECT_DOUBLE_EQ(r.md[3], 10);
    EXPECT_DOUBLE_EQ(r.dal[3], 10);
    EXPECT_EQ(r.posledniZapis[3], QStringLiteral("5.3.2024 8:07:06"));
    EXPECT_EQ(r.radku[1], 0);

    // With the flag already set, the recap ends with no rows counted.
    bool preruseno = true;
    EXPECT_EQ(Nacti_ucetni_pripady(ucet, 2024, &preruseno).radkuCelkem, 0);
}

TEST_F(Seznamy, CalculationCopyTakesCostAndRevenueRows)
{
    RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.vynosy_od = 600;
    rid.vynosy_do = 699;
    // The pair 150 to 150 admits exactly that account, while the 0 to 0 pair must not let account
    // 0 in.
    rid.intervaly2 = {150, 150, 0, 0};
    const struct {
        int su;
        bool chci;
    } cases[] = {{0, false}, {499, false}, {500, true}, {599, true}, {650, true}, {150, true}, {311, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.su);
        EXPECT_EQ(chci_tu_vetu(rid, c.su), c.chci);
    }
    for (int su : {501, 311, 602}) {
        UcetniZaznam z;
        z.Su = su;
        z.Kcs_MD = su;
        z.Text = QStringLiteral("ř. %1").arg(su);
        pripoj(ucet, z);
    }
    auto work = zaloz_kalkulace(ucet);
    EXPECT_EQ(Nacti_Kalkulace(ucet, work->name(), rid), 2);
    const auto rows = ucet.select(QStringLiteral("SELECT Su, Kcs_MD, Text, Polozka FROM ") + work->name() + QStringLiteral(" ORDER BY Su"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value(QStringLiteral("Su")).toInt(), 501);
    EXPECT_EQ(rows[0].value(QStringLiteral("Text")).toString(), QStringLiteral("ř. 501"));
    // 602 is the third journal row but the second in the copy, so Polozka follows the journal.
    EXPECT_EQ(rows[1].value(QStringLiteral("Polozka")).toInt(), 3);
}

TEST(KodyDph, CurrentAndFormerCodes)
{
    const struct {
        const char *novy, *stary;
    } tam[] = {{"330", "44"}, {"210", "1"}, {"540", "51"}, {"999", "999"}, {"", ""}};
    for (const auto &c : tam) {
        SCOPED_TRACE(c.novy);
        EXPECT_EQ(kod_dph_novy_na_stary(QString::fromLatin1(c.novy)), QString::fromLatin1(c.stary));
    }
    // The two directions are not inverse: 330 becomes 44, but 44 comes back as 320. Codes without
    // a counterpart pass through unchanged.
    const struct {
        const char *stary, *novy;
    } zpet[] = {{"44", "320"}, {"144", "321"}, {"51", "520"}, {"7", "260"}, {"77", "77"}};
    for (const auto &c : zpet) {
        SCOPED_TRACE(c.stary);
        EXPECT_EQ(kod_dph_stary_na_novy(QString::fromLatin1(c.stary)), QString::fromLatin1(c.novy));
    }
}

TEST(CisloNaSirku, PadsButNeverCuts)
{
    EXPECT_EQ(cisloNaSirku(5, 3), QStringLiteral("005"));
    EXPECT_EQ(cisloNaSirku(1234, 3), QStringLiteral("1234"));
    // An unused centre still takes two characters, which keeps the later columns in place.
    EXPECT_EQ(poleStrediska(-1), QStringLiteral(".."));
    EXPECT_EQ(poleStrediska(7), QStringLiteral("07"));
}
