// Issued invoices posted and transferred reach the ledger's receivables book when the receivable
// account is a customer subledger account, and their payment pairs with them.
#include "invoicing/posting/journal_transfer.h"
#include "invoicing/posting/posting_writer.h"
#include "ledger/subledger_books/receivables_book.h"
#include "platform/io/clock.h"
#include "postingfixture.h"

#include <gtest/gtest.h>

using namespace invoicing;
namespace kn = ledger::subledger_books;

namespace {

// A company taken through the whole path: vystav saves an invoice into the provisional journal,
// the test transfers it to the ledger, uhrada adds a payment there and kniha builds the book. With
// saldokonto false no account is set as a customer account.
struct Pohledavky : pf::Firma {
    explicit Pohledavky(bool saldokonto)
    {
        // The destructor resets the clock, so the fixed time lasts only as long as the fixture.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
        if (!saldokonto) { // a new company whose tab "Saldokonto" is still empty
            stav.rid_ucet.ucty_odberatelu.fill(0);
            (void)ledger::zapis_ridici_soubor(ucet(), stav.rid_ucet);
            // The account classes are built from rid_ucet, so they have to be rebuilt after its
            // accounts are cleared; the old ones would still know 311 as a customer account.
            registry.tridy = ledger::TridyUctu(stav.rid_ucet);
        }
    }
    ~Pohledavky() { io::Clock::reset(); }

    // Posts invoice `cislo` of customer `odberatel` as the posting dialog does; the warning it gives.
    QString vystav(const char *cislo, int odberatel)
    {
        UctovaniFaktury u;
        FakturaKUctovani fa = pf::faktura1000();
        fa.cislo = QString::fromLatin1(cislo);
        uctujeme_fakturu(u, fa, pf::predpis(), stav.rid_ucet);
        u.mesic = 3;
        u.panel.sekce = QStringLiteral("A.4.");
        uprav_zadani(u.mrizka, registry.tridy);
        FakturaProZapis f;
        f.dic = QStringLiteral("CZ87654321");
        f.datum_plneni = QDate(2024, 3, 15);
        f.vystaveno = QDate(2024, 3, 15);
        f.splatno = QDate(2024, 3, 29);
        f.odberatel = QString::number(odberatel);
        f.adresa = {QStringLiteral("Odběratel %1").arg(odberatel), QString(), QString(), QStringLiteral("Brno")};
        f.rok = 2024;
        // Taken while the grid still holds the posting, since the save below gets u by reference
        // and can change it. The warning does not stop the save, which must succeed either way.
        const QString varovani = varovani_pohledavky(u.mrizka, registry.tridy);
        EXPECT_TRUE(zapis_do_provizorniho_souboru(faktury(), u, f, registry.tridy).ok());
        return varovani;
    }
    // Writes the payment straight into the ledger, bypassing the provisional journal. It is a
    // credit on 311 with the invoice number and customer of the debit it settles, which is what
    // the book pairs by.
    void uhrada(double cfa, int odberatel, double castka)
    {
        db::Database d(ucet());
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Su = 311;
        z.Kcs_Dal = castka;
        z.Kcs = castka;
        z.Cfa = cfa;
        z.Dod_odb = odberatel;
        ledger::pripoj(d, z);
    }
    std::vector<kn::RadekKnihy> kniha()
    {
        db::Database d(ucet());
        // A copy, so the stored settings stay as they are. Because 311 is put in here even for the
        // company with the empty tab, an empty book there comes from the rows as they were posted
        // and not from the accounts asked for.
        ledger::RidUcet rid = stav.rid_ucet;
        rid.ucty_odberatelu[0] = 311; // the book asked for once the tab is filled
        return kn::sestav_knihu(d, 2024, rid, kn::Kniha::Pohledavky, kn::MezeKnihy{}).radky;
    }
};

} // namespace

TEST(ReceivablesBook, IssuedInvoicesPairWithTheirPayment)
{
    Pohledavky p(true);
    EXPECT_EQ(p.vystav("260001", 5), QString());
    EXPECT_EQ(p.vystav("260002", 6), QString());
    const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
    ASSERT_EQ(v.konec, KonecPrevodu::Prevedeno) << v.zprava.toStdString();
    // Only the first invoice is paid: 1210 less 1210 leaves 0, while 260002 keeps its full 1210.
    // The paid invoice still has its line in the book.
    p.uhrada(260001, 5, 1210);
    const auto r = p.kniha();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].cfa, 260001);
    EXPECT_EQ(r[0].dodOdb, 5);
    EXPECT_EQ(r[0].fakturovano, 1210);
    EXPECT_EQ(r[0].splatnost, QDate(2024, 3, 29));
    EXPECT_EQ(r[0].zbyva, 0) << "paired with its payment";
    EXPECT_EQ(r[1].cfa, 260002);
    EXPECT_EQ(r[1].zbyva, 1210);
}

TEST(ReceivablesBook, EmptySaldokontoTabIsWarnedOfAndLeavesTheBookEmpty)
{
    Pohledavky p(false);
    EXPECT_EQ(p.vystav("260001", 5),
              QStringLiteral("Účet 311 není účtem odběratelů na záložce \"Saldokonto\" v \"Základní parametry\" "
                             "účetnictví: faktura nebude v knize pohledávek."));
    // The warned invoice is transferred like any other; what it lacks is its place in the book,
    // even when the book is asked for with 311 filled in.
    ASSERT_EQ(preved_provizorni_polozky_do_ucetnictvi(p.stav).konec, KonecPrevodu::Prevedeno);
    EXPECT_TRUE(p.kniha().empty());
}
