/*
 * Checks the departmental report from journal postings to the lines appended to a statement file.
 * The fixture posts small groups into a temporary company's journal, and the tests compare the
 * resulting records character by character. Other tests take the code table, the rounding and the
 * appending separately, including the cases that must be refused.
 */
#include "service/textexports/departmental_report.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <utility>

using namespace service;

namespace {

// One posting. Year and month come last with defaults, so a row names them only when it should
// fall outside March 2024 or into month 0.
struct Skupina {
    int su, au, st, vykon;
    double md, dal;
    int rok = 2024, mesic = 3;
};

// The members depend on their order: the folder is made in the tree and the database is opened in
// that folder. They are destroyed in reverse, so the database closes before the tree goes.
class RezortniVykaz : public ::testing::Test {
protected:
    // Call it once per test, before the report is built. Each row starts from a fresh record, so
    // nothing carries over from the row before.
    void zaloz(const std::vector<Skupina> &radky)
    {
        ledger::zaloz_ucetni_pripady(ucet);
        db::Transaction t(ucet);
        ledger::PripojovaniDoDeniku p(ucet);
        for (const Skupina &s : radky) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = s.rok;
            z.Mesic_zuctovani = s.mesic;
            z.Su = s.su;
            z.Au = s.au;
            z.St = s.st;
            z.Vykon = s.vykon;
            z.Kcs_MD = s.md;
            z.Kcs_Dal = s.dal;
            p.pripoj(z);
        }
        t.commit();
    }
    // The blanks around the number are deliberate: the records must start with it trimmed and
    // padded to eight digits, 00123456.
    ZadaniRezortni zadani(int zaokrouhleni = 2) const { return {2024, 3, {2}, zaokrouhleni, QStringLiteral(" 123456 ")}; }

    zt::CompanyTree tree;
    QString slozka = tree.agenda(QStringLiteral("Ucet"));
    db::Database ucet{slozka};
    // A star stands for any digit. The first line covers accounts starting with 5, the second
    // those starting with 6.
    const QStringList tabulka{QStringLiteral("5**/***-** ***:1234 5678"), QStringLiteral("6**/***-** ***:2222 3333")};
    const QString blanky17 = QString(17, QLatin1Char(' '));
};

TEST_F(RezortniVykaz, RecordsOfCostsAndRevenuesUpToTheMonthOfTheCentres)
{
    zaloz({{501, 1, 2, 3, 12000, 0},
           {501, 1, 2, 3, 400, 0, 2024, 4},   // after the month
           {501, 1, 5, 3, 999, 0},            // another centre
           {699, 0, 2, 0, 0, 5000, 2024, 0},  // reported as cost account 549
           {602, 0, 2, 0, 100, 7600},
           {511, 0, 2, 0, 300, 300}});        // zero needs no code
    // The progress walks the four groups of the month and centre, the zero one included.
    std::vector<std::pair<int, int>> prubeh;
    // Four groups give five calls, because the progress is reported at zero as well as after each
    // group.
    auto r = sestavRezortniVykaz(ucet, zadani(), tabulka, [&](int hotovo, int celkem) { prubeh.emplace_back(hotovo, celkem); });
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(prubeh, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    EXPECT_TRUE(r->chybejici.isEmpty());
    ASSERT_EQ(r->vety.size(), 3);
    // 12000 is rounded to 12 thousand and written in hundredths as 1200, padded to thirteen digits
    // after the sign. The posting of 400 from April is not in it.
    EXPECT_EQ(r->vety[0], QStringLiteral("00123456      N 31037782501112345678  A     +0000000001200") + blanky17);
    EXPECT_EQ(r->vety[0].size(), 75);
    // In account order: 699 sorts after 602 though it is written as 549.
    EXPECT_EQ(r->vety[1], QStringLiteral("00123456      N 31037781602122223333        +0000000000800") + blanky17);
    // Account 699 has 5000 on the credit side. Reported as a cost it counts debit less credit, so
    // it becomes minus 5 thousand, and it takes its code from the line for accounts starting with
    // 5. Account 602 counts the other way: 7600 less 100 is 7.5 thousand, rounded to 8.
    EXPECT_EQ(r->vety[2], QStringLiteral("00123456      N 31037782549112345678  A     -0000000000500") + blanky17);
}

// Centre 100 widens the key to 501/001-100 003, which no longer lines up with the two-digit centre
// of the table line. A missing code is not an error of the call: the group is listed in chybejici
// while the other one still gets its record.
TEST_F(RezortniVykaz, MissingCodesAndTooWideKeys)
{
    zaloz({{501, 1, 100, 3, 12000, 0}, {501, 1, 2, 3, 12000, 0}});
    auto r = sestavRezortniVykaz(ucet, {2024, 3, {2, 100}, 2, QStringLiteral("123456")}, {QStringLiteral("501/001-02 003:1234 5678")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->chybejici, QStringList{QStringLiteral("Nebyl nalezen kód: 501/001-100 003")});
    EXPECT_EQ(r->vety.size(), 1);
}

TEST_F(RezortniVykaz, CodeTableLinesAndLookup)
{
    EXPECT_TRUE(spravna_struktura(QStringLiteral("5**/***-** ***:1234 5678")));
    // Line numbers count from one and include the blank line, which is itself accepted; that is
    // why the faulty lines are 3 and 4. One has a star as the first digit of the account, the
    // other lacks the blank inside the code.
    EXPECT_EQ(chybneRadky({QStringLiteral("5**/***-** ***:1234 5678"), QStringLiteral("   "),
                           QStringLiteral("*01/***-** ***:1234 5678"), QStringLiteral("501/001-02 003:12345678")}),
              (QStringList{QStringLiteral("řádek 3:   *01/***-** ***:1234 5678"), QStringLiteral("řádek 4:   501/001-02 003:12345678")}));
    // Both lines match this key and the first one wins, although the second is more specific. The
    // order of the table therefore matters.
    const auto k = najdiKody({QStringLiteral("5**/***-** ***:1234 5678"), QStringLiteral("501/***-** ***:9999 9999")},
                             klicSkupiny(501, 1, 2, 3));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->oddil + k->paragraf + k->polozka, QStringLiteral("12345678"));
    EXPECT_EQ(klicSkupiny(501, 1, 2, 3), QStringLiteral("501/001-02 003"));
    // Type 0 leaves the amount alone, 1 rounds to units, and 2, 3 and 4 give thousands with none,
    // one or two decimals. Halves go to the even digit: 2.5 becomes 2 but 3.5 becomes 4, and 12500
    // becomes 12 but 13500 becomes 14.
    const std::vector<std::tuple<int, double, double>> zaokrouhleni{
        {0, 1234.565, 1234.565}, {1, 2.5, 2}, {1, 3.5, 4}, {2, 12500, 12}, {2, 13500, 14}, {3, 1250, 1.2}, {4, 1235, 1.24}};
    for (const auto &[typ, castka, ocekavana] : zaokrouhleni)
        EXPECT_DOUBLE_EQ(zaokrouhliRezortni(typ, castka), ocekavana) << typ << " " << castka;
}

TEST_F(RezortniVykaz, OverThirteenDigitsStops)
{
    // Unrounded, 200 000 000 000 is 20 000 000 000 000 in hundredths, which is fourteen digits.
    // The whole report fails instead of writing a cut amount.
    zaloz({{501, 1, 2, 3, 2e11, 0}});
    auto r = sestavRezortniVykaz(ucet, zadani(0), tabulka);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), QStringLiteral("Částka skupiny 501/001-02 003 přesahuje 13 číslic - soubor nelze nahrát."));
}

TEST_F(RezortniVykaz, AppendedAllOrNothingAndNeverTwice)
{
    const QString vystup = tree.outputs();
    // The statement file does not exist yet, and it is not created: the call returns an error that
    // names the folder.
    EXPECT_TRUE(pripojKVykazu(vystup, QStringLiteral("123456"), {QStringLiteral("x")}).error().startsWith(QStringLiteral("Ve složce ")));
    const QString soubor = QDir(vystup).filePath(QStringLiteral("00123456.10"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0012345646/065000001300000          \r\n");
    }
    auto r = pripojKVykazu(vystup, QStringLiteral("123456"), {QStringLiteral("00123456      N 31037782"), QStringLiteral("dvě")});
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(*r, QStringLiteral("Soubor je nahraný ve složce %1.").arg(vystup));
    const QByteArray po = zt::readFile(soubor);
    // The old content stays in front, each new line ends with CR LF, and ě is written as the
    // single byte EC of code page 1250. The replace call turns the letter r after that byte into a
    // real carriage return.
    EXPECT_EQ(po, QByteArray("0012345646/065000001300000          \r\n00123456      N 31037782\r\ndv\xECr\n").replace("\xECr", "\xEC\r"));
    // The new line is only a z, so the refusal must come from the records already in the file. The
    // checks below show that the bytes are unchanged and no helper file is left behind.
    auto znovu = pripojKVykazu(vystup, QStringLiteral("123456"), {QStringLiteral("z")});
    ASSERT_FALSE(znovu);
    EXPECT_EQ(znovu.error(), QStringLiteral("Soubor ve složce už obsahuje údaje rezortního výkazu.\nOpakované nahrání není možné."));
    EXPECT_EQ(zt::readFile(soubor), po);
    EXPECT_EQ(QDir(vystup).entryList(QDir::Files), QStringList{QStringLiteral("00123456.10")});
}

TEST_F(RezortniVykaz, CodeTableFoundIgnoringCase)
{
    EXPECT_EQ(nactiKodovouTabulku(slozka).error(), QStringLiteral("Nebyl nalezen soubor \"MUZO.TXT\" - nelze pokračovat."));
    QFile f(QDir(slozka).filePath(QStringLiteral("muzo.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes E8 and E1 are č and á in code page 1250. The empty second line must be kept, or
    // the line numbers reported for faulty lines would shift.
    f.write("5**/***-** ***:1234 5678 \xE8\xE1" "st\r\n\r\n");
    f.close();
    auto t = nactiKodovouTabulku(slozka);
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (QStringList{QStringLiteral("5**/***-** ***:1234 5678 část"), QString()}));
}

} // namespace
