/*
 * Checks the amounts behind the statements: reading account lists into signed, rounded values,
 * adding up sum and formula rows, the previous-year column and the loading of the model
 * definitions. A company fixture with the model in its VykazyH table takes postings; the tests
 * then calculate the full statements, or build balances with Zustatky and evaluate single lists or
 * their own definitions. The last two tests change the definition tables themselves and check what
 * is set aside.
 */
#include "ledger/statements/statement_models.h"
#include "ledger/statements/statement_values.h"

#include "ledger/statements/tests/statement_fixture.h"

#include <gtest/gtest.h>

using namespace ledger::statements;
using statements_test::Firma;

namespace {

// The reference points into v, so v must outlive it; do not pass a temporary. The fallback row is
// static for the same reason, and a missing line is a recorded failure.
const RadekHodnot &radek(const std::vector<RadekHodnot> &v, const char *sekce, int cislo)
{
    static const RadekHodnot nic;
    for (const RadekHodnot &h : v)
        if (h.Sekce == QLatin1String(sekce) && h.Radek == cislo)
            return h;
    ADD_FAILURE() << "no line " << sekce << cislo;
    return nic;
}

std::vector<RadekHodnot> spocitej(const framework::Firma &f, VolbyVykazu v = {})
{
    auto r = spocitejFirmu(f, v);
    EXPECT_TRUE(r.ok()) << r.error().toStdString();
    return r.ok() ? r.value() : std::vector<RadekHodnot>{};
}

// Lines of the delivered model: totals and results.
constexpr int kAktivaCelkem = 1, kPenizeNaUctech = 73, kPasivaCelkem = 78, kVysledekBezny = 98,
              kCiziZdroje = 100, kVysledekObdobi = 55, kProvozniVysledek = 30;

} // namespace

using Vykazy = Firma;

TEST_F(Vykazy, ModelBalancesAndShowsTheResultInBothStatements)
{
    zauctuj(1, 221, 411, 100000);
    zauctuj(2, 311, 602, 50000);
    zauctuj(3, 501, 321, 30000);
    const auto v = spocitej(firma);
    // In thousands: 100 on 221 and 50 on 311 make 150; on the other side stand 100 of capital, 30
    // payable and the result 50 - 30 = 20.
    EXPECT_EQ(radek(v, "A", kAktivaCelkem).Netto, 150);
    EXPECT_EQ(radek(v, "A", kPenizeNaUctech).Netto, 100);
    EXPECT_EQ(radek(v, "P", kPasivaCelkem).Netto, 150);
    EXPECT_EQ(radek(v, "P", kVysledekBezny).Netto, 20);
    EXPECT_EQ(radek(v, "P", kCiziZdroje).Netto, 30);
    EXPECT_EQ(radek(v, "Z", 1).Netto, 50);
    EXPECT_EQ(radek(v, "Z", 3).Netto, 30);
    EXPECT_EQ(radek(v, "Z", kProvozniVysledek).Netto, 20);
    EXPECT_EQ(radek(v, "Z", kVysledekObdobi).Netto, 20);
    // No previous-year folder: the previous column is zero.
    for (const RadekHodnot &h : v)
        EXPECT_EQ(h.Netto_minule, 0) << h.Sekce.toStdString() << h.Radek;

    const auto zkracene = radkyTisku(v, {QStringLiteral("A"), QStringLiteral("P")}, true);
    EXPECT_LT(zkracene.size(), radkyTisku(v, {QStringLiteral("A"), QStringLiteral("P")}, false).size());
    for (const RadekHodnot &h : zkracene)
        EXPECT_TRUE(h.Zkraceny) << h.Radek;
    EXPECT_EQ(zkracene.front().Radek, kAktivaCelkem);
    EXPECT_EQ(zkracene.back().Sekce, QStringLiteral("P"));
}

// Every cost and revenue account of the model chart sits on one profit-and-loss line, so the
// statement's result is the balance sheet's.
TEST_F(Vykazy, ProfitAndLossCoversEveryCostAndRevenueAccountOnce)
{
    const int naklady[] = {500, 501, 502, 503, 504, 510, 511, 512, 513, 518, 520, 521, 522, 523, 524, 525,
                           526, 527, 528, 530, 531, 532, 538, 540, 541, 542, 543, 544, 545, 546, 548, 551,
                           552, 554, 555, 557, 558, 559, 560, 561, 562, 563, 568, 574, 579, 580, 581, 582,
                           584, 588, 589, 591, 592, 593, 594, 595, 596, 597, 598, 599};
    const int vynosy[] = {600, 601, 602, 604, 610, 611, 612, 613, 614, 620, 621, 622, 623, 624, 640, 641,
                          642, 644, 646, 648, 652, 654, 655, 657, 658, 659, 660, 661, 662, 663, 665, 666,
                          668, 674, 679, 680, 681, 684, 688, 689, 697, 698, 699};
    double vysledek = 0;
    for (int su : naklady) {
        // Amounts differ by account: su for a cost, twice su for a revenue. An account left out or
        // counted twice moves the result by its own amount, 501 for account 501, and shows in the
        // comparison.
        zauctuj(6, su, 221, su);
        vysledek -= su;
    }
    for (int su : vynosy) {
        zauctuj(6, 221, su, 2 * su);
        vysledek += 2 * su;
    }
    VolbyVykazu bezTisicu;
    bezTisicu.tisice = false;
    const auto v = spocitej(firma, bezTisicu);
    EXPECT_EQ(radek(v, "P", kVysledekBezny).Netto, vysledek);
    EXPECT_EQ(radek(v, "Z", kVysledekObdobi).Netto, vysledek);
    EXPECT_EQ(radek(v, "A", kAktivaCelkem).Netto, radek(v, "P", kPasivaCelkem).Netto);
}

TEST_F(Vykazy, PreviousYearUpToTheSameMonth)
{
    const QString minuly = tree.addCompany(QStringLiteral("FIRMA23")) + QStringLiteral("/Ucet");
    zauctuj(3, 221, 411, 7000, 2023, 0, minuly);
    // April lies past the chosen March, so the previous column stays 7000 and does not reach 16
    // 000.
    zauctuj(4, 221, 411, 9000, 2023, 0, minuly);
    zauctuj(3, 221, 411, 1000);
    VolbyVykazu brezen;
    brezen.mesic = 3;
    brezen.tisice = false;
    const auto v = spocitej(firma, brezen);
    EXPECT_EQ(radek(v, "A", kPenizeNaUctech).Netto, 1000);
    EXPECT_EQ(radek(v, "A", kPenizeNaUctech).Netto_minule, 7000);
    EXPECT_EQ(radek(v, "P", kPasivaCelkem).Netto_minule, 7000);
    EXPECT_EQ(keDni(2024, 3), QStringLiteral("31.3.2024"));
    EXPECT_EQ(keDni(2024, 2), QStringLiteral("29.2.2024"));
}

TEST_F(Vykazy, ListSignsAndRoundingOfItems)
{
    zauctuj(1, 501, 231, 100000);  // 231 credit 100000
    zauctuj(1, 232, 602, 40000);   // 232 debit 40000
    // These two test halves: 1.5 and 2.5 thousand both become 2, so a half goes to the even
    // number.
    zauctuj(1, 311, 604, 1500);
    zauctuj(1, 312, 604, 2500);
    db::Database u(firma.ucet());
    const Zustatky z(u, 2024, 12);
    // A trailing - takes the balance if it is on the credit side, a trailing + if it is on the
    // debit side, else 0: 231 gives -100 or 0, 232 gives 0 or 40. A plain 6* in section Z turns
    // credit into plus, 40 000 + 1 500 + 2 500 = 44 000, and a leading minus turns it back. Empty
    // items, as in "501,,", add nothing.
    const std::vector<std::tuple<const char *, const char *, bool, double>> pripady{
        {"231-", "P", true, -100}, {"232-", "P", true, 0},   {"232+", "A", true, 40}, {"231+", "A", true, 0},
        {"6*", "Z", true, 44},     {"5*", "Z", true, 100},   {"231-", "Z", true, -100}, {"-6*", "Z", false, -44000},
        {"311", "A", true, 2},     {"312", "A", true, 2},    {"311,312", "A", false, 4000}, {"31*", "A", true, 4},
        {"501,,", "Z", false, 100000}};
    for (const auto &[seznam, sekce, tisice, ocekavano] : pripady) {
        SCOPED_TRACE(testing::Message() << seznam << " " << sekce << (tisice ? " thousands" : ""));
        EXPECT_EQ(hodnotaSeznamu(QString::fromLatin1(seznam), QString::fromLatin1(sekce), z, tisice), ocekavano);
    }
}

// Rows moved in from invoicing leave the side they do not post empty (NULL), not 0: an account
// posted only on one side still has its balance, whichever reading asks.
TEST_F(Vykazy, AnEmptySideCountsAsZero)
{
    zauctuj(1, 311, 602, 60000);
    zauctuj(1, 221, 411, 1000);
    db::Database u(firma.ucet());
    // In SQL a difference with NULL in it is NULL and drops out of a SUM, so 311 would lose its 60
    // 000 if a reading subtracted the two sides as they are.
    u.exec(QStringLiteral("UPDATE Uctovano SET Kcs_Dal = NULL WHERE Kcs_Dal = 0"));
    u.exec(QStringLiteral("UPDATE Uctovano SET Kcs_MD = NULL WHERE Kcs_MD = 0"));
    const Zustatky z(u, 2024, 12);
    EXPECT_EQ(hodnotaSeznamu(QStringLiteral("311"), QStringLiteral("A"), z, false), 60000);
    EXPECT_EQ(hodnotaSeznamu(QStringLiteral("311,221"), QStringLiteral("A"), z, false), 61000);
    EXPECT_EQ(hodnotaSeznamu(QStringLiteral("6*"), QStringLiteral("Z"), z, false), 60000);
    // The raw range is debit less credit, hence negative; the 6* list above turned the sign for
    // section Z.
    EXPECT_EQ(z.rozsah(600, 699, 0, 999), -60000);
}

TEST_F(Vykazy, SumAndFormulaRowsAndTheirFaults)
{
    zauctuj(1, 501, 221, 30000);
    zauctuj(1, 221, 602, 50000);
    std::vector<RadekDefinice> d;
    auto r = [&](const char *sekce, int cislo, const char *ozn, const char *typ, const char *ucty, double kor = 0) {
        RadekDefinice x;
        x.Pocitadlo = int(d.size()) + 1;
        x.Sekce = QString::fromLatin1(sekce);
        x.Radek = cislo;
        x.Oznaceni = QString::fromLatin1(ozn);
        x.Typ = QString::fromLatin1(typ);
        x.Ucty = QString::fromLatin1(ucty);
        x.Kor = kor;
        d.push_back(x);
    };
    r("Z", 1, "I.", "U", "602");
    // A sum row with no list of its own adds up the lines whose designation lies under A.: 30 - 1
    // for A.1. and 0 for A.2. give 29.
    r("Z", 2, "A.", "S", "");
    r("Z", 3, "A.1.", "U", "501", -1);
    r("Z", 4, "A.2.", "U", "502");
    r("Z", 5, "*", "R", "1-2");
    r("Z", 6, "*", "R", "1 - 2");
    // A number with no line counts as 0: 21 + 21 + 0 = 42.
    r("Z", 7, "*", "R", "5+6+99");
    db::Database u(firma.ucet());
    const Zustatky letos(u, 2024, 12);
    auto v = spocitejVykazy(d, letos, Zustatky(), true);
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(radek(*v, "Z", 2).Netto, 29); // the rounding correction counts on the account line
    EXPECT_EQ(radek(*v, "Z", 5).Netto, 21);
    EXPECT_EQ(radek(*v, "Z", 6).Netto, 21);
    EXPECT_EQ(radek(*v, "Z", 7).Netto, 42);
    EXPECT_EQ(radek(*v, "Z", 3).Level, 2);

    r("Z", 4, "A.3.", "U", "503");
    const auto dvojity = spocitejVykazy(d, letos, Zustatky(), true);
    ASSERT_FALSE(dvojity.ok());
    EXPECT_EQ(dvojity.error(), QStringLiteral("Duplicitní řádek 4 v sekci Z."));
}

TEST_F(Vykazy, ReloadingTheModelSetsTheTableAsideInOneStep)
{
    db::Database u(firma.ucet());
    // 999 marks the company's own table, so later reads tell it from the model, which has 353
    // here.
    u.exec(QStringLiteral("UPDATE VykazyH SET Ucty = '999' WHERE Radek = 2 AND Sekce = 'A'"));
    // With the model gone the reload must fail and leave no trace: the table keeps 999 and no
    // set-aside copy appears. The 17 passed below becomes part of that copy's name.
    db::Database(tree.templates()).dropTable(kVzor);
    const io::Status chybi = nahrajVzorovouStrukturu(u, tree.templates(), 17);
    EXPECT_FALSE(chybi.ok());
    EXPECT_EQ(u.scalar(QStringLiteral("SELECT Ucty FROM VykazyH WHERE Radek = 2 AND Sekce = 'A'")).toString(),
              QStringLiteral("999"));
    EXPECT_FALSE(u.tableExists(QStringLiteral("VykazyH_17_bak")));

    db::Database sablony(tree.templates());
    zapisDefinici(sablony, kVzor, statements_test::vzor());
    ASSERT_TRUE(nahrajVzorovouStrukturu(u, tree.templates(), 17).ok());
    EXPECT_EQ(u.scalar(QStringLiteral("SELECT Ucty FROM VykazyH WHERE Radek = 2 AND Sekce = 'A'")).toString(),
              QStringLiteral("353"));
    EXPECT_EQ(u.scalar(QStringLiteral("SELECT Ucty FROM VykazyH_17_bak WHERE Radek = 2 AND Sekce = 'A'")).toString(),
              QStringLiteral("999"));
    // The same number again is refused while VykazyH_17_bak holds the earlier table.
    EXPECT_FALSE(nahrajVzorovouStrukturu(u, tree.templates(), 17).ok());
}

TEST_F(Vykazy, TableWithoutAccountRowsTakesTheModelOnce)
{
    db::Database u(firma.ucet());
    EXPECT_FALSE(doplnVzorChybiUcty(u, tree.templates()));
    // Sum and formula rows stay, so what counts is the lack of account rows and not an empty
    // table.
    u.exec(QStringLiteral("DELETE FROM VykazyH WHERE Typ = 'U'"));
    EXPECT_TRUE(doplnVzorChybiUcty(u, tree.templates()));
    EXPECT_GT(u.scalar(QStringLiteral("SELECT COUNT(*) FROM VykazyH WHERE Typ = 'U'")).toInt(), 0);
    EXPECT_TRUE(u.tableExists(QStringLiteral("VykazyH_bak")));
    u.exec(QStringLiteral("DELETE FROM VykazyH WHERE Typ = 'U'"));
    EXPECT_FALSE(doplnVzorChybiUcty(u, tree.templates())); // the set-aside copy is never overwritten
    EXPECT_EQ(u.scalar(QStringLiteral("SELECT COUNT(*) FROM VykazyH WHERE Typ = 'U'")).toInt(), 0);
}
