/*
 * Checks the yearly table of statutory wage values and the way a company's Nastaveni.ini is laid
 * over it. radek() reads one year's row from the template table; cti_legislativu() starts from
 * such a row and applies the settings found in a company folder. The tests pin the figures of
 * chosen years, the row used for a year the table does not fully cover, the credits derived from a
 * row, and the keys a company may or may not override. Tests that need a company folder make their
 * own temporary one, so no settings pass between them.
 */
#include "payroll/legislation/legislation.h"

#include "framework/testing/fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

QString tabulka()
{
    return souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony")));
}

// A failed read is recorded as a test failure and yields a default Legislativa, so the caller's
// comparisons still run without touching an empty result.
Legislativa radek(int rok)
{
    const io::Result<RadekLegislativy> r = radek_legislativy(tabulka(), rok);
    EXPECT_TRUE(r) << r.error().toStdString();
    return r ? r->hodnoty : Legislativa{};
}

// ASSERT_TRUE needs a void function and leaves only this helper, not the test that called it. The
// file closes when f goes out of scope, so the text is on disk before anything reads it.
void nastaveni(const QString &dir, const QByteArray &text)
{
    QFile f(dir + QStringLiteral("/Nastaveni.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

TEST(Legislativa, YearRowsOfTheTable)
{
    struct Pripad {
        int rok, minimalniMzda, maxVzSoc, hranice23, hranice23Rocni, dpp, student, dite2;
        double procSoc;
    };
    // The yearly limit of the 23 % rate is twelve times the monthly one in each row, as 12 ×
    // 146901 = 1762812 for 2026. In 2021 and 2023 it equals the social insurance maximum; from
    // 2024 it is three quarters of it, so one figure cannot be checked through the other.
    const Pripad pripady[] = {
        {2021, 15200, 1701168, 141764, 1701168, 10000, 335, 1617, 6.5},
        {2023, 17300, 1935552, 161296, 1935552, 10000, 335, 1860, 6.5},
        {2024, 18900, 2110416, 131901, 1582812, 10000, 0, 1860, 7.1},
        {2025, 20800, 2234736, 139671, 1676052, 11500, 0, 1860, 7.1},
        {2026, 22400, 2350416, 146901, 1762812, 12000, 0, 1860, 7.1},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.rok);
        const Legislativa l = radek(p.rok);
        EXPECT_EQ(l.MinimalniMzda, p.minimalniMzda);
        EXPECT_EQ(l.max_vz_soc, p.maxVzSoc);
        EXPECT_EQ(l.hranice_23_mesicni, p.hranice23);
        EXPECT_EQ(l.hranice_23_rocni, p.hranice23Rocni);
        EXPECT_EQ(l.limit_dpp, p.dpp);
        EXPECT_EQ(l.SlevaNaDani_Mesicni_Student, p.student);
        EXPECT_EQ(l.sleva_na_dite_2, p.dite2);
        EXPECT_EQ(l.proc_soc, p.procSoc);
        EXPECT_EQ(l.proc_soc2, 24.8);
        EXPECT_EQ(l.sazba_dane_2, 23);
    }
}

TEST(Legislativa, ConstantsOfTheComputationsInEveryYear)
{
    struct Pripad {
        int rok;
        std::array<double, 3> redukcni;
    };
    // 2010 keeps reduction bounds of its own although the rest of its values come from another
    // year's row. 2031 repeats the figures of 2026, because a year past the end of the table takes
    // the last row.
    const Pripad pripady[] = {
        {2010, {151.03, 226.63, 453.08}}, {2014, {151.38, 227.15, 454.13}}, {2019, {190.75, 286.13, 572.25}},
        {2020, {203.35, 304.85, 609.70}}, {2021, {206.85, 310.28, 620.38}}, {2024, {256.55, 384.83, 769.48}},
        {2025, {271.60, 407.40, 814.80}}, {2026, {285.78, 428.58, 856.98}}, {2031, {285.78, 428.58, 856.98}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.rok);
        const Legislativa l = radek(p.rok);
        EXPECT_EQ((std::array{l.redukcni_hranice_hod_1, l.redukcni_hranice_hod_2, l.redukcni_hranice_hod_3}), p.redukcni);
        EXPECT_EQ(l.sazba_nahrady_mzdy, 60);
        EXPECT_EQ(l.limit_srazkova_autori, 10000); // Income Tax Act § 7(6), since 2012
        EXPECT_EQ(l.proc_soc_duchodce, 6.5);
        EXPECT_EQ(l.proc_sleva_zamestnavatel, 5);
        EXPECT_EQ(l.bonus_minimalni_mesicni, 50);
    }
}

TEST(Legislativa, ChildCreditOfTheYearAndMonth)
{
    // The month counts as well as the year where a credit changed midway: the third child gives
    // 1417 in April 2016 and 1717 in May, the second 1417 in June 2017 and 1617 in July. Order 0
    // is covered too.
    struct { int poradi, mesic, rok, sleva; } pripady[] = {
        {3, 5, 2016, 1717}, {3, 4, 2016, 1417}, {2, 5, 2016, 1417}, {5, 1, 2024, 2320}, {2, 6, 2017, 1417},
        {2, 7, 2017, 1617}, {3, 7, 2017, 2017}, {1, 12, 2017, 1117}, {1, 1, 2018, 1267}, {2, 1, 2018, 1617},
        {2, 12, 2021, 1617}, {2, 1, 2022, 1860}, {1, 1, 2000, 1117}, {3, 12, 2014, 1117}, {2, 1, 2015, 1317},
        {0, 1, 2015, 1417}, {3, 12, 2026, 2320},
        // A year without a row takes the nearest row's credits, as every other value.
        {1, 1, 2031, 1267}, {2, 1, 2031, 1860}, {2, 1, 1999, 1117},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.poradi << ". child " << c.mesic << "/" << c.rok);
        EXPECT_EQ(framework::sleva_na_dite(c.poradi, c.mesic, slevy_na_dite(radek(c.rok))), c.sleva);
    }
}

TEST(Legislativa, InvalidityCreditsOfTheCompanysSettings)
{
    QTemporaryDir dir;
    nastaveni(dir.path(), "[Legislativa2009]\nSlevaNaDani_Mesicni_ZTPP=1400\n");
    // The company's 1400 replaces the row's amount before the types are worked out. 1345 then
    // matches nothing and gives -1, while against the bare row below it is still type 3.
    const Legislativa l = cti_legislativu(dir.path(), 2026, radek(2026), 25);
    EXPECT_EQ(framework::typ_slevy_invalidita(1820, slevy_invalidita(l)), 4);
    EXPECT_EQ(framework::typ_slevy_invalidita(1345, slevy_invalidita(l)), -1);
    EXPECT_EQ(framework::typ_slevy_invalidita(1345, slevy_invalidita(radek(2026))), 3);
    EXPECT_EQ(framework::typ_slevy_invalidita(210, slevy_invalidita(radek(2026))), 1);
}

TEST(Legislativa, AYearWithoutARowTakesTheNearest)
{
    // rok is the year asked for, radek the year of the row reported. The two can agree while
    // presny is false: 2018 has a row, but not a whole one.
    struct Pripad {
        int rok, radek;
        bool presny;
    };
    // An older year's row holds only some values: the rest come from the nearest whole row.
    for (const Pripad &p : {Pripad{2030, 2026, false}, Pripad{2010, 2013, false}, Pripad{2018, 2018, false},
                            Pripad{2026, 2026, true}, Pripad{2021, 2021, true}}) {
        SCOPED_TRACE(p.rok);
        const io::Result<RadekLegislativy> r = radek_legislativy(tabulka(), p.rok);
        // Stops here on a failed read, since the next lines dereference r.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->rok, p.radek);
        EXPECT_EQ(r->presny, p.presny);
    }
    // One result mixes two sources: the reduction bound is that of 2018 itself, the minimum wage
    // that of 2021.
    const Legislativa l2018 = radek(2018);
    EXPECT_EQ(l2018.redukcni_hranice_hod_1, 175.00);
    EXPECT_EQ(l2018.MinimalniMzda, radek(2021).MinimalniMzda);
    EXPECT_EQ(zprava_chybi_rok(2030),
              QStringLiteral("Pro rok 2030 nejsou v programu zákonné hodnoty mezd - zkontrolujte Nastavení mezd."));
    QTemporaryDir dir;
    // A missing table is reported as an error and not replaced by default values.
    EXPECT_FALSE(radek_legislativy(dir.path() + QStringLiteral("/zadna.ini"), 2026));
}

TEST(Legislativa, WithoutNastaveniEveryValueIsTheYearsRow)
{
    QTemporaryDir dir;
    const Legislativa l = cti_legislativu(dir.path(), 2026, radek(2026), 25);
    // Comparing the whole structure also catches a field that the reading of absent settings would
    // change and that no line below names.
    EXPECT_EQ(l, radek(2026));
    EXPECT_EQ(l.MinimalniMzda, 22400);
    EXPECT_EQ(l.limit_vydelku_srazkova, 4500);
    EXPECT_EQ((std::array{l.SazbaNemocenskeho_1az3, l.SazbaNemocenskeho_4az30, l.SazbaNemocenskeho_31az60,
                          l.SazbaNemocenskeho_61vice}),
              (std::array{0.0, 60.0, 66.0, 72.0}));
    EXPECT_EQ(l.proc_soc2, 24.8);
    EXPECT_EQ(cti_legislativu(dir.path(), 2025, radek(2025), 25).MinimalniMzda, 20800);
}

TEST(Legislativa, NastaveniOverridesItsKeysOnlyForItsOwnCompany)
{
    QTemporaryDir mzdy26, mzdy25;
    // The employer's rate sits in the other section, [Legislativa], and is written with a decimal
    // comma.
    nastaveni(mzdy26.path(), "[Legislativa2009]\nMinimalniMzda=30000\nSlevaNaDani_Mesicni_Student=335\n"
                             "limit_vydelku_srazkova=5000\n[Legislativa]\nproc_soc2=24,75\n");
    const Legislativa l26 = cti_legislativu(mzdy26.path(), 2026, radek(2026), 25);
    EXPECT_EQ(l26.MinimalniMzda, 30000);
    EXPECT_EQ(l26.limit_vydelku_srazkova, 5000);
    EXPECT_EQ(l26.SlevaNaDani_Mesicni_Student, 0); // the row's, never the file's
    EXPECT_EQ(l26.proc_soc2, 24.8);
    // A company opened next never inherits the previous company's values.
    EXPECT_EQ(cti_legislativu(mzdy25.path(), 2025, radek(2025), 25).MinimalniMzda, 20800);
}

TEST(Legislativa, EmployerRateRoundedFrom2019AndTakenFromTheControlRecordBefore)
{
    QTemporaryDir dir;
    nastaveni(dir.path(), "[Legislativa]\nproc_soc2=24.75\n");
    // The same 24.75 is rounded to one decimal for 2020 and kept as written for 2018.
    EXPECT_EQ(cti_legislativu(dir.path(), 2020, radek(2020), 25).proc_soc2, 24.8);
    EXPECT_EQ(cti_legislativu(dir.path(), 2018, radek(2018), 25).proc_soc2, 24.75);
    QTemporaryDir bez;
    // With no key in the file, 2018 takes the last argument, 25, and 2019 ignores it in favour of
    // 24.8.
    EXPECT_EQ(cti_legislativu(bez.path(), 2018, radek(2018), 25).proc_soc2, 25);
    EXPECT_EQ(cti_legislativu(bez.path(), 2019, radek(2019), 25).proc_soc2, 24.8);
}

} // namespace
