/*
 * Follows a cash voucher from the posting document to its stored row. A filled grid becomes a
 * proposal with total, VAT, words and prescription lines; the user's entries are checked, joined
 * with the proposal into a record and written to the register table. The first tests need no
 * database, while those on the fixture write real rows and read them back, so they also cover
 * sorting, ranges, correction and deletion. Expected texts are compared with their exact blanks,
 * because the prescription lines are laid out by character position.
 */
#include "ledger/vouchers/cash_vouchers.h"

#include "../../posting/tests/pomoc.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

// The order matters: a rate's position here is the position of its sum in dph and of its label in
// sazby, so 21 % lands at 0 and 12 % at 1.
const std::array<double, 3> kSazby{21, 12, 0};

TridyUctu tridy() { return TridyUctu(pomoc::ridUcet()); } // 211 cash, 343 VAT

// A receipt: 1000 for revenue 602 and its VAT 210 at 21 %.
Doklad prijem()
{
    Doklad d = pomoc::doklad(3, 41);
    pomoc::radek(d.radky, 1, {"1000", "211", "", "", "", "602", "", "", "", "Tržba"});
    pomoc::radek(d.radky, 2, {"210", "211", "", "", "", "343", "21", "", "", "DPH z tržby", "2024017"});
    return d;
}

// The width is fixed so that the lines stand in columns under each other and fit the 54-character
// register fields.
TEST(RadekPredpisu, FiftyFourCharactersWithDotsForMissingCodes)
{
    Mrizka m(kRadkuDokladu, 14);
    pomoc::radek(m, 1, {"1000", "211", "0", "0", "0", "602", "1", "1", "100"});
    pomoc::radek(m, 2, {"12,5", "501", "12", "3", "7", "321", "", "", ""});
    pomoc::radek(m, 3, {"", "501", "", "", "", "211"});
    pomoc::radek(m, 4, {"50", "", "", "", "", ""});
    const QString prvni = radek_predpisu(m, 1);
    EXPECT_EQ(prvni, QStringLiteral("     1000.00   211/... - ..  ...     602/001 - 01  100"));
    EXPECT_EQ(prvni.size(), 54);
    EXPECT_EQ(radek_predpisu(m, 2), QStringLiteral("       12.50   501/012 - 03  007     321/... - ..  ..."));
    EXPECT_TRUE(radek_predpisu(m, 3).isEmpty()) << "no amount";
    EXPECT_TRUE(radek_predpisu(m, 4).isEmpty()) << "no synthetic account on either side";
}

// All three lines debit 211, so the total is 1000 + 210 + 50 = 1260. The analytic accounts 21 and
// 12 of account 343 decide which VAT sum a line goes to.
TEST(PripravaPokladny, ReceiptFromTheDebitSideWithVatByRate)
{
    Doklad d = prijem();
    pomoc::radek(d.radky, 3, {"50", "211", "", "", "", "343", "12", "", "", "DPH snížená"});
    d.hlavicka.partner = QStringLiteral("17");
    const auto n = priprav_pokladni_doklad(d, tridy(), kSazby, true);
    ASSERT_TRUE(n.ok()) << n.error().toStdString();
    EXPECT_TRUE(n->prijem);
    EXPECT_EQ(n->nadpis, QStringLiteral("TISK  PŘÍJMOVÉHO  POKLADNÍHO  DOKLADU"));
    EXPECT_EQ(n->kdo, QStringLiteral("přijato  od:"));
    EXPECT_EQ(n->cislo, QStringLiteral("41"));
    EXPECT_EQ(n->castka, QStringLiteral("1260.00  Kč"));
    EXPECT_EQ(n->dph[0], QStringLiteral("210.00"));
    EXPECT_EQ(n->dph[1], QStringLiteral("50.00"));
    EXPECT_EQ(n->sazby[0], QStringLiteral("21 %"));
    EXPECT_EQ(n->sazby[1], QStringLiteral("12 %"));
    EXPECT_EQ(n->slovy, QStringLiteral("jedentisícdvěstašedesátkorun "));
    EXPECT_EQ(n->cfa, QStringLiteral("2024017"));
    EXPECT_EQ(n->dodOdb, QStringLiteral("17"));
    EXPECT_EQ(n->ucel, QStringLiteral("DPH snížená")) << "the text of the last cash line";
    EXPECT_EQ(n->predpis[0], QStringLiteral("     1000.00   211/... - ..  ...     602/... - ..  ..."));
    // The analytic account 21 is padded to three digits, while the codes left empty stay dots.
    EXPECT_EQ(n->predpis[1], QStringLiteral("      210.00   211/... - ..  ...     343/021 - ..  ..."));
    EXPECT_TRUE(n->predpis[3].isEmpty());
    // The same document with the last argument false: the partner 17 is still in its header, yet
    // the proposal leaves it out.
    EXPECT_TRUE(priprav_pokladni_doklad(d, tridy(), kSazby, false)->dodOdb.isEmpty())
        << "the partner goes along only with the subledger panel shown";
}

// Here 211 stands on the credit side, which makes the voucher an expense. The total is 300 + 63 =
// 363; the 999 posted to 321 does not touch cash, so neither its amount nor its text may reach the
// voucher.
TEST(PripravaPokladny, ExpenseSumsOnlyTheCashLines)
{
    Doklad d = pomoc::doklad();
    pomoc::radek(d.radky, 1, {"300", "501", "", "", "", "211", "", "", "", "Materiál"});
    pomoc::radek(d.radky, 2, {"63", "343", "21", "", "", "211", "", "", "", "DPH"});
    pomoc::radek(d.radky, 3, {"999", "501", "", "", "", "321", "", "", "", "Na fakturu"});
    const auto n = priprav_pokladni_doklad(d, tridy(), kSazby, false);
    ASSERT_TRUE(n.ok());
    EXPECT_FALSE(n->prijem);
    EXPECT_EQ(n->nadpis, QStringLiteral("TISK  VÝDAJOVÉHO  POKLADNÍHO  DOKLADU"));
    EXPECT_EQ(n->kdo, QStringLiteral("vyplaceno  komu:"));
    EXPECT_EQ(n->castka, QStringLiteral("363.00  Kč"));
    EXPECT_EQ(n->dph[0], QStringLiteral("63.00"));
    // A rate without any line still gives a printable zero, not an empty text.
    EXPECT_EQ(n->dph[1], QStringLiteral("0.00"));
    EXPECT_EQ(n->ucel, QStringLiteral("DPH"));
}

// The side of the cash account decides between receipt and expense, so a document with cash on
// neither side or on both has no answer and yields an error instead of a proposal.
TEST(PripravaPokladny, RefusedWithoutCashOrWithCashOnBothSides)
{
    Doklad bez = pomoc::doklad();
    pomoc::radek(bez.radky, 1, {"100", "501", "", "", "", "321"});
    const auto a = priprav_pokladni_doklad(bez, tridy(), kSazby, false);
    ASSERT_FALSE(a.ok());
    EXPECT_EQ(a.error(), QStringLiteral("V zadaném předpisu nemáte účet pro pokladnu,\npokladní doklad proto nelze zpracovat."));

    // The receipt already debits 211 on two lines; one more line crediting it is enough for the
    // refusal, whatever its amount.
    Doklad obe = prijem();
    pomoc::radek(obe.radky, 3, {"5", "501", "", "", "", "211"});
    const auto b = priprav_pokladni_doklad(obe, tridy(), kSazby, false);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error(), QStringLiteral("V zadaném předpisu máte účet pokladny současně na MÁ DÁTI i DAL,\n"
                                        "pokladní doklad proto nelze zpracovat."));

    // The document itself is a good receipt, so the cleared cash account is the one thing that can
    // cause this refusal.
    RidUcet bezPokladny = pomoc::ridUcet();
    bezPokladny.vybrane_ucty[4] = 0;
    EXPECT_EQ(priprav_pokladni_doklad(prijem(), TridyUctu(bezPokladny), kSazby, false).error(), hlaskaBezPokladny())
        << "a cash account 0 is no cash account";
}

// The check stops at the first gap and returns both its message and the field, which lets the
// window put the cursor there.
TEST(KontrolaPokladny, FirstMissingEntryOnly)
{
    const QString kdo = QStringLiteral("přijato  od:");
    // The second party line is left empty on purpose: the first alone must satisfy the check.
    const ZadaniPokladny uplne{QStringLiteral("41"), QStringLiteral("Jan Novák"), {}, QStringLiteral("sto korun"),
                               QStringLiteral("Tržba"), QStringLiteral("V Praze dne 20.3.2024")};
    EXPECT_FALSE(proved_kontrolu(uplne, kdo).has_value());
    const struct {
        QString ZadaniPokladny::*pole;
        const char *text;
        PolePokladny kde;
    } pripady[] = {
        {&ZadaniPokladny::cislo, "Nezadali jste číslo pokladního dokladu.", PolePokladny::Cislo},
        {&ZadaniPokladny::strana1, "Nezadali jste údaj  \"přijato  od:\" .", PolePokladny::Strana},
        {&ZadaniPokladny::slovy, "Nezadali jste částku slovy.", PolePokladny::Slovy},
        {&ZadaniPokladny::ucel, "Nezadali jste účel platby.", PolePokladny::Ucel},
        {&ZadaniPokladny::kde, "Nezadali jste údaj  \"V Praze dne...\" .", PolePokladny::Kde},
    };
    // Emptying every field from the i-th on reports the i-th.
    for (size_t i = 0; i < std::size(pripady); ++i) {
        SCOPED_TRACE(i);
        // Blanks stand in for empty fields, so the check has to ignore white space. For i = 2 the
        // number and party are intact, while the words, purpose and place are blank, and the words
        // must be reported. This pins the order of the checks as well as their texts.
        ZadaniPokladny z = uplne;
        for (size_t j = i; j < std::size(pripady); ++j)
            z.*pripady[j].pole = QStringLiteral("  ");
        const auto ch = proved_kontrolu(z, kdo);
        ASSERT_TRUE(ch.has_value());
        EXPECT_EQ(ch->text, QString::fromUtf8(pripady[i].text));
        EXPECT_EQ(ch->pole, pripady[i].kde);
    }
    // The reverse of the complete entry: the first party line is empty and the second is filled.
    ZadaniPokladny druhyRadek = uplne;
    druhyRadek.strana1.clear();
    druhyRadek.strana2 = QStringLiteral("110 00 Praha");
    EXPECT_FALSE(proved_kontrolu(druhyRadek, kdo).has_value()) << "either party line will do";
}

// Gives the register tests an accounting folder of their own and a complete set of user entries,
// so a test changes just the field it is about.
class Registr : public ::testing::Test {
protected:
    pomoc::UcetniSlozka u;
    ZadaniPokladny zadani{QStringLiteral("41"), QStringLiteral("Jan Novák"), QStringLiteral("Praha"),
                          QStringLiteral("jedentisícdvěstědesetkorun "), QStringLiteral("Tržba"),
                          QStringLiteral("V Praze dne 20.3.2024")};
    // Stores a voucher and returns it with the counter it was given, by which it can later be
    // read, corrected or deleted. The tests rely on counters running from 1 in the order of these
    // calls.
    PokladniDoklad zapis(int cislo, int pv, const QString &kcs, const QString &adresa)
    {
        PokladniDoklad v;
        v.Doklad = cislo;
        v.PV = pv;
        v.Kcs = kcs;
        v.Od_koho_komu_1 = adresa;
        v.Pocitadlo = *Zapis_vetu_pokladny(u.db(), v);
        return v;
    }
};

// Goes the whole way: proposal, record, write, and reading back by the returned counter. The
// amount appears in three shapes on the way: "1210.00  Kč" as the label, "1210.00 " in the record
// and "1210.00" once stored.
TEST_F(Registr, ReceiptWritesOneRowWithItsPrescription)
{
    const auto n = priprav_pokladni_doklad(prijem(), tridy(), kSazby, false);
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(n->castka, QStringLiteral("1210.00  Kč"));
    const PokladniDoklad v = veta_pokladny(*n, zadani);
    EXPECT_EQ(v.Kcs, QStringLiteral("1210.00 ")) << "the label without its last three characters";
    // Building the record touches no table; the first write creates it.
    EXPECT_FALSE(u.db().tableExists(tabulkaPokladny()));
    const auto p = Zapis_vetu_pokladny(u.db(), v);
    ASSERT_TRUE(p.ok()) << p.error().toStdString();
    EXPECT_EQ(u.db().rowCount(tabulkaPokladny()), 1);
    const auto ulozeny = veta_pokladny(u.db(), *p);
    ASSERT_TRUE(ulozeny.has_value());
    EXPECT_EQ(ulozeny->PV, 1);
    EXPECT_EQ(ulozeny->Doklad, 41);
    EXPECT_EQ(ulozeny->Kcs, QStringLiteral("1210.00")) << "alpha fields keep no trailing blank";
    // These two columns take the proposal's VAT sums by position, 0 and 1, so with the rates used
    // here the first holds the 21 % amount.
    EXPECT_EQ(ulozeny->DPH19, QStringLiteral("210.00"));
    EXPECT_EQ(ulozeny->DPH5, QStringLiteral("0.00"));
    EXPECT_EQ(ulozeny->Od_koho_komu_1, QStringLiteral("Jan Novák"));
    EXPECT_EQ(ulozeny->Od_koho_komu_2, QStringLiteral("Praha"));
    EXPECT_EQ(ulozeny->Ucel_platby, QStringLiteral("Tržba"));
    EXPECT_EQ(ulozeny->cfa, QStringLiteral("2024017"));
    EXPECT_EQ(ulozeny->U1, QStringLiteral("     1000.00   211/... - ..  ...     602/... - ..  ..."));
    EXPECT_EQ(ulozeny->U2, QStringLiteral("      210.00   211/... - ..  ...     343/021 - ..  ..."));
    // Two grid lines fill two prescription fields; the rest stay empty.
    EXPECT_TRUE(ulozeny->U3.isEmpty());

    // The layout of the table is part of what is kept: field positions and sizes are compared, and
    // no index may appear. The last field is as wide as a prescription line.
    const db::TableDef t = u.db().tableDef(tabulkaPokladny());
    EXPECT_TRUE(t.indexes.empty());
    ASSERT_EQ(t.fields.size(), 23u);
    EXPECT_EQ(t.fields[3].name, QStringLiteral("Od_koho_komu_1"));
    EXPECT_EQ(t.fields[3].size, 50);
    EXPECT_EQ(t.fields[6].size, 70);
    EXPECT_EQ(t.fields[22].name, QStringLiteral("U10"));
    EXPECT_EQ(t.fields[22].size, 54);
}

TEST_F(Registr, ExpenseHeaderWritesKindTwoAndANumberThatIsNotOneWritesZero)
{
    // Built by hand with a heading and an amount alone, to show what the record takes from them
    // without a posting document behind it.
    NavrhPokladny n;
    n.nadpis = QStringLiteral("TISK  VÝDAJOVÉHO  POKLADNÍHO  DOKLADU");
    n.castka = QStringLiteral("5.00  Kč");
    // A number that cannot be read is stored as 0 and does not stop the record from being made.
    zadani.cislo = QStringLiteral("x");
    const PokladniDoklad v = veta_pokladny(n, zadani);
    EXPECT_EQ(v.PV, 2);
    EXPECT_EQ(v.Doklad, 0);
    EXPECT_EQ(v.Kcs, QStringLiteral("5.00 "));
}

// The four vouchers get counters 1 to 4 in this order, and the expectations below are lists of
// those counters. Two vouchers share the number 2 and the amount 90.00, so the counter has to
// settle their order.
TEST_F(Registr, OrdersSortAmountsAsTextAndKeepTheCounterLast)
{
    zapis(3, 2, QStringLiteral("500.00"), QStringLiteral("Beta"));
    zapis(1, 1, QStringLiteral("1210.00"), QStringLiteral("Alfa"));
    zapis(2, 1, QStringLiteral("90.00"), QStringLiteral("Čeněk"));
    zapis(2, 2, QStringLiteral("90.00"), QStringLiteral("Chalupa"));
    // Runs the query of one order and reduces the rows to their counters.
    auto poradi = [&](TrideniPokladny t) {
        QList<qint64> p;
        for (const db::Record &r : u.db().select(dotazPokladny(t)))
            p << r.value(QStringLiteral("Pocitadlo")).toLongLong();
        return p;
    };
    // The list of order names has 11 entries; six of the orders are run here.
    EXPECT_EQ(nazvyTrideniPokladny().size(), 11);
    EXPECT_EQ(poradi(TrideniPokladny::Netrideno), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(poradi(TrideniPokladny::Doklad), (QList<qint64>{2, 3, 4, 1}));
    EXPECT_EQ(poradi(TrideniPokladny::Kcs), (QList<qint64>{2, 1, 3, 4})) << "\"1210.00\" < \"500.00\" < \"90.00\"";
    EXPECT_EQ(poradi(TrideniPokladny::Adresa), (QList<qint64>{2, 1, 3, 4})) << "Czech order: ch after h";
    EXPECT_EQ(poradi(TrideniPokladny::PvDoklad), (QList<qint64>{2, 3, 4, 1}));
    // Kind comes before amount: kind 1 gives "1210.00" and "90.00", counters 2 and 3, then kind 2
    // gives "500.00" and "90.00", counters 1 and 4. The amounts are again compared as text.
    EXPECT_EQ(poradi(TrideniPokladny::PvKcs), (QList<qint64>{2, 3, 1, 4}));
}

// An empty bound leaves its side open, which is why the voucher numbered 99999999 has to appear.
// The vouchers are stored out of order, and the result comes sorted by number.
TEST_F(Registr, RangeWithEmptyBoundsTakesEveryVoucher)
{
    zapis(7, 1, {}, {});
    zapis(2, 2, {}, {});
    zapis(99999999, 1, {}, {});
    auto cisla = [&](const QString &od, const QString &do_) {
        QList<int> c;
        for (const PokladniDoklad &v : doklady_v_rozsahu(u.db(), od, do_))
            c << v.Doklad;
        return c;
    };
    EXPECT_EQ(cisla({}, {}), (QList<int>{2, 7, 99999999}));
    EXPECT_EQ(cisla(QStringLiteral("3"), {}), (QList<int>{7, 99999999}));
    // The bounds are inclusive: 7 itself is taken.
    EXPECT_EQ(cisla({}, QStringLiteral("7")), (QList<int>{2, 7}));
    EXPECT_EQ(cisla(QStringLiteral("8"), QStringLiteral("9")), QList<int>{});
}

// The correction finds its row by the counter, so the voucher number can be changed from 5 to 6
// without losing the row.
TEST_F(Registr, CorrectionChangesOnlyTheEditableFieldsAndDeleteTakesTheRow)
{
    PokladniDoklad v = zapis(5, 1, QStringLiteral("10.00"), QStringLiteral("Alfa"));
    v.Doklad = 6;
    v.Ucel_platby = QStringLiteral("Nový účel");
    v.Kcs = QStringLiteral("99.00"); // not editable: the form shows it disabled
    ASSERT_TRUE(oprav_vetu_pokladny(u.db(), v).ok());
    const auto o = veta_pokladny(u.db(), v.Pocitadlo);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->Doklad, 6);
    EXPECT_EQ(o->Ucel_platby, QStringLiteral("Nový účel"));
    // The record passed in carried 99.00; the stored amount must not follow it.
    EXPECT_EQ(o->Kcs, QStringLiteral("10.00"));
    ASSERT_TRUE(smaz_vetu_pokladny(u.db(), v.Pocitadlo).ok());
    EXPECT_FALSE(veta_pokladny(u.db(), v.Pocitadlo).has_value());
}

} // namespace
