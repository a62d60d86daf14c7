/*
 * Checks wage sheets, employee lists and the credit sheet against tables of a fixture company.
 * Rows are written into employee cards, payslip tables and gross-wage tables, the payroll
 * functions read them back, and the resulting records or texts are compared with worked values.
 * The wage-sheet cases mostly go through Mzdy, whose list() fills a work table and then reads it
 * out in the wanted order. Many inputs are fixed-width texts, so the character positions used by
 * the helpers are part of what is tested.
 */
#include "payroll/prints/credit_sheet.h"
#include "payroll/prints/wage_sheets.h"

#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace payroll;
using namespace payroll::tisky;

namespace {

// A note with `text` at character `pozice` (1-based) of a blank line of 100.
QString poznamka(std::initializer_list<std::pair<int, QString>> casti)
{
    // Each part overwrites as many characters as it has itself, so the columns after it stay in
    // place. The length remains 100 as long as a part ends by character 100; one that ran over
    // would make the string longer.
    QString p(100, QLatin1Char(' '));
    for (const auto &[pozice, text] : casti)
        p.replace(pozice - 1, text.size(), text);
    return p;
}

// A child's module-88 note: identity in 1-93, the month's amount in 94-100.
QString dite(const QString &prijmeni, int castka)
{
    // The amount is right-aligned to seven characters: 1267 becomes three blanks and four digits
    // and fills 94-100 exactly.
    return poznamka({{1, prijmeni}, {31, QStringLiteral("Eva")}, {51, QStringLiteral("Liberec")}, {81, QStringLiteral("1501011234")},
                     {94, QStringLiteral("%1").arg(castka, 7)}});
}

// Builds the data of one test by writing into the company's tables, then reads the wage sheet from
// them. The member order matters: firma has to exist before mzdy opens its folder, and it outlives
// the connection because members are destroyed in reverse order.
struct Mzdy {
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};

    // The cards that come with the fixture are removed, so record counts and orders depend on the
    // cards a test adds itself.
    Mzdy() { mzdy.exec(QStringLiteral("DELETE FROM Os_karty")); }

    // The card goes in through its table mapping; sex, marital status and the wage-sheet note are
    // then set by SQL. The UPDATE selects by Cislo, so two cards with one number would both be
    // changed.
    void karta(int cislo, const QString &prijmeni, const QString &pohlavi = {}, const QString &stav = {},
               const QString &textMl = {})
    {
        OsobniKarta k = pt::osoba(cislo);
        k.Prijmeni = prijmeni;
        osobniKarty().insert(mzdy, k);
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET CSSZ102=:p, CSSZ103=:s, Text_ml=:t WHERE Cislo=:c"),
                  {{QStringLiteral("p"), pohlavi}, {QStringLiteral("s"), stav}, {QStringLiteral("t"), textMl},
                   {QStringLiteral("c"), cislo}});
    }
    // Appends one payslip row. The month's table is created on first use, so a month the test
    // leaves alone has no table and the reading has to cope with the gap.
    void listina(int mesic, int cislo, int modul, double hodnota, const QString &pozn = {}, const QString &prijmeni = {})
    {
        if (!mzdy.tableExists(payroll::listina(mesic)))
            zaloz_vyplatni_listinu(mzdy, mesic, 1);
        RadekListiny r;
        r.Mesic = mesic;
        r.Cislo_pracovnika = cislo;
        // Without a surname the row gets one made from the number, which differs from the surname
        // on the card.
        r.Prijmeni = prijmeni.isEmpty() ? QStringLiteral("Pracovník%1").arg(cislo) : prijmeni;
        r.Jmeno = QStringLiteral("Jan");
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = pozn;
        pripojRadek(mzdy, mesic, r);
    }
    // Appends a module 4 row to the gross-wage table of the month, again creating the table when
    // needed. The reader is expected to return such rows as records of kind 4.
    void davka(int mesic, int cislo, double kc, const QString &text, double dny = 0)
    {
        if (!mzdy.tableExists(payroll::hrube(mesic)))
            zaloz_hrube_mzdy(mzdy, mesic);
        RadekHrubych h;
        h.Mesic = mesic;
        h.Cislo_pracovnika = cislo;
        h.Prijmeni = QStringLiteral("Pracovník%1").arg(cislo);
        h.Jmeno = QStringLiteral("Jan");
        h.Modul = 4;
        h.Kc_cel = kc;
        h.Dny_neod = dny;
        h.Text = text;
        pripojRadek(mzdy, mesic, h);
    }
    // Runs both stages of the wage sheet: the first writes into the work table, the second returns
    // its records in order t. The default Meze is used for reading everybody.
    std::vector<VetaListu> list(const Meze &m = {}, Trideni t = Trideni::Cislem, bool proplacime = false)
    {
        db::WorkTable ml(mzdy, QStringLiteral("ML"), poleMzdovehoListu(), indexyMzdovehoListu());
        // A non-fatal check, because ASSERT_TRUE returns without a value and would not compile in
        // a function that returns a vector.
        EXPECT_TRUE(nacti_mzdovy_list_1(mzdy, ml.name(), m, proplacime));
        // The records are read into a vector here, while ml still exists; its table is dropped
        // with the object.
        return cti_mzdovy_list(mzdy, ml.name(), t);
    }
};

// Picks the records of one kind in their original order, so index checks on the result also test
// the sorting. Number 0 stands for all employees.
std::vector<VetaListu> druhu(const std::vector<VetaListu> &v, int kod, int cislo = 0)
{
    std::vector<VetaListu> out;
    for (const VetaListu &x : v)
        if (x.kod == kod && (cislo == 0 || x.cislo == cislo))
            out.push_back(x);
    return out;
}

} // namespace

// The marital status depends on the sex as well: status 1 is worded for M, but gives an empty text
// for the unknown sex X. An empty status has a word of its own, while status 3 yields an empty
// text.
TEST(MzdovyList, WordsOfSexMaritalStatusAndTaxKind)
{
    const struct {
        const char *pohlavi, *stav, *slovy, *stavSlovy;
    } pripady[] = {{"M", "1", "muž", "svobodný"},      {"Ž", "2", "žena", "vdaná"},       {"0", "4", "nezjištěno", "rozvedený/á"},
                   {"Ž", "5", "žena", "ovdovělá"},     {"M", "", "muž", "nezjištěn"},     {"M", "3", "muž", ""},
                   {"X", "1", "", ""}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.slovy);
        EXPECT_EQ(pohlavi_slovy(QString::fromUtf8(p.pohlavi)), QString::fromUtf8(p.slovy));
        EXPECT_EQ(rodinny_stav_slovy(QString::fromUtf8(p.pohlavi), QString::fromUtf8(p.stav)), QString::fromUtf8(p.stavSlovy));
    }
    EXPECT_EQ(zkratka_dane(QStringLiteral("zálohová")), QStringLiteral("zál."));
    EXPECT_EQ(zkratka_dane(QStringLiteral("srážková")), QStringLiteral("sráž."));
    // A text of blanks counts as no tax kind. QString compares null and empty as equal, so either
    // result passes.
    EXPECT_EQ(zkratka_dane(QStringLiteral("   ")), QString());
}

// Twelve cells of seven characters make 84. April is index 3 and starts at 3 * 7 = 21, where -200
// is stored as 000-200, with the zeros before the sign. The reader must handle that form, since a
// plain number conversion rejects it.
TEST(MzdovyList, MonthlyTextKeepsNegativeAmountsThroughTheZeroPadding)
{
    const std::array<int, 12> c{0, 0, 1200, -200, 0, 0, 0, 0, 0, 0, 0, 15204};
    const QString t = mesicni_text(c);
    EXPECT_EQ(t.size(), 84);
    EXPECT_EQ(t.mid(21, 7), QStringLiteral("000-200"));
    EXPECT_EQ(mesicni_castky(t), c);
}

// Covers how several payslip modules of one month merge into one tax record, and which months get
// a record at all.
TEST(MzdovyList, TaxMonthsFromThePayslipItems)
{
    Mzdy z;
    z.karta(1, QStringLiteral("Novák"), QStringLiteral("Ž"), QStringLiteral("2"), QStringLiteral("Pozor na exekuci"));
    z.karta(2, QStringLiteral("Dvořák"));
    // March: partial base 40 000 of a gross 30 000, employee-paid 500 and 300 in the note.
    z.listina(3, 1, 2, 30000);
    // The employer's part is what remains of the base after the gross and the two employee
    // payments: 40000 - 30000 - 500 - 300 = 9200. The two payments are found by their positions 25
    // and 68.
    z.listina(3, 1, 63, 40000,
              poznamka({{1, QStringLiteral("(od pracovníka")}, {25, QStringLiteral("500")}, {68, QStringLiteral("300")}}));
    // The rounded base is right-aligned in ten characters from position 19 and comes back as 40000
    // in zaokrouhlena.
    z.listina(3, 1, 9, 4500, poznamka({{1, QStringLiteral("zálohová")}, {19, QStringLiteral("     40000")}}));
    z.listina(3, 1, 66, 2000);
    z.listina(3, 1, 66, 2570); // a later row of the module replaces the earlier one
    // April: a tax bonus of 1 000; May: withholding tax; June: only a child.
    z.listina(4, 1, 2, 10000);
    // A negative tax is expected back as a positive bonus, with zero tax after relief.
    z.listina(4, 1, 9, -1000, poznamka({{1, QStringLiteral("zálohová")}}));
    z.listina(5, 1, 2, 5000);
    z.listina(5, 1, 9, 750, poznamka({{1, QStringLiteral("srážková")}}));
    z.listina(6, 1, 88, 1267, dite(QStringLiteral("Nováková"), 1267));
    // Employee 2 has a payslip item in June, so one tax record is due, unlike employee 1, who has
    // just a child there.
    z.listina(6, 2, 2, 12000);

    const auto v = z.list();
    const auto osobni = druhu(v, 1, 1);
    ASSERT_EQ(osobni.size(), 1u);
    EXPECT_EQ(osobni[0].pohlavi, QStringLiteral("žena"));
    EXPECT_EQ(osobni[0].rodinny_stav, QStringLiteral("vdaná"));
    // karta sets no start date, so this value rests on the card supplied by pt::osoba.
    EXPECT_EQ(osobni[0].pomer_od, QStringLiteral("1.1.2020"));
    ASSERT_EQ(druhu(v, 5, 1).size(), 1u);
    EXPECT_EQ(druhu(v, 5, 1)[0].text_ml, QStringLiteral("Pozor na exekuci"));
    // A card without a note produces no record of kind 5.
    EXPECT_TRUE(druhu(v, 5, 2).empty());

    const auto dane = druhu(v, 2, 1);
    // Fatal on purpose: the lines below index three records.
    ASSERT_EQ(dane.size(), 3u); // June holds only a child
    EXPECT_EQ(dane[0].mesic, 3);
    EXPECT_DOUBLE_EQ(dane[0].poj_zam, 9200);
    EXPECT_DOUBLE_EQ(dane[0].zaokrouhlena, 40000);
    // The later of the two module 66 rows wins; adding them would give 4570.
    EXPECT_DOUBLE_EQ(dane[0].sleva_poplatnik, 2570);
    EXPECT_DOUBLE_EQ(dane[0].po_sleve, 4500);
    EXPECT_EQ(dane[0].jaka_dan, QStringLiteral("zál."));
    EXPECT_DOUBLE_EQ(dane[1].bonus, 1000);
    EXPECT_DOUBLE_EQ(dane[1].po_sleve, 0);
    EXPECT_EQ(dane[2].jaka_dan, QStringLiteral("sráž."));
    EXPECT_EQ(druhu(v, 3, 1).size(), 1u);
    ASSERT_EQ(druhu(v, 2, 2).size(), 1u);
    // The records of one employee stay together, kinds in order.
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front().kod, 1);
    EXPECT_EQ(v.front().cislo, 1);
}

// Records are keyed by employee and child identity together. The four rows therefore give three
// records: two children of employee 1, one of them with two months, and one child of employee 2.
TEST(MzdovyList, ChildrenOnePerEmployeeAndChildWithMonthCells)
{
    Mzdy z;
    z.karta(1, QStringLiteral("Novák"));
    z.karta(2, QStringLiteral("Nováková"));
    z.listina(3, 1, 88, 1200, dite(QStringLiteral("Novák"), 1200));
    z.listina(4, 1, 88, -200, dite(QStringLiteral("Novák"), -200));
    z.listina(3, 2, 88, 1200, dite(QStringLiteral("Novák"), 1200)); // the same child under another parent
    // Written last but expected first, which shows that the order comes from the key and not from
    // insertion.
    z.listina(3, 1, 88, 900, dite(QStringLiteral("Adam"), 900));

    const auto deti = druhu(z.list(), 3);
    ASSERT_EQ(deti.size(), 3u);
    EXPECT_EQ(deti[0].cislo, 1);
    EXPECT_TRUE(deti[0].dite_indikace.startsWith(QStringLiteral("Adam"))); // ordinal order of the key
    EXPECT_TRUE(deti[1].dite_indikace.startsWith(QStringLiteral("Novák")));
    // Cells are indexed from zero, so March is 2 and April is 3. May has no row and reads as 0.
    const auto c = mesicni_castky(deti[1].dite_castky);
    EXPECT_EQ(c[2], 1200);
    EXPECT_EQ(c[3], -200);
    EXPECT_EQ(c[4], 0);
    // Offset 80 is position 81 of the note; the field runs up to 93, just before the amount.
    EXPECT_EQ(deti[1].dite_indikace.mid(80, 13).trimmed(), QStringLiteral("1501011234"));
    EXPECT_EQ(deti[2].cislo, 2);
    EXPECT_EQ(mesicni_castky(deti[2].dite_castky)[2], 1200);
}

// Joins the options of the reading: alphabetical order, a range of numbers, leaving out zero
// benefits, and stopping through the progress callback.
TEST(MzdovyList, OrderSelectionBenefitsAndInterrupt)
{
    Mzdy z;
    z.karta(7, QStringLiteral("Černý"));
    z.karta(3, QStringLiteral("Černý"));
    z.karta(5, QStringLiteral("Adámek"));
    z.listina(1, 7, 2, 100);
    z.listina(1, 3, 2, 100);
    z.davka(2, 3, 1500, QStringLiteral("N0012"), 5);
    z.davka(2, 3, 0, QStringLiteral("N0013"));

    // Alphabetical: the two of one name apart, the lower number first.
    std::vector<int> cisla;
    // Filtering on kind 1 leaves one entry per employee, so the numbers show the order of the
    // people.
    for (const VetaListu &v : z.list({}, Trideni::Abecedne))
        if (v.kod == 1)
            cisla.push_back(v.cislo);
    EXPECT_EQ(cisla, (std::vector<int>{5, 3, 7}));

    // Both bounds belong to the range: 3 and 5 are kept and 7 drops out.
    Meze m;
    m.cislo_od = 3;
    m.cislo_do = 5;
    const auto vyber = z.list(m);
    EXPECT_EQ(druhu(vyber, 1).size(), 2u);
    EXPECT_TRUE(druhu(vyber, 2, 7).empty());
    // Without the proplacime option the benefit with a zero amount is listed too.
    EXPECT_EQ(druhu(vyber, 4).size(), 2u);
    const auto proplacime = druhu(z.list({}, Trideni::Cislem, true), 4);
    ASSERT_EQ(proplacime.size(), 1u); // the zero benefit left out
    EXPECT_DOUBLE_EQ(proplacime[0].kc_davky, 1500);
    EXPECT_DOUBLE_EQ(proplacime[0].dny_neod, 5);
    EXPECT_EQ(proplacime[0].davka_text, QStringLiteral("N0012"));

    // A stop in the tax step: false at once, no benefits read; the table goes with its object.
    QString nazev;
    QStringList kroky;
    {
        // The inner block ends the life of ml before the last check, so its name is copied out
        // first.
        db::WorkTable ml(z.mzdy, QStringLiteral("ML"), poleMzdovehoListu(), indexyMzdovehoListu());
        nazev = ml.name();
        // The callback is called repeatedly within a step, hence only a change of text is
        // recorded. Returning false requests the stop; the step names contain double blanks, which
        // the comparison must match.
        EXPECT_FALSE(nacti_mzdovy_list_1(z.mzdy, ml.name(), {}, false, [&](const QString &krok, int, int) {
            if (kroky.isEmpty() || kroky.back() != krok)
                kroky << krok;
            return !krok.startsWith(QStringLiteral("Čtu  daňové"));
        }));
    }
    EXPECT_EQ(kroky, (QStringList{QStringLiteral("Čtu  osobní  karty."), QStringLiteral("Sumarizuji  daňové  hodnoty."),
                                  QStringLiteral("Čtu  daňové  údaje  z  výplatních  listin.")}));
    EXPECT_FALSE(z.mzdy.tableExists(nazev));
}

// The file check names missing gross-wage tables before missing payslip tables and returns an
// empty text for a complete year.
TEST(MzdovyList, SecondPageFileCheckAndStatement)
{
    Mzdy z;
    for (int m = 1; m <= 12; ++m) {
        zaloz_hrube_mzdy(z.mzdy, m);
        zaloz_vyplatni_listinu(z.mzdy, m, 1);
    }
    EXPECT_EQ(kontrola_souboru_roku(z.mzdy), QString());
    z.mzdy.dropTable(payroll::hrube(4));
    z.mzdy.dropTable(payroll::listina(11));
    EXPECT_EQ(kontrola_souboru_roku(z.mzdy), QStringLiteral("\n- nebyl nalezen soubor \"HRUBE04.DB\""
                                                            "\n- nebyl nalezen soubor \"LISTIN11.DB\".\n"));
    const auto s = dotaz_mzdoveho_listu_2(z.mzdy, {}, Trideni::Abecedne);
    // Only the missing payslip table costs a month. April lacks its gross-wage table but still
    // counts, otherwise there would be 10.
    EXPECT_EQ(s.mesice.size(), 11u);
    EXPECT_TRUE(s.sql.contains(QStringLiteral("((modul<=55) or (modul=71) or (modul=90))")));
    EXPECT_TRUE(s.sql.endsWith(QStringLiteral(" order by Prijmeni,Jmeno,cislo_pracovnika,Mod_sl,mesic,Pocitadlo")));
}

// One day within the month is enough: a start on 15 March and an end on 2 March both count for
// March. A start on 3.6.2023 shows that years are compared too, since June alone would come after
// March. An empty start and end count as employed, and leading zeros in a date make no difference.
TEST(SeznamyPracovniku, EmploymentCoversTheMonth)
{
    const struct {
        const char *od, *do_;
        int mesic;
        bool tiskne;
    } pripady[] = {
        {"15.3.2024", "", 3, true},   {"1.1.2020", "2.3.2024", 3, true}, {"1.4.2024", "", 3, false},
        {"1.1.2020", "28.2.2024", 3, false}, {"3.6.2023", "", 3, true}, {"", "", 3, true},
        {"1.12.2024", "", 0, false},  {"1.1.2023", "", 0, true},         {"1.1.2023", "31.12.2023", 0, false},
        {"01.03.2024", "", 3, true},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.od) + " - " + p.do_);
        EXPECT_EQ(pracovni_pomer_trva(QString::fromLatin1(p.od), QString::fromLatin1(p.do_), p.mesic, 2024), p.tiskne);
    }
    // The mark brings its own leading blanks, so it can be appended directly to a name. An open
    // end gives no mark.
    EXPECT_EQ(Mesic_ukonceni(QStringLiteral("31.5.2024")), QStringLiteral("   *05*"));
    EXPECT_EQ(Mesic_ukonceni(QString()), QString());
    EXPECT_EQ(datum_karty(QDate(2024, 3, 2)), QStringLiteral("2.3.2024"));
}

// The twelve months end with the leaving month. For March 2026 they start in April 2025, indices
// 0-8 fall in the previous year and its folder, and index 9 is January 2026. Leaving in December
// needs no previous year.
TEST(ZapoctovyList, CalendarAcrossTwoYears)
{
    const auto brezen = kalendar_zapoctu(3, 2026, QStringLiteral("tento"), QStringLiteral("minuly"));
    EXPECT_EQ(brezen[0].mesic, 4);
    EXPECT_EQ(brezen[0].rok, 2025);
    EXPECT_EQ(brezen[0].slozka, QStringLiteral("minuly"));
    EXPECT_TRUE(brezen[8].minulyRok);
    EXPECT_EQ(brezen[8].mesic, 12);
    EXPECT_EQ(brezen[9].mesic, 1);
    EXPECT_EQ(brezen[9].rok, 2026);
    EXPECT_EQ(brezen[11].mesic, 3);
    EXPECT_EQ(brezen[11].slozka, QStringLiteral("tento"));
    const auto prosinec = kalendar_zapoctu(12, 2026, QStringLiteral("tento"), QStringLiteral("minuly"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(prosinec[size_t(i)].mesic, i + 1);
        EXPECT_FALSE(prosinec[size_t(i)].minulyRok);
    }
    EXPECT_EQ(mesic_vystupu(QStringLiteral("31.03.2026")), 3);
    // Zero is the answer for a missing leaving date.
    EXPECT_EQ(mesic_vystupu(QString()), 0);
}

// The counts are added up: 3 + 5 + 2 = 10 for 2025, but 3 + 5 = 8 for 2003, when the third field
// is ignored. A text not starting with N gives no line.
TEST(ZapoctovyList, SicknessLinesAndTheirColumns)
{
    // Positions: 6-13 the period, 23-25 and 26-28 two counts, 41-43 a third from 2004 on.
    QString t(43, QLatin1Char(' '));
    t.replace(0, 1, QStringLiteral("N"));
    t.replace(5, 8, QStringLiteral("05041204"));
    t.replace(22, 6, QStringLiteral("003005"));
    t.replace(40, 3, QStringLiteral("002"));
    EXPECT_EQ(*radek_neschopnosti(t, 2025), QStringLiteral("2025:  05.04.-12.04.   10"));
    EXPECT_EQ(*radek_neschopnosti(t, 2003), QStringLiteral("2003:  05.04.-12.04.    8"));
    EXPECT_FALSE(radek_neschopnosti(QStringLiteral("O0012"), 2025));

    // Lines are dealt out across the three columns row by row, so with seven the first column gets
    // the extra one.
    QStringList sedm;
    for (int i = 1; i <= 7; ++i)
        sedm << QString::number(i);
    const auto s = sloupce_neschopnosti(sedm);
    EXPECT_EQ(s[0], QStringLiteral("1\n4\n7"));
    EXPECT_EQ(s[1], QStringLiteral("2\n5"));
    EXPECT_EQ(s[2], QStringLiteral("3\n6"));
}

// The same calendar is asked three times while tables are added, which shows that the files are
// looked up anew on each call.
TEST(ZapoctovyList, MonthsOfBothYearsUnderTheirNumbers)
{
    pt::Firma26 firma;
    const payroll::KontextMezd k = firma.kontext();
    db::Database mzdy(k.mzdy);
    const auto nemoc = [](db::Database &d, int mesic, int cislo, const char *obdobi) {
        if (!d.tableExists(payroll::hrube(mesic)))
            zaloz_hrube_mzdy(d, mesic);
        RadekHrubych h;
        h.Mesic = mesic;
        h.Cislo_pracovnika = cislo;
        h.Modul = 4;
        // Five characters, eight of the period and nine blanks put the counts at 23-28. The text
        // ends at 28, so there is no third count and the sum is 3 + 0 = 3.
        h.Text = QStringLiteral("N0001") + QString::fromLatin1(obdobi) + QString(9, QLatin1Char(' ')) + QStringLiteral("003000");
        pripojRadek(d, mesic, h);
    };

    // No folder of the previous year: its nine months missing, nothing created there.
    const auto kal = kalendar_zapoctu(3, 2026, k.mzdy, k.mzdyMinulyRok);
    // With January to March present, just April to December of the previous year remain missing.
    for (int m = 1; m <= 3; ++m)
        zaloz_hrube_mzdy(mzdy, m);
    const QString chybi = chybejici_hrube(kal);
    EXPECT_EQ(chybi.count(QStringLiteral("Nebyl nalezen soubor")), 9);
    EXPECT_TRUE(chybi.startsWith(QStringLiteral("\nNebyl nalezen soubor \"HRUBE04.DB\" v adresáři %1.").arg(k.mzdyMinulyRok)));
    nemoc(mzdy, 2, 5, "02020602");
    EXPECT_EQ(neschopnosti(kal, 5, 9), QStringList{QStringLiteral("2026:  02.02.-06.02.    3")});
    EXPECT_FALSE(QDir(k.mzdyMinulyRok).exists());

    // Last year's months under the previous-year number.
    QDir().mkpath(k.mzdyMinulyRok);
    db::Database minuly(k.mzdyMinulyRok);
    for (int m = 4; m <= 12; ++m)
        zaloz_hrube_mzdy(minuly, m);
    nemoc(minuly, 5, 9, "10051405");
    nemoc(minuly, 6, 5, "01060306"); // this year's number, another employee last year
    // The loop above made no February table, so nemoc creates it here.
    nemoc(minuly, 2, 9, "01020302"); // February of last year is outside the twelve months
    EXPECT_EQ(chybejici_hrube(kal), QString());
    // Number 9 applies to last year and 5 to this year, so the June row of employee 5 is left out.
    EXPECT_EQ(neschopnosti(kal, 5, 9),
              (QStringList{QStringLiteral("2025:  10.05.-14.05.    3"), QStringLiteral("2026:  02.02.-06.02.    3")}));
    // Without a previous-year number the same number is looked up.
    EXPECT_EQ(neschopnosti(kal, 5, 0).size(), 2);
    EXPECT_TRUE(neschopnosti(kal, 5, 0).front().startsWith(QStringLiteral("2025:  01.06.")));
}

// The lookup joins surname, first name and, when there is one, the title after a comma. The second
// card reuses k, so it differs only in number, title and previous-year number.
TEST(ZapoctovyList, EmployeeFoundByNumber)
{
    pt::Firma26 firma;
    db::Database mzdy(firma.mzdy());
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    OsobniKarta k = pt::osoba(12);
    k.Prijmeni = QStringLiteral("Malá");
    k.Jmeno = QStringLiteral("Eva");
    k.pomer_do = QDate(2026, 3, 31);
    k.Cislo_min_rok = 0;
    osobniKarty().insert(mzdy, k);
    k.Cislo = 13;
    k.Titul = QStringLiteral("Ing.");
    k.Cislo_min_rok = 4;
    osobniKarty().insert(mzdy, k);
    SeznamyMezd s;
    const auto a = najdi_pracovnika_zapoctu(mzdy, 12, s);
    // Stops the test before the pointer-like result is used without a value.
    ASSERT_TRUE(a);
    EXPECT_EQ(a->jmeno, QStringLiteral("Malá Eva"));
    EXPECT_EQ(a->do_, QStringLiteral("31.03.2026"));
    // A previous-year number of 0 means there is none and is shown as a word.
    EXPECT_EQ(cislo_minuly_rok_text(a->cisloMinulyRok), QStringLiteral("není"));
    EXPECT_EQ(najdi_pracovnika_zapoctu(mzdy, 13, s)->jmeno, QStringLiteral("Malá Eva, Ing."));
    EXPECT_FALSE(najdi_pracovnika_zapoctu(mzdy, 77, s));
}
