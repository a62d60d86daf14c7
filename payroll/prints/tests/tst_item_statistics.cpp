/*
 * Checks the item statistics from the entry fields to the lines ready for print.
 * nastav_meze_statistiky turns typed text into a period and limits, these become a condition with
 * bound values, sjednoceni_obdobi joins the month tables that exist into one query, and the rows
 * read are turned into net wage, benefit or insurance lines. Benefits lie in the rows as text of
 * fixed width, which dekoduj_davku either reads completely or refuses. Entry checks report the
 * first obstacle as a message for the user.
 */
#include "payroll/prints/benefit_text.h"
#include "payroll/prints/item_statistics.h"

#include "payroll/grosswages/benefits_2008.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// 40 characters: the letter, 4 for the document, 8 for the period as day and month twice, 9 for
// the average, then days 003 and 005 and daily rates 000300 and 000450 for two bands.
const QString kTextN = QStringLiteral("N0012") + QStringLiteral("01031503") + QStringLiteral("  1234,56")
                       + QStringLiteral("003005000300000450");

// Mod_sl joins module and column into one number, so module 2 with column 7 gives 207. The surname
// carries the worker's number, which lets a line be recognised by name.
RadekListiny l(int mesic, int cislo, int modul, int sloupec, double hodnota, const QString &poznamka = {})
{
    RadekListiny x;
    x.Mesic = mesic;
    x.Cislo_pracovnika = cislo;
    x.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
    x.Jmeno = QStringLiteral("Jan");
    x.Modul = modul;
    x.Sloupec = sloupec;
    x.Hodnota = hodnota;
    x.Poznamka = poznamka;
    x.Mod_sl = modul * 100 + sloupec;
    return x;
}

// Module 4 marks the row as a benefit. kc is the amount paid, which may be 0 while the text still
// describes a benefit.
RadekHrubych h(int mesic, int cislo, const QString &text, double kc, double neod = 0)
{
    RadekHrubych x;
    x.Mesic = mesic;
    x.Cislo_pracovnika = cislo;
    x.Prijmeni = QStringLiteral("Novák%1").arg(cislo);
    x.Jmeno = QStringLiteral("Jan");
    x.Modul = 4;
    x.Text = text;
    x.Kc_cel = kc;
    x.Dny_neod = neod;
    return x;
}

} // namespace

TEST(PolozkovaStatistika, SelectionDefaultsRestrictionAndRefusedPaste)
{
    // Nothing filled in means the whole year and the full range of numbers, and such a selection
    // adds no condition to the query.
    const auto prazdne = nastav_meze_statistiky({});
    ASSERT_TRUE(prazdne);
    EXPECT_EQ(prazdne.value().mesic_od, 1);
    EXPECT_EQ(prazdne.value().mesic_do, 12);
    EXPECT_EQ(prazdne.value().meze.cislo_od, 1);
    EXPECT_EQ(prazdne.value().meze.cislo_do, 999999);
    EXPECT_EQ(omezeni_s_predponou(prazdne.value().meze), QStringLiteral("BEZ  OMEZENÍ"));
    EXPECT_TRUE(maska(prazdne.value().meze).sql.isEmpty());

    PoleStatistiky p;
    // Typing the full range has the same effect as leaving it blank: the restriction text further
    // down mentions V3 alone.
    p.vyber.od = QStringLiteral("1");
    p.vyber.do_ = QStringLiteral("999999");
    p.vyber.volit[2] = QStringLiteral("7");
    p.vyber.volit[6] = QStringLiteral("3");
    // v3 is made before the seventh dimension is cleared and still holds both values, which the
    // condition below relies on.
    const auto v3 = nastav_meze_statistiky(p);
    ASSERT_TRUE(v3);
    p.vyber.volit[6].clear();
    EXPECT_EQ(omezeni_s_predponou(nastav_meze_statistiky(p).value().meze), QStringLiteral("OMEZENÍ:    V3: 7"));
    // The values are bound, in the dimensions' order.
    const Podminka m = maska(v3.value().meze);
    // The text of the condition has only placeholders in it; the values travel in params under the
    // same names. volit[2] and volit[6] appear as dimensions 3 and 7.
    EXPECT_EQ(m.sql, QStringLiteral(" and (Volit_3=:v3) and (Volit_7=:v7)"));
    EXPECT_EQ(m.params.value(QStringLiteral("v7")).toInt(), 3);

    // Text that is not a plain number is refused as a whole, not cut down to the 1 it begins with,
    // and the message names the field concerned.
    const struct {
        const char *pole;
        const char *zprava;
    } odmitnute[] = {{"V2", "Volitelná hlediska 2"}, {"mesicOd", "Měsíc od"}, {"od", "Číslo od"}};
    for (const auto &c : odmitnute) {
        PoleStatistiky x;
        const QString vlozeno = QStringLiteral("1 or 1=1");
        if (QLatin1String(c.pole) == QLatin1String("V2"))
            x.vyber.volit[1] = vlozeno;
        else if (QLatin1String(c.pole) == QLatin1String("mesicOd"))
            x.mesicOd = vlozeno;
        else
            x.vyber.od = vlozeno;
        const auto r = nastav_meze_statistiky(x);
        ASSERT_FALSE(r) << c.pole;
        EXPECT_TRUE(r.error().contains(QString::fromUtf8(c.zprava))) << r.error().toStdString();
    }
}

TEST(PolozkovaStatistika, PeriodHoldsMonthsOneToTwelveInOrder)
{
    // A blank field falls back to its end of the year, 1 or 12. "00" is read as the number 0 and
    // is refused like "0", so it does not count as blank. The order of the months is a separate
    // check with its own message.
    const struct {
        const char *od, *do_;
        int mesic_od, mesic_do; // 0: refused
        const char *zprava;
    } pripady[] = {
        {"1", "12", 1, 12, ""},
        {"12", "12", 12, 12, ""},
        {"", "3", 1, 3, ""},
        {"4", "", 4, 12, ""},
        {"13", "", 0, 0, "Do pole \"Měsíc od\" zadejte měsíc 1 až 12."},
        {"1", "13", 0, 0, "Do pole \"Měsíc do\" zadejte měsíc 1 až 12."},
        {"0", "3", 0, 0, "Do pole \"Měsíc od\" zadejte měsíc 1 až 12."},
        {"1", "00", 0, 0, "Do pole \"Měsíc do\" zadejte měsíc 1 až 12."},
        {"5", "3", 0, 0, "Zadané období je prázdné: měsíc od nesmí být větší než měsíc do."},
        {"", "", 1, 12, ""},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.od + std::string(" - ") + p.do_);
        PoleStatistiky x;
        x.mesicOd = QString::fromLatin1(p.od);
        x.mesicDo = QString::fromLatin1(p.do_);
        const auto v = nastav_meze_statistiky(x);
        // 0 can serve as the mark for a refused period because 1 is the lowest month accepted.
        // There is no value to compare in that case, hence the continue.
        if (p.mesic_od == 0) {
            ASSERT_FALSE(v);
            EXPECT_EQ(v.error(), QString::fromUtf8(p.zprava));
            continue;
        }
        ASSERT_TRUE(v) << v.error().toStdString();
        EXPECT_EQ(v.value().mesic_od, p.mesic_od);
        EXPECT_EQ(v.value().mesic_do, p.mesic_do);
    }
}

TEST(PolozkovaStatistika, TitlesOfOneMonthAndOfAPeriod)
{
    // A period of one month is written once, a longer one with both ends. The reports differ in
    // form: numbers for net wage and benefits, month names for health insurance.
    const struct {
        Statistika s;
        int od, do_;
        const char *nadpis;
    } pripady[] = {
        {Statistika::CistaMzda, 5, 5, "ČISTÁ  MZDA   - 5 / 2025"},
        {Statistika::CistaMzda, 1, 3, "ČISTÁ  MZDA  1 - 3 / 2025"},
        {Statistika::Davky, 5, 5, "PŘEHLED  VYPLACENÝCH  NEMOCENSKÝCH  DÁVEK  5 / 2025"},
        {Statistika::Davky, 2, 4, "PŘEHLED  VYPLACENÝCH  NEMOCENSKÝCH  DÁVEK  2 - 4 / 2025"},
        {Statistika::Zdravotni, 5, 5, "ROZPIS  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  květen 2025"},
        {Statistika::Zdravotni, 1, 12, "ROZPIS  ZDRAVOTNÍHO  POJIŠTĚNÍ  -  leden  až  prosinec 2025"},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(nadpis_statistiky(c.s, c.od, c.do_, 2025), QString::fromUtf8(c.nadpis));
    // The confirmation joins its month names with a dash, where the insurance title uses a word.
    EXPECT_EQ(obdobi_potvrzeni(5, 5, 2025), QStringLiteral("za období  květen 2025"));
    EXPECT_EQ(obdobi_potvrzeni(1, 3, 2025), QStringLiteral("za období  leden - březen 2025"));
}

TEST(PolozkovaStatistika, BenefitTextDecoding)
{
    // The cases with 39 characters and with a changed character both depend on this length.
    ASSERT_EQ(kTextN.size(), 40);
    QString pismeno19 = kTextN;
    // Index 18 falls within the average, on the last digit before the decimal comma. One bad
    // character there makes the whole text unreadable, even though the days and rates are intact.
    pismeno19[18] = QLatin1Char('x');
    const PasmaDavek pasma{{3, 11, 0, 0}, {300, 450, 0, 0}};
    // This text comes from the function that writes benefits, so the case below checks that writer
    // and reader agree: 3 + 11 = 14 days, the same as 1 to 14 March.
    const QString z2008 = text_davky_2008(true, QStringLiteral("7"), QStringLiteral("0103"), QStringLiteral("1403"), 800, pasma);
    // The total of a sickness text is the sum of its bands, 3 + 5 = 8. A maternity text has its
    // days after the document number, so "P   7010" means document 7 and 10 days, while the letter
    // in "P00010a5" spoils the number. An unknown first letter and an empty text are refused too.
    const struct {
        QString text;
        bool lze;
        DruhDavky druh;
        int dny;
        std::array<int, 4> pasmo;
    } pripady[] = {
        {kTextN, true, DruhDavky::Nemoc, 8, {3, 5, 0, 0}},
        {kTextN.left(39), false, {}, 0, {}},
        {pismeno19, false, {}, 0, {}},
        {QStringLiteral("P00010a5"), false, {}, 0, {}},
        {QStringLiteral("P   7010"), true, DruhDavky::Materska, 10, {}},
        {text_materske_2008(QStringLiteral("12"), 28), true, DruhDavky::Materska, 28, {}},
        {z2008, true, DruhDavky::Ocr, 14, {3, 11, 0, 0}},
        {QString(), false, {}, 0, {}},
        {QStringLiteral("X0012") + kTextN.mid(5), false, {}, 0, {}},
    };
    for (const auto &c : pripady) {
        const auto d = dekoduj_davku(c.text);
        // The ASSERT has to come before d is used, since the fields exist only in a decoded text.
        ASSERT_EQ(d.has_value(), c.lze) << c.text.toStdString();
        if (!d)
            continue;
        EXPECT_EQ(d->druh, c.druh) << c.text.toStdString();
        EXPECT_EQ(d->dnyCelkem, c.dny) << c.text.toStdString();
        // Maternity has no bands, so there is nothing to compare for it.
        if (c.druh != DruhDavky::Materska) {
            EXPECT_EQ(d->dny, c.pasmo) << c.text.toStdString();
        }
    }
    const auto n = dekoduj_davku(kTextN);
    EXPECT_EQ(n->doklad, QStringLiteral("0012"));
    EXPECT_EQ(n->obdobi, QStringLiteral("01.03. - 15.03."));
    // The average stays text, with its leading spaces and decimal comma.
    EXPECT_EQ(n->prumer, QStringLiteral("  1234,56"));
    EXPECT_EQ(n->kcZaDen, (std::array<int, 4>{300, 450, 0, 0}));
}

TEST(PolozkovaStatistika, SicknessBenefitLines)
{
    // 3150 is what the text itself gives: 3 x 300 + 5 x 450. Each month also has one row that
    // cannot be decoded, to show how it is listed and summed.
    const std::vector<RadekHrubych> radky{h(3, 1, kTextN, 3150, 8),        h(3, 2, kTextN.left(39), 100),
                                          h(3, 2, kTextN, 0),              h(4, 1, QStringLiteral("P   7010"), 5000, 7),
                                          h(4, 2, QStringLiteral("P00010a5"), 200)};
    // The organisation not paying: rows of 0 print, no footer.
    const RozpisDavek ne = rozpis_davek(radky, false, true, 2025);
    ASSERT_EQ(ne.radky.size(), 5u);
    const RadekDavek &prvni = ne.radky[0];
    EXPECT_EQ(prvni.druh, QStringLiteral("nemoc"));
    EXPECT_EQ(prvni.jmeno, QStringLiteral("Novák1  Jan"));
    EXPECT_EQ((std::array<QString, 3>{prvni.dny[0], prvni.sazba[0], prvni.celkem[0]}),
              (std::array<QString, 3>{QStringLiteral("3"), QStringLiteral("300"), QStringLiteral("900")}));
    EXPECT_EQ((std::array<QString, 3>{prvni.dny[1], prvni.sazba[1], prvni.celkem[1]}),
              (std::array<QString, 3>{QStringLiteral("5"), QStringLiteral("450"), QStringLiteral("2250")}));
    // Bands without days print dots instead of zeros, two for the days and three for the amounts.
    for (size_t b : {2u, 3u})
        EXPECT_EQ((std::array<QString, 3>{prvni.dny[b], prvni.sazba[b], prvni.celkem[b]}),
                  (std::array<QString, 3>{QStringLiteral(".."), QStringLiteral("..."), QStringLiteral("...")}));
    EXPECT_EQ(prvni.dnyCelkem, QStringLiteral("8"));
    EXPECT_EQ(prvni.proplaceno, QStringLiteral("3150.00"));
    EXPECT_TRUE(ne.radky[1].nelze);
    EXPECT_EQ(ne.radky[1].druh, QStringLiteral("větu nelze jednoznačně dekódovat"));
    EXPECT_TRUE(ne.radky[4].nelze);
    EXPECT_EQ(ne.radky[3].druh, QStringLiteral("pen. pomoc"));
    for (const RadekDavek &r : ne.radky)
        EXPECT_TRUE(r.pata.isEmpty());
    // Index 0 holds sickness and index 2 maternity. The 100 and 200 of the undecodable rows are in
    // neither sum, although both rows are listed.
    EXPECT_DOUBLE_EQ(ne.soucet[0], 3150);
    EXPECT_EQ(ne.dny[0], 16); // two sickness lines of 8 days
    EXPECT_DOUBLE_EQ(ne.soucet[2], 5000);
    EXPECT_EQ(ne.dny[2], 10);

    // Paying: the row of 0 prints nothing, the footers show the three sums.
    const RozpisDavek ano = rozpis_davek(radky, true, true, 2025);
    ASSERT_EQ(ano.radky.size(), 4u);
    // The footer hangs on the last row of a month, here an undecodable one, and its sums still
    // leave out that row's 100.
    EXPECT_EQ(ano.radky[1].pata, QStringLiteral("Součet  za  březen 2025 :  nemoc: 3150.00 Kč,  OČR: 0.00 Kč,  peněžitá  pomoc: 0.00 Kč"));
    EXPECT_EQ(ano.radky[3].pata, QStringLiteral("Součet  za  duben 2025 :  nemoc: 0.00 Kč,  OČR: 0.00 Kč,  peněžitá  pomoc: 5000.00 Kč"));
    // The row of 0 is gone from the days as well, so 8 remain of the 16 above.
    EXPECT_EQ(ano.dny[0], 8);
    // With the third argument false the footer closes a worker instead of a month.
    const RozpisDavek prac = rozpis_davek({h(3, 1, kTextN, 3150)}, true, false, 2025);
    EXPECT_TRUE(prac.radky[0].pata.startsWith(QStringLiteral("Součet  za  pracovníka:  nemoc: 3150.00 Kč")));
}

TEST(PolozkovaStatistika, NetWage)
{
    NastaveniCisteMzdy n;
    // Columns 50 to 60 count as deductions, and of module 5 only column 20 counts as a
    // compensation.
    n.prvniSrazka = 50;
    n.posledniSrazka = 60;
    n.nahrady = {20, 0, 0, 0};
    // The lambda holds n by reference, so each change to n below applies to the calls after it. A
    // result without lines becomes an empty CistaMzda, which avoids calling front on an empty
    // vector.
    const auto jedna = [&](std::vector<RadekListiny> r) {
        const auto v = cista_mzda(r, n);
        return v.empty() ? CistaMzda{} : v.front();
    };
    n.sloupec = 55; // a deduction column
    // The chosen column lies within the deductions, so its amount changes sign; column 45 lies
    // outside and keeps it.
    EXPECT_DOUBLE_EQ(jedna({l(3, 1, 10, 55, 300)}).vraceni, -300);
    n.sloupec = 45;
    EXPECT_DOUBLE_EQ(jedna({l(3, 1, 10, 45, 300)}).vraceni, 300);
    // -1 means that no column is chosen.
    n.sloupec = -1;
    // In module 9 a negative amount leaves the net wage as it is, while a positive one is taken
    // off: 20000 - 500 = 19500.
    EXPECT_DOUBLE_EQ(jedna({l(3, 1, 2, 7, 20000), l(3, 1, 9, 40, -500)}).cista, 20000);
    EXPECT_DOUBLE_EQ(jedna({l(3, 1, 2, 7, 20000), l(3, 1, 9, 40, 500)}).cista, 19500);
    const CistaMzda m = jedna({l(3, 1, 2, 7, 20000), l(3, 1, 7, 30, 1420), l(3, 1, 8, 31, 900), l(3, 1, 90, 91, 80),
                              l(3, 1, 4, 19, 1000), l(3, 1, 5, 20, 700), l(3, 1, 5, 21, 9999)});
    // Modules 7, 8 and 90 are deducted from the gross wage: 20000 - 1420 - 900 - 80 = 17600.
    EXPECT_DOUBLE_EQ(m.cista, 17600);
    // The benefit of 1000 and the compensation of 700 in column 20 are added; the 9999 in column
    // 21 is not among the compensations.
    EXPECT_DOUBLE_EQ(m.davky, 1700);
    // For a confirmation the compensations stay out, so 1000 remains of the 1700.
    n.potvrzeni = true;
    EXPECT_DOUBLE_EQ(jedna({l(3, 1, 4, 19, 1000), l(3, 1, 5, 20, 700)}).davky, 1000);
    // A worker with nothing to show gets no line.
    EXPECT_EQ(cista_mzda({l(3, 1, 2, 7, 0), l(3, 2, 2, 7, 100)}, n).size(), 1u);
    // An amount this close to zero is treated as zero and gives the dots.
    EXPECT_EQ(castka_nebo_mezera(0.0005), QStringLiteral("...  "));
    EXPECT_EQ(castka_nebo_mezera(1234.5), QStringLiteral("1234.50"));
    // The condition follows the same rules as the sums: module 5 is left out for a confirmation,
    // and a column is added only when one is chosen.
    EXPECT_EQ(podminka_ciste_mzdy(false, 25),
              QStringLiteral("((modul=2) or (modul=4) or (modul=7) or (modul=8) or (modul=9) or (modul=5) or (modul=90) or (sloupec=25))"));
    EXPECT_EQ(podminka_ciste_mzdy(true, -1),
              QStringLiteral("((modul=2) or (modul=4) or (modul=7) or (modul=8) or (modul=9) or (modul=90))"));
}

TEST(PolozkovaStatistika, HealthInsuranceLines)
{
    QString indikace(100, QLatin1Char(' '));
    // The birth number starts at position 60 and is read as a field of 13, which is why the
    // expected text ends in three spaces. The pensioner's mark is the single character at 87.
    indikace.replace(60, 10, QStringLiteral("8001010006"));
    indikace[87] = QLatin1Char('1');
    const std::vector<RadekListiny> radky{
        l(3, 1, 2, 7, 25000), l(3, 1, 8, 31, 900), l(3, 1, 62, 0, 20000), l(3, 1, 87, 0, 0, QStringLiteral("11   VZP")),
        l(3, 1, 89, 0, 0, indikace),
        l(3, 2, 2, 7, 10000), l(3, 2, 62, 0, 10001), l(3, 2, 87, 0, 0, QStringLiteral("07 VZ")),
        l(3, 3, 2, 7, 30000), // neither base nor insurance: no line
    };
    // 9 is the employer's rate in percent and -1 lets every institution through. For worker 1 the
    // base of 20000 gives 1800.
    const auto v = zdravotni_mesice(radky, 3, 9, -1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].ustav, 11);
    EXPECT_EQ(v[0].ustavSlovy, QStringLiteral("VZP"));
    EXPECT_DOUBLE_EQ(v[0].podnik, 1800);
    EXPECT_DOUBLE_EQ(v[0].hruba, 25000);
    EXPECT_EQ(v[0].rodne, QStringLiteral("8001010006   "));
    EXPECT_EQ(v[0].duchodce, QStringLiteral("1"));
    EXPECT_EQ(v[0].jmeno, QStringLiteral("Novák1 Jan"));
    // Without a readable institution the worker still gets a line, numbered -1.
    EXPECT_EQ(v[1].ustav, -1); // a line shorter than 7
    // 9 % of 10001 is 900.09, and any fraction goes up to the next whole crown.
    EXPECT_DOUBLE_EQ(v[1].podnik, 901); // rounded up
    // A given institution number keeps its own lines only; worker 2 with -1 drops out.
    const auto jen11 = zdravotni_mesice(radky, 3, 9, 11);
    ASSERT_EQ(jen11.size(), 1u);
    EXPECT_EQ(jen11[0].cislo, 1);

    // Index and grouping columns have to match, or equal groups would not lie together when the
    // lines are read. The outer column is empty where there is a single level of sums, and in the
    // alphabetical cases a 1 stands before the number of the order, as in By_tr12 and By_tr14.
    const struct {
        PoradiZdravotni p;
        Trideni t;
        const char *index, *vnejsi, *vnitrni;
    } poradi[] = {{PoradiZdravotni::UstavMesic, Trideni::Cislem, "By_tr1", "Ustav", "Mesic"},
                  {PoradiZdravotni::MesicUstav, Trideni::Abecedne, "By_tr12", "Mesic", "Ustav"},
                  {PoradiZdravotni::Mesic, Trideni::Cislem, "By_tr3", "", "Mesic"},
                  {PoradiZdravotni::Pracovnik, Trideni::Abecedne, "By_tr14", "", "Cislo_pracovnika"}};
    for (const auto &c : poradi) {
        const SouctoveHodnoty s = Nastav_souctove_hodnoty_na_Form62(c.p, c.t);
        EXPECT_EQ(s.index, QLatin1String(c.index));
        EXPECT_EQ(s.vnejsi, QLatin1String(c.vnejsi));
        EXPECT_EQ(s.vnitrni, QLatin1String(c.vnitrni));
        EXPECT_FALSE(s.poradi.isEmpty());
    }
}

TEST(PolozkovaStatistika, OvertimeChecksInOrder)
{
    // Several cases have more than one thing wrong, which fixes the order: missing payslips first,
    // then the column, then the position. With column 12 and position 0 the message is about the
    // column. An empty message means that the print may go on.
    const struct {
        int druh;
        bool listina;
        int sloupec, pozice;
        const char *zprava;
    } pripady[] = {
        {1, false, 0, 0, "V datovém adresáři nejsou žádné výplatní listiny."},
        {1, true, 0, 0, "V doplňujících parametrech není zadaný sloupec pro přesčasy."},
        {2, true, 0, 0, "V doplňujících parametrech není zadaný sloupec pro noční práci."},
        {1, true, 12, 0, "Sloupec pro přesčasy v doplňujících parametrech musí být v intervalu 1 až 6."},
        {2, true, 300, 1, "Sloupec pro noční práci v doplňujících parametrech musí být v intervalu 1 až 6."},
        {1, true, 3, 0, "V doplňujících parametrech není zadaný parametr pro hodiny u přesčasů."},
        {1, true, 3, 5, "Parametr pro hodiny v doplňujících parametrech u přesčasů\nmusí být v intervalu 1 až 4."},
        {2, true, 3, 5, "Parametr pro hodiny v doplňujících parametrech u noční práce\nmusí být v intervalu 1 až 4."},
        {1, true, 3, 4, ""},
    };
    for (const auto &c : pripady)
        EXPECT_EQ(kontrola_prescasu(c.druh, c.listina, c.sloupec, c.pozice, 1, 6), QString::fromUtf8(c.zprava));
}

TEST(PolozkovaStatistika, PeriodUnionSkipsMissingMonthsAndBindsTheSelection)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    // April is left without tables, so the period 3 to 5 has a gap in the middle.
    for (int m : {3, 5}) {
        zaloz_vyplatni_listinu(mzdy, m, 1);
        zaloz_hrube_mzdy(mzdy, m);
        // The amount grows with the month, so 5000 in the second row read back shows that May
        // follows March.
        RadekListiny r = l(m, 1, 2, 7, 1000 * m);
        r.Volit_2 = 4;
        pripojRadek(mzdy, m, r);
        // Worker 2 has no value in the second dimension and must be held back by the selection.
        pripojRadek(mzdy, m, l(m, 2, 2, 7, 1));
        pripojRadek(mzdy, m, h(m, 1, kTextN, 10));
    }
    PoleStatistiky p;
    p.vyber.volit[1] = QStringLiteral("4");
    const Meze meze = nastav_meze_statistiky(p).value().meze;
    const SjednoceniMesicu s = sjednoceni_obdobi(mzdy, Rodina::Listin, 3, 5, meze, QStringLiteral("(modul=2)"),
                                                 QStringLiteral(" order by cislo_pracovnika,Pocitadlo"));
    EXPECT_EQ(s.mesice, (std::vector<int>{3, 5}));
    // Two existing months need a single join; a part for April would name a table that is not
    // there.
    EXPECT_EQ(s.sql.count(QStringLiteral(" union all ")), 1);
    const auto radky = nacti_radky(mzdy, s);
    ASSERT_EQ(radky->size(), 2u);
    EXPECT_DOUBLE_EQ((*radky)[1].Hodnota, 5000);
    // The gap does not stop the reading, but it is reported with the name of the missing file.
    EXPECT_EQ(chybejici_listiny(mzdy, 3, 5), QStringList{QStringLiteral("Nebyl nalezen soubor \"LISTIN04.DB\".")});
    // The whole year is asked for here and limits left at their defaults let both rows through.
    const auto hr = nacti_hrube_radky(mzdy, sjednoceni_obdobi(mzdy, Rodina::Hrube, 1, 12, Meze{}, QStringLiteral("(modul=4)"),
                                                              razeni_davek(Trideni::Cislem, true)));
    ASSERT_EQ(hr.size(), 2u);
    EXPECT_EQ(hr[0].Text, kTextN);
    // A period whose end comes before its start gives an empty query, not the months in reverse.
    EXPECT_TRUE(sjednoceni_obdobi(mzdy, Rodina::Listin, 6, 4, meze, QStringLiteral("(modul=2)"), {}).sql.isEmpty());
}

TEST(PolozkovaStatistika, HandOverToThePayslipColumnPrint)
{
    // A 0 in this array is a place without a column.
    std::array<int, 18> b{1, 3, 7, 0, 0, 19, 20, 21, 22, 30, 31, 40, 50, 51, 0, 60, 0, 99};
    PoleVyberu p;
    p.od = QStringLiteral("5");
    p.volit[0] = QStringLiteral("2");
    // The function passed in supplies a column's name; the long one for column 1 is there to be
    // shortened.
    const PredaniForm48 f = Nastav_hodnoty_na_FORM48(p, Trideni::Abecedne, b, [](int s) {
        return s == 1 ? QStringLiteral("Mzda měsíční s velmi dlouhým názvem") : QStringLiteral("sl%1").arg(s);
    });
    EXPECT_EQ(f.pracod, QStringLiteral("5"));
    EXPECT_EQ(f.volit[0], QStringLiteral("2"));
    EXPECT_EQ(f.trideni, 1);
    // The fixed items come first and have blanks where the others show a column number.
    EXPECT_EQ(f.polozky.first(), QStringLiteral("51:   -dny odpracované       NE"));
    // Names are cut or padded to 20 characters, so that NE stands in the same place on each of the
    // lines checked here.
    EXPECT_EQ(f.polozky.at(5), QStringLiteral("01: 01-Mzda měsíční s velmi  NE"));
    // 5 + module 1 (3) + 2 + 4 + 5 (2) + 6..9 (4) + 10 (2) + 12 + 14; 3, 11 and 13 are not used.
    EXPECT_EQ(f.polozky.size(), 5 + 3 + 1 + 1 + 2 + 4 + 2 + 1 + 1);
    EXPECT_EQ(f.polozky.last(), QStringLiteral("14: 99-sl99                  NE"));
}
