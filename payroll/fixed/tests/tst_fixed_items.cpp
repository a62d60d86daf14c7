/*
 * Checks the rules of fixed wage items without any window: which columns the modules allow, what
 * amounts and bank data are valid, how an archive line is built and read, and what single and bulk
 * writes do to the table Fixni. The pure rules run as plain tests on two constant structures. The
 * others use a fixture with a sample company, whose column captions are loaded once the test's own
 * are inserted. Operations that can be refused return a result holding either a value or an error
 * text, and the tests look at both sides.
 */
#include "payroll/fixed/fixed_items.h"

#include "payroll/testing/payroll_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// The structure a new company gets: module 5 = 7-8, module 10 = 13-14, module 13 = 17.
const ModulyFixnich vychozi{7, 8, 13, 14, 17};
// Only the advance column is defined; zeros leave modules 5 and 10 out.
const ModulyFixnich jen13{0, 0, 0, 0, 17};

// Gives each test its own company database and the captions read from it. As mzdy is initialised
// from firma, the two must keep their order.
class Fixni : public ::testing::Test {
protected:
    pt::Firma26 firma;
    db::Database mzdy{firma.mzdy()};
    SeznamyMezd sloupce;
    void SetUp() override
    {
        // Column 8 gets no caption here, which the structure list needs for its unknown-column
        // row. The three dashes mark column 14 as negative.
        mzdy.exec(QStringLiteral("INSERT INTO Ridici (Modul, Sloupec, text) VALUES (10, 13, 'Půjčka'), "
                                 "(10, 14, 'Exekuce ---'), (13, 17, 'Záloha')"));
        sloupce.Nacti_sloupce_slovy(mzdy);
    }
    // Builds the input of the editor for employee 1, with the texts as a user would type them.
    // Left out, the bank data are empty.
    ZadaniFixni zadani(const char *sloupec, const char *kcs, BankovniSpojeni b = {}) const
    {
        return {QStringLiteral("1"), QString::fromLatin1(sloupec), QString::fromLatin1(kcs), b};
    }
    // The column is pasted into the SQL text as it stands, so pass plain digits.
    int pocet(const char *sloupec)
    {
        return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Fixni WHERE Sloupec = ") + QString::fromLatin1(sloupec))
            .toInt();
    }
};

TEST(FixniPravidla, AllowedColumnsFollowTheDefinedModulesOnly)
{
    EXPECT_EQ(zpravaIntervalu(vychozi), QStringLiteral("Sloupec musí být v intervalu 7 - 8 nebo 13 - 14 nebo 17."));
    // An interval with a single column is written as one number, not as 17 - 17.
    EXPECT_EQ(zpravaIntervalu(jen13), QStringLiteral("Sloupec musí být v intervalu 17."));
    for (int s : {7, 8, 13, 14, 17})
        EXPECT_TRUE(Interval_souhlasi(vychozi, s)) << s;
    // Takes in the neighbours of each interval and the gaps between them, such as 15 and 16
    // between modules 10 and 13.
    for (int s : {0, 3, 9, 12, 15, 16, 18})
        EXPECT_FALSE(Interval_souhlasi(vychozi, s)) << s;
    // A lower bound of 0 leaves the module out whatever its upper bound.
    const ModulyFixnich bezDolni{0, 8, 0, 14, 17};
    EXPECT_FALSE(Interval_souhlasi(bezDolni, 0));
    // By numbers alone 5 lies within 0 to 8 and 13 within 0 to 14, but a zero lower bound switches
    // the whole module off.
    EXPECT_FALSE(Interval_souhlasi(bezDolni, 5));
    EXPECT_FALSE(Interval_souhlasi(bezDolni, 13));
    // Only the deductions of module 10 carry a bank connection; benefits and the advance do not.
    EXPECT_TRUE(maBankovniSpojeni(vychozi, 13));
    EXPECT_FALSE(maBankovniSpojeni(vychozi, 7));
    EXPECT_FALSE(maBankovniSpojeni(vychozi, 17));
    EXPECT_TRUE(ModulyFixnich{}.nicNedefinovano());
    EXPECT_FALSE(jen13.nicNedefinovano());
}

TEST(FixniPravidla, AMinusOnlyLeadsTheAmountOfANegativeColumn)
{
    // The flag says whether the column takes a minus. Even then it may stand only in front and
    // needs digits after it, so "5-00" and "-" fail. Seven digits are too many.
    const struct {
        const char *text;
        bool minus, platna;
    } pripady[] = {{"1000", false, true}, {"-500", false, false}, {"-500", true, true}, {"5-00", true, false},
                   {"-", true, false},    {"12a", false, false},  {"1234567", false, false}};
    for (const auto &p : pripady)
        EXPECT_EQ(platnaCastka(QString::fromLatin1(p.text), p.minus), p.platna) << p.text;
    EXPECT_TRUE(povolenMinus(QStringLiteral("Exekuce ---")));
    // Two dashes are not enough; the caption needs three.
    EXPECT_FALSE(povolenMinus(QStringLiteral("Půjčka --")));
}

TEST(FixniPravidla, ArchiveLineKeepsTheWholeAccountAndTheCodeAsANumber)
{
    const BankovniSpojeni b{QStringLiteral("123456-1234567890"), QStringLiteral("0800"), QStringLiteral("1234567890"),
                            QStringLiteral("0308"), QStringLiteral("77")};
    const QString r = radekArchivu(b);
    // The account takes the first 22 characters and the code the next 6, padded with spaces; the
    // three symbols share the remaining 30.
    EXPECT_EQ(r.size(), 58);
    EXPECT_EQ(r.mid(22, 6), QStringLiteral("0800  "));
    const BankovniSpojeni zpet = zArchivu(r);
    EXPECT_EQ(zpet.ucet, QStringLiteral("123456-1234567890"));
    // The code and the constant symbol are read back as numbers, so 0800 returns as 800 and 0308
    // as 308. Comparing with the original text would therefore fail.
    EXPECT_EQ(zpet.kod, QStringLiteral("800"));
    EXPECT_EQ(zpet.variabilni, QStringLiteral("1234567890"));
    EXPECT_EQ(zpet.konstantni, QStringLiteral("308"));
    EXPECT_EQ(zpet.specificky, QStringLiteral("77"));
    // An over-long account is cut to 22 at archiving; blank numbers stay blank.
    const BankovniSpojeni dlouhy = zArchivu(radekArchivu({QString(30, QLatin1Char('9')), {}, {}, {}, {}}));
    EXPECT_EQ(dlouhy.ucet, QString(22, QLatin1Char('9')));
    // A blank number must not come back as 0, which would look like a filled-in code.
    EXPECT_TRUE(dlouhy.kod.isEmpty());
    EXPECT_TRUE(dlouhy.konstantni.isEmpty());
}

TEST_F(Fixni, StructureListShowsBenefitsDeductionsAndTheAdvance)
{
    // Each defined module forms a group, and 40 dashes stand between groups. Benefits and
    // deductions have a prefix, and 7 is padded to 07.
    EXPECT_EQ(Napln_listbox_na_form12(vychozi, sloupce),
              (QStringList{QStringLiteral("Dávka: 07-Hrubá mzda"), QStringLiteral("Dávka: 08-neznámý sloupec"),
                           QString(40, QLatin1Char('-')), QStringLiteral("Srážka: 13-Půjčka"),
                           QStringLiteral("Srážka: 14-Exekuce ---"), QString(40, QLatin1Char('-')),
                           QStringLiteral("17-Záloha")}));
    // With one group there is no separator, and an interval whose upper bound is below the lower
    // one, such as 7 to 6, gives no rows.
    EXPECT_EQ(Napln_listbox_na_form12(jen13, sloupce), QStringList{QStringLiteral("17-Záloha")});
    EXPECT_EQ(Napln_listbox_na_form12({7, 6, 0, 0, 0}, sloupce), QStringList{});
}

// The first failing check wins, in the order employee, column, interval, amount, bank. The first
// case breaks several rules at once and reports only the missing employee. Each error also names
// the field to return to.
TEST_F(Fixni, EditorChecksRunInOrderAndTheBankRuleHoldsForDeductionsOnly)
{
    const QString banka = chybaBankyForm12();
    const struct {
        ZadaniFixni z;
        QString zprava;
        PoleFixni pole;
    } pripady[] = {
        {{QString(), QStringLiteral("3"), QString(), {}}, QStringLiteral("Nezadali jste číslo pracovníka."), PoleFixni::Cislo},
        {zadani("", "100"), QStringLiteral("Nezadali jste sloupec."), PoleFixni::Sloupec},
        {zadani("3", ""), zpravaIntervalu(vychozi), PoleFixni::Sloupec},
        {zadani("13", ""), QStringLiteral("Nezadali jste koruny."), PoleFixni::Kcs},
        {zadani("13", "-500"), QStringLiteral("Částka může obsahovat pouze číslice."), PoleFixni::Kcs},
        {zadani("14", "-500"), QString(), PoleFixni::Zadne},
        {zadani("13", "100", {QStringLiteral("ne"), {}, QStringLiteral("12"), {}, {}}), banka, PoleFixni::Ucet},
        {zadani("13", "100", {QStringLiteral("NE"), {}, {}, {}, {}}), QString(), PoleFixni::Zadne},
        {zadani("13", "100", {QStringLiteral("123/4"), QStringLiteral("800"), QStringLiteral("1"), {}, {}}), banka,
         PoleFixni::Ucet},
        {zadani("13", "100", {QStringLiteral("123"), QStringLiteral("800"), QStringLiteral("1"), QStringLiteral("308"), {}}),
         QString(), PoleFixni::Zadne},
        // A benefit column ignores bank fields it cannot carry.
        {zadani("7", "100", {QStringLiteral("123"), {}, {}, {}, {}}), QString(), PoleFixni::Zadne},
    };
    for (const auto &p : pripady) {
        const ChybaFixni c = kontrola_fixni(vychozi, p.z, true, banka, sloupce);
        EXPECT_EQ(c.zprava, p.zprava) << p.z.sloupec.toStdString() << " " << p.z.banka.ucet.toStdString();
        EXPECT_EQ(c.pole, p.pole);
    }
    // With the flag false the employee number is not demanded, so an empty one passes. The result
    // converts to false when there is no error.
    EXPECT_FALSE(kontrola_fixni(vychozi, {QString(), QStringLiteral("17"), QStringLiteral("1"), {}}, false, banka, sloupce));
    EXPECT_EQ(kontrola_fixni(jen13, zadani("13", "1"), true, banka, sloupce).zprava,
              QStringLiteral("Sloupec musí být v intervalu 17."));
}

// Both items get the same bank data, so any difference between the stored rows comes from the
// column alone.
TEST_F(Fixni, SavedItemKeepsBankDataOfADeductionOnly)
{
    const BankovniSpojeni b{QStringLiteral("123456-1234567890"), QStringLiteral("0800"), QStringLiteral("11"),
                            QStringLiteral("308"), {}};
    const auto srazka = uloz_fixni(mzdy, 0, zadani("13", "1000", b), vychozi);
    const auto davka = uloz_fixni(mzdy, 0, zadani("7", "200", b), vychozi);
    ASSERT_TRUE(srazka && davka);
    const db::Record s = mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Pocitadlo = :P"),
                                     {{QStringLiteral("P"), srazka.value()}})
                             .front();
    EXPECT_EQ(s.value(QStringLiteral("Kod_banky")).toInt(), 800);
    // The code is printed from the stored number, without its leading zero, and an empty specific
    // symbol keeps its label.
    EXPECT_EQ(kam_odeslat(s), QStringLiteral("Účet: 123456-1234567890/800\nVS: 11\nKS: 308\nSS: "));
    const db::Record d = mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Pocitadlo = :P"),
                                     {{QStringLiteral("P"), davka.value()}})
                             .front();
    // Column 7 is a benefit, so the bank data are dropped on saving and the fields stay NULL, not
    // empty or zero.
    for (const char *pole : {"Ucet", "Kod_banky", "Variabilni", "Konstantni", "Specificky"})
        EXPECT_TRUE(d.value(QString::fromLatin1(pole)).isNull()) << pole;
    EXPECT_EQ(d.value(QStringLiteral("Kcs")).toInt(), 200);
}

TEST_F(Fixni, BulkAddZeroAndDeleteWithTheirCountsAndRefusals)
{
    // Cards 7 and 12 lie from 5 up; a second run doubles the items.
    for (int kolo = 1; kolo <= 2; ++kolo) {
        const auto r = hromadne_pridej(mzdy, vychozi, 13, QStringLiteral("5"), QString());
        ASSERT_TRUE(r);
        EXPECT_EQ(r.value(), 2);
        EXPECT_EQ(pocet("13"), 2 * kolo);
    }
    // Bulk adding writes neither amount nor account: two runs of two items give four such rows.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Fixni WHERE Kcs IS NULL AND Ucet IS NULL")).toInt(), 4);
    EXPECT_EQ(zpravaPridani(13, 2),
              QStringLiteral("Fixní položky (bez korun) pro sloupec 13 byly zapsány.\n\nPočet zapsaných vět: 2."));
    // An empty lower bound starts from the first card, so up to 2 there are two cards and column
    // 13 now has 4 + 2 = 6 items.
    EXPECT_EQ(hromadne_pridej(mzdy, vychozi, 13, QString(), QStringLiteral("2")).value(), 2);

    const BankovniSpojeni b{QStringLiteral("123"), QStringLiteral("800"), QStringLiteral("1"), QStringLiteral("308"), {}};
    ASSERT_TRUE(uloz_fixni(mzdy, 0, zadani("13", "750", b), vychozi));
    ASSERT_TRUE(uloz_fixni(mzdy, 0, zadani("7", "300"), vychozi));
    const auto nuly = hromadne_vynuluj(mzdy, vychozi, 13);
    ASSERT_TRUE(nuly);
    // The six items added in bulk and the one with 750 make 7; items that had no amount are
    // counted too.
    EXPECT_EQ(nuly.value(), 7);
    EXPECT_EQ(pocet("13"), 7);
    // What remains is the 300 of column 7, so the 750 is gone and the other column was left alone.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT SUM(Kcs) FROM Fixni")).toInt(), 300);
    // Zeroing touches the amount only; the account of the item stays.
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Ucet FROM Fixni WHERE Ucet IS NOT NULL")).toString(), QStringLiteral("123"));

    const auto pryc = hromadne_smaz(mzdy, vychozi, 13);
    ASSERT_TRUE(pryc);
    EXPECT_EQ(pryc.value(), 7);
    EXPECT_EQ(pocet("13"), 0);
    // Deleting is limited to the column given, so the benefit item survives.
    EXPECT_EQ(pocet("7"), 1);

    // The advance column and unknown columns are refused; with module 13 alone, every column.
    EXPECT_EQ(hromadne_pridej(mzdy, vychozi, 17, {}, {}).error(),
              QStringLiteral("Sloupec 17 neodpovídá intervalu dávek ani srážek."));
    for (int s : {5, 7, 17})
        EXPECT_EQ(hromadne_vynuluj(mzdy, jen13, s).error(),
                  QStringLiteral("Sloupec %1 neodpovídá intervalu dávek ani srážek.").arg(s));
    EXPECT_FALSE(hromadne_smaz(mzdy, jen13, 17));
}

TEST_F(Fixni, BulkOperationFailingMidwayLeavesTheTableUnchanged)
{
    // Empty bounds on both sides take in all the cards, which gives five items.
    ASSERT_TRUE(hromadne_pridej(mzdy, vychozi, 13, {}, {}));
    const auto prazdna = [this] {
        return mzdy.select(QStringLiteral("SELECT Pocitadlo, Kcs FROM Fixni ORDER BY Pocitadlo")).size();
    };
    const auto pred = prazdna();
    // Called by the bulk operations with a running count. Throwing at 2 and not at 1 makes the
    // failure come when the work has already begun.
    const auto selhej = [](int pocet) {
        if (pocet == 2)
            throw db::Error(QStringLiteral("disk plný"));
    };
    // The exception has to be caught inside and turned into a failed result; one that escaped
    // would end the test.
    EXPECT_FALSE(hromadne_pridej(mzdy, vychozi, 13, {}, {}, selhej));
    EXPECT_FALSE(hromadne_smaz(mzdy, vychozi, 13, selhej));
    // Neither the half-done adding nor the half-done deleting may leave a trace, so the number of
    // rows is the same as before.
    EXPECT_EQ(prazdna(), pred);
    EXPECT_EQ(pocet("13"), 5);
}

TEST_F(Fixni, NamesAreReadOnceForTheList)
{
    // One read fills a lookup that serves any number of rows; the overload taking the database,
    // used below, finds a single name. Both must give the same format and the same notice for an
    // unknown number, 0 included.
    const auto jmena = jmena_pracovniku(mzdy);
    EXPECT_EQ(jmenoPracovnika(jmena, 1), QStringLiteral("  Dvořák  Jan"));
    EXPECT_EQ(jmenoPracovnika(jmena, 99), QStringLiteral("  pracovník není v souboru"));
    EXPECT_EQ(jmenoPracovnika(mzdy, 12), QStringLiteral("  Horák  Tomáš"));
    EXPECT_EQ(jmenoPracovnika(mzdy, 0), QStringLiteral("  pracovník není v souboru"));
}

} // namespace
