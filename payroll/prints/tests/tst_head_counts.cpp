#include "payroll/prints/head_counts.h"

#include <gtest/gtest.h>

using namespace payroll::tisky;

namespace {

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

std::array<MesicStavu, 13> cerven(double dny, double hod, double sleva)
{
    std::array<MesicStavu, 13> m{};
    m[6] = {dny, hod, sleva};
    return m;
}

} // namespace

TEST(StavyPracovniku, JuneWorkersByEmploymentCreditAndDays)
{
    ASSERT_EQ(pracovni_dny_mesice(2025, 6, 6)[6], 21);
    EXPECT_EQ(pracovni_dny_mesice(2025, 6, 6)[5], 0);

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

TEST(StavyPracovniku, EmploymentDaysAndLasting)
{
    const KartaStavu k = karta({2025, 6, 10}, {2025, 6, 15});
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 6, 1), 6);
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 6, 2), 4); // Tuesday to Friday
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(k, 2025, 7, 1), 0);
    EXPECT_EQ(Kolik_dni_trval_pracovni_pomer_v_mesici(karta({}), 2025, 2, 1), 28);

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
    k.volit[2] = 1;
    const auto m = cerven(21, 84, 2570);
    // 84 x 5 x 1.90476 / (40 x 21) = 0.95238
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0.95);
    EXPECT_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).ucitel, 1);
    k.tpd = 0;
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0);
    // Dimension 0: nobody is a teacher, the whole month with a credit counts 1.
    EXPECT_EQ(stav_pracovnika(k, 0, 2025, 6, 6, m).ucitel, 0);
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 0, 2025, 6, 6, m).prepocteny, 1);
    k.volit[2] = 2;
    k.tpd = 40;
    // 84 x 5 x 1.6 / 840
    EXPECT_DOUBLE_EQ(stav_pracovnika(k, 3, 2025, 6, 6, m).prepocteny, 0.8);
}

TEST(StavyPracovniku, DimensionEditMessages)
{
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
    MesicStavu m;
    for (const auto &[modul, hodnota] : std::initializer_list<std::pair<int, double>>{
             {51, 18}, {52, 3}, {53, 144}, {54, 16}, {55, 8}, {66, 2570}, {66, 2000}, {2, 30000}})
        pricti_radek(m, modul, hodnota);
    EXPECT_DOUBLE_EQ(m.dny, 21);
    EXPECT_DOUBLE_EQ(m.hod, 168);
    EXPECT_DOUBLE_EQ(m.sleva, 2000); // the last row wins
}
