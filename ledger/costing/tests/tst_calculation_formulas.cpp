/*
 * Tests the checker of the costing formulas, from the stored lines to the printed report. The
 * checker takes formula lines and a set of posted performances and returns two lists: faults in
 * the formulas, and posted performances that no formula covers. Those lists go through
 * zobrazeniSeznamu() for display, and the displayed form is what maChyby() and tiskKontroly()
 * take. The rule cases need no database; one test uses a temporary one for the reading order and
 * the work table.
 */
#include "framework/testing/fixture.h"
#include "ledger/costing/calculation_formulas.h"
#include "ledger/journal/registers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::costing;

namespace {

// Fills the first of the performance intervals; tests set further intervals, accounts and units on
// the returned line.
RadekVzorce radek(int vzorec, const char *poradi, const QString &vykony1 = {})
{
    RadekVzorce r;
    r.cislo_vzorce = vzorec;
    r.poradi = QString::fromLatin1(poradi);
    r.vykony[0] = vykony1;
    return r;
}

// One checker case: the formula lines and posted performances going in, and the two fault lists
// expected back, vzorce for the formulas and vykony for the uncovered performances.
struct Pripad {
    const char *nazev;
    std::vector<RadekVzorce> radky;
    std::set<int> vykonyKA;
    QStringList vzorce;
    QStringList vykony;
};

// The cases differ from a correct line in one point each, so the expected text can be tied to that
// point. In the duplicate case 100-199 and 150-150 meet at 150 alone, so 150 is counted twice and
// 151 once. A reversed interval such as 199-100 counts nothing: beside a proper 100-199 it causes
// no duplicate, and alone it leaves 150 uncovered.
std::vector<Pripad> pripady()
{
    // Five digits cannot be split into two three-digit performances.
    RadekVzorce petimistny = radek(1, "01", QStringLiteral("10019"));
    RadekVzorce kratkyUcet = radek(1, "01", QStringLiteral("100199"));
    // Eleven digits instead of twelve, and in the third slot, which shows that the check goes
    // beyond the first account interval.
    kratkyUcet.hodnota[2] = QStringLiteral("50100150199");
    RadekVzorce bezNj = radek(1, "01", QStringLiteral("100199"));
    // Accounts for natural units are given, but not which of the natural units to take.
    bezNj.nj[0] = QStringLiteral("501001501999");
    RadekVzorce spravny = radek(1, "01", QStringLiteral("100199"));
    spravny.hodnota[0] = QStringLiteral("501001501999");
    RadekVzorce jenDruhy = radek(3, "01");
    // The first slot stays empty and the second holds 300-399. The case posts 300 and 399, so it
    // also shows that both ends belong to the interval.
    jenDruhy.vykony[1] = QStringLiteral("300399");
    return {
        {"first line without performance", {radek(1, "01")}, {},
         {QStringLiteral("Vzorec 1, pořadí 01:  první věta nemá zadaný žádný výkon.")}, {}},
        {"five-digit performance interval", {petimistny}, {},
         {QStringLiteral("Vzorec 1, pořadí 01:  chybně zadaný výkon u první věty.")}, {}},
        {"performances on the second line",
         {radek(1, "01", QStringLiteral("100199")), radek(1, "02", QStringLiteral("200299"))}, {},
         {QStringLiteral("Vzorec 1, pořadí 02: 2. věta vzorce má zadaný výkon - nepřípustné.")}, {}},
        {"eleven-digit account interval", {kratkyUcet}, {},
         {QStringLiteral("Vzorec 1, pořadí 01: 1. věta vzorce má chybnou strukturu účtu.")}, {}},
        {"natural units without their number", {bezNj}, {},
         {QStringLiteral("Vzorec 1, pořadí 01: 1. věta vzorce nemá zadané číslo NJ.")}, {}},
        {"two formulas over one performance",
         {radek(1, "01", QStringLiteral("100199")), radek(2, "01", QStringLiteral("150150"))}, {},
         {QStringLiteral("Výkon 150 je zadaný 2 krát.")}, {}},
        {"posted performance without a formula", {spravny}, {150, 205}, {},
         {QStringLiteral("Výkon 205 není zadaný v žádném kalkulačním vzorci.")}},
        {"interval ending below its start counts nothing",
         {radek(1, "01", QStringLiteral("199100")), radek(2, "01", QStringLiteral("100199"))}, {150, 160},
         {}, {}},
        {"reversed interval alone covers nothing", {radek(1, "01", QStringLiteral("199100"))}, {150},
         {}, {QStringLiteral("Výkon 150 není zadaný v žádném kalkulačním vzorci.")}},
        {"a later interval of the first line counts", {jenDruhy}, {300, 399}, {}, {}},
    };
}

} // namespace

TEST(KontrolaVzorcu, ReportsEachFaultWithItsText)
{
    for (const Pripad &p : pripady()) {
        // The cases share one loop, so the trace names the one that failed.
        SCOPED_TRACE(p.nazev);
        const KontrolaVzorcu k = kontrolujVzorce(p.radky, p.vykonyKA);
        EXPECT_EQ(k.vzorce, p.vzorce);
        EXPECT_EQ(k.vykony, p.vykony);
    }
}

TEST(KontrolaVzorcu, EmptyListSaysWithoutErrorAndPrintFollowsTheLists)
{
    const QStringList bez = zobrazeniSeznamu({});
    // An empty list is shown as two blank lines and the message, indented by 38 blanks. maChyby()
    // must therefore recognise the message; a count of lines would not do.
    EXPECT_EQ(bez, (QStringList{QString(), QString(), QString(38, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY")}));
    EXPECT_FALSE(maChyby(bez));

    const QStringList vzorce = zobrazeniSeznamu({QStringLiteral("Vzorec 1, pořadí 01:  první věta nemá zadaný žádný výkon."),
                                                 QStringLiteral("Výkon 150 je zadaný 2 krát.")});
    const QStringList vykony = zobrazeniSeznamu({QStringLiteral("Výkon 205 není zadaný v žádném kalkulačním vzorci.")});
    EXPECT_TRUE(maChyby(vzorce));
    QFile golden(zt::sourceDir() + QStringLiteral("/ledger/costing/tests/data/kontrola_vzorcu.txt"));
    // Stops here if the expected print cannot be opened, since the comparison below would then say
    // nothing useful.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The joined lines get one more line break because the stored text ends with one.
    EXPECT_EQ(tiskKontroly(vzorce, vykony).join(QLatin1Char('\n')) + QLatin1Char('\n'), QString::fromUtf8(golden.readAll()));
    // A list without errors leaves its section out.
    EXPECT_EQ(tiskKontroly(bez, vykony).mid(2, 1), QStringList{QStringLiteral("DIFERENCE MEZI VÝKONY V ÚČETNICTVÍ A V KALKULAČNÍM VZORCI")});
    // With both lists free of errors the two opening lines remain; a section would begin at index
    // 2.
    EXPECT_EQ(tiskKontroly(bez, bez).size(), 2);
}

TEST(KontrolaVzorcu, LinesComeInFormulaAndOrderAndPerformancesFromTheWorkTable)
{
    QTemporaryDir dir;
    db::Database ucet(dir.path());
    ASSERT_TRUE(ledger::zaloz_kalkulacni_vzorec(ucet));
    // The return value tells whether the table was created now, so a second call gives false.
    EXPECT_FALSE(ledger::zaloz_kalkulacni_vzorec(ucet)) << "an existing table stays";
    // Inserted out of order on purpose: the reading sorts by formula and then by order mark,
    // digits before letters, giving 02, A, b and then formula 2.
    for (const auto &[vzorec, poradi] : {std::pair{2, "01"}, {1, "b"}, {1, "A"}, {1, "02"}})
        zapis_radek_vzorce(ucet, radek(vzorec, poradi));
    QStringList poradi;
    for (const RadekVzorce &r : nactiVzorce(ucet))
        poradi << QString::number(r.cislo_vzorce) + r.poradi;
    EXPECT_EQ(poradi, (QStringList{QStringLiteral("102"), QStringLiteral("1A"), QStringLiteral("1b"), QStringLiteral("201")}));

    const auto ka = ledger::zaloz_kalkulace(ucet);
    for (int vykon : {205, 1000, 7, 205})
        ucet.exec(QStringLiteral("INSERT INTO %1 (Vykon) VALUES (:v)").arg(ka->name()), {{QStringLiteral(":v"), vykon}});
    // The set keeps 205 once although it is posted twice, and 1000 is left out of the result.
    EXPECT_EQ(vykonyTabulky(ucet, ka->name()), (std::set<int>{7, 205}));
    // A text that is not a plain table name gives an empty set, and the next line checks that the
    // formula table still exists.
    EXPECT_TRUE(vykonyTabulky(ucet, QStringLiteral("KA1; DROP TABLE VZOREC")).empty());
    EXPECT_TRUE(ucet.tableExists(QStringLiteral("VZOREC")));
}

TEST(OpisVzorcu, PerformanceAndAccountTexts)
{
    RadekVzorce jenDruhy = radek(1, "01");
    jenDruhy.vykony[1] = QStringLiteral("200299");
    // An empty first interval still leaves its comma in front of the second.
    EXPECT_EQ(platiProVykony(jenDruhy), QStringLiteral("platí pro výkony: , 200 - 299"));
    RadekVzorce vsechny = radek(1, "01", QStringLiteral("100199"));
    vsechny.vykony[2] = QStringLiteral("300399");
    // The empty second interval between two filled ones leaves no mark, unlike an empty first one.
    EXPECT_EQ(platiProVykony(vsechny), QStringLiteral("platí pro výkony: 100 - 199, 300 - 399"));
    EXPECT_EQ(radekUctu(1, {}), QStringLiteral("1.         .."));
    // Twelve digits are read in threes, 501, 001, 501 and 004, as the two ends of the interval.
    EXPECT_EQ(radekUctu(2, QStringLiteral("501001501004")), QStringLiteral("2. 501/001 až 501/004"));
    EXPECT_EQ(polovinaUctu(QStringLiteral("501001"), 0), QStringLiteral("501/001"));
    // The second half starts at the seventh digit, so a six-digit text has none and the result is
    // empty.
    EXPECT_EQ(polovinaUctu(QStringLiteral("501001"), 1), QString());
    EXPECT_EQ(vykonyNaPanelu(QStringLiteral("100199")), QStringLiteral("100  až  199"));
}
