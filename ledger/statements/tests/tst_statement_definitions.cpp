/*
 * Covers the handling of statement definition rows: selecting them for a list, wording their
 * cells, accepting typed characters, finding repeated accounts and saving an edit. The list and
 * save tests share a fixture that writes five rows into a VykazyH table in a temporary folder; the
 * others call functions on plain strings and need no database.
 */
#include "ledger/statements/statement_definitions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::statements;

namespace {

RadekDefinice radek(int pocitadlo, const char *sekce, int cislo, const char *typ, const char *ucty, double kor = 0,
                    double korMin = 0)
{
    RadekDefinice d;
    d.Pocitadlo = pocitadlo;
    d.Sekce = QLatin1String(sekce);
    d.Radek = cislo;
    d.Typ = QLatin1String(typ);
    d.Ucty = QString::fromUtf8(ucty);
    d.Kor = kor;
    d.Kor_min = korMin;
    return d;
}

class Definice : public testing::Test {
protected:
    Definice() : ucet(dir.path())
    {
        zapisDefinici(ucet, QStringLiteral("VykazyH"),
                      {radek(1, "A", 3, "U", "501", -1, 0), radek(2, "A", 1, "S", ""), radek(3, "P", 2, "U", "411", 0, 0.4),
                       radek(4, "Z", 1, "U", "6*"), radek(5, "Z", 2, "R", "1", 0, 2)});
    }

    std::vector<int> pocitadla(bool rozvaha, bool jenKorigovane)
    {
        std::vector<int> v;
        for (const db::Record &r : ucet.select(dotazDefinic(rozvaha, jenKorigovane)))
            v.push_back(r.value(QStringLiteral("Pocitadlo")).toInt());
        return v;
    }

    // Declared before the database: members are built in this order and destroyed in reverse, so
    // the folder exists as long as ucet does.
    QTemporaryDir dir;
    db::Database ucet;
};

} // namespace

TEST_F(Definice, ListsOneStatementByLineAndOnlyCorrectedRowsWhenAsked)
{
    // Sections A and P are listed together by line number: A 1, P 2, A 3.
    EXPECT_EQ(pocitadla(true, false), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(pocitadla(false, false), (std::vector<int>{4, 5}));
    // Kor -1 and Kor_min 0.4 are both corrections: not zero, whatever they round to.
    EXPECT_EQ(pocitadla(true, true), (std::vector<int>{3, 1}));
    EXPECT_EQ(pocitadla(false, true), (std::vector<int>{5}));
}

TEST(DefiniceZobrazeni, AccountColumnsAndCorrectionsShowAsTheGridDoes)
{
    const struct {
        const char *typ, *ucty, *text;
    } ucty[] = {{"S", "", "automatický součet řádků"}, {"S", "501", "automatický součet řádků"},
                {"R", "30+31", "řádky 30+31"},         {"R", "  ", "  "},
                {"U", "501,-5*", "501,-5*"},           {"U", "", ""}};
    for (const auto &c : ucty) {
        SCOPED_TRACE(std::string(c.typ) + " " + c.ucty);
        EXPECT_EQ(textUctu(QLatin1String(c.typ), QString::fromUtf8(c.ucty)), QString::fromUtf8(c.text));
    }
    // Up to half a unit either way the cell stays empty, although the list of corrected rows
    // counts 0.4; 1.5 gets a decimal comma.
    const struct {
        double kor;
        const char *text;
    } korekce[] = {{0, ""}, {0.4, ""}, {0.5, ""}, {-0.5, ""}, {-1, "-1"}, {2, "2"}, {1.5, "1,5"}};
    for (const auto &c : korekce) {
        SCOPED_TRACE(c.kor);
        EXPECT_EQ(textKorekce(c.kor), QString::fromUtf8(c.text));
    }
}

TEST(DefiniceZobrazeni, AccountListsTakeDigitsStarSignsAndCommaOnly)
{
    for (QChar c : QStringLiteral("0123456789*+,-"))
        EXPECT_TRUE(znakUctu(c)) << int(c.unicode());
    // U+0661 is an Arabic-Indic digit that QChar::isDigit() accepts, so a check built on that call
    // would let it through.
    for (QChar c : QStringLiteral("aZ .;/=\u00e1\u0661"))
        EXPECT_FALSE(znakUctu(c)) << int(c.unicode());
}

TEST(KontrolaUctu, RepeatedItemsGiveOneLinePerRepetitionAndNestedAccountsPass)
{
    // 501 stands in three lists: the first passes, the second and third add a message apiece, and
    // spaces around it do not matter.
    EXPECT_EQ(opakovaneUcty({QStringLiteral("501, 502"), QStringLiteral("503,501"), QStringLiteral(" 501 ")}),
              (QStringList{QStringLiteral("Účet 501 se vyskytuje na více řádcích."),
                           QStringLiteral("Účet 501 se vyskytuje na více řádcích.")}));
    // Items are compared as written, so 501, 501100 and 5* differ although they overlap; empty
    // items do not count as repeats.
    EXPECT_EQ(vysledekKontroly({QStringLiteral("501"), QStringLiteral("501100"), QStringLiteral("5*"), {}, {},
                                QStringLiteral("502,,503")}),
              QStringLiteral("BEZ CHYBY"));
    // 221 repeats before 211 does, yet the messages come out in account order.
    EXPECT_EQ(vysledekKontroly({QStringLiteral("221"), QStringLiteral("211,221"), QStringLiteral("211")}),
              QStringLiteral("Účet 211 se vyskytuje na více řádcích.\nÚčet 221 se vyskytuje na více řádcích."));
}

TEST_F(Definice, SaveWritesTheRowByItsCounterAndRefusesANonNumber)
{
    ASSERT_TRUE(ulozRadek(ucet, 1, {QStringLiteral("501,502"), QStringLiteral("082"), QStringLiteral("-2"),
                                    QStringLiteral("3"), true})
                    .ok());
    auto cti = [&] { return nactiDefinice(ucet); };
    RadekDefinice d = cti()[0];
    EXPECT_EQ(d.Ucty, QStringLiteral("501,502"));
    EXPECT_EQ(d.UctyK, QStringLiteral("082"));
    EXPECT_EQ(d.Kor, -2);
    EXPECT_EQ(d.Kor_min, 3);
    EXPECT_TRUE(d.Zkraceny);
    EXPECT_EQ(cti()[2].Ucty, QStringLiteral("411")); // other rows untouched

    // An empty correction is refused like a text, not taken as 0.
    for (const auto &[kor, korMin] : {std::pair{"x", "0"}, std::pair{"0", "1a"}, std::pair{"", "0"}}) {
        SCOPED_TRACE(std::string(kor) + "/" + korMin);
        const io::Status s =
            ulozRadek(ucet, 1, {QStringLiteral("999"), {}, QLatin1String(kor), QLatin1String(korMin), false});
        EXPECT_FALSE(s.ok());
        EXPECT_TRUE(s.error().contains(QStringLiteral("není platné celé číslo"))) << s.error().toStdString();
        d = cti()[0];
        // The refused call also carried the account list 999, and it is not stored: a bad number
        // keeps the whole edit out.
        EXPECT_EQ(d.Ucty, QStringLiteral("501,502"));
        EXPECT_TRUE(d.Zkraceny);
    }
}
