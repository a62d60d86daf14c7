/*
 * Checks the subledger sums by DIČ against a small journal whose totals can be worked out by hand.
 * The fixture fills it anew before each test, and a test changes one request at a time and
 * compares the rows as one line of text. Between them the tests cover grouping and hiding, amount
 * bounds and sorting, the supplier side, and refused input.
 */
#include "ledger/subledger_books/dic_subledger.h"

#include "ledger/subledger_books/tests/journal_rows.h"

#include <gtest/gtest.h>

using namespace ledger::subledger_books;

namespace {

// Joins the rows as dic/a1/sum/ico with " | " between them, so one comparison covers content,
// order and number of rows. An empty DIČ shows as a leading slash and an unknown IČO as a trailing
// one.
std::string popis(const std::vector<RadekDic> &r)
{
    QStringList t;
    for (const RadekDic &d : r)
        t << QStringLiteral("%1/%2/%3/%4").arg(d.dic, d.a1).arg(d.soucet).arg(d.ico);
    return t.join(QStringLiteral(" | ")).toStdString();
}

class SaldoDic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two addresses differ only in the case of their DIČ; the text "druhé" would appear in a
        // result if the second one were picked.
        u.adresa(QStringLiteral("CZ111"), QStringLiteral("111")).adresa(QStringLiteral("cz111"), QStringLiteral("druhé"))
            .adresa(QStringLiteral("CZ222"), QStringLiteral("222"));
        // Customers on 311: debit side.
        u.radek(311, 1000, 0, QStringLiteral("cz111"), QStringLiteral("Alfa"))
            .radek(311, 500, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa"))
            .radek(311, 200, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa Praha"))
            .radek(311, 300, 0, QStringLiteral("CZ222"), QStringLiteral("Beta"))
            .radek(311, -300, 0, QStringLiteral("CZ222"), QStringLiteral("Beta"))
            .radek(311, -50, 0, QStringLiteral("CZ333"), QStringLiteral("Gama"))
            .radek(311, 70, 0, QString(), QStringLiteral("Hotovost"))
            .radek(311, 40, 0, QString(), QStringLiteral("Jiný"))
            .radek(311, 9000, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa"), 4)
            .radek(311, 9000, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa"), 3, 2023)
            .radek(311, 0, 800, QStringLiteral("CZ111"), QStringLiteral("Alfa"))
            .radek(321, 0, 650, QStringLiteral("CZ444"), QStringLiteral("Dodavatel"))
            .radek(602, 777, 0, QStringLiteral("CZ111"), QStringLiteral("Alfa"));
    }
    // The starting request of the customer tests: account 311, March only. Sorting and the hiding
    // of zero sums keep their defaults.
    ZadaniDic odberatele() const
    {
        ZadaniDic z;
        z.strana = Strana::Odberatele;
        z.ucty = QStringLiteral("311");
        z.mesicOd = z.mesicDo = QStringLiteral("3");
        return z;
    }
    subledger_test::Ucet u;
};

TEST_F(SaldoDic, GroupsMarchOfTheYearByDicAndFirstLine)
{
    ZadaniDic z = odberatele();
    const auto s = saldo_podle_dic(u.db(), 2024, z);
    ASSERT_TRUE(s) << s.error().toStdString();
    // Other months, other years, the credit side and account 602 stay out; CZ222 (0) and CZ333 (-50)
    // are hidden; the DIČ groups as stored, the IČO is found ignoring case (first address row wins).
    EXPECT_EQ(popis(s->radky), "/Hotovost/70/ | /Jiný/40/ | CZ111/Alfa/500/111 | CZ111/Alfa Praha/200/111 | "
                               "cz111/Alfa/1000/111");
    EXPECT_EQ(s->filtrSlovy.toStdString(), "Odběratelské saldokonto (311).\rMěsíc od 3 do 3.\rSkryty nulové součty.");

    // Showing the hidden sums adds two groups to the five above: CZ222 with 300 - 300 = 0 and
    // CZ333 with -50. The switch therefore governs negative sums as well as zero.
    z.skrytNuly = false;
    const auto vse = saldo_podle_dic(u.db(), 2024, z);
    EXPECT_EQ(vse->radky.size(), 7u) << popis(vse->radky);
}

TEST_F(SaldoDic, AmountBoundsDropSingleRowsAndOrders)
{
    ZadaniDic z = odberatele();
    // The bounds apply to postings before they are summed. The 1000 row is over 900 and drops out,
    // and the -300 of CZ222 is under 100,5, so that group shows 300 here instead of the hidden 0.
    z.castkaOd = QStringLiteral("100,5");
    z.castkaDo = QStringLiteral("900");
    z.trideni = TrideniDic::SoucetSestupne;
    const auto s = saldo_podle_dic(u.db(), 2024, z);
    ASSERT_TRUE(s) << s.error().toStdString();
    EXPECT_EQ(popis(s->radky), "CZ111/Alfa/500/111 | CZ222/Beta/300/222 | CZ111/Alfa Praha/200/111");
    EXPECT_EQ(s->filtrSlovy.toStdString(), "Odběratelské saldokonto (311).\rMěsíc od 3 do 3.\r"
                                           "Pro částky od 100,5 Kč.\rPro částky do 900 Kč.\rSkryty nulové součty.");

    struct Pripad {
        TrideniDic t;
        const char *ocekavano;
    };
    z.castkaOd.clear();
    z.castkaDo.clear();
    // With the bounds cleared the full sums return, still without the groups of 0 and -50. Sorting
    // by name compares names only, so the two groups called Alfa may come in either order.
    for (const Pripad &p : {Pripad{TrideniDic::SoucetVzestupne, "40 70 200 500 1000"},
                            Pripad{TrideniDic::SoucetSestupne, "1000 500 200 70 40"},
                            Pripad{TrideniDic::Nazev, "Alfa Alfa Alfa Praha Hotovost Jiný"}}) {
        SCOPED_TRACE(p.ocekavano);
        z.trideni = p.t;
        const auto r = saldo_podle_dic(u.db(), 2024, z);
        QStringList t;
        for (const RadekDic &d : r->radky)
            t << (p.t == TrideniDic::Nazev ? d.a1 : QString::number(d.soucet));
        EXPECT_EQ(t.join(QLatin1Char(' ')).toStdString(), p.ocekavano);
    }
}

TEST_F(SaldoDic, SuppliersSumTheCreditSideOfTheirAccounts)
{
    ZadaniDic z;
    // Blanks around the account numbers are accepted and stay as typed in the wording of the
    // filter. The side is left at its default, suppliers, and the empty months become 1 to 12.
    z.ucty = QStringLiteral(" 321 , 311");
    const auto s = saldo_podle_dic(u.db(), 2024, z);
    ASSERT_TRUE(s);
    // Only credit amounts count: 800 on 311 and 650 on 321. The debit rows of 311 add nothing, and
    // CZ444 has no address, hence the empty IČO.
    EXPECT_EQ(popis(s->radky), "CZ111/Alfa/800/111 | CZ444/Dodavatel/650/");
    EXPECT_TRUE(s->filtrSlovy.startsWith(QStringLiteral("Dodavatelské saldokonto ( 321 , 311).\rMěsíc od 1 do 12.")));
}

TEST_F(SaldoDic, RefusesAccountListsAndAmountsThatAreNotNumbers)
{
    // The list must consist of whole numbers separated by commas. A foreign separator, an empty
    // list, a trailing comma, a decimal and extra words after a number are each refused with the
    // same message.
    for (const char *seznam : {"311,abc", "311;321", "", "311,", "3.5", "311 OR 1=1"}) {
        SCOPED_TRACE(seznam);
        ZadaniDic z = odberatele();
        z.ucty = QString::fromUtf8(seznam);
        const auto s = saldo_podle_dic(u.db(), 2024, z);
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().toStdString(), "Účty zadejte jako čísla oddělená čárkou.");
    }
    // The account list is valid here, so the refusal comes from the amount "1x". Only the failure
    // is checked, not its wording.
    ZadaniDic z = odberatele();
    z.castkaOd = QStringLiteral("1x");
    EXPECT_FALSE(saldo_podle_dic(u.db(), 2024, z));
}

} // namespace
