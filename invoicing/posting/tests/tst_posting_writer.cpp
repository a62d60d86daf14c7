// Saving the posting dialog into the provisional journal.
#include "invoicing/data/provisional_journal.h"
#include "invoicing/posting/posting_writer.h"
#include "platform/io/clock.h"
#include "postingfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// Inputs for one save of the posting dialog: u holds the dialog's grid and panel, f the invoice
// header that goes into the journal rows. The constructor leaves both ready to write, so a test
// can call the writer at once and change only what it is about.
struct Zapis : pf::Firma {
    UctovaniFaktury u;
    FakturaProZapis f;

    Zapis()
    {
        // The posting comes first, because uprav_zadani works on the grid it fills. The month and
        // the VAT section are set in between, as entries of their own beside the grid.
        uctujeme_fakturu(u, pf::faktura1000(), pf::predpis(), stav.rid_ucet);
        u.mesic = 3;
        u.panel.sekce = QStringLiteral("A.4.");
        uprav_zadani(u.mrizka, registry.tridy);
        f.dic = QStringLiteral("CZ87654321");
        f.datum_plneni = QDate(2024, 3, 15);
        f.vystaveno = QDate(2024, 3, 16);
        // Supply, issue and due dates differ on purpose: a mix-up of any two shows in the
        // assertions.
        f.splatno = QDate(2024, 3, 30);
        f.odberatel = QStringLiteral("1200");
        f.adresa = {QStringLiteral("Odběratel a.s."), QStringLiteral("Dlouhá 5"), QString(), QStringLiteral("Brno")};
        f.rok = 2024;
    }

    // Reads the journal back through a connection of its own, in counter order. A missing Uctovano
    // table counts as no rows, so the tests can also ask after a save that failed.
    std::vector<ledger::UcetniZaznam> radky()
    {
        db::Database d(faktury());
        if (!d.tableExists(ledger::tabulkaUctovano()))
            return {};
        return provizorniUctovano().select(d, QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo"));
    }
};

} // namespace

TEST(PostingWriter, TheInvoiceGoesInAsDebitAndCreditRowsWithTheVatOnTheFirst)
{
    // Datum_Zapisu is compared to the minute below, so the clock must stand still before the save.
    // The reset at the end gives later tests the real time back.
    io::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
    Zapis z;
    const auto v = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy);
    ASSERT_TRUE(v.ok()) << v.error().toStdString();
    EXPECT_EQ(v->puvodni_delka, 0);
    EXPECT_EQ(v->radku, 3);
    const auto r = z.radky();
    ASSERT_EQ(r.size(), 3u);

    struct Ocekavany {
        int su, au, vykon;
        double md, dal, cfa;
        qint32 dod_odb;
    };
    // The rows balance: debit 1210 on 311 equals credit 210 on 343/21 plus 1000 on 604. The
    // invoice number 240017 goes to the receivable and the VAT row but not to the revenue row, and
    // the customer to the receivable alone.
    const Ocekavany o[3] = {{311, 0, 0, 1210, 0, 240017, 1200}, {343, 21, 0, 0, 210, 240017, 0}, {604, 0, 1, 0, 1000, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[size_t(i)].Su, o[i].su);
        EXPECT_EQ(r[size_t(i)].Au, o[i].au);
        EXPECT_EQ(r[size_t(i)].Vykon, o[i].vykon);
        EXPECT_EQ(r[size_t(i)].Kcs_MD, o[i].md);
        EXPECT_EQ(r[size_t(i)].Kcs_Dal, o[i].dal);
        // One side of each row is zero, so Kcs is simply the amount posted, whichever side it is
        // on.
        EXPECT_EQ(r[size_t(i)].Kcs, o[i].md + o[i].dal);
        EXPECT_EQ(r[size_t(i)].Cfa, o[i].cfa);
        EXPECT_EQ(r[size_t(i)].Dod_odb, o[i].dod_odb);
        EXPECT_EQ(r[size_t(i)].Puvod, QStringLiteral("FA zboží a služeb"));
        EXPECT_EQ(r[size_t(i)].Doklad, 4711);
        EXPECT_EQ(r[size_t(i)].Mesic_zuctovani, 3);
        EXPECT_EQ(r[size_t(i)].Rok_zuctovani, 2024);
        // The accounting date follows the supply date, 15 March, and not the issue date, 16 March.
        EXPECT_EQ(r[size_t(i)].Datum_Zuctovani, QDate(2024, 3, 15));
        EXPECT_EQ(r[size_t(i)].Dic, QStringLiteral("CZ87654321"));
        EXPECT_EQ(r[size_t(i)].Datum_Zapisu, QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
    }
    EXPECT_EQ(r[0].Text, QStringLiteral("Odběratel a.s."));
    EXPECT_EQ(r[0].A4, QStringLiteral("Brno"));
    EXPECT_EQ(r[0].Datum_vystaveni, QDate(2024, 3, 16));
    EXPECT_EQ(r[0].Datum_splatnosti, QDate(2024, 3, 30));
    // Address and issue date belong to the first row alone; the second has them empty.
    EXPECT_EQ(r[1].A1, QString());
    EXPECT_FALSE(r[1].Datum_vystaveni.isValid());
    EXPECT_EQ(r[0].DPH22_kod, 1);
    EXPECT_EQ(r[0].DPH22_Kcs, 210);
    EXPECT_EQ(r[0].DPH22_zaklad, 1000);
    EXPECT_EQ(r[0].KH_SEKCE, QStringLiteral("A.4."));
    EXPECT_EQ(r[0].DPH_Doklad, QStringLiteral("240017"));
    EXPECT_EQ(r[0].DATUM_PD, QDate(2024, 3, 15));
    // The VAT data must not repeat on the other rows, or a sum over the document would count the
    // 210 more than once.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(r[size_t(i)].DPH22_kod, 0);
        EXPECT_EQ(r[size_t(i)].KH_SEKCE, QString());
        EXPECT_EQ(r[size_t(i)].DPH_Doklad, QString());
    }
    // The panel is empty for the next invoice: no "0,00" that would hold a value.
    EXPECT_EQ(z.u.panel.dan, (std::array<QString, 3>{}));
    EXPECT_EQ(z.u.panel.doklad, QString());

    // A second save appends after the rows already waiting.
    uctujeme_fakturu(z.u, pf::faktura1000(), pf::predpis(), z.stav.rid_ucet);
    // The first save emptied the panel, so the invoice had to be posted into u again before this
    // one.
    const auto druhy = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy);
    ASSERT_TRUE(druhy.ok());
    // puvodni_delka counts the rows present before the save: 0 the first time, 3 now, which with
    // three new rows makes 6.
    EXPECT_EQ(druhy->puvodni_delka, 3);
    EXPECT_EQ(z.radky().size(), 6u);
    io::Clock::reset();
}

TEST(PostingWriter, UnitsWithoutAmountAreWrittenAndAFailureLeavesNoRow)
{
    Zapis z;
    // Grid row 9 has account 548 and 2,5 units in column 13 but no amount. It still has to give a
    // journal row, the fourth after the three of the invoice.
    z.u.mrizka.at(9, 2) = QStringLiteral("548");
    z.u.mrizka.at(9, 13) = QStringLiteral("2,5");
    z.u.mrizka.at(10, 14) = QStringLiteral("3"); // units without an account write nothing
    const UctovaniFaktury pred = z.u;
    // The callback gets the row number and throws at row 2, so the save breaks off partway. The
    // exception comes back as a failed result, and no row may remain.
    const auto chyba = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy, [](int radek) {
        if (radek == 2)
            throw std::runtime_error("disk full");
    });
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(z.radky().size(), 0u);
    // A failed save leaves the dialog as it was, which lets the next call save the same u without
    // posting the invoice again.
    EXPECT_EQ(z.u.panel.kod, pred.panel.kod);
    EXPECT_EQ(z.u.mrizka.at(3, 2), pred.mrizka.at(3, 2));

    const auto v = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy);
    ASSERT_TRUE(v.ok());
    const auto r = z.radky();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].Su, 548);
    EXPECT_EQ(r[3].Kcs_MD, 0);
    // The decimal comma of the grid is read as a number: "2,5" becomes 2.5.
    EXPECT_EQ(r[3].Nj1, 2.5);
}

TEST(PostingWriter, ReplacesOnlyTheEarlierRowsOfThisProgramAndNothingOnAFailure)
{
    Zapis z;
    // Kept because a successful save empties the panel; the replacement below needs the full entry
    // again.
    const UctovaniFaktury zadani = z.u;
    const auto prvni = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy);
    ASSERT_TRUE(prvni.ok());
    ASSERT_EQ(prvni->pocitadla.size(), 3u);
    ledger::UcetniZaznam cizi;
    cizi.Su = 311;
    cizi.Puvod = puvodFakturySkladove();
    {
        db::Database d(z.faktury());
        z.f.nahradit = prvni->pocitadla;
        // The list to replace now holds four counters, the three rows of the first save and one
        // row of another origin. The writer has to go by Puvod as well and leave the fourth alone.
        z.f.nahradit.push_back(provizorniUctovano().insert(d, cizi));
    }

    z.u = zadani;
    // The failure comes while the old rows are being replaced. Deleting and inserting must stand
    // or fall together, so all 3 + 1 rows are still there.
    const auto chyba = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy, [](int radek) {
        if (radek == 2)
            throw std::runtime_error("disk full");
    });
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(z.radky().size(), 4u); // the earlier posting stays when its replacement fails

    const auto druhy = zapis_do_provizorniho_souboru(z.faktury(), z.u, z.f, z.registry.tridy);
    ASSERT_TRUE(druhy.ok());
    // Four counters were listed but three rows replaced, as the row from puvodFakturySkladove()
    // does not count.
    EXPECT_EQ(druhy->nahrazeno, 3);
    EXPECT_EQ(druhy->puvodni_delka, 1); // the print starts after what is left
    const auto r = z.radky();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].Puvod, puvodFakturySkladove());
    // The surviving row has the lowest counter and sorts first; the new rows follow it in the
    // order of pocitadla.
    EXPECT_EQ(r[1].Pocitadlo, druhy->pocitadla.front());
    EXPECT_DOUBLE_EQ(r[1].Kcs_MD, 1210);
}
