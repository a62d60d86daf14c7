/*
 * Checks the subledger run, from choosing journal rows to the finished work table. The accounts of
 * the control record decide which rows are read, vypocitej_hodnoty_pro_saldo turns a row into an
 * invoice or a payment, and Zajima_mne judges it against the limits and the period. The run tests
 * then look at what is left in the table after settled items are removed, which differs by kind of
 * output. The remaining tests cover the restriction text, the refused account limit and the
 * indexes built for sorting.
 */
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/subledger_query.h"
#include "ledger/saldokonto/subledger_run.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// Reduces a row to its kind and amount, such as "PL -60", and keeps the order of the rows, so a
// comparison also checks sorting.
QStringList popis(const std::vector<db::Record> &sa)
{
    QStringList s;
    for (const db::Record &r : sa)
        s << r.value(QStringLiteral("FaPl")).toString() + QLatin1Char(' ') + QString::number(r.value(QStringLiteral("Kcs")).toDouble());
    return s;
}

} // namespace

TEST(SaldoDotaz, ReadsOnlySubledgerAccountsInItsOrder)
{
    ledger::RidUcet rid;
    // Zero marks an unused slot and may stand between used ones; the clause skips it instead of
    // asking for account 0.
    rid.ucty_odberatelu = {311, 0, 315, 0, 0, 378, 0, 0, 0, 0};
    rid.ucty_dodavatelu = {321, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The second argument picks the side: 0 both, 1 customers, 2 suppliers. Account 378 in the
    // sixth slot is not part of this clause, although nacti_saldokonto below does return its row.
    EXPECT_EQ(ledger::where_pro_saldokontove_ucty(rid, 0), QStringLiteral("(SU=311 OR SU=315 OR SU=321)"));
    EXPECT_EQ(ledger::where_pro_saldokontove_ucty(rid, 1), QStringLiteral("(SU=311 OR SU=315)"));
    EXPECT_EQ(ledger::where_pro_saldokontove_ucty(rid, 2), QStringLiteral("(SU=321)"));
    // With no accounts set the clause must still be valid SQL and match nothing; an empty string
    // would break the query or let through the whole journal.
    EXPECT_EQ(ledger::where_pro_saldokontove_ucty(ledger::RidUcet{}, 0), QStringLiteral("(1=0)"));

    saldo_test::Slozka s;
    // Appended out of order on purpose, so the expected 311, 321, 378 shows that the query sorts.
    // Account 211 is in neither list and must not appear.
    for (const ledger::UcetniZaznam &z : {radek(321, 0, 50, 7), radek(211, 50, 0, 0), radek(378, 10, 0, 9),
                                          radek(311, 100, 0, 5), radek(0, 1, 0, 0)})
        ledger::pripoj(s.db(), z);
    QList<int> su;
    for (const ledger::UcetniZaznam &z : ledger::nacti_saldokonto(s.db(), rid))
        su << z.Su;
    EXPECT_EQ(su, (QList<int>{311, 321, 378})) << "account 0 of the control record selects nothing";
}

// On a customer account the debit is the invoice and the credit the payment; on a supplier account
// it is the other way round. With both sides filled, the side that means an invoice decides the
// kind, while the amount comes from the credit: 311 with 100 and 30 gives an invoice of 30.
TEST(SaldoHodnoty, SideOfTheAccountDecidesInvoiceOrPayment)
{
    const struct {
        int su;
        double md, dal;
        const char *pv, *fapl;
        double castka;
    } pripady[] = {
        {311, 100, 0, "VYDANÁ", "FA", 100},  {311, 0, 40, "VYDANÁ", "PL", 40},
        {321, 0, 100, "PŘIJATÁ", "FA", 100}, {321, 40, 0, "PŘIJATÁ", "PL", 40},
        // both sides filled: the credit amount, the side rule of the account
        {311, 100, 30, "VYDANÁ", "FA", 30},  {321, 100, 30, "PŘIJATÁ", "FA", 30},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.su * 1000 + p.md);
        const Hodnoty h = vypocitej_hodnoty_pro_saldo(radek(p.su, p.md, p.dal, 1), saldo_test::rid());
        EXPECT_EQ(h.PV, QString::fromUtf8(p.pv));
        EXPECT_EQ(h.FaPl, QString::fromUtf8(p.fapl));
        EXPECT_EQ(h.castka, p.castka);
        // The amount may be counted only once: for the payment of 40 the two fields add up to 40,
        // not 80.
        EXPECT_EQ(h.fakturovano + h.zaplaceno, p.castka);
    }
}

// One payment of 100 cancels one of two identical invoices. Removing by invoice number and amount
// alone would take both and lose an open claim, so exactly one row has to survive for these
// outputs.
TEST(SaldoBeh, PairRemovalLeavesTheUnmatchedInvoiceRow)
{
    for (Vystup druh : {Vystup::AktualniTisk, Vystup::AktualniProhlizeni, Vystup::UcetniTisk}) {
        SCOPED_TRACE(int(druh));
        saldo_test::Slozka s;
        const auto sa = s.spust({radek(311, 100, 0, 5), radek(311, 100, 0, 5), radek(311, 0, 100, 5)},
                                saldo_test::volby(), druh);
        EXPECT_EQ(popis(sa), QStringList{QStringLiteral("FA 100")});
    }
}

TEST(SaldoBeh, BrowseStoresPaymentsNegated)
{
    Volby v = saldo_test::volby();
    // Nothing is removed as settled in this mode, so both rows stay and their stored signs can be
    // seen.
    v.aktualni.zarazeni = Zarazeni::Vsechny;
    saldo_test::Slozka s;
    const auto sa = s.spust({radek(311, 100, 0, 5), radek(311, 0, 60, 5)}, v, Vystup::AktualniProhlizeni);
    // With the payment negated the column adds up to the open balance, 100 - 60 = 40.
    EXPECT_EQ(popis(sa), (QStringList{QStringLiteral("FA 100"), QStringLiteral("PL -60")}));
}

// The invoice exceeds its payment by 0.001. Leaving out nothing keeps both rows, but the mode for
// unsettled invoices treats the pair as balanced and drops it.
TEST(SaldoBeh, InvoiceOffByOneThousandthCountsAsSettled)
{
    const struct {
        Zarazeni z;
        int zustane;
    } pripady[] = {{Zarazeni::NevyrovnaneVcetne, 0}, {Zarazeni::JenVyrovnane, 0}, {Zarazeni::Vsechny, 2}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.z));
        Volby v = saldo_test::volby();
        v.aktualni.zarazeni = p.z;
        saldo_test::Slozka s;
        EXPECT_EQ(int(s.spust({radek(311, 100.001, 0, 5), radek(311, 0, 100, 5)}, v, Vystup::AktualniTisk).size()),
                  p.zustane);
    }
    // an unsettled invoice stays under "včetně", and goes under "jen vyrovnané"
    Volby v = saldo_test::volby();
    v.aktualni.zarazeni = Zarazeni::NevyrovnaneVcetne;
    saldo_test::Slozka s;
    // 100 against 60 leaves 40 open, so the payment stays in the table together with its invoice.
    EXPECT_EQ(s.spust({radek(311, 100, 0, 5), radek(311, 0, 60, 5)}, v, Vystup::AktualniTisk).size(), 2u);
    v.aktualni.zarazeni = Zarazeni::JenVyrovnane;
    EXPECT_EQ(s.spust({radek(311, 100, 0, 5), radek(311, 0, 60, 5)}, v, Vystup::AktualniTisk).size(), 0u);
}

TEST(SaldoBeh, AmountLimitsPassWithinOneThousandth)
{
    const struct {
        double castka;
        bool projde;
    } pripady[] = {{99.999, false}, {99.9995, true}, {100, true}, {200, true}, {200.0009, true}, {200.001, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.castka);
        Volby v = saldo_test::volby();
        v.aktualni.zarazeni = Zarazeni::Vsechny;
        v.meze.kcsOd = 100;
        v.meze.kcsDo = 200;
        const ledger::UcetniZaznam z = radek(311, p.castka, 0, 5);
        EXPECT_EQ(Zajima_mne(z, vypocitej_hodnoty_pro_saldo(z, saldo_test::rid()), v, Vystup::AktualniTisk), p.projde);
    }
}

// The year has to be compared before the month. December 2023 passes although 12 is above the
// chosen month 1, and month 0 of 2025 fails although 0 is below it. Month 0 of the chosen year
// holds the opening balances and is admitted.
TEST(SaldoBeh, AccountingStateAdmitsOpeningAndEarlierYears)
{
    Volby v = saldo_test::volby();
    v.mesic = 1;
    const struct {
        int rok, mesic;
        bool projde;
    } pripady[] = {{2024, 0, true}, {2024, 1, true}, {2024, 2, false}, {2023, 12, true}, {2025, 0, false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.rok * 100 + p.mesic);
        ledger::UcetniZaznam z = radek(311, 100, 0, 5, 1, p.mesic);
        z.Rok_zuctovani = p.rok;
        const Hodnoty h = vypocitej_hodnoty_pro_saldo(z, saldo_test::rid());
        EXPECT_EQ(Zajima_mne(z, h, v, Vystup::UcetniTisk), p.projde);
        EXPECT_EQ(Zajima_mne(z, h, v, Vystup::UcetniSoupis), p.projde);
    }
}

// Each limit set here would shut out the rows if it applied: they are on account 321, not 311,
// their invoice number 5 is below 1000, and they are received, not issued. The list must still
// contain all three.
TEST(SaldoBeh, AccountingListIgnoresEveryRestriction)
{
    Volby v = saldo_test::volby();
    v.meze.su = 311;
    v.meze.cfaOd = 1000;
    v.meze.dodDo = 0;
    v.meze.filtr = QStringLiteral("nikdo");
    v.ucetni.rozsah = Rozsah::JenVydane;
    ledger::UcetniZaznam x = radek(321, 0, 0, 5);
    x.Text = QStringLiteral("(x) nula");
    x.Au = 7;
    saldo_test::Slozka s;
    const auto sa = s.spust({radek(321, 0, 100, 5), radek(321, 100, 0, 5), x}, v, Vystup::UcetniSoupis);
    ASSERT_EQ(sa.size(), 3u) << "settled invoices and zero amounts stay in the accounting list";
    EXPECT_TRUE(sa[2].value(QStringLiteral("Au")).isNull());
}

TEST(SaldoBeh, CurrentListDropsSettledPartners)
{
    // partner 1: two invoices, one overpaid by what the other lacks; partner 2: one open invoice
    saldo_test::Slozka s;
    // Partner 1 owes 40 on invoice 5 and has overpaid invoice 6 by 40, so his total is zero and
    // his four rows go, though neither invoice is settled alone. Partner 2 stays for the open 70,
    // but his settled invoice 9 is removed.
    const auto sa = s.spust({radek(311, 100, 0, 5, 1), radek(311, 0, 60, 5, 1), radek(311, 50, 0, 6, 1),
                             radek(311, 0, 90, 6, 1), radek(321, 0, 70, 8, 2), radek(311, 30, 0, 9, 2),
                             radek(311, 0, 30, 9, 2)},
                            saldo_test::volby(), Vystup::AktualniSoupis);
    EXPECT_EQ(popis(sa), QStringList{QStringLiteral("FA 70")});
}

TEST(SaldoBeh, InterruptedRunLeavesNoTable)
{
    saldo_test::Slozka s;
    const QStringList pred = s.db().tables();
    int dotazu = 0;
    Prubeh p;
    // Answers yes from the third question on, so the run is already under way when it stops. The
    // three rows give it enough occasions to ask.
    p.preruseno = [&] { return ++dotazu > 2; };
    const std::vector<ledger::UcetniZaznam> radky{radek(311, 100, 0, 5), radek(311, 50, 0, 6), radek(311, 20, 0, 7)};
    EXPECT_EQ(zpracuj_vystupy(s.db(), radky, saldo_test::rid(), saldo_test::volby(), Vystup::AktualniTisk, p), nullptr);
    // Comparing the whole list of tables, not only names beginning with SA, also catches any other
    // leftover.
    EXPECT_EQ(s.db().tables(), pred);
}

// The accounting outputs take their mode from v.ucetni and the current ones from v.aktualni, which
// is why the test changes one or the other before each call.
TEST(SaldoOmezeni, TextOfTheRestrictions)
{
    Volby v = saldo_test::volby();
    EXPECT_EQ(omezeni(v, Vystup::UcetniSoupis), QStringLiteral("bez omezení"));
    v.ucetni.zarazeni = Zarazeni::Vsechny;
    EXPECT_EQ(omezeni(v, Vystup::ObratovyStav), QStringLiteral("bez omezení"));
    v.ucetni.zarazeni = Zarazeni::NevyrovnaneBez;
    v.meze.cfaOd = 100;
    v.meze.cfaDo = 200;
    v.meze.su = 311;
    v.meze.au = 5;
    // AU is padded to three digits, so 5 prints as 005.
    EXPECT_EQ(omezeni(v, Vystup::ObratovyStav),
              QStringLiteral("Cfa: 100-200   účet: 311/005 JEN FA NEVYROVNANÉ BEZ VYROVNANÝCH POLOŽEK"));
    v.meze = {};
    v.meze.kcsOd = 0.5;
    v.meze.filtr = QStringLiteral("Novák");
    v.meze.filtrJenNula = false;
    v.aktualni.zarazeni = Zarazeni::JenVyrovnane;
    // Only the lower amount was set, so the upper limit shows its default, and amounts are written
    // with a decimal comma.
    EXPECT_EQ(omezeni(v, Vystup::AktualniTisk),
              QStringLiteral("Kčs: 0,5-999999999999,99    JEN FA VYROVNANÉ  F: Novák"));
}

// The refusal needs three things at once: the current list, both sides, and an account entered,
// which is the last argument. The other calls change one of them each and must pass.
TEST(SaldoOmezeni, CurrentListOfBothSidesRefusesAnAccount)
{
    Volby v = saldo_test::volby();
    const io::Status s = lze_zpracovat(v, Vystup::AktualniSoupis, true);
    EXPECT_EQ(s.error(), QStringLiteral("Pro zvolený rozsah zpracování nelze zadávat\nomezení pro účet."));
    EXPECT_TRUE(lze_zpracovat(v, Vystup::AktualniSoupis, false).ok());
    v.aktualni.rozsah = Rozsah::JenVydane;
    EXPECT_TRUE(lze_zpracovat(v, Vystup::AktualniSoupis, true).ok());
    EXPECT_TRUE(lze_zpracovat(saldo_test::volby(), Vystup::AktualniTisk, true).ok());
}

// A print is read in one order and gets just that index, while browsing may sort by any and needs
// the full set of the table definition.
TEST(SaldoBeh, PrintsGetTheirOrderAndBrowsingEveryOrder)
{
    const struct {
        Vystup druh;
        QStringList indexy;
    } pripady[] = {
        {Vystup::AktualniTisk, {QStringLiteral("By_Tr1")}},
        {Vystup::AktualniSoupis, {QStringLiteral("By_Tr14")}},
        {Vystup::ObratovyStav, {QStringLiteral("By_Tr2")}},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(int(p.druh));
        saldo_test::Slozka s;
        const auto radky = std::vector<ledger::UcetniZaznam>{radek(311, 100, 0, 5)};
        const auto sa = zpracuj_vystupy(s.db(), radky, saldo_test::rid(), saldo_test::volby(), p.druh);
        QStringList indexy;
        // The primary key belongs to the table whatever the output, so it is left out of the names
        // compared.
        for (const db::IndexDef &i : s.db().tableDef(sa->name()).indexes)
            if (!i.primary)
                indexy << i.name;
        EXPECT_EQ(indexy, p.indexy);
    }
    saldo_test::Slozka s;
    const auto radky = std::vector<ledger::UcetniZaznam>{radek(311, 100, 0, 5)};
    const auto sa = zpracuj_vystupy(s.db(), radky, saldo_test::rid(), saldo_test::volby(), Vystup::UcetniProhlizeni);
    EXPECT_EQ(s.db().tableDef(sa->name()).indexes.size(), ledger::saldoSaDef().indexes.size()) << "the browse sorts by any";
}
