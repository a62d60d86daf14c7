/*
 * Follows an offset of receivables against payables from journal rows to the posted batch. Reading
 * groups the rows into invoices with their balances, two selectors split them by side and partner,
 * and the chosen lines go into an offset record that the posting writes as journal rows. Posting
 * works on a folder that already holds a control file and a journal table, and takes the batch
 * number and closed months from there, not from the earlier reading. The remaining tests cover the
 * entry checks, the balancing of amounts and the letter lines, which need no database.
 */
#include "framework/testing/fixture.h"
#include "ledger/saldokonto/offsetting.h"
#include "saldo_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

using namespace ledger;
using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// Partner 7 buys from us (311) and sells to us (321); partner 8 only sells.
std::vector<UcetniZaznam> denik()
{
    // The lines below address these rows by index: 0 is invoice 123, 1 is invoice 124 and 3 is
    // invoice 55. A row inserted before them would shift the changes to other invoices.
    std::vector<UcetniZaznam> d = {
        radek(311, 500, 0, 123, 7), radek(311, 500, 0, 124, 7), radek(311, 0, 100, 124, 7),
        radek(321, 0, 999.99, 55, 7), radek(321, 0, 300, 56, 8), radek(311, 200, 0, 125, 7),
        radek(311, 0, 200, 125, 7), radek(311, 40, 0, 126, 9),
    };
    d[1].Au = 1;  // invoice 124 also has a row on another analytic account: a line of its own
    // Batch 3 in July makes 4 the next one there, which both the reading and the posting test
    // expect.
    d[0].Davka = 3;
    d[3].Davka = 5;
    // Moving this row to February gives that month a highest batch of 5 and keeps it from raising
    // July's.
    d[3].Mesic_zuctovani = 2;
    return d;
}

QStringList radky(const std::vector<FakturaZapoctu> &f)
{
    QStringList s;
    for (const FakturaZapoctu &x : f)
        s << x.radek();
    return s;
}

// A ledger folder of its own for each posting test, with the control file and an empty journal.
// The folder is declared before the database, so it is created first and removed last, after the
// database has closed.
class Ucet {
public:
    Ucet() : m_db(m_dir.path())
    {
        RidUcet r = saldo_test::rid();
        // Closed months are indexed by the month number itself, so this closes March.
        r.uzavreno[3] = true;
        zapis_ridici_soubor(m_dir.path(), r);
        zaloz_ucetni_pripady(m_db);
    }
    QString slozka() const { return m_dir.path(); }
    db::Database &db() { return m_db; }
    // Ordered by the counter, so rows posted last come last; the posting test relies on this to
    // pick its own two.
    std::vector<UcetniZaznam> radky() { return uctovano().select(m_db, QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo")); }

private:
    QTemporaryDir m_dir;
    db::Database m_db;
};

// An offset for partner 7 on both sides in July: invoice 123 on the left, lowered from 500 to
// 499.99, and invoice 55 with 999.99 on the right. The sums differ, so the posting tests cover the
// written rows and leave the balance rule to lze_uctovat.
Zapocet zapocet()
{
    const NactenyZapocet n = Nacti_data(denik(), saldo_test::rid(), 7, 7, 2024);
    Zapocet z;
    z.mesic = 7;
    z.doklad = 9001;
    z.datum = QDate(2024, 7, 31);
    z.vlevo = {pohledavky(n, 7).front()};
    z.vlevo.front().castka = 499.99;
    // the payment of 124 without its invoice on 311/000 is a negative balance as well: not picked
    for (const FakturaZapoctu &f : zavazky(n, 7))
        if (f.Cfa == 55)
            z.vpravo.push_back(f);
    // The addresses differ so that a posted row shows which side its address came from.
    z.adresaVlevo = {QStringLiteral("Pila"), QStringLiteral("Horní 1"), {}, {}};
    z.adresaVpravo = {QStringLiteral("Pila dodavatel"), {}, {}, {}};
    return z;
}

} // namespace

TEST(Zapocty, ReadingKeepsInvoicesByKeyAndSplitsTheSides)
{
    const NactenyZapocet n = Nacti_data(denik(), saldo_test::rid(), 7, 8, 2024);
    ASSERT_FALSE(n.preruseno);
    QStringList klice;
    for (const FakturaZapoctu &f : n.faktury)
        klice << f.klic();
    // Sorting a copy and comparing proves that the reading already returns the invoices in key
    // order.
    QStringList serazene = klice;
    serazene.sort();
    EXPECT_EQ(klice, serazene);
    // the settled invoice 125 and partner 9's are on neither side; 124 gives two lines
    EXPECT_EQ(radky(pohledavky(n, 7)), (QStringList{QStringLiteral("    7          123 311/000-00         500,00"),
                                                  QStringLiteral("    7          124 311/001-00         500,00")}));
    EXPECT_EQ(radky(zavazky(n, 8)), QStringList{QStringLiteral("    8           56 321/000-00         300,00")});
    // The width is fixed so that the columns line up: partner 5, invoice 13, a blank, account 10
    // and amount 15 characters.
    EXPECT_EQ(radky(pohledavky(n, 7)).front().size(), 44);
    // batches of the open year's months: one above the highest, 1 for a month without rows
    EXPECT_EQ(n.davky[6], 4);
    // Batches are indexed from 0, unlike the closed months, so 1 is February: highest batch 5,
    // next 6.
    EXPECT_EQ(n.davky[1], 6);
    EXPECT_EQ(n.davky[0], 1);
}

TEST(Zapocty, InterruptedReadingKeepsNothing)
{
    // The callback stops the reading at row 3 of 8. Invoices gathered until then have to be
    // dropped, since their balances would be incomplete.
    const NactenyZapocet n = Nacti_data(denik(), saldo_test::rid(), 7, 7, 2024, [](int radek) { return radek == 3; });
    EXPECT_TRUE(n.preruseno);
    EXPECT_TRUE(n.faktury.empty());
}

TEST(Zapocty, TotalsCountsAndTheAmountDialog)
{
    const struct {
        int n;
        const char *text;
    } pocty[] = {{0, "0 položek"}, {1, "1  položka"}, {2, "2  položky"}, {4, "4  položky"}, {5, "5  položek"}};
    for (const auto &p : pocty)
        EXPECT_EQ(kolik_polozek(p.n), QString::fromUtf8(p.text));
    EXPECT_EQ(text_souctu(1000), QStringLiteral("        1000.00 Kč"));

    // 1000.00 against 999.99 may not be posted; the 500.00 line balances to 499.99
    EXPECT_FALSE(lze_uctovat(1000, 999.99));
    // The second value is the other side's total less this side's, here -0.01, and balancing adds
    // it to the line: 500 - 0.01 = 499.99.
    const ZmenaKorun z{500, 999.99 - 1000};
    EXPECT_TRUE(z.lze_dorovnat());
    EXPECT_NEAR(z.dorovnano(), 499.99, 1e-9);
    EXPECT_TRUE(lze_uctovat(spocitej_vybrane({{7, 1, 311, 0, 0, z.dorovnano()}, {7, 2, 311, 0, 0, 500}}), 999.99));
    // Equal sides are not enough, as an offset of nothing is refused.
    EXPECT_FALSE(lze_uctovat(0, 0));
    EXPECT_EQ(z.kontrola(500.01), QStringLiteral("Opravená částka je větší než částka původni - nepřípustné !!!"));
    EXPECT_EQ(z.kontrola(500), QString());
    // this side is already the smaller one, or would fall to nothing: no balancing
    EXPECT_FALSE((ZmenaKorun{500, 0.01}.lze_dorovnat()));
    // The extra parentheses keep the comma in the braces from splitting the macro's argument.
    EXPECT_FALSE((ZmenaKorun{500, -500}.lze_dorovnat()));
}

TEST(Zapocty, EntryChecksInOrder)
{
    RidUcet rid = saldo_test::rid();
    rid.uzavreno[3] = true;
    // The first failing check wins: a missing month, then its range, then a closed month, and only
    // then the document number. March with an empty document therefore reports the closed month,
    // and a lone blank counts as no number.
    const struct {
        const char *mesic, *doklad, *text, *pole;
    } pripady[] = {
        {"", "", "Nezadali jste měsíc zúčtování.", "Edit4"},
        {"13", "", "Měsíc je chybně zadaný - opravte ho.", "Edit4"},
        {"0", "1", "Měsíc je chybně zadaný - opravte ho.", "Edit4"},
        {"3", "", "POZOR: tento měsíc je již uzavřený !!!", "Edit4"},
        {"7", " ", "Nezadali jste číslo účetního dokladu.", "Edit3"},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.mesic);
        const auto c = kontrola_zapoctu(QString::fromUtf8(p.mesic), QString::fromUtf8(p.doklad), rid);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->text, QString::fromUtf8(p.text));
        EXPECT_EQ(c->pole, QString::fromUtf8(p.pole));
    }
    EXPECT_FALSE(kontrola_zapoctu(QStringLiteral("7"), QStringLiteral("1"), rid));
}

TEST(Zapocty, PostingWritesOneNewBatchCreditLeftDebitRight)
{
    Ucet u;
    for (UcetniZaznam z : denik())
        pripoj(u.db(), z);
    const io::Result<int> d = zapis_zapocet(u.db(), u.slozka(), zapocet(), 2024);
    ASSERT_TRUE(d) << d.error().toStdString();
    EXPECT_EQ(*d, 4);
    // The eight journal rows come first, so only the last two belong to the offset. The receivable
    // is cleared by a credit of the edited amount, the payable by a debit.
    std::vector<UcetniZaznam> r = u.radky();
    ASSERT_EQ(r.size(), denik().size() + 2);
    r.erase(r.begin(), r.end() - 2);
    EXPECT_EQ(r[0].Su, 311);
    EXPECT_EQ(r[0].Cfa, 123);
    EXPECT_DOUBLE_EQ(r[0].Kcs_Dal, 499.99);
    EXPECT_DOUBLE_EQ(r[0].Kcs_MD, 0);
    EXPECT_EQ(r[0].A2, QStringLiteral("Horní 1"));
    EXPECT_EQ(r[1].Su, 321);
    EXPECT_EQ(r[1].Cfa, 55);
    EXPECT_DOUBLE_EQ(r[1].Kcs_MD, 999.99);
    EXPECT_DOUBLE_EQ(r[1].Kcs, 999.99);
    EXPECT_EQ(r[1].A1, QStringLiteral("Pila dodavatel"));
    for (const UcetniZaznam &z : r) {
        EXPECT_EQ(z.Davka, 4);
        EXPECT_EQ(z.Mesic_zuctovani, 7);
        EXPECT_EQ(z.Doklad, 9001);
        EXPECT_EQ(z.Dod_odb, 7);
        EXPECT_EQ(z.Text, QStringLiteral("zápočet"));
        EXPECT_EQ(z.Puvod, QStringLiteral("zápočty"));
    }
}

TEST(Zapocty, BatchAndClosedMonthAreTakenAtPosting)
{
    Ucet u;
    // a batch posted by another program after the reading is not reused
    UcetniZaznam jinde = radek(0, 1, 0, 0, 0, 7);
    jinde.Davka = 11;
    pripoj(u.db(), jinde);
    const io::Result<int> d = zapis_zapocet(u.db(), u.slozka(), zapocet(), 2024);
    ASSERT_TRUE(d);
    // The reading inside zapocet() would give 4; the 11 found in the table at posting gives 12.
    EXPECT_EQ(*d, 12);

    Zapocet z = zapocet();
    z.mesic = 3;
    const io::Result<int> uzavreny = zapis_zapocet(u.db(), u.slozka(), z, 2024);
    ASSERT_FALSE(uzavreny);
    EXPECT_EQ(uzavreny.error(), QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
    // The foreign row and the two posted ones; the refused posting comes back as an error and adds
    // none.
    EXPECT_EQ(u.radky().size(), 3u);
}

TEST(Zapocty, FailureAfterFirstRowLeavesNoRow)
{
    Ucet u;
    EXPECT_THROW(zapis_zapocet(u.db(), u.slozka(), zapocet(), 2024,
                               [](int n) {
                                   // Throwing at the first of two rows leaves the posting half
                                   // done, so an empty journal shows that the first row was undone
                                   // too.
                                   if (n == 1)
                                       throw std::runtime_error("injected");
                               }),
                 std::runtime_error);
    EXPECT_TRUE(u.radky().empty());
}

TEST(Zapocty, LetterLines)
{
    EXPECT_EQ(dopis_lze_sestavit(QStringLiteral("7"), QStringLiteral("8")),
              QStringLiteral("Dopis nelze sestavit, protože odběratel není shodný s dodavatelem."));
    EXPECT_EQ(dopis_lze_sestavit(QStringLiteral("7"), QStringLiteral("7")), QString());
    EXPECT_EQ(radek_dopisu({7, 123, 311, 0, 0, 500}), QStringLiteral("FA č. 123: .................. 500.00 Kč"));
    // The line keeps its length: the number is 5 characters longer and the amount 2, so there are
    // 7 dots fewer than above.
    EXPECT_EQ(radek_dopisu({7, 20240001, 311, 0, 0, 12345.5}), QStringLiteral("FA č. 20240001: ........... 12345.50 Kč"));
    // A difference of 0.0005 counts as balanced and gives no line; otherwise its sign picks the
    // wording and the amount is printed without it.
    EXPECT_EQ(rozdil_zapoctu(1000, 999.9995), QString());
    EXPECT_EQ(rozdil_zapoctu(1000, 900), QStringLiteral("ROZDÍL ZÁPOČTU: 100.00 Kč v náš prospěch."));
    EXPECT_EQ(rozdil_zapoctu(900, 1000), QStringLiteral("ROZDÍL ZÁPOČTU: 100.00 Kč ve Váš prospěch."));
}

TEST(Zapocty, DefaultLetterTextsFile)
{
    QTemporaryDir dir;
    // The folder starts empty, so this read also has to create the file from the default texts. A
    // change to the defaults needs the reference file changed with it.
    const io::Result<TextyDopisu> t = cti_texty(dir.path(), QStringLiteral("zapocet.idx"), vychoziTexty());
    ASSERT_TRUE(t);
    EXPECT_EQ(zt::readFile(cesta_textu(dir.path(), QStringLiteral("zapocet.idx"))),
              zt::readFile(zt::sourcePath(QStringLiteral("ledger/saldokonto/tests/zapocet.idx"))));
    EXPECT_EQ((*t)[2].trimmed(), QStringLiteral("který se bude tisknout"));
}
