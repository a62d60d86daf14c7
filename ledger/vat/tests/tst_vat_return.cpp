/*
 * Tests the VAT return from journal rows to finished fields. Most computing tests post rows into a
 * temporary journal through Denik, some add row rules, and then call vypocti_priznani, which gives
 * whole-crown numbers keyed by field name. Totals work on a separate map of texts, which
 * prepocti_soucty rewrites in place, so a test there first fills every field with "0". The
 * remaining tests cover the rules for the period, the name of the filing and the header, which is
 * kept in an ini file and completed from the company data and the saved parameters.
 */
#include "ledger/vat/return_header.h"
#include "ledger/vat/tests/vat_fixture.h"
#include "ledger/vat/vat_return.h"

#include "framework/base/globals.h"
#include "ledger/registers/basic_parameters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::vat;
using vat_test::Denik;

namespace {
// Picks one of the three groups of code, base and tax columns in a journal row: Z the DPH22
// columns, P the DPH5 columns, D the DPH10 columns.
enum { Z = 0, P = 1, D = 2 };

// Builds a row that carries one VAT code in one column group. The rows of one month share document
// number 1, so a test can add further lines to the same document by posting with that number.
ledger::UcetniZaznam vstup(int skupina, int kod, double zaklad, double dan, int mesic = 1)
{
    // Each conditional below yields the member itself, not a copy, because its three members have
    // one type; the assignment therefore lands in the chosen column and the other two groups stay
    // as radek left them.
    ledger::UcetniZaznam z = Denik::radek(mesic, 1);
    (skupina == Z ? z.DPH22_kod : skupina == P ? z.DPH5_kod : z.DPH10_kod) = kod;
    (skupina == Z ? z.DPH22_zaklad : skupina == P ? z.DPH5_zaklad : z.DPH10_zaklad) = zaklad;
    (skupina == Z ? z.DPH22_Kcs : skupina == P ? z.DPH5_Kcs : z.DPH10_kcs) = dan;
    return z;
}

// A field missing from the result reads as 0, so an expected 0 holds both for a field that was
// computed as zero and for one that was not filled.
qint64 pole(const VypocetPriznani &v, const char *nazev)
{
    const auto it = v.pole.find(QLatin1String(nazev));
    return it == v.pole.end() ? 0 : it->second;
}

// Gives a map with an entry for every field of the return, so that a test of the totals sets just
// the fields it is about.
std::map<QString, QString> nuly()
{
    std::map<QString, QString> p;
    for (const QString &n : pole_priznani())
        p[n] = QStringLiteral("0");
    return p;
}
} // namespace

TEST(VatReturn, TaxSumsRoundToCrownsHalvesAwayFromZero)
{
    // The amounts are summed first and rounded once: 10.50 + 11.50 gives 22, where rounding each
    // would give 11 + 12 = 23. A half goes away from zero, so 2.50 gives 3 and not the even 2, and
    // -0.50 gives -1.
    struct Pripad {
        std::vector<double> dane;
        qint64 b41;
    };
    const Pripad pripady[] = {
        {{10.50, 11.50}, 22}, {{0.50, 0.50}, 1}, {{0.50}, 1}, {{1.50}, 2}, {{2.50}, 3}, {{-0.50}, -1}, {{0.49}, 0},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.dane.size());
        Denik d;
        for (double dan : p.dane)
            d.pridej(vstup(P, 41, 0, dan));
        // The empty rule list leaves the codes as the one source of figures.
        EXPECT_EQ(pole(vypocti_priznani(d.db(), 2024, 1, 3, {}), "41b"), p.b41);
    }
}

TEST(VatReturn, CodesLandInTheirFields)
{
    // Several codes may feed one field and one code may feed different columns: 330 and 131 meet
    // in 44a as 1000 + 50 = 1050, while their taxes part into 44b (120) and 44c (5).
    Denik d;
    d.pridej(vstup(P, 2, 100, 12)).pridej(vstup(D, 35, 200, 20));            // both into 2a/2b
    d.pridej(vstup(Z, 25, 1000, 210)).pridej(vstup(P, 25, 100, 12)).pridej(vstup(D, 25, 10, 1)); // base only
    d.pridej(vstup(P, 330, 1000, 120));                                       // a second new code of 44
    d.pridej(vstup(P, 1, 500, 105));                                          // code 1 only counts as basic
    d.pridej(vstup(Z, 210, 300, 63));                                         // new code of 1
    d.pridej(vstup(Z, 140, 400, 84)).pridej(vstup(D, 131, 50, 5));
    // April lies outside the months 1 to 3 asked for below; were it counted, 40a would be 1399
    // instead of 400.
    d.pridej(vstup(Z, 40, 999, 99, 4));                                       // another month
    const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 1, 3, {});
    EXPECT_TRUE(v.dokonceno);
    EXPECT_EQ(pole(v, "2a"), 300);
    EXPECT_EQ(pole(v, "2b"), 32);
    // The bases of all three rates add up here, 1000 + 100 + 10; the taxes of 210, 12 and 1 have
    // no field that this test looks at.
    EXPECT_EQ(pole(v, "25"), 1110);
    EXPECT_EQ(pole(v, "44a"), 1050);
    EXPECT_EQ(pole(v, "44b"), 120);
    EXPECT_EQ(pole(v, "44c"), 5);
    // The 500 posted with code 1 in the P columns is not in this sum; 300 comes from code 210
    // alone.
    EXPECT_EQ(pole(v, "1a"), 300);
    EXPECT_EQ(pole(v, "1b"), 63);
    EXPECT_EQ(pole(v, "40a"), 400);
    // Code 140 shares the base field with code 40 but puts its tax into 40c, so 40b stays at 0.
    EXPECT_EQ(pole(v, "40c"), 84);
    EXPECT_EQ(pole(v, "40b"), 0);
}

TEST(VatReturn, RowRulesTakeCreditMinusDebitOfMatchingAccounts)
{
    // A rule names a row, an account and a pattern for the analytic number, where each * stands
    // for one digit in the three-place patterns here: "1**" takes 150, but neither 5 nor 250.
    Denik d;
    d.pridej(Denik::radek(1, 1, 343, 150, 0, 1000.40)).pridej(Denik::radek(2, 2, 343, 150, 100, 0));
    d.pridej(Denik::radek(1, 3, 343, 5, 0, 70)).pridej(Denik::radek(1, 4, 343, 250, 0, 9000));
    d.pridej(Denik::radek(1, 5, 604, 0, 0, 55.5)).pridej(Denik::radek(3, 6, 22, 0, 800, 0));
    d.pravidlo(20, 343, QStringLiteral("1**")).pravidlo(21, 343, QStringLiteral("5"));
    d.pravidlo(22, 343, QStringLiteral("0**")).pravidlo(30, 604, QStringLiteral("0"));
    d.pravidlo(51, 604, QStringLiteral("0")).pravidlo(47, 22, QStringLiteral("0"));
    // The rules are read back from the database, so they have to be stored before this call.
    const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 1, 3, nacti_pravidla(d.db()));
    // Credit 1000.40 less debit 100 is 900.40, rounded to 900.
    EXPECT_EQ(pole(v, "20"), 900);
    EXPECT_EQ(pole(v, "21"), 70);
    // The row on analytic 5 is not matched by "0**": a short number is not filled up with zeros to
    // fit the pattern.
    EXPECT_EQ(pole(v, "22"), 0);
    // Rows 30 and 51 have the same rule on the same account, yet only row 51 takes the 55.50; a
    // rule for row 30 has no effect on its field.
    EXPECT_EQ(pole(v, "30"), 0);
    EXPECT_EQ(pole(v, "51a"), 56);
    // Row 47 counts the debit side as positive, the reverse of the other rows, since assets are
    // posted as debits.
    EXPECT_EQ(pole(v, "47a"), 800);
}

// Row 26 takes its rule like 20-24; row 47 takes the assets' value and, beside it, the deduction
// of the documents that post to them (each document once), in full and reduced.
TEST(VatReturn, RowRulesFillRow26AndRow47WithItsDeduction)
{
    Denik d;
    d.pridej(Denik::radek(1, 1, 604, 0, 0, 300.60));
    // This document has two asset lines of 500.20, together equal to its base of 1000.40, so its
    // whole tax of 210.08 belongs to row 47, once and not once per line.
    ledger::UcetniZaznam faktura = Denik::radek(1, 2, 321, 0, 0, 1210.40);
    faktura.DPH22_kod = 40;
    faktura.DPH22_zaklad = 1000.40;
    faktura.DPH22_Kcs = 210.08;
    d.pridej(faktura).pridej(Denik::radek(1, 2, 22, 1, 500.20, 0)).pridej(Denik::radek(1, 2, 22, 2, 500.20, 0));
    ledger::UcetniZaznam kracena = Denik::radek(2, 2, 321, 0, 0, 112);
    kracena.DPH5_kod = 141;
    kracena.DPH5_zaklad = 100;
    kracena.DPH5_Kcs = 12;
    d.pridej(kracena).pridej(Denik::radek(2, 2, 22, 1, 100, 0));
    // Only a cost line on 501 joins this document, so its tax of 21 goes into 40b but adds nothing
    // to row 47.
    ledger::UcetniZaznam jiny = Denik::radek(1, 3, 321, 0, 0, 121);
    jiny.DPH22_kod = 40;
    jiny.DPH22_zaklad = 100;
    jiny.DPH22_Kcs = 21;
    d.pridej(jiny).pridej(Denik::radek(1, 3, 501, 0, 100, 0));
    ledger::UcetniZaznam jinaDavka = jiny; // the same number in another batch is another document
    jinaDavka.Doklad = 2;
    jinaDavka.Davka = 5;
    d.pridej(jinaDavka);
    d.pravidlo(26, 604, QStringLiteral("0")).pravidlo(47, 22, QStringLiteral("*")).pravidlo(47, 22, QStringLiteral("1"));
    const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 1, 3, nacti_pravidla(d.db()));
    EXPECT_EQ(pole(v, "26"), 301);
    // The rule "*" gives 1100.40 and the rule "1" gives 600.20. Each is rounded by itself, 1100 +
    // 600 = 1700; rounding the sum of 1700.60 would give 1701.
    EXPECT_EQ(pole(v, "47a"), 1100 + 600); // AU 1 named by both rules
    EXPECT_EQ(pole(v, "47b"), 210);
    EXPECT_EQ(pole(v, "47c"), 12);
    // 210.08 of the invoice and 21 from each of the two documents without an asset line make
    // 252.08; the reduced deduction is kept apart from 40b.
    EXPECT_EQ(pole(v, "40b"), 252);
}

// Each document gives row 47 the part of its deduction that its asset lines bear against its
// base: in full and reduced alike, a credit note with its sign, never more than the whole tax.
TEST(VatReturn, Row47TakesTheAssetLinesShareOfEachDocument)
{
    struct Pripad {
        const char *nazev;
        int skupina, kod;
        // A zero in majetek or naklad means that the line is not posted at all.
        double zaklad, dan, majetek, naklad; // asset line on 22, cost line on 501 (debit; negative: credit)
        qint64 a47, b47, c47;
    };
    // The expected deduction is tax × asset / base: 12600 × 50000 / 60000 = 10500, and for the
    // credit note -210 × 800 / 1000 = -168. The share stops at the whole tax when the asset
    // exceeds the base, and the whole tax is also taken when there is no base to divide by.
    const Pripad pripady[] = {
        {"asset and cost in full", Z, 40, 60000, 12600, 50000, 10000, 50000, 10500, 0},
        {"asset and cost reduced", Z, 140, 1000, 210, 600, 400, 600, 0, 126},
        {"asset alone", P, 41, 1000, 120, 1000, 0, 1000, 120, 0},
        {"credit note", Z, 40, -1000, -210, -800, -200, -800, -168, 0},
        {"asset above the base", Z, 40, 1000, 210, 1500, 0, 1500, 210, 0},
        {"tax without a base", Z, 40, 0, 210, 1000, 0, 1000, 210, 0},
        {"no asset line", Z, 40, 1000, 210, 0, 1000, 0, 0, 0},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Denik d;
        // This row is document 1 of January, and the asset and cost lines below use the same month
        // and number; that is what ties them to its tax.
        d.pridej(vstup(c.skupina, c.kod, c.zaklad, c.dan));
        if (c.majetek != 0)
            d.pridej(Denik::radek(1, 1, 22, 0, c.majetek, 0));
        if (c.naklad != 0)
            d.pridej(Denik::radek(1, 1, 501, 0, c.naklad, 0));
        d.pravidlo(47, 22, QStringLiteral("*"));
        const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 1, 1, nacti_pravidla(d.db()));
        EXPECT_EQ(pole(v, "47a"), c.a47);
        EXPECT_EQ(pole(v, "47b"), c.b47);
        EXPECT_EQ(pole(v, "47c"), c.c47);
    }
}

// A machine bought on 042 and put into use (022/042) in the same month: row 47 is the value
// acquired, not what 042 holds at the month's end; a return that would carry the deduction without
// a value asks before it is written.
TEST(VatReturn, Row47KeepsAnAssetPutIntoUseInTheMonthItWasBought)
{
    // The second document credits 042 with the same 120000 that the first one debited. The balance
    // of 042 is therefore 0 at the end of the month, and a row 47 taken from the balance would
    // lose the asset.
    Denik d;
    ledger::UcetniZaznam faktura = Denik::radek(2, 1, 321, 0, 0, 145200);
    faktura.DPH22_kod = 40;
    faktura.DPH22_zaklad = 120000;
    faktura.DPH22_Kcs = 25200;
    d.pridej(faktura).pridej(Denik::radek(2, 1, 42, 0, 120000, 0)).pridej(Denik::radek(2, 1, 343, 21, 25200, 0));
    d.pridej(Denik::radek(2, 2, 22, 0, 120000, 0)).pridej(Denik::radek(2, 2, 42, 0, 0, 120000));
    d.pravidlo(47, 42, QStringLiteral("0"));
    const VypocetPriznani v = vypocti_priznani(d.db(), 2024, 2, 2, nacti_pravidla(d.db()));
    EXPECT_EQ(pole(v, "47a"), 120000);
    EXPECT_EQ(pole(v, "47b"), 25200);
    EXPECT_EQ(pole(v, "40b"), 25200);

    // The warning works on the field texts. It comes when 47b or 47c holds an amount while 47a is
    // 0, and an empty result means there is nothing to ask. An empty 47c counts as no deduction.
    std::map<QString, QString> p{{"47a", "120000"}, {"47b", "25200"}, {"47c", "0"}};
    EXPECT_EQ(varovani_radku_47(p), QString());
    p["47a"] = "0";
    EXPECT_EQ(varovani_radku_47(p),
              QStringLiteral("Řádek 47 uvádí odpočet daně z dlouhodobého majetku 25200 Kč, ale žádnou hodnotu pořízeného "
                             "majetku (47a je 0). Zkontrolujte pravidlo pro řádek 47 v „DPH“. Přesto pokračovat?"));
    p["47b"] = "0";
    p["47c"] = "12";
    EXPECT_FALSE(varovani_radku_47(p).isEmpty());
    p["47c"] = "";
    EXPECT_EQ(varovani_radku_47(p), QString()); // nothing deducted, nothing to say
}

TEST(VatReturn, InterruptStopsTheComputation)
{
    Denik d;
    d.pridej(vstup(Z, 1, 100, 21));
    // The flag is passed by address and is already set when the work begins. The result then says
    // it is not finished, which lets a caller tell it from a complete return.
    const bool preruseno = true;
    EXPECT_FALSE(vypocti_priznani(d.db(), 2024, 1, 3, {}, &preruseno).dokonceno);
}

TEST(VatReturn, Totals)
{
    // With the values below 46a is 300 - 10 = 290 and 52b is 1001 × 0,5 = 500.5, rounded to 501.
    // Row 62 is 1000 + 200 - 50 = 1150, as row 61 is subtracted, row 63 is 290 + 501 = 791, and
    // the tax due in row 64 is 1150 - 791 = 359.
    auto p = nuly();
    p[QStringLiteral("1b")] = QStringLiteral("1000");
    p[QStringLiteral("2b")] = QStringLiteral("200");
    p[QStringLiteral("61")] = QStringLiteral("50");
    p[QStringLiteral("40b")] = QStringLiteral("300");
    p[QStringLiteral("45a")] = QStringLiteral("-10");
    p[QStringLiteral("40c")] = QStringLiteral("1001");
    p[QStringLiteral("52a")] = QStringLiteral("0,5");
    ASSERT_TRUE(prepocti_soucty(p, false).ok());
    EXPECT_EQ(p[QStringLiteral("46a")], QStringLiteral("290"));
    EXPECT_EQ(p[QStringLiteral("46b")], QStringLiteral("1001"));
    EXPECT_EQ(p[QStringLiteral("52b")], QStringLiteral("501"));
    EXPECT_EQ(p[QStringLiteral("62")], QStringLiteral("1150"));
    EXPECT_EQ(p[QStringLiteral("63")], QStringLiteral("791"));
    EXPECT_EQ(p[QStringLiteral("64")], QStringLiteral("359"));
    EXPECT_EQ(p[QStringLiteral("65")], QStringLiteral("0"));
    EXPECT_EQ(p[QStringLiteral("66")], QStringLiteral("0"));

    // A coefficient of 0,95 counts as a full deduction: 52b is the whole 1001, not 951.
    p[QStringLiteral("52a")] = QStringLiteral("0,95");
    ASSERT_TRUE(prepocti_soucty(p, false).ok());
    EXPECT_EQ(p[QStringLiteral("52b")], QStringLiteral("1001"));

    // Row 62 falls to 150 and row 63 is 290 + 1001 = 1291, so the difference turns into a refund
    // of 1141 in row 65, and the 359 left in row 64 by the first call is overwritten with 0.
    p[QStringLiteral("1b")] = QStringLiteral("0");
    ASSERT_TRUE(prepocti_soucty(p, false).ok());
    EXPECT_EQ(p[QStringLiteral("64")], QStringLiteral("0"));
    EXPECT_EQ(p[QStringLiteral("65")], QStringLiteral("1141"));

    // With true the same difference goes signed into row 66 as 150 - 1291, and rows 64 and 65 are
    // cleared.
    ASSERT_TRUE(prepocti_soucty(p, true).ok());
    EXPECT_EQ(p[QStringLiteral("64")], QStringLiteral("0"));
    EXPECT_EQ(p[QStringLiteral("65")], QStringLiteral("0"));
    EXPECT_EQ(p[QStringLiteral("66")], QStringLiteral("-1141"));
}

TEST(VatReturn, TotalsStopAtAFieldThatIsNoNumber)
{
    // The totals are set one after another in the map itself, so a fault part of the way leaves
    // the earlier ones new and the later ones old. A caller must not use the map after an error.
    auto p = nuly();
    p[QStringLiteral("40b")] = QStringLiteral("7");
    p[QStringLiteral("1b")] = QStringLiteral("-");
    p[QStringLiteral("62")] = QStringLiteral("123");
    const io::Status s = prepocti_soucty(p, false);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error(), QStringLiteral("Chybná hodnota v poli 1b."));
    EXPECT_EQ(p[QStringLiteral("46a")], QStringLiteral("7")); // set before the fault
    EXPECT_EQ(p[QStringLiteral("62")], QStringLiteral("123")); // left as it was

    // Once 1b is readable, the computation gets as far as the coefficient and names that field
    // instead.
    p[QStringLiteral("1b")] = QStringLiteral("1");
    p[QStringLiteral("52a")] = QStringLiteral("x");
    EXPECT_EQ(prepocti_soucty(p, false).error(), QStringLiteral("Chybná hodnota v poli 52a."));
}

TEST(VatReturn, Period)
{
    struct Pripad {
        int od, do_;
        // The order is month, quarter, year, first day, last day. A single month or a calendar
        // quarter needs no days; other ranges take their last month and both days, and leave the
        // year empty.
        ObdobiPriznani o;
        const char *soubor; // the filing's file
    };
    const Pripad pripady[] = {
        {4, 6, {"", "2", "2024", "", ""}, "DPH_2024-Q2.xml"},
        {2, 5, {"5", "", "", "1.2.2024", "31.5.2024"}, "DPH_2024-02-05.xml"},
        {3, 3, {"3", "", "2024", "", ""}, "DPH_2024-03.xml"},
        {2, 4, {"4", "", "", "1.2.2024", "30.4.2024"}, "DPH_2024-02-04.xml"},
        {1, 12, {"12", "", "", "1.1.2024", "31.12.2024"}, "DPH_2024-01-12.xml"},
    };
    for (const Pripad &p : pripady) {
        // Shows the case as one number, for example 406 for months 4 to 6.
        SCOPED_TRACE(p.od * 100 + p.do_);
        EXPECT_EQ(obdobi_priznani(p.od, p.do_, 2024), p.o);
        EXPECT_EQ(soubor_priznani(p.o, 2024), QString::fromLatin1(p.soubor));
    }
    // Here any range within 1 to 12 whose start is not after its end is valid, even if it is no
    // period for a filing; the next test covers that narrower rule.
    EXPECT_TRUE(obdobi_platne(QStringLiteral("4"), QStringLiteral("4")));
    EXPECT_FALSE(obdobi_platne(QStringLiteral("4"), QStringLiteral("3")));
    EXPECT_FALSE(obdobi_platne(QStringLiteral("0"), QStringLiteral("3")));
    EXPECT_FALSE(obdobi_platne(QStringLiteral("1"), QStringLiteral("13")));
    EXPECT_FALSE(obdobi_platne(QStringLiteral(""), QStringLiteral("3")));
}

TEST(VatReturn, OnlyAMonthOrACalendarQuarterIsAReturnsPeriod)
{
    // Three months in a row are not enough: 2 to 4 is refused because a quarter has to begin in
    // January, April, July or October.
    const std::tuple<int, int, bool> mesice[] = {{1, 1, true},   {12, 12, true}, {1, 3, true},  {10, 12, true},
                                                 {1, 11, false}, {2, 4, false},  {1, 2, false}, {0, 0, false},
                                                 {13, 13, false}, {1, 12, false}, {4, 3, false}};
    for (const auto &[od, do_, ok] : mesice) {
        SCOPED_TRACE(od * 100 + do_);
        const io::Status s = kontrola_mesicu_priznani(od, do_);
        EXPECT_EQ(s.ok(), ok);
        if (!ok) {
            EXPECT_TRUE(s.error().contains(QStringLiteral("Období %1-%2 takové není").arg(od).arg(do_))) << s.error().toStdString();
        }
    }
    struct Pripad {
        ObdobiPriznani o;
        const char *chyba; // nullptr: filed
    };
    // For months 1 to 11 the period is stated as month 11 with days from 1.1., and those days
    // start outside November, which is how such a range is caught. Exactly one of month and
    // quarter must be given, and days in reverse order get the same message as days outside the
    // period.
    const Pripad pripady[] = {
        {obdobi_priznani(3, 3, 2024), nullptr},
        {obdobi_priznani(4, 6, 2024), nullptr},
        {{"2", "", "2024", "1.2.2024", "15.2.2024"}, nullptr}, // a part of the month
        {obdobi_priznani(1, 11, 2024), "Dny od a do (1.1.2024 - 30.11.2024) musí ležet v období přiznání 1.11.2024 - 30.11.2024."},
        {obdobi_priznani(2, 5, 2024), "Dny od a do (1.2.2024 - 31.5.2024) musí ležet v období přiznání 1.5.2024 - 31.5.2024."},
        {{"", "", "2024", "", ""}, "V přiznání vyplňte buď měsíc, nebo čtvrtletí, za které se podává."},
        {{"3", "1", "2024", "", ""}, "V přiznání vyplňte buď měsíc, nebo čtvrtletí, za které se podává."},
        {{"13", "", "2024", "", ""}, "Měsíc přiznání „13“ není číslo 1 až 12."},
        {{"", "5", "2024", "", ""}, "Čtvrtletí přiznání „5“ není číslo 1 až 4."},
        {{"", "2", "2024", "1.4.2024", "31.3.2024"}, "Dny od a do (1.4.2024 - 31.3.2024) musí ležet v období přiznání 1.4.2024 - 30.6.2024."},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE((p.o.mesic + u'/' + p.o.ctvrtleti + u'/' + p.o.den_od).toStdString());
        const io::Status s = kontrola_obdobi_podani(p.o, 2024);
        if (p.chyba) {
            EXPECT_EQ(s.error(), QString::fromUtf8(p.chyba));
        } else {
            EXPECT_TRUE(s.ok()) << s.error().toStdString();
        }
    }
}

TEST(VatReturn, HeaderWrittenWholeAndCountsKeptWhenNotNumbers)
{
    Denik d;
    const QString ini = d.slozka() + QStringLiteral("/Nastaveni.ini");
    // Read before this test has saved a header, so the two counts show their defaults.
    HlavickaPriznani h = nacti_hlavicku(ini);
    EXPECT_EQ(h.PocetListu, QStringLiteral("1"));
    EXPECT_EQ(h.PocetPriloh, QStringLiteral("0"));
    h.FinancniUrad = QStringLiteral("Jihomoravský kraj");
    h.PocetListu = QStringLiteral("3");
    h.PocetPriloh = QStringLiteral("2");
    h.Email = QStringLiteral("a@b.cz");
    h.TypPlatce = 2;
    h.Trans = true;
    ASSERT_TRUE(zapis_hlavicku(ini, h).ok());
    // A count that is no number makes the save report a fault, but it does not stop it: the stored
    // 3 stays while the other keys are written.
    h.PocetListu = QStringLiteral("x");
    h.Cinnost = QStringLiteral("Chov");
    const io::Status s = zapis_hlavicku(ini, h);
    EXPECT_FALSE(s.ok());
    const HlavickaPriznani z = nacti_hlavicku(ini);
    EXPECT_EQ(z.PocetListu, QStringLiteral("3"));
    EXPECT_EQ(z.PocetPriloh, QStringLiteral("2"));
    EXPECT_EQ(z.Cinnost, QStringLiteral("Chov")); // keys after the fault are written too
    EXPECT_EQ(z.FinancniUrad, QStringLiteral("Jihomoravský kraj"));
    EXPECT_EQ(z.TypPlatce, 2);
    EXPECT_TRUE(z.Trans);
}

// Page 1 of a new company's return: what the company data and the basic parameters already say,
// never over what the user typed.
TEST(VatReturn, HeaderFromTheCompanyAndTheTaxOffice)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Nastaveni.ini"));
    // The third line holds town and postcode together and is split for the header, and the CZ
    // prefix of the tax number is dropped.
    const framework::FiremniUdaje firma{QStringLiteral("Pila Lhota s.r.o."), QString(), QStringLiteral("Lhota 123 45"),
                                        QStringLiteral("12345679"), QStringLiteral("CZ12345679")};
    HlavickaPriznani h;
    dopln_hlavicku(h, firma, ini);
    EXPECT_EQ(h.Pravnicka1, QStringLiteral("Pila Lhota s.r.o."));
    EXPECT_EQ(h.Ic, QStringLiteral("12345679"));
    EXPECT_EQ(h.Dic, QStringLiteral("12345679"));
    EXPECT_EQ(h.Obec, QStringLiteral("Lhota"));
    EXPECT_EQ(h.Psc, QStringLiteral("123 45"));
    EXPECT_EQ(h.FinancniUrad, QString()); // no tax office saved yet
    // Saving the office in the parameters lets the next call find its name: number 1 gives the
    // region, and the workplace code is taken over as it is.
    ledger::NastaveniParametru n;
    n.c_ufo = 1;
    n.c_pracufo = QStringLiteral("2105");
    ledger::zapis_nastaveni(ini, n);
    HlavickaPriznani vlastni;
    vlastni.Obec = QStringLiteral("Dolní Lhota");
    vlastni.Dic = QStringLiteral("99999999");
    dopln_hlavicku(vlastni, firma, ini);
    EXPECT_EQ(vlastni.FinancniUrad, QStringLiteral("Středočeský kraj"));
    EXPECT_EQ(vlastni.UzemniPracoviste, QStringLiteral("2105"));
    EXPECT_EQ(vlastni.Obec, QStringLiteral("Dolní Lhota"));
    // The town was typed by the user, so the postcode of the company's own town is not put beside
    // it.
    EXPECT_EQ(vlastni.Psc, QString());
    EXPECT_EQ(vlastni.Dic, QStringLiteral("99999999"));
    n.typ_ds = 0; // a natural person: no company line as a legal person's name
    ledger::zapis_nastaveni(ini, n);
    HlavickaPriznani fyzicka;
    dopln_hlavicku(fyzicka, firma, ini);
    EXPECT_EQ(fyzicka.Pravnicka1, QString());
    EXPECT_EQ(fyzicka.Ic, QStringLiteral("12345679"));
}
