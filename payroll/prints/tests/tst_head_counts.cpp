/*
 * Checks how a worker's head count figures come out of a card, month sums of days, hours and
 * credit, and the working days of a year. The smaller tests hand these straight to stav_pracovnika
 * and its helpers, so each expected share can be worked out by hand. The last test goes the whole
 * way: cards and payslip rows are written to a database, nacti_stavy fills a work table from them,
 * and cti_stavy reads it back in a chosen order. Month arrays have 13 slots throughout, so that a
 * month's number is its index.
 */
#include "payroll/prints/head_counts.h"

#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll::tisky;

namespace {

// A null end date stands for an employment that has not ended. The number 7 is relied on further
// down, where a result must carry it even for a period without months. tpd is a divisor in the
// hour formula: 84 hours in June 2025 give 84 x 5 / (40 x 21) = 0.5.
KartaStavu karta(QDate od, QDate do_ = {}, double tpd = 40)
{
    KartaStavu k;
    k.cislo = 7;
    k.prijmeni = QStringLiteral("Dvořák");
    k.jmeno = QStringLiteral("Petr");
    k.pomer_od = od;
    k.pomer_do = do_;
    k.tpd = tpd;
    return k;
}

// Slot 0 and the months other than June stay zero, so a figure different from zero can come from
// June alone.
std::array<MesicStavu, 13> cerven(double dny, double hod, double sleva)
{
    std::array<MesicStavu, 13> m{};
    m[6] = {dny, hod, sleva};
    return m;
}

} // namespace

TEST(StavyPracovniku, JuneWorkersByEmploymentCreditAndDays)
{
    // June 2025 begins on a Sunday and has 21 days from Monday to Friday. The shares in the table
    // below divide by this number, hence an ASSERT before them.
    ASSERT_EQ(pracovni_dny_mesice(2025, 6, 6)[6], 21);
    // A month outside the requested range keeps 0, although the array has a slot for it.
    EXPECT_EQ(pracovni_dny_mesice(2025, 6, 6)[5], 0);

    // With a credit, evidencni goes by calendar days of employment: 15 of 30 gives 0.50. Without
    // one it is days over working days: 20 / 21 = 0.95. prumerny follows the hours, hours x 5 /
    // (40 x 21), so 160 gives 0.95, 126 gives 0.75 and 88 gives 0.52. The physical state is that
    // of the last day: leaving on the 15th counts 0, starting on the 30th counts 1.
    const struct {
        const char *nazev;
        QDate od, do_;
        MesicStavu cerven;
        int fyzicky;
        double evidencni, prepocteny, prumerny;
    } pripady[] = {
        {"whole month with credit", {2020, 1, 1}, {}, {21, 160, 2570}, 1, 1.00, 1.00, 0.95},
        {"whole month, no credit", {2020, 1, 1}, {}, {20, 126, 0}, 1, 0.95, 0.75, 0.75},
        {"left on 15.6.", {2020, 1, 1}, {2025, 6, 15}, {11, 88, 2570}, 0, 0.50, 0.52, 0.52},
        {"started on 30.6.", {2025, 6, 30}, {}, {1, 8, 0}, 1, 0.05, 0.05, 0.05},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::array<MesicStavu, 13> m{};
        m[6] = p.cerven;
        const StavPracovnika s = stav_pracovnika(karta(p.od, p.do_), 0, 2025, 6, 6, m);
        EXPECT_EQ(s.fyzicky, p.fyzicky);
        EXPECT_DOUBLE_EQ(s.evidencni, p.evidencni);
        EXPECT_DOUBLE_EQ(s.prepocteny, p.prepocteny);
        EXPECT_DOUBLE_EQ(s.prumerny, p.prumerny);
        EXPECT_EQ(s.ucitel, 0);
    }
}

// A period reaching past the year's months counts only the months 1-12; one that holds no month
// gives zeros instead of reading past the month arrays or dividing by no months.
TEST(StavyPracovniku, APeriodOutsideTheYearCountsItsMonthsOnly)
{
    std::array<MesicStavu, 13> m{};
    // Equal months with a credit let the reference for the whole year be stated simply: one
    // worker, recalculated state 1.
    for (int i = 1; i <= 12; ++i)
        m[size_t(i)] = {20, 160, 2570};
    const KartaStavu k = karta({2020, 1, 1});
    // The periods that reach past the year must give the same figures as this exact one.
    const StavPracovnika rok = stav_pracovnika(k, 0, 2025, 1, 12, m);
    const struct {
        int od, do_;
        StavPracovnika cekam;
    } pripady[] = {
        {1, 13, rok}, {0, 12, rok}, {-5, 40, rok}, {5, 3, StavPracovnika{}}, {13, 13, StavPracovnika{}}, {0, 0, StavPracovnika{}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(QStringLiteral("%1 - %2").arg(p.od).arg(p.do_).toStdString());
        const StavPracovnika s = stav_pracovnika(k, 0, 2025, p.od, p.do_, m);
        // The number comes from the card, so it is 7 for the empty periods too, where the other
        // figures are zeros. That is why it is not compared with cekam.
        EXPECT_EQ(s.cislo, 7);
        EXPECT_EQ(s.fyzicky, p.cekam.fyzicky);
        EXPECT_DOUBLE_EQ(s.evidencni, p.cekam.evidencni);
        EXPECT_DOUBLE_EQ(s.prepocteny, p.cekam.prepocteny);
        EXPECT_DOUBLE_EQ(s.prumerny, p.cekam.prumerny);
    }
    // Without these two checks the comparisons above would also pass if every call gave back
    // zeros.
    EXPECT_EQ(rok.fyzicky, 1);
    EXPECT_DOUBLE_EQ(rok.prepocteny, 1);
    // Months 0 and 13 are asked for on purpose: slot 0 must stay empty, and there is no slot 13 to
    // write to.
    const auto dny = pracovni_dny_mesice(2025, 0, 13);
    EXPECT_EQ(dny[0], 0);
    // 23 is the plain count of Mondays to Fridays. The Czech public holidays of 24 to 26 December
    // fall on Wednesday to Friday in 2025 and are counted in.
    EXPECT_EQ(dny[12], 23); // December 2025
}

TEST(StavyPracovniku, EmploymentDaysAndLasting)
{
    // 10 June 2025 is a Tuesday and 15 June a Sunday, so the two ways of counting differ by
    // exactly one weekend.
    const KartaStavu k = karta({2025, 6, 10}, {2025, 6, 15});
    // The last argument picks the way of counting: 1 takes calendar days with both ends included,
    // 10 to 15 = 6, and 2 leaves out Saturday and Sunday.
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 6, 1), 6);
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 6, 2), 4); // Tuesday to Friday
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 7, 1), 0);
    // A card with neither start nor end date counts as employed for the whole month.
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(karta({}), 2025, 2, 1), 28);

    // The question is put for the last day of month mesic_do. An end date on that day still counts
    // as lasting, one a day earlier does not, and a start in a later month or year gives false.
    const struct {
        QDate od, do_;
        int mesic_do;
        bool trva;
    } pripady[] = {
        {{2025, 7, 1}, {}, 6, false},          // starts after the period
        {{2026, 1, 1}, {}, 12, false},         // starts next year
        {{2025, 6, 30}, {}, 6, true},          // the start day is not looked at
        {{2020, 1, 1}, {2025, 6, 30}, 6, true}, // ends on the last day
        {{2020, 1, 1}, {2025, 6, 29}, 6, false},
        {{2020, 1, 1}, {2025, 7, 1}, 6, true},
        {{2020, 1, 1}, {2024, 12, 31}, 6, false},
        {{2020, 1, 1}, {2026, 1, 1}, 12, true},
    };
    for (const auto &p : pripady)
        EXPECT_EQ(pracovni_pomer_trva(karta(p.od, p.do_), 2025, p.mesic_do), p.trva)
            << p.od.toString().toStdString() << " " << p.do_.toString().toStdString();
}

TEST(StavyPracovniku, TeachersByTheDimensionEdit)
{
    KartaStavu k = karta({2020, 1, 1});
    // volit counts from 0, so volit[2] is dimension 3, the one passed as the second argument.
    // Value 1 there selects the factor 1.90476, value 2 the factor 1.6.
    k.volit[2] = 1;
    const auto m = cerven(21, 84, 2570);
    // 84 x 5 x 1.90476 / (40 x 21) = 0.95238
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0.95);
    EXPECT_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).ucitel, 1);
    // tpd is the divisor of the teachers' formula; with 0 the result has to be 0 and not a
    // division by zero.
    k.tpd = 0;
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0);
    // Dimension 0: nobody is a teacher, the whole month with a credit counts 1.
    EXPECT_EQ(stav_pracovnika(k, 0, 2025, 6, 6, m).ucitel, 0);
    // tpd is still 0 here, which shows that a whole month with a credit reaches 1 without the hour
    // formula.
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 0, 2025, 6, 6, m).prepocteny, 1);
    k.volit[2] = 2;
    // The divisor has to be restored, or the teachers' formula would give 0 again.
    k.tpd = 40;
    // 84 x 5 x 1.6 / 840
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0.8);
}

TEST(StavyPracovniku, DimensionEditMessages)
{
    // An empty result means the entry is accepted. A field left blank gets its own message,
    // different from the one for a number out of range, and both ends of the range, 0 and 10, are
    // valid.
    EXPECT_EQ(kontrola_hlediska_ucitelu(QString()),
              QStringLiteral("Nezadali jste volitelné hledisko, kde je kódování\npro \"učitele\" a \"učitele praktického "
                             "výcviku\".\n\nJste-li neškolské zařízení, zadejte nulu."));
    EXPECT_EQ(kontrola_hlediska_ucitelu(QStringLiteral("11")),
              QStringLiteral("Údaj o volitelném hledisko musí být v intervalu 0 až 10."));
    EXPECT_EQ(kontrola_hlediska_ucitelu(QStringLiteral("-1")),
              QStringLiteral("Údaj o volitelném hledisko musí být v intervalu 0 až 10."));
    EXPECT_TRUE(kontrola_hlediska_ucitelu(QStringLiteral("0")).isEmpty());
    EXPECT_TRUE(kontrola_hlediska_ucitelu(QStringLiteral("10")).isEmpty());
}

TEST(StavyPracovniku, ModulesIntoMonthSums)
{
    // Modules 51 and 52 add up to days, 18 + 3 = 21, and modules 53 to 55 to hours, 144 + 16 + 8 =
    // 168. Module 66 replaces the credit instead of adding to it, and module 2 changes none of the
    // three.
    MesicStavu m;
    for (const auto &[modul, hodnota] : std::initializer_list<std::pair<int, double>>{
             {51, 18}, {52, 3}, {53, 144}, {54, 16}, {55, 8}, {66, 2570}, {66, 2000}, {2, 30000}})
        pricti_radek(m, modul, hodnota);
    EXPECT_DOUBLE_EQ(m.dny, 21);
    EXPECT_DOUBLE_EQ(m.hod, 168);
    EXPECT_DOUBLE_EQ(m.sleva, 2000); // the last row wins
}

TEST(StavyPracovniku, RunOverCardsAndMonthTablesIntoTheWorkTable)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // The fixture's own cards have to go, since the size of the result is checked below.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    // The cards go in as 2, 1, 3, and number 2 has the surname that comes first in the alphabet.
    // Neither expected order can therefore come from the order of insertion, and the two differ
    // from each other.
    for (int c : {2, 1, 3}) {
        payroll::OsobniKarta k = pt::osoba(c);
        k.Prijmeni = c == 2 ? QStringLiteral("Adámek") : QStringLiteral("Zeman%1").arg(c);
        db::Inserter<payroll::OsobniKarta>(payroll::osobniKarty(), mzdy).insert(k);
    }
    mzdy.exec(QStringLiteral("UPDATE Os_karty SET Volit_2=CASE WHEN Cislo=3 THEN 5 ELSE 0 END"));
    // June 2026: 22 working days.
    payroll::zaloz_vyplatni_listinu(mzdy, 6, 1);
    const auto radek = [&](int cislo, int modul, double hodnota) {
        payroll::RadekListiny r;
        r.Mesic = 6;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        payroll::pripojRadek(mzdy, 6, r);
    };
    // 22 days and 176 hours fill June 2026 completely, so both workers reach 1, one through the
    // credit and the other through days and hours.
    for (int c : {1, 2, 3}) {
        radek(c, 51, 22);
        radek(c, 53, 176);
    }
    // The order of these rows decides the outcome: worker 1 ends with a credit of 2570, worker 2
    // with 0.
    radek(1, 66, 0);
    radek(1, 66, 2570); // the last credit counts
    radek(2, 66, 2570);
    radek(2, 66, 0);
    radek(2, 2, 30000);

    VyberStatistiky v;
    v.mesic_od = v.mesic_do = 6;
    // Index 1 is dimension 2. The 0 is a value to be matched and not a sign for no restriction: it
    // keeps cards 1 and 2 and drops card 3, which holds 5.
    v.meze.volitelna_hodnota[1] = 0;
    db::WorkTable ev(mzdy, QStringLiteral("EV"), poleStavu(), indexyStavu());
    ASSERT_TRUE(nacti_stavy(mzdy, ev.name(), v, 0, 2026));
    const auto abc = cti_stavy(mzdy, ev.name(), Trideni::Abecedne);
    ASSERT_EQ(abc.size(), 2u); // the card with V2 5 is left out
    EXPECT_EQ(abc[0].cislo, 2);
    EXPECT_EQ(abc[1].cislo, 1);
    const auto cislem = cti_stavy(mzdy, ev.name(), Trideni::Cislem);
    EXPECT_EQ(cislem[0].cislo, 1);
    EXPECT_EQ(cislem[0].prijmeni, QStringLiteral("Zeman1"));
    EXPECT_EQ(cislem[0].fyzicky, 1);
    EXPECT_DOUBLE_EQ(cislem[0].evidencni, 1);
    EXPECT_DOUBLE_EQ(cislem[0].prepocteny, 1);
    EXPECT_DOUBLE_EQ(cislem[0].prumerny, 1);
    // No credit in the end: days and hours over the working days.
    EXPECT_DOUBLE_EQ(cislem[1].evidencni, 1);
    EXPECT_DOUBLE_EQ(cislem[1].prepocteny, 1);

    // A stop before the first card writes nothing.
    db::WorkTable ev2(mzdy, QStringLiteral("EV"), poleStavu(), indexyStavu());
    // The callback answers false at its first call; the run then stops and reports it by returning
    // false.
    EXPECT_FALSE(nacti_stavy(mzdy, ev2.name(), v, 0, 2026, [](int, int) { return false; }));
    EXPECT_TRUE(cti_stavy(mzdy, ev2.name(), Trideni::Cislem).empty());
}
