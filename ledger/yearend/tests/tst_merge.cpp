/*
 * Merges the postings of another computer's copy into this company and checks both journals after
 * each outcome. The fixture builds the two companies in one temporary tree with the same IČO, so
 * the merge asks nothing unless a test changes it. Merged rows move: they appear here and
 * disappear there, and refused or failed runs must keep the two sides consistent. Hooks in
 * PrubehDohrani answer the question or break the run at a chosen point.
 */
#include "ledger/yearend/merge.h"
#include "rok_fixture.h"

using namespace ledger::yearend;
using ledger::UcetniZaznam;

namespace {

// This company FIRMA24 and the other computer's copy JINY24 (same company data unless told).
class Dohrani : public ::testing::Test {
protected:
    yt::Firma tento;
    QString jiny;
    QString jinyUcet;

    void SetUp() override
    {
        jiny = tento.tree.addCompany(QStringLiteral("JINY24"));
        jinyUcet = jiny + QStringLiteral("/Ucet");
        db::Database d(jinyUcet);
        ledger::zaloz_firmu(d);
        ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila s.r.o."), {}, {}, QStringLiteral("12345678"), {}});
        ledger::zaloz_ucetni_pripady(d);
    }
    void vzdaleny(const UcetniZaznam &z)
    {
        db::Database d(jinyUcet);
        ledger::pripoj(d, z);
    }
    ParametryDohrani parametry(bool pocatecni = false) const
    {
        return {tento.slozka(), 2024, jiny, pocatecni};
    }
    // The index is the month, with 0 for the opening state. The record is read first and written
    // back, so months closed earlier stay closed.
    void uzavri(int mesic)
    {
        ledger::RidUcet r = *ledger::cti_ridici_soubor(tento.ucet());
        r.uzavreno[size_t(mesic)] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(tento.ucet(), r).ok());
    }
    // The other journal: March and April postings, an opening state and a carried invoice of 2023.
    void naplnVzdaleny()
    {
        vzdaleny(yt::radek(3, 501, 100, 0));
        vzdaleny(yt::radek(3, 221, 0, 100));
        vzdaleny(yt::radek(4, 501, 40, 0));
        vzdaleny(yt::radek(4, 221, 0, 40));
        vzdaleny(yt::radek(0, 221, 7, 0));
        UcetniZaznam stara = yt::radek(9, 311, 9, 0, 2023);
        stara.Davka = 4;
        vzdaleny(stara);
    }
};

} // namespace

TEST_F(Dohrani, EachMonthBecomesOneNewBatch)
{
    UcetniZaznam b = yt::radek(3, 211, 1, 0);
    // Batch 7 is the highest in March here, so the merged March rows get 8. April has no batch yet
    // and starts with 1.
    b.Davka = 7;
    tento.pridej(b);
    naplnVzdaleny();
    const auto v = dohraj(parametry());
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    EXPECT_EQ(v->pocet, 4);
    // The sums cover the merged rows only: 100 of March and 40 of April on each side.
    EXPECT_DOUBLE_EQ(v->md, 140);
    EXPECT_DOUBLE_EQ(v->dal, 140);
    EXPECT_EQ(v->zustalo, 2);
    EXPECT_EQ(textZustalo(v->zustalo), QStringLiteral("Na vzdáleném počítači zůstalo 2 záznamů."));
    const auto nase = yt::radky(tento.ucet(), QStringLiteral("WHERE Su = 501 OR Su = 221"));
    ASSERT_EQ(nase.size(), 4u);
    EXPECT_EQ(nase[0].Davka, 8);
    EXPECT_EQ(nase[1].Davka, 8);
    EXPECT_EQ(nase[2].Davka, 1);
    EXPECT_EQ(nase[3].Davka, 1);
    // Month 0 and the earlier year stay there; a second merge finds nothing.
    const auto zbytek = yt::radky(jinyUcet);
    ASSERT_EQ(zbytek.size(), 2u);
    EXPECT_EQ(zbytek[0].Mesic_zuctovani, 0);
    EXPECT_EQ(zbytek[1].Rok_zuctovani, 2023);
    const auto znovu = dohraj(parametry());
    ASSERT_TRUE(znovu.ok());
    EXPECT_EQ(znovu->pocet, 0);
    // One own row and four merged ones; the repeated run added none.
    EXPECT_EQ(yt::radky(tento.ucet()).size(), 5u);
}

TEST_F(Dohrani, OpeningStatesKeepTheirYearAndGetBatchZero)
{
    naplnVzdaleny();
    // With opening states asked for, the other two rows come as well, so 4 + 2 = 6 and nothing
    // stays there. The older invoice keeps its year, month and batch 4 instead of getting a new
    // batch.
    const auto v = dohraj(parametry(true));
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    EXPECT_EQ(v->pocet, 6);
    EXPECT_EQ(v->zustalo, 0);
    const auto stav = yt::radky(tento.ucet(), QStringLiteral("WHERE Mesic_zuctovani = 0"));
    ASSERT_EQ(stav.size(), 1u);
    EXPECT_EQ(stav[0].Davka, 0);
    EXPECT_EQ(stav[0].Rok_zuctovani, 2024);
    const auto stara = yt::radky(tento.ucet(), QStringLiteral("WHERE Rok_zuctovani = 2023"));
    ASSERT_EQ(stara.size(), 1u);
    EXPECT_EQ(stara[0].Mesic_zuctovani, 9);
    EXPECT_EQ(stara[0].Davka, 4);
}

TEST_F(Dohrani, RefusalsChangeNeitherJournal)
{
    naplnVzdaleny();
    const size_t pred = yt::radky(jinyUcet).size();
    auto nicSeNezmenilo = [&] {
        EXPECT_EQ(yt::radky(jinyUcet).size(), pred);
        EXPECT_TRUE(yt::radky(tento.ucet()).empty());
    };
    {
        SCOPED_TRACE("own folder");
        // The trailing slash makes the path differ as text from the company's own folder, yet it
        // must be recognised as the same one.
        const auto v = dohraj({tento.slozka(), 2024, tento.slozka() + QStringLiteral("/"), false});
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), QStringLiteral("Nelze dohrát položky z vlastní složky firmy."));
        nicSeNezmenilo();
    }
    {
        SCOPED_TRACE("closed April blocks March too");
        // Only April is closed, but the March rows are not merged either: one row in a closed
        // month refuses the whole run.
        uzavri(4);
        const auto v = dohraj(parametry());
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), QStringLiteral("Na vzdáleném počítači existuje záznam běžného roku,\n"
                                            "který spadá do uzavřeného měsíce v tomto počítači."));
        nicSeNezmenilo();
    }
    {
        SCOPED_TRACE("closed opening state with opening states asked");
        // A new control record opens April again and closes only the opening state. Hence the run
        // with opening states fails and the one without them succeeds. The successful run comes
        // last because it changes both journals.
        ledger::RidUcet r = yt::rid();
        r.uzavreno[0] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(tento.ucet(), r).ok());
        EXPECT_FALSE(dohraj(parametry(true)).ok());
        nicSeNezmenilo();
        EXPECT_TRUE(dohraj(parametry(false)).ok()) << "the year's months alone are open";
    }
}

TEST_F(Dohrani, ATextAccountIsReportedInsteadOfPostedAsZero)
{
    naplnVzdaleny();
    // SQLite keeps '0x1' as text even in a numeric column, because it does not read as a decimal
    // number. Read as an integer it could pass for account 0. The error must name the record and
    // the text found, and the good rows must stay unmerged too.
    db::Database(jinyUcet).exec(QStringLiteral("UPDATE Uctovano SET Au = '0x1' WHERE Pocitadlo = 3"));
    const size_t pred = yt::radky(jinyUcet).size();
    const auto v = dohraj(parametry());
    ASSERT_FALSE(v.ok());
    EXPECT_EQ(v.error(), QStringLiteral("Na vzdáleném počítači je záznam číslo 3 s účtem „0x1“, který není číslo.\n"
                                        "Nic nebylo dohráno."));
    EXPECT_EQ(yt::radky(jinyUcet).size(), pred);
    EXPECT_TRUE(yt::radky(tento.ucet()).empty());
}

TEST_F(Dohrani, OtherIcoAsks)
{
    naplnVzdaleny();
    {
        db::Database d(jinyUcet);
        ledger::zapisFiremniUdaje(d, {QStringLiteral("Jiná"), {}, {}, QStringLiteral("87654321"), {}});
    }
    QStringList otazky;
    PrubehDohrani ne;
    ne.dotaz = [&](const QString &o) {
        otazky << o;
        return false;
    };
    // Declining is not an error: the result is ok with zruseno set and nothing is posted. Agreeing
    // in the second run merges the usual four rows.
    const auto v = dohraj(parametry(), ne);
    ASSERT_TRUE(v.ok());
    EXPECT_TRUE(v->zruseno);
    EXPECT_EQ(otazky, QStringList{QStringLiteral("Vzdálená firma má jiné IČO. Přesto dohrát?")});
    EXPECT_TRUE(yt::radky(tento.ucet()).empty());
    PrubehDohrani ano;
    ano.dotaz = [](const QString &) { return true; };
    EXPECT_EQ(dohraj(parametry(), ano)->pocet, 4);
}

TEST_F(Dohrani, FailureAfterFirstRowChangesNeitherJournal)
{
    naplnVzdaleny();
    const auto pred = yt::radky(jinyUcet);
    PrubehDohrani p;
    // The exception comes when one row has already been posted here, so that row has to be taken
    // back. The closing run then still finds all four rows to merge.
    p.poRadku = [](int n) {
        if (n == 1)
            throw db::Error(QStringLiteral("Pokus selhal."));
    };
    const auto v = dohraj(parametry(), p);
    ASSERT_FALSE(v.ok());
    EXPECT_TRUE(yt::radky(tento.ucet()).empty());
    EXPECT_EQ(yt::radky(jinyUcet).size(), pred.size());
    EXPECT_EQ(dohraj(parametry())->pocet, 4);
}

TEST_F(Dohrani, InterruptedDeletionIsFinishedByTheNextMerge)
{
    naplnVzdaleny();
    PrubehDohrani p;
    // This hook runs once the rows are confirmed here but before they are deleted there. For the
    // moment the four rows exist in both journals: 4 here and still 6 there.
    p.poPotvrzeni = [] { throw db::Error(QStringLiteral("Výpadek.")); };
    ASSERT_FALSE(dohraj(parametry(), p).ok());
    EXPECT_EQ(yt::radky(tento.ucet()).size(), 4u);
    EXPECT_EQ(yt::radky(jinyUcet).size(), 6u);

    const auto v = dohraj(parametry());
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    // The next merge recognises the rows it already has and only deletes them there. They count in
    // dokonceno, not in pocet, and 6 - 4 = 2 rows remain.
    EXPECT_EQ(v->dokonceno, 4);
    EXPECT_EQ(v->pocet, 0);
    EXPECT_EQ(yt::radky(tento.ucet()).size(), 4u) << "nothing merged twice";
    EXPECT_EQ(yt::radky(jinyUcet).size(), 2u);
}

TEST_F(Dohrani, MissingJournalIsReported)
{
    // A folder without a journal gives an error result that names the expected table, not an
    // exception.
    const auto v = dohraj({tento.slozka(), 2024, tento.tree.home() + QStringLiteral("/nic"), false});
    ASSERT_FALSE(v.ok());
    EXPECT_EQ(v.error(), QStringLiteral("Ve složce vzdálené firmy není účetní deník (Ucet\\Uctovano)."));
}
