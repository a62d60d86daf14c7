/*
 * Tests the checks that compare the journal with the chart of accounts, the performances and the
 * address book, and the refill of partner addresses in journal rows. The first two checks return
 * two lists: on the left, entries with no rows at all, on the right, single centres where rows
 * were expected but not found. An entry on the left is not repeated on the right. Each test fills
 * the registers first, then the journal, and compares whole lists, so order and wording matter
 * too.
 */
#include "service/journaltools/journal_checks.h"

#include "journal_fixture.h"
#include "ledger/journal/registers.h"

#include <gtest/gtest.h>

using namespace service;

namespace {

// Fills St1 to St10 with the given centres and the rest with -1. The filler cannot be 0, because 0
// is a real centre. More than ten numbers do not fit, as the INSERT statements have no column for
// them.
QVariantMap strediska(std::initializer_list<int> st)
{
    QVariantMap m;
    int i = 1;
    for (int s : st)
        m.insert(QStringLiteral("St%1").arg(i++), s);
    for (; i <= 10; ++i)
        m.insert(QStringLiteral("St%1").arg(i), -1);
    return m;
}

void ucet(db::Database &d, int su, int au, std::initializer_list<int> st)
{
    QVariantMap m = strediska(st);
    m.insert(QStringLiteral("Su"), su);
    m.insert(QStringLiteral("Au"), au);
    d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10) VALUES "
                          "(:Su, :Au, :St1, :St2, :St3, :St4, :St5, :St6, :St7, :St8, :St9, :St10)"),
           m);
}

// Expected centres come from two sources, the ten single columns and the range from Stod to Stdo.
void vykon(db::Database &d, int v, std::initializer_list<int> st, int od, int po)
{
    QVariantMap m = strediska(st);
    m.insert(QStringLiteral("Vykon"), v);
    m.insert(QStringLiteral("Stod"), od);
    m.insert(QStringLiteral("Stdo"), po);
    d.exec(QStringLiteral("INSERT INTO Vykony (Vykon, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, Stod, Stdo) "
                          "VALUES (:Vykon, :St1, :St2, :St3, :St4, :St5, :St6, :St7, :St8, :St9, :St10, :Stod, :Stdo)"),
           m);
}

// The two middle lines are the same for all partners; the refill test relies on these texts when
// it prepares a row that already has the right address.
void adresa(db::Database &d, int cislo, const QString &r1, const QString &r4)
{
    d.exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek3, Radek4) VALUES (:c, :r1, 'Ulice', 'Obec', :r4)"),
           {{QStringLiteral("c"), cislo}, {QStringLiteral("r1"), r1}, {QStringLiteral("r4"), r4}});
}

// Creates only the registers. The journal is made by each test, which must do so before it runs a
// check.
class KontrolyDeniku : public ::testing::Test {
protected:
    void SetUp() override
    {
        ledger::zaloz_osnovu(d);
        ledger::zaloz_vykony(d);
        ledger::zaloz_adresy(d);
    }
    zt::CompanyTree tree;
    db::Database d{tree.agenda(QStringLiteral("Ucet"))};
};

TEST_F(KontrolyDeniku, AccountsWithoutRowsGoLeftAndMissingCentresRight)
{
    ucet(d, 501, 1, {5, 3, 120});  // rows only on centre 3: centre 5 missing, 120 out of range
    ucet(d, 321, 0, {1, 2});       // no rows at all: left list only
    ucet(d, 602, 1, {});           // rows, nothing expected
    // The row on 321 has Au 1, so it does not count for 321/000. The row on 602 is from 2023 and
    // still counts, since the check is not tied to one year.
    jtt::zalozDenik(d, {{2024, 1, 1, 501, 1, 3}, {2023, 4, 1, 602, 1, 7}, {2024, 1, 1, 321, 1, 1}});
    const auto r = udelej_kontrolu_uctu(d);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->vlevo, QStringList{QStringLiteral("Účet 321/000 nemá obrat.")});
    EXPECT_EQ(r->vpravo, QStringList{QStringLiteral("501/001: není obrat na středisku 5 .")});
    EXPECT_EQ(pocetUctu(*r), QStringLiteral("Počet záznamů 1"));
}

TEST_F(KontrolyDeniku, PerformancesCountOnlyCostAndRevenueAccountsAndTheirRange)
{
    vykon(d, 12, {}, 10, 12);      // rows on 11: 10 and 12 missing
    vykon(d, 13, {4}, 5, 2);       // range upside down adds nothing; centre 4 has a row
    vykon(d, 14, {}, 0, 0);        // expects centre 0
    vykon(d, 15, {}, 1, 0);        // rows only on an account outside 500-699
    // Account 699 is still inside the range, so Vykon 13 is covered on centre 4. The row on 700
    // lies outside it: Vykon 12 has a row on centre 10 there, yet centre 10 is reported as
    // missing.
    jtt::zalozDenik(d, {{2024, 1, 1, 501, 0, 11, 12}, {2024, 1, 1, 699, 0, 4, 13}, {2024, 1, 1, 601, 0, 3, 14},
                        {2024, 1, 1, 321, 0, 0, 15}, {2024, 1, 1, 700, 0, 10, 12}});
    const auto r = udelej_kontrolu_uctu1(d);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->vlevo, QStringList{QStringLiteral("Výkon 015 nemá obrat.")});
    EXPECT_EQ(r->vpravo, (QStringList{QStringLiteral("Výkon 012 nemá obrat na středisku 10 ."),
                                      QStringLiteral("Výkon 012 nemá obrat na středisku 12 ."),
                                      QStringLiteral("Výkon 014 nemá obrat na středisku 0 .")}));
    EXPECT_EQ(pocetVykonu(*r), QStringLiteral("Počet záznamů: 1"));
}

TEST_F(KontrolyDeniku, AddressesWithoutRowsSkipNumberZero)
{
    adresa(d, 0, QStringLiteral("Nikdo"), QString());
    adresa(d, 7, QStringLiteral("Sedmý"), QStringLiteral("Brno"));
    adresa(d, 3, QStringLiteral("Třetí"), QStringLiteral("Praha"));
    adresa(d, 5, QStringLiteral("Pátý"), QStringLiteral("Kolín"));
    jtt::zalozDenik(d, {{}});
    d.exec(QStringLiteral("UPDATE Uctovano SET Dod_odb = 5"));
    const auto r = udelej_kontrolu_adresy(d);
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    // The list is sorted by number although 7 was entered before 3, and numbers are padded to
    // three digits. Partner 5 has a row and is left out.
    EXPECT_EQ(*r, (QStringList{QStringLiteral("003   Třetí Praha"), QStringLiteral("007   Sedmý Brno")}));
    EXPECT_EQ(pocetAdres(*r), QStringLiteral("Nalezeno 2 záznamů bez pohybu."));
}

TEST_F(KontrolyDeniku, RefillTakesTheFirstAddressAndLeavesUnknownAndEmptyPartners)
{
    adresa(d, 5, QStringLiteral("První"), QStringLiteral("Kolín"));
    adresa(d, 5, QStringLiteral("Druhá"), QStringLiteral("Tábor"));
    adresa(d, 6, QStringLiteral("Šestý"), QStringLiteral("Most"));
    jtt::zalozDenik(d, {{}, {}, {}, {}, {}});
    // Rows 1 to 5 get partners 5, 6, 9, 0 and 5. Number 9 is not in the address book and 0 means
    // no partner, so rows 3 and 4 must keep their old text.
    d.exec(QStringLiteral("UPDATE Uctovano SET Dod_odb = CASE Pocitadlo WHEN 1 THEN 5 WHEN 2 THEN 6 WHEN 3 THEN 9 "
                          "WHEN 4 THEN 0 ELSE 5 END, A1 = 'staré'"));
    d.exec(QStringLiteral("UPDATE Uctovano SET A1 = 'První', A2 = 'Ulice', A3 = 'Obec', A4 = 'Kolín' WHERE Pocitadlo = 5"));

    // A number other than 0 limits the refill to that partner, here to row 2; 0 below takes all
    // partners.
    const auto jen6 = adresu_opravit(d, 6);
    ASSERT_TRUE(jen6.ok()) << jen6.error().toStdString();
    EXPECT_EQ(*jen6, 1);
    const auto vse = adresu_opravit(d, 0);
    ASSERT_TRUE(vse.ok());
    EXPECT_EQ(*vse, 3); // an equal address counts too
    EXPECT_EQ(pocetOpravenychVet(*vse), QStringLiteral("Počet opravených vět: 3"));
    QStringList a1;
    for (const db::Record &r : d.select(QStringLiteral("SELECT A1, A4 FROM Uctovano ORDER BY Pocitadlo")))
        a1 << r.value(0).toString() + QLatin1Char('|') + r.value(1).toString();
    // Partner 5 is in the address book twice, and the entry made first supplies the address.
    EXPECT_EQ(a1, (QStringList{QStringLiteral("První|Kolín"), QStringLiteral("Šestý|Most"), QStringLiteral("staré|"),
                               QStringLiteral("staré|"), QStringLiteral("První|Kolín")}));
}

} // namespace
