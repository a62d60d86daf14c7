// The transfer of the provisional journal into the ledger's journal.
#include "invoicing/data/provisional_journal.h"
#include "invoicing/posting/journal_transfer.h"
#include "platform/io/clock.h"
#include "postingfixture.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// A company whose ledger journal already holds six rows, with the clock stopped at a known second.
// Tests fill the provisional journal through the helpers and compare row counts against those six.
struct Prevod : pf::Firma {
    Prevod()
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 5, 2), QTime(17, 45, 12)));
        db::Database d(ucet());
        // Year, month, batch and Su of rows chosen to mislead the batch search. For March 2024 the
        // next batch is 8: batches 7 and 2 count, while 9 has no account. For April it is 1,
        // because batch 3 has no account and batch 5 belongs to 2023. Batch 12 has month 0 and
        // belongs to neither.
        for (const auto &[rok, mesic, davka, su] :
             std::vector<std::tuple<int, int, int, int>>{{2024, 3, 7, 311}, {2024, 3, 9, 0}, {2023, 4, 5, 311},
                                                         {2024, 0, 12, 311}, {2024, 4, 3, 0}, {2024, 3, 2, 604}}) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = rok;
            z.Mesic_zuctovani = mesic;
            z.Davka = davka;
            z.Su = su;
            ledger::pripoj(d, z);
        }
    }
    // The fixed clock is global state and would otherwise carry over into later tests.
    ~Prevod() { io::Clock::reset(); }

    // Appends one waiting row, creating the table if needed. The partner, the VAT document and the
    // section are filled for any account and code, so a test can see which of them the transfer
    // leaves out.
    void provizorni(int mesic, int su, double md, double dal, int kod = 0)
    {
        db::Database d(faktury());
        zaloz_provizorni_ucetni_soubor_ve_fakturach(d);
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = mesic;
        z.Rok_zuctovani = 2024;
        z.Datum_Zuctovani = QDate(2024, mesic, 15);
        z.Doklad = 4711;
        z.Su = su;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        // The callers here give one side as 0, so the sum is simply the amount of the row.
        z.Kcs = md + dal;
        z.Text = QStringLiteral("Odběratel a.s.");
        z.Puvod = puvodFakturyZbozi();
        z.Dod_odb = 1200;
        z.A1 = QStringLiteral("Odběratel a.s.");
        z.Datum_vystaveni = QDate(2024, mesic, 16);
        z.DPH22_kod = kod;
        z.DPH22_Kcs = kod ? 210 : 0;
        z.DPH22_zaklad = kod ? 1000 : 0;
        z.DPH5_zaklad = 0.0005;
        z.KH_SEKCE = QStringLiteral("A.4.");
        z.DPH_Doklad = QStringLiteral("240017");
        z.DATUM_PD = QDate(2024, mesic, 15);
        provizorniUctovano().insert(d, z);
    }

    // Two balanced rows: 1210 debit on 311 with the VAT code, and 1210 credit on 604 without it.
    void faktura(int mesic)
    {
        provizorni(mesic, 311, 1210, 0, 1);
        provizorni(mesic, 604, 0, 1210);
    }

    qint64 denik() const { return db::Database(ucet()).rowCount(ledger::tabulkaUctovano()); }
    // Looks at the existence of the table, not at its rows: a finished transfer removes the table,
    // so an empty one still counts as waiting.
    bool ceka() const { return db::Database(faktury()).tableExists(ledger::tabulkaUctovano()); }

    std::vector<db::Record> prevedene()
    {
        // The fixture's own rows have counters 1 to 6, so those above 6 were added by the test.
        return db::Database(ucet()).select(QStringLiteral("SELECT * FROM Uctovano WHERE Pocitadlo > 6 ORDER BY Pocitadlo"));
    }

    // Changes the file alone; p.stav keeps the record it was built with. The month is used
    // directly as the index, so 4 is April.
    void uzavri(const QString &slozka, int mesic)
    {
        ledger::RidUcet rid = ledger::cti_ridici_soubor(slozka).value();
        rid.uzavreno[size_t(mesic)] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(slozka, rid).ok());
    }
};

} // namespace

// Covers a transfer of two invoices with an April row between them, then one of an empty table.
// Rows of one month share a batch even when they are not adjacent.
TEST(JournalTransfer, EachMonthGetsOneNewBatchAndTheCopyRulesHold)
{
    Prevod p;
    p.faktura(3);
    p.provizorni(4, 604, 0, 500);
    p.faktura(3);
    const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
    ASSERT_EQ(v.konec, KonecPrevodu::Prevedeno) << v.zprava.toStdString();
    EXPECT_EQ(v.zprava, QStringLiteral("Do účetnictví převedeno řádků: 5\nměsíc 3/2024, dávka 8: 4\n"
                                       "měsíc 4/2024, dávka 1: 1"));
    EXPECT_EQ(v.radku, 5);
    // Indexed from zero by month: element 2 is March and element 3 April.
    EXPECT_EQ(v.davky[2], 8);
    EXPECT_EQ(v.davky[3], 1);
    EXPECT_FALSE(p.ceka());
    const auto r = p.prevedene();
    ASSERT_EQ(r.size(), 5u);
    // The waiting order is kept, so the April row with batch 1 stands between the two March pairs.
    const std::vector<int> davky{8, 8, 1, 8, 8};
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].value("Davka").toInt(), davky[i]);
        EXPECT_EQ(r[i].value("Datum_Zapisu").toDateTime(), QDateTime(QDate(2024, 5, 2), QTime(17, 45, 12)));
        EXPECT_EQ(r[i].value("A1").toString(), QStringLiteral("Odběratel a.s."));
        EXPECT_TRUE(r[i].value("DPH5_zaklad").isNull()); // 0.0005 is no base
        EXPECT_TRUE(r[i].value("Banka").isNull());
        EXPECT_TRUE(r[i].value("Kontrola").isNull());
    }
    // The customer's row: its VAT data and partner; no credit amount.
    EXPECT_EQ(r[0].value("Su").toInt(), 311);
    EXPECT_EQ(r[0].value("Kcs_MD").toDouble(), 1210);
    EXPECT_TRUE(r[0].value("Kcs_Dal").isNull());
    EXPECT_EQ(r[0].value("Dod_odb").toInt(), 1200);
    EXPECT_EQ(r[0].value("DPH22_kod").toInt(), 1);
    EXPECT_EQ(r[0].value("DPH22_zaklad").toDouble(), 1000);
    EXPECT_EQ(r[0].value("KH_SEKCE").toString(), QStringLiteral("A.4."));
    EXPECT_EQ(r[0].value("DPH_Doklad").toString(), QStringLiteral("240017"));
    EXPECT_EQ(r[0].value("DATUM_PD").toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(r[0].value("Datum_vystaveni").toDate(), QDate(2024, 3, 16));
    // The revenue row: not a saldokonto account, no VAT codes.
    EXPECT_TRUE(r[1].value("Kcs_MD").isNull());
    // The source row did have customer 1200; it is dropped because 604 is not a saldokonto
    // account.
    EXPECT_TRUE(r[1].value("Dod_odb").isNull());
    EXPECT_TRUE(r[1].value("DPH22_kod").isNull());
    // Read as text, NULL and an empty string both compare equal here, so either is accepted.
    EXPECT_EQ(r[1].value("KH_SEKCE").toString(), QString());
    EXPECT_TRUE(r[1].value("DPH_Doklad").isNull());
    EXPECT_TRUE(r[1].value("DATUM_PD").isNull());

    // An empty provisional journal appends nothing and goes.
    db::Database f(p.faktury());
    // Creates the table again, since the first transfer removed it, and leaves it without rows.
    zaloz_provizorni_ucetni_soubor_ve_fakturach(f);
    const VysledekPrevodu prazdny = preved_provizorni_polozky_do_ucetnictvi(p.stav);
    EXPECT_EQ(prazdny.konec, KonecPrevodu::Prevedeno);
    EXPECT_EQ(prazdny.radku, 0);
    EXPECT_EQ(prazdny.zprava,
              QStringLiteral("Mezi zúčtovanými položkami faktur není žádný řádek, do účetnictví se nic nepřevedlo."));
    EXPECT_FALSE(p.ceka());
    // 6 original rows and 5 from the first transfer; the empty one added none.
    EXPECT_EQ(p.denik(), 11);
}

// Each block builds a new company and checks that a refused transfer leaves the waiting rows, and
// where counted also the journal, as they were.
TEST(JournalTransfer, RefusalsWriteNothing)
{
    const QString uzavreno = QStringLiteral("Mesic 04/2024 je v účetnictví uzavřený,\nproto nelze zúčtování faktur spustit.");
    {
        SCOPED_TRACE("April closed after the company was opened");
        Prevod p;
        p.faktura(3);
        p.faktura(4);
        // The month is closed on disk while p.stav still has it open, so the refusal shows that
        // the transfer reads the control record again. The open March rows stay behind too: one
        // closed month stops the whole transfer.
        p.uzavri(p.ucet(), 4);
        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
        EXPECT_EQ(v.konec, KonecPrevodu::Uzavreno);
        EXPECT_EQ(v.zprava, uzavreno);
        EXPECT_EQ(p.denik(), 6);
        EXPECT_EQ(db::Database(p.faktury()).rowCount(ledger::tabulkaUctovano()), 4);
    }
    {
        SCOPED_TRACE("the ledger on another drive: its control record replaces the local one first");
        Prevod p;
        p.faktura(4);
        // A second company folder plays the part of the remote ledger, with April closed there and
        // still open locally.
        const QString jinde = p.tree.addCompany(QStringLiteral("JINDE24")) + QStringLiteral("/Ucet");
        it::ucetnictvi(jinde);
        p.uzavri(jinde, 4);
        p.stav.dir_ucetnictvi = jinde;
        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
        EXPECT_EQ(v.konec, KonecPrevodu::Uzavreno);
        EXPECT_EQ(v.zprava, uzavreno);
        // The closed month has reached the local file even though the transfer was refused, so the
        // record is copied before the check.
        EXPECT_TRUE(ledger::cti_ridici_soubor(p.ucet())->uzavreno[4]);
        EXPECT_TRUE(p.ceka());
    }
    {
        SCOPED_TRACE("interrupted during the scan");
        Prevod p;
        p.faktura(3);
        PrubehPrevodu prubeh;
        // Answering false asks the transfer to stop, here as soon as the reported progress reaches
        // 5.
        prubeh.krok = [](int hotovo) { return hotovo < 5; };
        EXPECT_EQ(preved_provizorni_polozky_do_ucetnictvi(p.stav, prubeh).konec, KonecPrevodu::Preruseno);
        EXPECT_EQ(p.denik(), 6);
        EXPECT_TRUE(p.ceka());
    }
    {
        SCOPED_TRACE("the journal held exclusively by the inventory's posting, then missing");
        Prevod p;
        p.faktura(3);
        QProcess jiny;
        // The lock has to be held by another process. The test waits for its "ready" line, because
        // without it the transfer could start before the lock is taken.
        jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {p.ucet(), QStringLiteral("Uctovano"), QStringLiteral("exclusive")});
        ASSERT_TRUE(jiny.waitForReadyRead(10000));
        ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
        db::Database ucet(p.ucet());
        ucet.setBusyTimeout(300); // the transfer waits that long for the posting, then gives up
        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
        jiny.closeWriteChannel();
        jiny.waitForFinished(10000);
        EXPECT_EQ(v.konec, KonecPrevodu::Pouzivano);
        EXPECT_EQ(v.zprava, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));
        // With the lock gone, a missing journal table must give the same answer as a locked one.
        db::Database(p.ucet()).dropTable(ledger::tabulkaUctovano());
        const VysledekPrevodu chybi = preved_provizorni_polozky_do_ucetnictvi(p.stav);
        EXPECT_EQ(chybi.konec, KonecPrevodu::Pouzivano);
        EXPECT_EQ(chybi.zprava, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));
        EXPECT_TRUE(p.ceka());
    }
}

// The blocks build on one another: the state left by a failed transfer is the starting point of
// the next, so their order matters.
TEST(JournalTransfer, NeverAPartialNorADoubleTransfer)
{
    Prevod p;
    p.faktura(3);
    p.faktura(4);
    {
        SCOPED_TRACE("a failure in the middle of the appends");
        PrubehPrevodu prubeh;
        // Fails at the third of four rows. The two already appended must vanish as well, so the
        // journal stays at 6 and the 4 waiting rows remain.
        prubeh.poRadku = [](int radku) {
            if (radku == 3)
                throw std::runtime_error("disk full");
        };
        EXPECT_EQ(preved_provizorni_polozky_do_ucetnictvi(p.stav, prubeh).konec, KonecPrevodu::Chyba);
        EXPECT_EQ(p.denik(), 6);
        EXPECT_EQ(db::Database(p.faktury()).rowCount(ledger::tabulkaUctovano()), 4);
    }
    {
        SCOPED_TRACE("a failure after the journal committed");
        PrubehPrevodu prubeh;
        // Fails between the commit of the journal and the removal of the waiting rows. The outcome
        // still counts as transferred: the journal has 6 + 4 = 10 rows, yet the provisional table
        // remains and could be transferred twice.
        prubeh.poZapisu = [] { throw std::runtime_error("power cut"); };
        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav, prubeh);
        EXPECT_EQ(v.konec, KonecPrevodu::Prevedeno);
        EXPECT_FALSE(v.zprava.isEmpty());
        EXPECT_EQ(p.denik(), 10);
        EXPECT_TRUE(p.ceka());
    }
    {
        // The bookkeeper's document of the same second does not count as the transfer's.
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        // Batch 8 of March is the one the transfer has just used, and the time of writing is the
        // same too. Just the content sets this row apart.
        z.Davka = 8;
        z.Su = 211;
        z.Kcs_MD = z.Kcs = 100;
        z.Datum_Zapisu = QDateTime(QDate(2024, 5, 2), QTime(17, 45, 12));
        db::Database d(p.ucet());
        ledger::pripoj(d, z);
    }
    {
        SCOPED_TRACE("the next transfer recognises it and moves only a later invoice");
        // A later time keeps the new rows distinct from those stamped 2.5.2024 17:45:12, the time
        // the message has to quote.
        io::Clock::setFixed(QDateTime(QDate(2024, 5, 3), QTime(8, 0)));
        // Six rows now wait, four of them already in the journal. The two new ones get April batch
        // 2, as the previous transfer took batch 1.
        p.faktura(4);
        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(p.stav);
        EXPECT_EQ(v.konec, KonecPrevodu::Prevedeno);
        EXPECT_EQ(v.zprava, QStringLiteral("Zúčtované položky převedené do účetnictví 2.5.2024 17:45:12 už v účetnictví "
                                           "jsou, znovu se nepřevádějí.\n\nDo účetnictví převedeno řádků: 2\n"
                                           "měsíc 4/2024, dávka 2: 2"));
        EXPECT_EQ(v.radku, 2);
        EXPECT_EQ(v.davky[3], 2);
        // 10 rows after the interrupted transfer, 1 from the bookkeeper and 2 from the new
        // invoice.
        EXPECT_EQ(p.denik(), 13);
        EXPECT_FALSE(p.ceka());
        // The marker that let the transfer recognise its earlier rows is removed with the table it
        // described.
        EXPECT_FALSE(db::Database(p.faktury()).tableExists(tabulkaZnackyPrevodu()));
    }
}
