/*
 * Checks the monthly posting of unfinished production against small journals in temporary folders.
 * A run takes year, month, document number and parameters, compares the costs of the wanted
 * accounts with what earlier runs posted, and writes the difference as a debit and a credit row in
 * one batch. Its VysledekNv carries state, message, rows and batch; the print lines are made from
 * it and kept in a print table. The tests cover amounts, refusals, rollback and two runs at the
 * same time, and the last two check the harvest grid and the conversion of parameters to numbers.
 * The control file has to be created before a run.
 */
#include "ledger/costing/tests/wip_fixture.h"
#include "ledger/costing/work_in_progress.h"
#include "platform/io/clock.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <thread>

using namespace ledger;
using namespace ledger::costing;

namespace {

// Lies in April on purpose: the written rows must carry this moment as their time of entry, but
// the last day of the posted month as their accounting date.
const QDateTime kTed(QDate(2024, 4, 2), QTime(9, 30, 15));

class Nv : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before any row is written, so that time stamps can be compared exactly.
        io::Clock::setFixed(kTed);
        d = std::make_unique<db::Database>(slozka.path());
        wip_test::naplnDenik(*d);
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // the control file.
        ASSERT_TRUE(zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(slozka.path()));
    }
    // The fixed time is shared by the whole process and would otherwise reach into the tests that
    // follow.
    void TearDown() override { io::Clock::reset(); }

    VysledekNv spust(int mesic, const RidNv &rid = wip_test::parametry(), const PrubehNv &prubeh = {})
    {
        return zuctuj_nedokoncenou_vyrobu(*d, slozka.path(), {2024, mesic, 77, rid}, prubeh);
    }
    // Reads back March rows with the origin of this posting, in counter order, so the debit row
    // comes before the credit row. The condition is joined with AND, and 1=1 keeps the SQL valid
    // when there is none.
    std::vector<UcetniZaznam> nv(const QString &podminka = QStringLiteral("1=1"))
    {
        return uctovano().select(*d, QStringLiteral("SELECT * FROM Uctovano WHERE Puvod = '%1' AND Mesic_zuctovani = 3 "
                                                    "AND %2 ORDER BY Pocitadlo")
                                         .arg(puvodNedokoncenaVyroba(), podminka));
    }
    qint64 radku() { return d->rowCount(tabulkaUctovano()); }
    // Comparing hashes shows whether a run touched the control file at all; a file that cannot be
    // opened gives an empty array.
    QByteArray hashRidNv()
    {
        QFile f(cestaRidicihoSouboru(slozka.path(), RidNv::soubor()));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }

    QTemporaryDir slozka;
    std::unique_ptr<db::Database> d;
};

TEST_F(Nv, MarchPostsTheDifferenceAsOneBatchAndAgainNothing)
{
    for (bool strediska : {false, true}) {
        SCOPED_TRACE(strediska);
        // Takes the previous round's batch out again. Left in, it would count as already posted
        // and the second round would have nothing to write.
        d->exec(QStringLiteral("DELETE FROM Uctovano WHERE Mesic_zuctovani = 3 AND Davka = 5"));
        const VysledekNv v = spust(3, wip_test::parametry(strediska));
        ASSERT_EQ(v.stav, VysledekNv::Stav::Hotovo) << v.zprava.toStdString();
        EXPECT_EQ(v.davka, 5);
        EXPECT_TRUE(v.varovani.isEmpty());
        const std::vector<UcetniZaznam> r = nv(QStringLiteral("Davka = 5"));
        ASSERT_EQ(r.size(), 2u);
        struct Cekany {
            int su, st, vykon;
            double md, dal;
        };
        // The amount is 50000 of costs less 30000 posted earlier. The first row debits 121 and
        // names the centre only when centres are switched on; the second credits 611 with centre
        // and performance in both rounds.
        const Cekany cekane[] = {{121, strediska ? 1 : 0, 0, 20000, 0}, {611, 1, 101, 0, 20000}};
        for (int i = 0; i < 2; ++i) {
            const UcetniZaznam &z = r[i];
            EXPECT_EQ(z.Su, cekane[i].su);
            EXPECT_EQ(z.Au, 0);
            EXPECT_EQ(z.St, cekane[i].st);
            EXPECT_EQ(z.Vykon, cekane[i].vykon);
            EXPECT_EQ(z.Kcs_MD, cekane[i].md);
            EXPECT_EQ(z.Kcs_Dal, cekane[i].dal);
            EXPECT_EQ(z.Kcs, 20000.0);
            EXPECT_EQ(z.Rok_zuctovani, 2024);
            EXPECT_EQ(z.Davka, 5);
            EXPECT_EQ(z.Datum_Zuctovani, QDate(2024, 3, 31));
            EXPECT_EQ(z.Doklad, 77);
            EXPECT_EQ(z.Text, QStringLiteral("zúčtování nedokončené výroby"));
            EXPECT_EQ(z.Datum_Zapisu, kTed);
            EXPECT_EQ(z.Cfa, 0.0);
            EXPECT_EQ(z.Nj1, 0.0);
            EXPECT_EQ(z.Nj2, 0.0);
            EXPECT_EQ(z.Dod_odb, 0);
        }
        // The parameters went into the control file before the run.
        const io::Result<RidNv> ulozene = precti_ridici_soubor_pro_nedokoncenou_vyrobu(slozka.path());
        ASSERT_TRUE(ulozene);
        EXPECT_EQ(ulozene->vykony[1], QStringLiteral("199"));
        EXPECT_EQ(ulozene->strediska, strediska);
    }
    // What is posted is taken into account: the same month again appends nothing.
    const qint64 pred = radku();
    // Now 30000 + 20000 are posted against costs of 50000, so the difference is zero and no row is
    // written.
    const VysledekNv znovu = spust(3);
    EXPECT_EQ(znovu.stav, VysledekNv::Stav::Hotovo);
    EXPECT_TRUE(znovu.radky.empty());
    EXPECT_TRUE(znovu.zuctovane.isEmpty());
    EXPECT_EQ(radku(), pred);
}

TEST_F(Nv, AmountFollowsCostsHarvestOverheadsAndEarlierPostings)
{
    // One change to the standard situation: a finished performance, a function that adds rows
    // before the run, or neither, with the amount expected then.
    struct Pripad {
        const char *nazev;
        QString sklizen;
        std::function<void(db::Database &)> pridej;
        std::optional<double> castka; // none: no row
    };
    // The amount is the costs, but at least zero, less the 30000 already posted. A credit of 60000
    // makes the costs -10000, taken as 0, which gives -30000; a credit of 20000 leaves 30000 -
    // 30000, so nothing is written. A finished harvest sets the costs aside and gives -30000 as
    // well.
    const std::vector<Pripad> pripady{
        {"costs less what was posted", {}, {}, 20000},
        {"harvest finished takes the posting back", QStringLiteral("101"), {}, -30000},
        {"costs below zero post the posted balance back",
         {},
         [](db::Database &d) { wip_test::radek(d, 3, 501, 0, 1, 101, 0, 60000); },
         -30000},
        {"costs of zero post the posted balance back",
         {},
         [](db::Database &d) { wip_test::radek(d, 3, 501, 0, 1, 101, 0, 50000); },
         -30000},
        {"nothing left writes nothing",
         {},
         [](db::Database &d) { wip_test::radek(d, 3, 501, 0, 1, 101, 0, 20000); },
         std::nullopt},
        {"later months, other years and unwanted accounts do not count",
         {},
         [](db::Database &d) {
             // None of the four rows may move the amount: the first is a month late, the second
             // belongs to 2023, the third is on an account that is not wanted and the fourth on
             // performance 200, past the range that ends at 199.
             wip_test::radek(d, 4, 501, 0, 1, 101, 5000, 0);
             wip_test::radek(d, 3, 501, 0, 1, 101, 5000, 0, {}, 1, 2023);
             wip_test::radek(d, 3, 613, 500, 1, 101, 7000, 0);
             wip_test::radek(d, 3, 501, 0, 1, 200, 7000, 0);
         },
         20000},
        {"overheads of the month and last year's costs count",
         {},
         [](db::Database &d) {
             d.createTable(rezieDef());
             // Of the overheads the March row on 598 adds 1000, while the February row and the one
             // on 698 stay out. Last year's costs add 2500 - 500 = 2000, so 20000 becomes 23000.
             d.exec(QStringLiteral("INSERT INTO Rezie (Mesic, U1, U2, U3, U4, Kcs_MD, Kcs_Dal) VALUES "
                                   "(3, 598, 912, 1, 101, 1000, 0), (2, 598, 912, 1, 101, 5000, 0), "
                                   "(3, 698, 912, 1, 101, 0, 400)"));
             d.createTable(minRokDef());
             d.exec(QStringLiteral("INSERT INTO Min_rok (U1, U2, U3, U4, Kcs_Md, Kcs_Dal) VALUES "
                                   "(501, 0, 1, 101, 2500, 500)"));
         },
         23000},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case has a folder and journal of its own, so the rows added by one do not carry
        // over into the next.
        QTemporaryDir jina;
        db::Database db(jina.path());
        wip_test::naplnDenik(db);
        ASSERT_TRUE(zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(jina.path()));
        if (p.pridej)
            p.pridej(db);
        RidNv rid = wip_test::parametry();
        // The finished performance may stand in any cell of the grid, not just the first; for most
        // cases here the text is empty and finishes nothing.
        rid.ukoncena_sklizen[37] = p.sklizen;
        const VysledekNv v = zuctuj_nedokoncenou_vyrobu(db, jina.path(), {2024, 3, 77, rid});
        ASSERT_EQ(v.stav, VysledekNv::Stav::Hotovo);
        if (!p.castka) {
            EXPECT_TRUE(v.radky.empty());
            // Five rows from the standard journal and the one this case added.
            EXPECT_EQ(db.rowCount(tabulkaUctovano()), 6);
            continue;
        }
        ASSERT_EQ(v.radky.size(), 2u);
        // A negative amount stays on its side: -30000 is a negative debit and a negative credit,
        // the two rows do not swap.
        EXPECT_EQ(v.radky[0].Kcs_MD, *p.castka);
        EXPECT_EQ(v.radky[1].Kcs_Dal, *p.castka);
        EXPECT_EQ(v.md, *p.castka);
        EXPECT_EQ(v.dal, *p.castka);
    }
}

TEST_F(Nv, ClosedMonthSavesAndPostsNothing)
{
    RidUcet rid;
    // Indexed by the month number itself, so 3 is March.
    rid.uzavreno[3] = true;
    ASSERT_TRUE(zapis_ridici_soubor(slozka.path(), rid));
    const QByteArray pred = hashRidNv();
    const qint64 radkuPred = radku();
    const VysledekNv v = spust(3);
    EXPECT_EQ(v.stav, VysledekNv::Stav::Uzavreno);
    EXPECT_EQ(v.zprava, QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
    // A run normally saves its parameters first, so the check for a closed month has to come
    // before that save as well as before the posting.
    EXPECT_EQ(hashRidNv(), pred);
    EXPECT_EQ(radku(), radkuPred);
}

TEST_F(Nv, JanuaryWhileMarchHoldsThePostingWarnsAfterPosting)
{
    // A posting already stands in March, batch 2, when January is run.
    wip_test::radek(*d, 3, 611, 0, 1, 101, 0, 100, puvodNedokoncenaVyroba(), 2);
    const VysledekNv v = spust(1);
    ASSERT_EQ(v.stav, VysledekNv::Stav::Hotovo);
    ASSERT_EQ(v.radky.size(), 2u);
    EXPECT_EQ(v.radky[0].Kcs_MD, 20000.0);
    EXPECT_EQ(v.radky[0].Datum_Zuctovani, QDate(2024, 1, 31));
    // Batches are numbered within the month: January gets 2, where a March run on this journal
    // gets 5.
    EXPECT_EQ(v.davka, 2);
    EXPECT_EQ(v.posledniNv, 3);
    // January's new rows change the balance that later postings started from, so the months from 2
    // up to the last posted one, 3, have to be repeated. The warning comes with a finished posting
    // and does not stop it.
    EXPECT_EQ(v.varovani,
              QStringLiteral("POZOR    POZOR    POZOR    POZOR    POZOR    POZOR    POZOR \r\n\r\n"
                             "Nedokončená výroba již byla v tomto roce zúčtovaná v měsíci 3.\r\n"
                             "Pro období 2 až 3 nutno zúčtování nedokončené výroby opakovat."));
}

TEST_F(Nv, FailureAfterTheFirstRowLeavesNoRow)
{
    const qint64 pred = radku();
    PrubehNv prubeh;
    prubeh.poRadku = [](int radek) {
        // Throws between the two rows, when the debit is written and its credit is not.
        if (radek == 1)
            throw std::runtime_error("disk full");
    };
    const VysledekNv v = spust(3, wip_test::parametry(), prubeh);
    EXPECT_EQ(v.stav, VysledekNv::Stav::Chyba);
    // The text of the exception does not reach the user; the message is a fixed one.
    EXPECT_EQ(v.zprava, QStringLiteral("Zúčtování nedokončené výroby nebylo zapsáno."));
    EXPECT_TRUE(v.radky.empty());
    EXPECT_EQ(radku(), pred);
    // Also shows that the 30000 posted earlier lies outside March, since this reads March rows of
    // the same origin.
    EXPECT_TRUE(nv().empty());
}

TEST_F(Nv, TwoPostingsAtOnceNeverShareABatch)
{
    // Enough rows that both scans report progress; both wait there until the other has read too,
    // so each computed its batch from the same journal before either wrote.
    for (int i = 0; i < 30; ++i)
        wip_test::radek(*d, 1, 321, 0, 0, 0, 1, 0);
    std::latch oba(2);
    std::array<VysledekNv, 2> v;
    auto beh = [&](int i) {
        // Each thread opens its own connection to the same folder, as two programs would.
        db::Database vlastni(slozka.path());
        PrubehNv prubeh;
        bool cekal = false;
        prubeh.cteni = [&](qint64, qint64) {
            // Progress is reported repeatedly, but each thread may arrive just once: the latch
            // counts two arrivals and must not be lowered past zero.
            if (!cekal) {
                cekal = true;
                oba.arrive_and_wait();
            }
            return true;
        };
        // The threads write to different elements of v, so they need no lock there. Documents 77
        // and 78 tell their rows apart afterwards.
        v[i] = zuctuj_nedokoncenou_vyrobu(vlastni, slozka.path(), {2024, 3, 77 + i, wip_test::parametry()}, prubeh);
    };
    std::thread a(beh, 0), b(beh, 1);
    a.join();
    b.join();
    ASSERT_EQ(v[0].stav, VysledekNv::Stav::Hotovo) << v[0].zprava.toStdString();
    ASSERT_EQ(v[1].stav, VysledekNv::Stav::Hotovo) << v[1].zprava.toStdString();
    // The number worked out while reading is the same in both, so it cannot simply be written as
    // it stands; the second writer must end up with another one.
    EXPECT_NE(v[0].davka, v[1].davka);
    EXPECT_EQ(std::min(v[0].davka, v[1].davka), 5);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(nv(QStringLiteral("Doklad = %1").arg(77 + i)).front().Davka, v[i].davka);
}

TEST_F(Nv, PrintLinesOfAPostingAndOfAnEmptyList)
{
    const VysledekNv v = spust(3);
    const QString castka = QStringLiteral("       20000,00");
    const QString tecky = QStringLiteral("         ...   ");
    // The account takes 14 characters and each amount column 15, with dots for an empty side: 14 +
    // 15 + 15 makes the rule of 44. In the lower list there is one amount, 14 + 15 = 29. That list
    // shows the full state of 50000, not the posted difference.
    EXPECT_EQ(nahraj_soubor_pro_tisk(v, 2024, 3),
              (QStringList{QStringLiteral("121/000       ") + castka + tecky,
                           QStringLiteral("611/000 01-101") + tecky + castka,
                           QString(44, QLatin1Char('-')),
                           QStringLiteral("   Celkem:           20000.00       20000.00"),
                           {}, {}, {},
                           QStringLiteral("Stav nedokončené výroby k 31.03.2024"),
                           QString(36, QLatin1Char('-')),
                           QStringLiteral("1. Výkony běžného roku:"), {},
                           QStringLiteral("121/000 01-101       50000,00"),
                           QStringLiteral("Součet: 50000.00"), {},
                           QStringLiteral("2. Výkony příštího roku:"), {},
                           QStringLiteral("Součet: 0.00"),
                           QString(29, QLatin1Char('-'))}));

    QTemporaryDir prazdna;
    db::Database db(prazdna.path());
    zaloz_ucetni_pripady(db);
    ASSERT_TRUE(zaloz_ridici_soubor_pro_nedokoncenou_vyrobu(prazdna.path()));
    // An empty journal still counts as a finished run. February 2024 also makes the printed month
    // end pass through a leap year, the 29th.
    const VysledekNv nic = zuctuj_nedokoncenou_vyrobu(db, prazdna.path(), {2024, 2, 1, wip_test::parametry()});
    ASSERT_EQ(nic.stav, VysledekNv::Stav::Hotovo);
    const QStringList radky = nahraj_soubor_pro_tisk(nic, 2024, 2);
    EXPECT_EQ(radky.first(), QStringLiteral("Nebyly zúčtované žádné položky nedokončené výroby."));
    EXPECT_TRUE(radky.contains(QStringLiteral("Stav nedokončené výroby k 29.02.2024")));
    EXPECT_EQ(radky.count(QStringLiteral("Součet: 0.00")), 2);

    // The print table: a fresh name beside the journal, gone with its owner.
    QString nazev;
    {
        TiskovaTabulka t(*d, nahraj_soubor_pro_tisk(v, 2024, 3));
        nazev = t.nazev();
        EXPECT_TRUE(nazev.startsWith(QLatin1Char('T')));
        EXPECT_TRUE(d->tableExists(nazev));
        const QStringList zpet = t.radky();
        // The blank lines are stored too, so the 18 lines come back with their positions
        // unchanged.
        ASSERT_EQ(zpet.size(), 18);
        EXPECT_EQ(zpet[1], QStringLiteral("611/000 01-101") + tecky + castka);
        EXPECT_EQ(zpet[17], QString(29, QLatin1Char('-')));
    }
    // The block above ended the life of t, and its table went with it.
    EXPECT_FALSE(d->tableExists(nazev));
}

TEST(NedokoncenaVyroba, HarvestGridTakesTheCurrentYearPerformancesInTableOrder)
{
    QTemporaryDir slozka;
    db::Database d(slozka.path());
    zaloz_vykony(d);
    d.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text) VALUES (50, 'mimo')"));
    // Inserted from 210 down to 100, so table order differs from numeric order; 50 lies outside
    // the range and must take no cell.
    for (int vykon = 210; vykon >= 100; --vykon)
        d.exec(QStringLiteral("INSERT INTO Vykony (Vykon, Text) VALUES (%1, 'v')").arg(vykon));
    RidNv rid = wip_test::parametry();
    rid.vykony[1] = QStringLiteral("210");
    // The n-th performance goes into cell n modulo 100. 210 to 111 fill the cells 0 to 99, then
    // 110 to 100 overwrite the cells 0 to 10, so cell 11 still holds 210 - 11 = 199.
    const std::array<QString, 100> bunky = uplny_konec_sklizne(d, rid);
    // 111 performances: the last eleven start again at the first cell.
    EXPECT_EQ(bunky[0], QStringLiteral("110"));
    EXPECT_EQ(bunky[10], QStringLiteral("100"));
    EXPECT_EQ(bunky[11], QStringLiteral("199"));
    EXPECT_EQ(bunky[99], QStringLiteral("111"));

    rid.vykony[0] = rid.vykony[1] = QString();
    for (const QString &b : uplny_konec_sklizne(d, rid))
        EXPECT_TRUE(b.isEmpty());
}

TEST(NedokoncenaVyroba, ParametersAsNumbers)
{
    RidNv rid = RidNv::vychozi();
    // Four fields make one interval, so index 16 is the first field of the fifth.
    rid.ucty[16] = QStringLiteral("0"); // NV 5 holds only a zero: not given
    rid.ukoncena_sklizen[5] = QStringLiteral("  7");
    rid.vykony[3] = QStringLiteral("0");
    const ZadaniNv z = preved_zadani_na_cisla(rid);
    // An account becomes synthetic * 1000 + analytic: 599/899 is 599899. An interval that is not
    // given becomes 1001000 at both ends, above any account with three-digit parts.
    EXPECT_EQ(z.intervaly[0], std::make_pair(500000, 599899));
    EXPECT_EQ(z.intervaly[3], std::make_pair(1001000, 1001000));
    EXPECT_EQ(z.intervaly[4], std::make_pair(1001000, 1001000));
    EXPECT_EQ(z.intervaly[5], std::make_pair(613100, 613199));
    // The cell holds the 7 with leading spaces, which must not matter.
    EXPECT_TRUE(z.vSklizni(7));
    EXPECT_TRUE(z.chci_ten_ucet(599, 899));
    // 599/950 is wanted although the first interval ends at 599899.
    EXPECT_TRUE(z.chci_ten_ucet(599, 950));
    EXPECT_FALSE(z.chci_ten_ucet(611, 0));
    EXPECT_FALSE(z.chci_ten_ucet(613, 200));
    // Empty performance ranges hold nothing, not performance 0.
    EXPECT_FALSE(z.vBeznemRoce(0));
    EXPECT_FALSE(z.vPristimRoce(0));
}

} // namespace
