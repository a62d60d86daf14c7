/*
 * Lays out the cash voucher and the accounting document without a printer or window and checks the
 * texts that end up on the pages. The inputs are filled by hand, so no database is involved. Many
 * checks find a known text and then look at its neighbours, which means the order in which a
 * report emits its texts is part of what these tests hold. Times and dates come from a clock held
 * at one moment.
 */
#include "ledger/vouchers/cash_voucher_print.h"
#include "ledger/vouchers/document_print.h"

#include "platform/io/clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ledger;
using testing::Contains;
using testing::HasSubstr;

// Lets failed matchers show a readable string. It stands outside the unnamed namespace because the
// test library finds it by the namespace of QString, which is the global one.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Joins the texts of all pages in page order, so an index can be used to look at what follows a
// text.
QStringList texty(const report::Document &doc)
{
    QStringList t;
    for (int p = 0; p < doc.pageCount(); ++p)
        t << doc.texts(p);
    return t;
}

framework::FiremniUdaje firma()
{
    return {QStringLiteral("Zelená farma s.r.o."), QStringLiteral("Polní 3"), QStringLiteral("Kostelec 123 45"),
            QStringLiteral("12345678"), {}};
}

// The prints show the current date, so the clock must stand still for the expected texts to hold.
class Tisky : public ::testing::Test {
protected:
    void SetUp() override { io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 30))); }
    void TearDown() override { io::Clock::reset(); }
};

// The second prescription line is left empty between the first and the third, to see how the print
// treats a gap.
PokladniDoklad prijem()
{
    PokladniDoklad v;
    v.PV = 1;
    v.Doklad = 41;
    v.Od_koho_komu_1 = QStringLiteral("Jan Novák");
    v.Od_koho_komu_2 = QStringLiteral("110 00 Praha");
    v.Kcs = QStringLiteral("1210.00");
    v.Slovy = QStringLiteral("jedentisícdvěstadesetkorun ");
    v.DPH19 = QStringLiteral("210.00");
    v.DPH5 = QStringLiteral("0.00");
    v.Ucel_platby = QStringLiteral("Tržba");
    v.U1 = QStringLiteral("     1000.00   211/... - ..  ...     602/... - ..  ...");
    v.U3 = QStringLiteral("      210.00   211/... - ..  ...     343/021 - ..  ...");
    return v;
}

// Two vouchers go into one print, a receipt and an expense differing in kind and number. The
// title, the party label and the signature must each follow the voucher's own kind.
TEST_F(Tisky, ReceiptVoucherShowsTitleSignatureAndPrescription)
{
    PokladniDoklad vydaj = prijem();
    vydaj.PV = 2;
    vydaj.Doklad = 42;
    TForm124 tisk({2024, firma(), {21, 12}, {prijem(), vydaj}});
    const report::Document d = tisk.QuickRep1().layout();
    const QStringList t = texty(d);
    EXPECT_THAT(t, Contains(QStringLiteral("PŘÍJMOVÝ  POKLADNÍ  DOKLAD  č.  41")));
    EXPECT_THAT(t, Contains(QStringLiteral("VÝDAJOVÝ  POKLADNÍ  DOKLAD  č.  42")));
    EXPECT_THAT(t, Contains(QStringLiteral("podpis plátce")));
    EXPECT_THAT(t, Contains(QStringLiteral("podpis příjemce")));
    EXPECT_THAT(t, Contains(QStringLiteral("přijato od:")));
    EXPECT_THAT(t, Contains(QStringLiteral("zaplaceno komu:")));
    EXPECT_THAT(t, Contains(QStringLiteral("IČ 12345678")));
    EXPECT_THAT(t, Contains(QStringLiteral("Rok: 2024")));
    EXPECT_THAT(t, Contains(QStringLiteral("21 %")));
    // The empty second line closes up: the third follows the first.
    const qsizetype u1 = t.indexOf(prijem().U1);
    ASSERT_GE(u1, 0);
    EXPECT_EQ(t.at(u1 + 1), prijem().U3);
}

// Supplies the input for the accounting document. The settings keep their defaults, which leaves
// the approval block off until a test turns it on.
class Doklad46 : public Tisky {
protected:
    // Three rows of one write: cash debited, revenue and VAT credited.
    VstupDokladu vstup()
    {
        // The credit side adds up to 1210.5 against a debit of 1210, so a swap of the two sums
        // would be noticed. The last row also has a later day than the others.
        VstupDokladu v{QStringLiteral("41"), 2024, firma(), {}, {}};
        const struct {
            qint64 pocitadlo;
            int su, au, st, vykon;
            double md, dal, cfa;
            int den;
        } radky[] = {{8, 211, 0, 0, 0, 1210, 0, 0, 15}, {9, 602, 1, 1, 100, 0, 1000, 0, 15},
                     {10, 343, 21, 0, 0, 0, 210.5, 2024017, 16}};
        for (const auto &r : radky) {
            UcetniZaznam z;
            z.Pocitadlo = r.pocitadlo;
            z.Mesic_zuctovani = 3;
            z.Datum_Zuctovani = QDate(2024, 3, r.den);
            z.Text = QStringLiteral("Tržba");
            z.Su = r.su;
            z.Au = r.au;
            z.St = r.st;
            z.Vykon = r.vykon;
            z.Kcs_MD = r.md;
            z.Kcs_Dal = r.dal;
            z.Cfa = r.cfa;
            v.radky.push_back(z);
        }
        return v;
    }
};

TEST_F(Doklad46, RowsSumsAndSignatures)
{
    TForm46 tisk(vstup());
    const report::Document d = tisk.QuickRep1().layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList t = texty(d);
    EXPECT_THAT(t, Contains(QStringLiteral("ÚČETNÍ DOKLAD č. 41")));
    EXPECT_THAT(t, Contains(QStringLiteral("Rok: 2024")));
    EXPECT_THAT(t, Contains(QStringLiteral("Datum: 20.3.2024")));
    // The first row: debit only, no analytic account, centre or performance.
    const qsizetype r1 = t.indexOf(QStringLiteral("211"));
    ASSERT_GE(r1, 0);
    // The cells come out from left to right, with the slash between the two account parts as a
    // text of its own. A debit row shows dots in the credit column.
    EXPECT_EQ(t.mid(r1, 9), (QStringList{QStringLiteral("211"), QStringLiteral("/"), QStringLiteral("..."),
                                         QStringLiteral(".."), QStringLiteral("..."), QStringLiteral("1210.00"),
                                         QStringLiteral("...     "), QStringLiteral("Tržba"), QStringLiteral("...     ")}));
    EXPECT_EQ(t.at(r1 + 9), QStringLiteral("8")) << "the journal item";
    const qsizetype r2 = t.indexOf(QStringLiteral("602"));
    // Two texts are skipped, the account and the slash, to reach the analytic account.
    EXPECT_EQ(t.mid(r2 + 2, 3), (QStringList{QStringLiteral("001"), QStringLiteral("01"), QStringLiteral("100")}));
    EXPECT_THAT(t, Contains(QStringLiteral("2024017")));
    const qsizetype s = t.indexOf(QStringLiteral("Součet:"));
    ASSERT_GE(s, 0);
    // The label is followed by the debit sum and then the credit sum, 1000 + 210.5.
    EXPECT_EQ(t.at(s + 1), QStringLiteral("        1210.00"));
    EXPECT_EQ(t.at(s + 2), QStringLiteral("        1210.50"));
    EXPECT_THAT(t, Contains(QStringLiteral("Zúčtováno dne: 16.3.2024"))) << "the date of the last row";
    EXPECT_THAT(t, Contains(QStringLiteral("Zúčtováno v měsíci: 3 / 2024")));
    EXPECT_THAT(t, Contains(QStringLiteral("konec stránky: 1")));
    // The regulation is named in the approval block, so its absence shows that the block was not
    // printed.
    EXPECT_FALSE(d.allText().contains(QStringLiteral("320/2001 Sb.")));
}

// With tisk_informaci set, the block is printed and the date and time texts disappear.
TEST_F(Doklad46, ApprovalBlockReplacesDateAndTime)
{
    VstupDokladu v = vstup();
    v.nastaveni.tisk_informaci = true;
    v.nastaveni.prikazce = QStringLiteral("Ing. Marie Dvořáková");
    v.nastaveni.nasledna_kontrola = QStringLiteral("Petr Malý");
    TForm46 tisk(std::move(v));
    const report::Document d = tisk.QuickRep1().layout();
    const QStringList t = texty(d);
    // The whole document is searched, since these texts could stand on any page.
    for (const QString &s : t)
        EXPECT_FALSE(s.startsWith(QStringLiteral("Datum:")) || s.startsWith(QStringLiteral("Čas:"))) << s.toStdString();
    EXPECT_THAT(d.allText().toStdString(), HasSubstr("320/2001 Sb."));
    EXPECT_THAT(t, Contains(QStringLiteral("Příslib: individuální / limitovaný")));
    const qsizetype p = t.indexOf(QStringLiteral("Příkazce operace:"));
    ASSERT_GE(p, 0);
    // The name from the settings follows its label, and the line for the date comes after the
    // name.
    EXPECT_EQ(t.at(p + 1), QStringLiteral("Ing. Marie Dvořáková"));
    EXPECT_THAT(t.at(p + 2).toStdString(), HasSubstr(" datum "));
    EXPECT_THAT(t, Contains(QStringLiteral("Následná řídící kontrola:")));
    EXPECT_THAT(t, Contains(QStringLiteral("Petr Malý")));
    EXPECT_GT(t.indexOf(QStringLiteral("Příkazce operace:")), t.indexOf(QStringLiteral("Schválil:")))
        << "the block follows the summary";
}

// Adds 80 copies of the first row to the original three, enough to pass the end of a page. The
// copies are debit rows, so the debit sum becomes 81 × 1210 = 98010.
TEST_F(Doklad46, ManyRowsRunOverPagesWithTheirFooters)
{
    VstupDokladu v = vstup();
    const UcetniZaznam vzor = v.radky.front();
    for (int i = 0; i < 80; ++i)
        v.radky.push_back(vzor);
    TForm46 tisk(std::move(v));
    const report::Document d = tisk.QuickRep1().layout();
    ASSERT_GE(d.pageCount(), 2);
    // Page indexes start at 0 while the printed numbers start at 1, so index 1 carries the footer
    // of page 2.
    EXPECT_THAT(d.texts(1), Contains(QStringLiteral("konec stránky: 2")));
    const QStringList t = texty(d);
    EXPECT_EQ(t.at(t.indexOf(QStringLiteral("Součet:")) + 1), QStringLiteral("       98010.00")) << "81 debit rows of 1210";
}

} // namespace
