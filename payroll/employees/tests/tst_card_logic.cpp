/*
 * Exercises the employee card's logic without any window: validation, the small calculations
 * behind the card, and saving with the spread of a changed number or name to other tables. The
 * validation tests start from one faultless input, alter it and compare the complete message lists
 * for a fixed day. The calculation tests take their amounts from the legislation row for 2026 in
 * the templates folder. The renumbering tests seed rows for two employees, save through uloz_kartu
 * and count rows by number afterwards, so the second employee shows whether a change reached the
 * wrong rows.
 */
#include "framework/testing/fixture.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/employees/card_logic.h"
#include "payroll/services/lookups.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace payroll;

namespace {

// Validation takes the day as a parameter, so the age limit does not move with the calendar: 15
// years before this day is 15 March 2011, the date used by the "just 15" case.
const QDate dnes(2026, 3, 15);

// The baseline has to pass with no message at all, otherwise its own fault would show up in the
// other cases. Its values therefore depend on each other: performance 1 needs the fixed pay and a
// centre allowed for it, and insurer 1 must exist in the loaded list.
ZadaniKarty platna()
{
    ZadaniKarty z;
    z.rc = QStringLiteral("800101/0006");
    z.pohlavi = QStringLiteral("M");
    z.cislo = QStringLiteral("12");
    z.prijmeni = QStringLiteral("Horák");
    z.jmeno = QStringLiteral("Tomáš");
    z.prijmeniPuvodni = QStringLiteral("Horák");
    z.poplatnik = QStringLiteral("2570");
    z.narozen = QDate(1980, 1, 1);
    z.stalyPlat = QStringLiteral("30000");
    z.vykon = QStringLiteral("1");
    z.stredisko = QStringLiteral("1");
    z.tpd = QStringLiteral("40");
    z.zdrPoj = QStringLiteral("1");
    return z;
}

// Holds the inputs that stay the same across validation tests: the lists of performances and
// insurers and the control record. The member order matters, because mzdy is opened from firma in
// the initializer list and so must be declared after it.
class KartaTest : public ::testing::Test {
protected:
    KartaTest() : mzdy(firma.mzdy())
    {
        db::Database ucet(firma.ucet());
        seznamy.Nacti_vykony(ucet);
        seznamy.Nacti_pojistovny(mzdy);
        rid = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
        // Modules 12 and 13 carry the bounds of the "whole pay" column, here 20 and 25. The cases
        // with 25 (accepted) and 26 (refused) rest on these two numbers.
        rid.setModul(12, 20);
        rid.setModul(13, 25);
    }
    pt::Firma26 firma;
    db::Database mzdy;
    SeznamyMezd seznamy;
    VetaRidiciMzdy rid;
};

} // namespace

// Runs a table of single alterations. The lists are compared whole, so a surplus message, a
// missing one or a different order fails the case just as a wrong text does.
TEST_F(KartaTest, ChecksReportEachFaultInOrder)
{
    struct Pripad {
        const char *nazev;
        // Edits a fresh copy of the baseline; an empty body stands for the unchanged valid card.
        std::function<void(ZadaniKarty &)> zmena;
        // Messages that block saving are kept apart from the warnings in propustne, which the user
        // may pass over. A malformed birth number, for instance, must appear only among the
        // warnings.
        QStringList nepropustne;
        QStringList propustne;
    };
    // Shared by two cases: a birth date of tomorrow gets the same message as one of today, with no
    // separate text for a future date.
    const QString vek = QStringLiteral("Narozen: musí mít alespoň 15 let.");
    const std::vector<Pripad> pripady{
        {"valid", [](ZadaniKarty &) {}, {}, {}},
        {"born today", [](ZadaniKarty &z) { z.narozen = dnes; }, {vek}, {}},
        {"born tomorrow", [](ZadaniKarty &z) { z.narozen = dnes.addDays(1); }, {vek}, {}},
        {"just 15", [](ZadaniKarty &z) { z.narozen = QDate(2011, 3, 15); }, {}, {}},
        {"insurer 51", [](ZadaniKarty &z) { z.zdrPoj = QStringLiteral("51"); },
         {QStringLiteral("Zdr. poj. musí být v intervalu 0-50.")}, {}},
        {"insurer unknown", [](ZadaniKarty &z) { z.zdrPoj = QStringLiteral("50"); },
         {QStringLiteral("Zdr. poj. 50 neexistuje.")}, {}},
        {"insurer empty", [](ZadaniKarty &z) { z.zdrPoj = QStringLiteral(" "); }, {QStringLiteral("Chybí číslo zdr. poj.")}, {}},
        {"fund 50", [](ZadaniKarty &z) { z.penzFond = QStringLiteral("50"); },
         {QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99.")}, {}},
        {"fund rate without contract",
         [](ZadaniKarty &z) {
             // Fund 60 lies within 51 to 99 and is found in the list, unlike 50 and 61 in the
             // neighbouring cases, so the rate entered without a contract number is the sole fault
             // left.
             z.penzFond = QStringLiteral("60");
             z.penzSazba = QStringLiteral("500");
         },
         {QStringLiteral("Chybná kombinace \"sazba-č.smlouvy\" u PF")}, {}},
        {"fund unknown",
         [](ZadaniKarty &z) { z.penzFond = QStringLiteral("61"); }, {QStringLiteral("Penzijní fond č. 61 neexistuje.")}, {}},
        {"whole pay 26", [](ZadaniKarty &z) { z.celyPlatSporit = QStringLiteral("26"); },
         {QStringLiteral("Sloupec \"celý plat spořit\" musí být v intervalu 20 - 25.")}, {}},
        {"whole pay 25", [](ZadaniKarty &z) { z.celyPlatSporit = QStringLiteral("25"); }, {}, {}},
        {"hours 0", [](ZadaniKarty &z) { z.tpd = QStringLiteral("0"); }, {QStringLiteral("Chybí týdenní prac. doba.")}, {}},
        {"end before start",
         [](ZadaniKarty &z) {
             // The dates are one day apart, the smallest reversal possible. The next case keeps
             // the same end but has no start, and then there is nothing to compare and no message.
             z.pomerOd = QDate(2026, 5, 1);
             z.pomerDo = QDate(2026, 4, 30);
         },
         {QStringLiteral("PoměrDo < PoměrOd.")}, {}},
        {"end without start", [](ZadaniKarty &z) { z.pomerDo = QDate(2026, 4, 30); }, {}, {}},
        {"bad birth number warns", [](ZadaniKarty &z) { z.rc = QStringLiteral("800101/0007"); }, {},
         {QStringLiteral("Neplatný formát českého RČ.")}},
        {"no sex, number, names",
         [](ZadaniKarty &z) {
             // Five faults at once prove that checking does not stop at the first one. A number of
             // "0" counts as missing, and so does a first name made of blanks.
             z.pohlavi.clear();
             z.cislo = QStringLiteral("0");
             z.prijmeni.clear();
             z.jmeno = QStringLiteral("  ");
             z.prijmeniPuvodni.clear();
         },
         {QStringLiteral("Vyberte Pohlaví zaměstnance."), QStringLiteral("Chybí číslo pracovníka."),
          QStringLiteral("Chybí příjmení pracovníka."), QStringLiteral("Chybí jméno pracovníka."),
          QStringLiteral("Chybí rodné příjmení pracovníka.")},
         {}},
        {"credit with withholding tax", [](ZadaniKarty &z) { z.jakaDan = 2; },
         {QStringLiteral("U zadaného kódu pro daň nesmí být sleva na dani.")}, {}},
        {"performance without pay",
         [](ZadaniKarty &z) { z.stalyPlat.clear(); }, {QStringLiteral("Nelze zadávat výkon.")}, {}},
        {"performance not allowed", [](ZadaniKarty &z) { z.vykon = QStringLiteral("9"); },
         {QStringLiteral("Výkon není povolen.")}, {}},
        {"centre not allowed",
         [](ZadaniKarty &z) { z.vykon = QStringLiteral("2"); }, {QStringLiteral("Výkon nemá povolené středisko.")}, {}},
        {"centre in range",
         [](ZadaniKarty &z) {
             // Performance 2 with the baseline's centre 1 is refused in the case above, so both
             // fields must change together here. Centre 7 is allowed for performance 2.
             z.vykon = QStringLiteral("2");
             z.stredisko = QStringLiteral("7");
         },
         {}, {}},
        {"declaration without months", [](ZadaniKarty &z) { z.prohlaseni = true; },
         {QStringLiteral("Prohlášení na měsíce")}, {}},
        {"months without declaration", [](ZadaniKarty &z) { z.prohlaseniMesice = QStringLiteral(" "); },
         {QStringLiteral("Prohlášení na měsíce")}, {}},
        {"pension and start dates",
         [](ZadaniKarty &z) {
             // Read as day, month and year, 310226 would be 31 February 2026, which does not
             // exist. The start date 010326 is 1 March 2026 and passes, so one message is
             // expected, not two.
             z.pobiranOd = QStringLiteral("310226");
             z.skutecnyNastup = QStringLiteral("010326");
         },
         {QStringLiteral("Chybné datum \"důchod pobírán od\".")}, {}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Built anew on each pass, so an alteration cannot leak into the following case.
        ZadaniKarty z = platna();
        p.zmena(z);
        const VysledekKontroly v = kontrola_karty(z, seznamy, rid, dnes);
        EXPECT_EQ(v.nepropustne, p.nepropustne);
        EXPECT_EQ(v.propustne, p.propustne);
    }
}

TEST_F(KartaTest, WholePayColumnWithoutModuleTenIsRefused)
{
    // Clearing both bounds switches the column off. The expected message differs from the one for
    // a value outside the range.
    rid.setModul(12, 0);
    rid.setModul(13, 0);
    ZadaniKarty z = platna();
    // 21 would be accepted with the fixture's bounds of 20 and 25, so the refusal can come only
    // from the cleared modules.
    z.celyPlatSporit = QStringLiteral("21");
    EXPECT_EQ(kontrola_karty(z, seznamy, rid, dnes).nepropustne,
              QStringList{QStringLiteral("Nelze zadávat sloupec pro \"celý plat spořit\".")});
}

// With 40 weekly hours and 5 weeks of holiday the full entitlement is 200 hours. A start on 1 July
// 2026 leaves 184 days, which is 26 whole weeks, and 26 / 52 * 200 gives 100.
TEST(KartaVypocty, HolidayEntitlementCountsWholeWeeksOfTheYear)
{
    struct Pripad {
        // A null date means an open side of the employment. Dates outside 2026 are cut to the
        // year: an end in March 2027 gives the same 100 hours as no end, and 2020 to 2030 gives
        // the full 200.
        QDate od, do_;
        double hodin;
    } const pripady[] = {
        {QDate(2026, 7, 1), {}, 100},
        {QDate(2026, 7, 1), QDate(2027, 3, 1), 100},
        {{}, {}, 200},
        {QDate(2020, 1, 1), QDate(2030, 1, 1), 200},
        {QDate(2026, 1, 1), QDate(2025, 12, 1), 0}, // ended before the year: no weeks, not negative
        {QDate(2026, 1, 1), QDate(2026, 1, 10), 4}, // one week: 40 / 52 * 5 = 3.85 rounded up
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE((p.od.toString() + QStringLiteral("–") + p.do_.toString()).toStdString());
        // Comparing doubles exactly works because the expected results are whole hours, the
        // fraction having been rounded up.
        EXPECT_EQ(narok_dovolene(40, p.od, p.do_, 2026, 5), p.hodin);
    }
}

TEST(KartaVypocty, ListTextsAndDisabilityCreditsFollowTheYear)
{
    const auto radek = radek_legislativy(souborLegislativy(zt::sourcePath(QStringLiteral("templates/Sablony"))), 2026);
    // The row has to be present before its values are read on the next line, hence an assertion
    // that ends the test.
    ASSERT_TRUE(radek);
    const Legislativa &l = radek.value().hodnoty;
    VetaRidiciMzdy rid = VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    rid.setProcSoc(0, 7.1);
    rid.setProcZdrav(0, 4.5);
    rid.setProcZdrav(1, 9);
    // The two health rates add up to 13.5 %, and 13.5 % of a monthly minimum wage of 22 400 is
    // 3024.
    EXPECT_EQ(minimalni_zdravotni(l.MinimalniMzda, 4.5, 9), 3024);
    // The texts combine the control record's rates with the legislation's amounts. Decimals are
    // printed with a comma, so 7.1 reads "7,1", and the health text must quote the same 3024 as
    // the calculation above.
    const TextySeznamu t = texty_seznamu(rid, l);
    EXPECT_EQ(t.socialni.at(0), QStringLiteral("platí 7,1 % dle zadání"));
    EXPECT_EQ(t.zdravotni.at(1), QStringLiteral("platí 4,5 %, min. 3024 Kč"));
    EXPECT_EQ(t.dan.at(3), QStringLiteral("15% do 4500 Kč srážková, jinak zálohová (statutární orgán)"));
    // The authors' limit is the one the pay run taxes by (Act 586/1992 § 7(6)): the year's 10 000 Kč.
    EXPECT_EQ(t.dan.at(2), QStringLiteral("autoři - 15 % do 10000 Kč srážková, jinak nic"));
    // The position in the array is the kind of disability passed to sleva_invalidity; kind 0 earns
    // no credit.
    const int slevy[] = {0, 210, 420, 1345, 1765};
    for (int druh = 0; druh < 5; ++druh)
        EXPECT_EQ(sleva_invalidity(druh, l), slevy[druh]) << druh;
    EXPECT_EQ(nova_karta(l).value(QStringLiteral("Odp_poplatnik")).toInt(), 2570);
}

namespace {

// Every table the renumbering touches, with one row of employee 12 and one of employee 7.
class PrecislovaniTest : public ::testing::Test {
protected:
    PrecislovaniTest() : mzdy(firma.mzdy())
    {
        // The fixture may lack some of these tables, so only the absent ones are created.
        for (const db::TableDef &t : {tabulky::vyzivuje(), tabulky::pod_zam(), tabulky::dochazka(), tabulky::rocni()})
            if (!mzdy.tableExists(t.name))
                mzdy.createTable(t);
        // Months 1 and 3 exist and month 2 does not, so the renumbering has to work from the
        // tables that are present, not from a continuous run of months.
        for (int m : {1, 3}) {
            zaloz_hrube_mzdy(mzdy, m);
            zaloz_vyplatni_listinu(mzdy, m, 0);
            zaloz_soubor_pro_blokovani(mzdy, m);
        }
        for (int c : {12, 7}) {
            const QVariantMap p{{QStringLiteral("c"), c}};
            // The seeded names X and Y differ from the name on the card, which lets the tests tell
            // a row whose name was rewritten from one that was left alone.
            for (const QString &t : {hrube(1), hrube(3), listina(1), listina(3)})
                mzdy.exec(QStringLiteral("INSERT INTO %1 (Cislo_pracovnika, Prijmeni, Jmeno) VALUES (:c, 'X', 'Y')").arg(t), p);
            for (const QString &t : {blok(1), blok(3), QStringLiteral("Deti"), QStringLiteral("Fixni"), QStringLiteral("Rocni"),
                                     QStringLiteral("Nahrady"), QStringLiteral("epodani"), QStringLiteral("Dochazka"),
                                     QStringLiteral("Doch")})
                mzdy.exec(QStringLiteral("INSERT INTO %1 (Cislo_pracovnika) VALUES (:c)").arg(t), p);
            mzdy.exec(QStringLiteral("INSERT INTO Vyzivuje (ID, CisloPracovnika) VALUES (:id, :c)"),
                      {{QStringLiteral("id"), QStringLiteral("{%1}").arg(c)}, {QStringLiteral("c"), c}});
            mzdy.exec(QStringLiteral("INSERT INTO karty (cislo, id, hodnota) VALUES (:c, 'A1', 'x')"), p);
            mzdy.exec(QStringLiteral("INSERT INTO pod_zam (podani, cislo) VALUES (1, :c)"), p);
        }
        // Pocitadlo identifies the card's row independently of the employee number, so it still
        // finds the card after Cislo has changed.
        horak = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty WHERE Cislo = 12")).toLongLong();
    }

    // Rows of a number in every table of the renumbering.
    std::map<QString, qint64> radky(int cislo)
    {
        std::map<QString, qint64> r;
        // The list comes from the tested code itself, so a table it forgets would go unnoticed
        // here. The check on the number of tables in the first test covers that gap.
        for (const QString &t : tabulky_precislovani(mzdy)) {
            // The employee number sits under three different column names, and the query must use
            // the one that belongs to the table.
            const QString pole = t == QStringLiteral("Vyzivuje") ? QStringLiteral("CisloPracovnika")
                : (t == QStringLiteral("karty") || t == QStringLiteral("pod_zam")) ? QStringLiteral("cislo")
                                                                                     : QStringLiteral("Cislo_pracovnika");
            r[t] = mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :c").arg(t, pole),
                               {{QStringLiteral("c"), cislo}})
                       .toLongLong();
        }
        return r;
    }

    pt::Firma26 firma;
    db::Database mzdy;
    qint64 horak = 0;
    // Identity of the card as it was when opened, to be weighed against the new values on saving.
    // It has to agree with the fixture's card number 12.
    const IdentitaKarty otevreni{12, QStringLiteral("Tomáš"), QStringLiteral("Horák"), QString()};
};

} // namespace

TEST_F(PrecislovaniTest, NewNumberAndTitleMoveEveryTable)
{
    // Taken before saving, so that employee 7's counts can be compared with their earlier state.
    const std::map<QString, qint64> pred7 = radky(7);
    const auto r = uloz_kartu(mzdy, horak, {{QStringLiteral("Cislo"), 112}, {QStringLiteral("Titul"), QStringLiteral("Ing.")}},
                              otevreni);
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(r.value(), horak);
    // Three monthly tables for two months make 6; with Deti, Fixni, Rocni, Nahrady, epodani,
    // Dochazka, Doch, Vyzivuje, karty and pod_zam that is 16.
    EXPECT_EQ(tabulky_precislovani(mzdy).size(), 16);
    for (const auto &[t, n] : radky(112))
        EXPECT_EQ(n, 1) << t.toStdString();
    for (const auto &[t, n] : radky(12))
        EXPECT_EQ(n, 0) << t.toStdString();
    EXPECT_EQ(radky(7), pred7);
    // The pay list stores the title behind the first name, separated by a comma, whereas Hrube03
    // below gets the first name alone.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin03 WHERE Cislo_pracovnika = 112")).toString(),
              QStringLiteral("Tomáš, Ing."));
    // The surname was not among the saved changes, yet the seeded X is replaced, so a changed
    // identity rewrites the surname as well.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Prijmeni FROM Listin01 WHERE Cislo_pracovnika = 112")).toString(),
              QStringLiteral("Horák"));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Hrube03 WHERE Cislo_pracovnika = 112")).toString(),
              QStringLiteral("Tomáš"));
    // Still the seeded Y: the name update is limited to the rows of the renumbered employee.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin03 WHERE Cislo_pracovnika = 7")).toString(),
              QStringLiteral("Y"));
}

TEST_F(PrecislovaniTest, FailureAfterTheFirstTableLeavesEverythingUnchanged)
{
    const std::map<QString, qint64> pred = radky(12);
    // The callback receives table names during the renumbering; throwing at Hrube01 imitates a
    // write that breaks down midway.
    const auto r = uloz_kartu(mzdy, horak, {{QStringLiteral("Cislo"), 112}}, otevreni, [](const QString &t) {
        if (t == QStringLiteral("Hrube01"))
            throw db::Error(QStringLiteral("Zápis se nezdařil."));
    });
    ASSERT_FALSE(r);
    // The exception does not leave uloz_kartu: its text comes back as the error of the result,
    // ready to be shown.
    EXPECT_EQ(r.error(), QStringLiteral("Zápis se nezdařil."));
    EXPECT_EQ(radky(12), pred);
    // The card is looked up by its key, not by its number, so the query would find it even if the
    // new number had stayed behind.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Cislo FROM Os_karty WHERE Pocitadlo = :p"), {{QStringLiteral("p"), horak}})
                  .toInt(),
              12);
}

TEST_F(PrecislovaniTest, UnchangedIdentityAndNewCardsTouchNoOtherTable)
{
    const std::map<QString, qint64> pred = radky(12);
    // An address is not part of the identity, so saving it must leave the other tables alone.
    ASSERT_TRUE(uloz_kartu(mzdy, horak, {{QStringLiteral("Ulice"), QStringLiteral("Nová 1")}}, otevreni));
    // A new card never renumbers, whatever number it takes.
    ASSERT_TRUE(uloz_kartu(mzdy, 0, {{QStringLiteral("Cislo"), 40}, {QStringLiteral("Prijmeni"), QStringLiteral("Nový")}}, {}));
    EXPECT_EQ(radky(12), pred);
    // Equal counts would not reveal a rewritten name, so the seeded Y is checked too.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Jmeno FROM Listin03 WHERE Cislo_pracovnika = 12")).toString(),
              QStringLiteral("Y"));
}

TEST_F(PrecislovaniTest, TakenNumbersAreFoundBeforeAnyWrite)
{
    EXPECT_TRUE(cislo_obsazeno(mzdy, 7, horak));
    // The card's own number is not reported as taken, because the key passed in excludes its own
    // row. Without that exception an unchanged card could not be saved.
    EXPECT_FALSE(cislo_obsazeno(mzdy, 12, horak));
    EXPECT_FALSE(cislo_obsazeno(mzdy, 112, horak));
    EXPECT_EQ(zprava_cislo_obsazeno(7), QStringLiteral("Pracovník číslo 7 už existuje - hodnoty nelze zapsat."));
}
