/*
 * Exercises the journal check without a window: the tests write journal rows into the fixture's
 * database, run proved_kontrolu() and compare the exact text of the four result lists. Index 0
 * holds accounts and performances, 1 document balance, 2 subledger months and 3 calculation units.
 * jen() switches on just the checks under test, so findings of the others do not get in the way.
 * The last two tests cover the print lines and the repair of empty amounts.
 */
#include "ledger/check/journal_check.h"

#include "denik.h"

using namespace ledger;

namespace {
// The three flags default to false, so a test names the checks it wants; VolbyKontroly{} by
// contrast turns on the full set.
VolbyKontroly jen(KontrolaUctu ucty, bool podvojnost = false, bool saldo = false, bool kalkulace = false)
{
    return {ucty, podvojnost, saldo, kalkulace};
}
} // namespace

using KontrolaDeniku = DenikTest;

// Account 501 lies in the cost interval 500-599 and so needs a performance, while the rows carry
// 0. Centre 3 is permitted, which leaves the performance as the one finding. Summed, the twelve
// equal rows give a single line with the count 12; by item, there is a line for each row under its
// Pocitadlo, in the order of writing.
TEST_F(KontrolaDeniku, MissingPerformanceSummedOrByItem)
{
    povolenyUcet(501, 0, {3});
    std::vector<qint64> polozky;
    for (int i = 0; i < 12; ++i)
        polozky.push_back(radek(1 + i % 12, i, 501, 0, 3, 0, 10, 0));
    radek(3, 99, 501, 0, 3, 0, 10, 0, {}, 0, 2023); // another year takes no part

    const VysledekKontroly s = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Sumarne));
    EXPECT_EQ(s.seznamy[0], QStringList{QStringLiteral("12 krát:  501/000  -  03  000:  výkon")});

    const VysledekKontroly p = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Polozkove));
    QStringList ocekavane;
    for (qint64 n : polozky)
        ocekavane << QStringLiteral("Položka %1:  501/000  -  03  000:  výkon").arg(n);
    EXPECT_EQ(p.seznamy[0], ocekavane);
}

// A centre passes if it is listed or lies within the range, both ends included: 311 permits 1, 2
// and 10 to 20, so 20 passes and 21 fails. In the cost interval the performance must permit the
// centre as well: 501 permits centre 4 but performance 7 does not, hence "výkon-středisko". Centre
// 35 suits performance 8 but not account 501, hence "účet-středisko". Account 211 lies outside the
// interval, so a performance on it is itself an error.
TEST_F(KontrolaDeniku, AccountAndPerformanceRules)
{
    povolenyUcet(211, 1, {0});
    povolenyUcet(311, 0, {1, 2}, 10, 20);
    povolenyUcet(501, 0, {1, 4});
    povolenyUcet(502, 0, {}, 10, -1);  // only one end of the range: nothing by range
    povolenyUcet(503, 0, {}, -1, 20);
    povolenyUcet(504, 0, {});          // nothing listed and no range: nothing permitted
    vykon(7, {1, 12});
    vykon(8, {4}, 30, 40);
    const struct {
        int su, au, st, vykon;
        const char *chyba; // nullptr: passes
    } pripady[] = {
        {211, 1, 0, 5, "1 krát:  211/001  -  00:  účet-výkon"},
        {211, 1, 0, 0, nullptr},
        {311, 0, 1, 0, nullptr},
        {311, 0, 2, 0, nullptr},
        {311, 0, 10, 0, nullptr},
        {311, 0, 15, 0, nullptr},
        {311, 0, 20, 0, nullptr},
        {311, 0, 3, 0, "1 krát:  311/000  -  03:  účet-středisko"},
        {311, 0, 21, 0, "1 krát:  311/000  -  21:  účet-středisko"},
        {311, 2, 1, 0, "1 krát:  311/002  -  01:  účet"},
        {501, 0, 1, 7, nullptr},
        {501, 0, 4, 7, "1 krát:  501/000  -  04  007:  výkon-středisko"},
        {501, 0, 4, 8, nullptr},
        {501, 0, 1, 8, "1 krát:  501/000  -  01  008:  výkon-středisko"},
        {501, 0, 35, 8, "1 krát:  501/000  -  35  008:  účet-středisko"},
        {502, 0, 12, 7, "1 krát:  502/000  -  12  007:  účet-středisko"},
        {503, 0, 12, 7, "1 krát:  503/000  -  12  007:  účet-středisko"},
        {504, 0, 1, 7, "1 krát:  504/000  -  01  007:  účet-středisko"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(testing::Message() << p.su << "/" << p.au << " st " << p.st << " výkon " << p.vykon);
        // Leaves one journal row for each case, which is why the expected count is 1 throughout.
        ucet.exec(QStringLiteral("DELETE FROM Uctovano"));
        radek(2, 1, p.su, p.au, p.st, p.vykon, 5, 5);
        const VysledekKontroly v = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Sumarne));
        if (p.chyba)
            EXPECT_EQ(v.seznamy[0], QStringList{QString::fromUtf8(p.chyba)});
        else
            EXPECT_EQ(v.seznamy[0], (QStringList{QString(), QString(25, u' ') + QStringLiteral("BEZ  CHYBY")}));
    }
}

// The account error does not end the examination of a row: 510 is in the cost interval, so its
// performance is tested too and a second line follows.
TEST_F(KontrolaDeniku, UnknownAccountNeedingPerformanceGivesBothLines)
{
    radek(1, 1, 510, 3, 2, 9, 1, 1);
    const VysledekKontroly v = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Sumarne));
    EXPECT_EQ(v.seznamy[0], (QStringList{QStringLiteral("1 krát:  510/003  -  02  009:  účet"),
                                         QStringLiteral("1 krát:  510/003  -  02  009:  výkon")}));
}

TEST_F(KontrolaDeniku, DocumentsMustBalance)
{
    radek(4, 7, 211, 0, 0, 0, 100.00, 0);
    radek(4, 7, 221, 0, 0, 0, 0, 99.99);
    radek(4, 8, 211, 0, 0, 0, 100.00, 0);
    radek(4, 8, 221, 0, 0, 0, 0, 99.9995);
    radek(5, 7, 211, 0, 0, 0, 50, 0); // the same number in the next month is another document
    radek(5, 9, 221, 0, 0, 0, 0, 50);
    radek(6, 1, 211, 0, 0, 0, 10, 0); // the last document of the pass
    radek(0, 7, 211, 0, 0, 0, 1, 0);  // the opening state takes no part
    const VysledekKontroly v = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Nekontrolovat, true));
    EXPECT_EQ(v.seznamy[1], (QStringList{QStringLiteral("Měsíc: 4,  doklad: 7"), QStringLiteral("Měsíc: 5,  doklad: 7"),
                                         QStringLiteral("Měsíc: 5,  doklad: 9"), QStringLiteral("Měsíc: 6,  doklad: 1")}));
    // Rows are taken in the order of month and document, not of writing.
    ucet.exec(QStringLiteral("DELETE FROM Uctovano"));
    // The two documents are written alternately. Taken in this order, the document would change at
    // each row and four unbalanced groups would be reported instead of none.
    radek(3, 2, 211, 0, 0, 0, 30, 0);
    radek(3, 1, 211, 0, 0, 0, 20, 0);
    radek(3, 2, 221, 0, 0, 0, 0, 30);
    radek(3, 1, 221, 0, 0, 0, 0, 20);
    const VysledekKontroly w = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Nekontrolovat, true));
    EXPECT_EQ(w.seznamy[1], (QStringList{QString(), QString(15, u' ') + QStringLiteral("BEZ  CHYBY")}));
}

// Accounts 311 and 321 come from the control record set up by the fixture. May 31 still belongs to
// month 5 and passes, June 2 does not. The row of month 12 dated January 2025 is reported as well.
// The month is printed with two digits, the date without leading zeros.
TEST_F(KontrolaDeniku, SubledgerRowsOutsideTheirMonth)
{
    const qint64 odberatel = radek(5, 1, 311, 0, 0, 0, 100, 0, QDate(2024, 6, 2));
    radek(5, 1, 311, 0, 0, 0, 0, 0, QDate(2024, 5, 31));
    const qint64 dodavatel = radek(12, 2, 321, 0, 0, 0, 0, 100, QDate(2025, 1, 3));
    radek(5, 3, 211, 0, 0, 0, 0, 0, QDate(2024, 7, 1)); // no subledger account
    const VysledekKontroly v =
        proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Nekontrolovat, false, true));
    EXPECT_EQ(v.seznamy[2], (QStringList{QStringLiteral("Položka %1 : 05 - 2.6.2024").arg(odberatel),
                                         QStringLiteral("Položka %1 : 12 - 3.1.2025").arg(dodavatel)}));
}

// Unit 123 is registered and passes, 7 is not registered and fails, and 0 passes without being
// registered. 99999999 is refused even though it was inserted into the register.
TEST_F(KontrolaDeniku, CalculationUnitsMustExist)
{
    for (qint64 cislo : {123LL, 99999999LL})
        ucet.exec(QStringLiteral("INSERT INTO Kalk_jed (Cislo, Text) VALUES (:c, 'k')"), {{QStringLiteral("c"), cislo}});
    radek(1, 1, 211, 0, 0, 0, 0, 0, {}, 123);
    const qint64 nepovolena = radek(1, 1, 211, 0, 0, 0, 0, 0, {}, 7);
    const qint64 mimoSeznam = radek(1, 1, 211, 0, 0, 0, 0, 0, {}, 99999999);
    radek(1, 1, 211, 0, 0, 0, 0, 0, {}, 0);
    const VysledekKontroly v =
        proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Nekontrolovat, false, false, true));
    EXPECT_EQ(v.seznamy[3], (QStringList{QStringLiteral("Pol.%1 : 7 nepovol.kalk.jed.").arg(nepovolena),
                                         QStringLiteral("Pol.%1 : 99999999 nepovol.kalk.jed.").arg(mimoSeznam)}));
}

// An empty list gets a blank line and a verdict, so the user can tell a check that found nothing
// from one that did not run. The indent is wider in the first list: 20 against 10 spaces for a
// skipped check, 25 against 15 for a clean one.
TEST_F(KontrolaDeniku, EvaluationOfEmptyLists)
{
    radek(1, 1, 211, 0, 0, 0, 10, 10);
    const QString nekontrolovano = QStringLiteral("NEKONTROLOVÁNO");
    const VysledekKontroly nic = proved_kontrolu(ucet, 2024, seznamy(), rid, jen(KontrolaUctu::Nekontrolovat));
    EXPECT_EQ(nic.seznamy[0], (QStringList{QString(), QString(20, u' ') + nekontrolovano}));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(nic.seznamy[size_t(i)], (QStringList{QString(), QString(10, u' ') + nekontrolovano})) << i;

    povolenyUcet(211, 0, {0});
    const VysledekKontroly vse = proved_kontrolu(ucet, 2024, seznamy(), rid, VolbyKontroly{});
    EXPECT_EQ(vse.seznamy[0], (QStringList{QString(), QString(25, u' ') + QStringLiteral("BEZ  CHYBY")}));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(vse.seznamy[size_t(i)], (QStringList{QString(), QString(15, u' ') + QStringLiteral("BEZ  CHYBY")}))
            << i;
}

// The 30 rows form a single group in step 1, too few for a progress call there. Step 2 makes its
// first call at row 25, gets false and stops, so exactly one call is recorded and steps 3 and 4
// are not reached.
TEST_F(KontrolaDeniku, InterruptionStopsWithoutEvaluation)
{
    povolenyUcet(211, 0, {0});
    for (int i = 0; i < 30; ++i)
        radek(1, i, 211, 0, 0, 0, 1, 1);
    std::vector<std::pair<int, qint64>> volani;
    const VysledekKontroly v =
        proved_kontrolu(ucet, 2024, seznamy(), rid, VolbyKontroly{}, [&](int krok, qint64 pozice, qint64 celkem) {
            volani.emplace_back(krok, pozice);
            EXPECT_EQ(celkem, krok == 1 ? 1 : 30);
            return false;
        });
    EXPECT_TRUE(v.preruseno);
    EXPECT_EQ(volani, (std::vector<std::pair<int, qint64>>{{2, 25}})) << "one group is below the first 100";
    for (const QStringList &seznam : v.seznamy)
        EXPECT_TRUE(seznam.isEmpty()) << "no evaluation after an interruption";
}

// Sections keep their own numbers when others are left out, so the subledger alone still prints as
// 3. The blank line belongs to the end of sections 1 to 3, which is why it also closes the second,
// shorter output.
TEST_F(KontrolaDeniku, PrintLinesFollowTheOptions)
{
    VysledekKontroly v;
    v.seznamy = {QStringList{QStringLiteral("a")}, QStringList{QStringLiteral("b")}, QStringList{QStringLiteral("c")},
                 QStringList{QStringLiteral("d")}};
    EXPECT_EQ(tiskove_radky(v, VolbyKontroly{}),
              (QStringList{QStringLiteral("ZJIŠTĚNÉ  NESROVNALOSTI"), QString(), QStringLiteral("1. ÚČTY - VÝKONY"),
                           QStringLiteral("     a"), QString(), QStringLiteral("2. PODVOJNOST"), QStringLiteral("     b"),
                           QString(), QStringLiteral("3. MĚSÍC V SALDOKONTU"), QStringLiteral("     c"), QString(),
                           QStringLiteral("4. KALKULAČNÍ  JEDNOTKY"), QStringLiteral("     d")}));
    EXPECT_EQ(tiskove_radky(v, jen(KontrolaUctu::Nekontrolovat, false, true)),
              (QStringList{QStringLiteral("ZJIŠTĚNÉ  NESROVNALOSTI"), QString(), QStringLiteral("3. MĚSÍC V SALDOKONTU"),
                           QStringLiteral("     c"), QString()}));
}

// Rows are counted, not empty fields: three rows lack the credit, and the fourth lacks both
// amounts yet adds 1. The repair writes 0 and leaves the other amounts alone, so the debit sum
// stays 3 x 5 + 0 + 7 = 22 and the five rows end with a credit of 0.
TEST_F(KontrolaDeniku, EmptyAmountsAreCountedAndRepaired)
{
    for (int i = 0; i < 3; ++i)
        radek(1, i, 211, 0, 0, 0, 5, 0);
    const qint64 oba = radek(1, 9, 211, 0, 0, 0, 0, 0);
    radek(1, 9, 211, 0, 0, 0, 7, 0);
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_Dal = NULL WHERE Kcs_MD = 5"));
    EXPECT_EQ(spocitej_prazdne_castky(ucet), 3);
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_MD = NULL, Kcs_Dal = NULL WHERE Pocitadlo = :p"),
              {{QStringLiteral("p"), oba}});
    EXPECT_EQ(spocitej_prazdne_castky(ucet), 4);
    oprav_prazdne_castky(ucet);
    EXPECT_EQ(spocitej_prazdne_castky(ucet), 0);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT SUM(Kcs_MD) FROM Uctovano")).toDouble(), 22.0);
    EXPECT_EQ(ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano WHERE Kcs_Dal = 0")).toInt(), 5);
}
