/*
 * Runs the posting on a fresh Mesic and compares the journal lines, the batch marks on the
 * movements and the reported outcome. A run totals the month's movements into lines, takes away
 * what earlier batches posted, writes the remaining differences as one new batch and then marks
 * the movements with it. The journal commit and the marks are separate steps, so a run can stop
 * between them, and the next one completes those marks as well. Tests change movements, settings
 * or the ledger between runs to reach each outcome.
 */
#include "postingfixture.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

using namespace inventory::zuctovani_zasob;
using mt::Mesic;

using Radek = std::tuple<int, int, int, double, double, double, int>; // Su, Au, St, MD, Dal, Nj1, Doklad

std::vector<Radek> zkratka(const std::vector<ledger::UcetniZaznam> &rr)
{
    std::vector<Radek> out;
    for (const auto &r : rr)
        out.emplace_back(r.Su, r.Au, r.St, r.Kcs_MD, r.Kcs_Dal, r.Nj1, r.Doklad);
    return out;
}

TEST(StockPosting, MonthIsOneBatchOfDifferencesAndARerunCorrects)
{
    Mesic m;
    m.pohyb(10, 2, 100);
    m.pohyb(60, -1, -50, 3);
    auto r = zuctuj(m.zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->konec, Konec::Zapsano);
    // One above the batch 4 row of the fixture.
    EXPECT_EQ(r->davka, 5);
    const auto prvni = m.radky(5);
    // The receipt gives 100 on 112 MD and 131 Dal, the issue 50 on 112 Dal and 501 MD. The two
    // sides of 112 stay separate lines and are not netted to 50. Centre 3 and the quantity 1 of
    // the issue appear only on 501.
    EXPECT_EQ(zkratka(prvni), (std::vector<Radek>{{112, 0, 1, 100, 0, 0, 41},
                                                  {112, 0, 1, 0, 50, 0, 41},
                                                  {131, 0, 1, 0, 100, 0, 41},
                                                  {501, 0, 3, 50, 0, 1, 41}}));
    for (const auto &z : prvni) {
        SCOPED_TRACE(z.Su);
        EXPECT_EQ(z.Kcs, z.Kcs_MD + z.Kcs_Dal);
        EXPECT_EQ(z.Datum_Zuctovani, QDate(2024, 3, 31));
        EXPECT_EQ(z.Text, QStringLiteral("zásoby 3/2024"));
        EXPECT_EQ(z.Puvod, QStringLiteral("zásoby"));
    }
    EXPECT_EQ(m.oznaceni(), (std::vector<int>{5, 5}));

    // Unchanged movements: a new batch number over nothing.
    r = zuctuj(m.zadani());
    ASSERT_TRUE(r.ok());
    // On 112, for example, 100 less the 100 of batch 5 leaves nothing, and a zero difference makes
    // no row.
    EXPECT_EQ(r->davka, 6);
    EXPECT_TRUE(r->pocitadla.empty());
    EXPECT_EQ(r->oznaceno, 0);
    EXPECT_EQ(text_davky(true, r->davka), QStringLiteral("zúčtováno celkově  -  dávka  6"));

    // A new receipt alone is posted and marked; the empty batch 6 left no row, so it is 6 again.
    m.pohyb(10, 1, 30);
    r = zuctuj(m.zadani());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->davka, 6);
    // On 112 the receipts now total 130; 100 is in batch 5, so 30 is posted.
    EXPECT_EQ(zkratka(m.radky(6)), (std::vector<Radek>{{112, 0, 1, 30, 0, 0, 41}, {131, 0, 1, 0, 30, 0, 41}}));
    EXPECT_EQ(m.oznaceni(), (std::vector<int>{5, 5, 6}));

    // Document numbers of the movements: the lines anew under 7 (lower key first), document 41 reversed.
    r = zuctuj(m.zadani(false));
    ASSERT_TRUE(r.ok());
    // The document is part of what keeps lines apart, so nothing under 41 offsets the new lines
    // under 7. They carry the full 130 and 50, and what batches 5 and 6 posted together is taken
    // back from 41 as negative amounts.
    EXPECT_EQ(zkratka(m.radky(7)), (std::vector<Radek>{{112, 0, 1, 130, 0, 0, 7},
                                                       {112, 0, 1, 0, 50, 0, 7},
                                                       {131, 0, 1, 0, 130, 0, 7},
                                                       {501, 0, 3, 50, 0, 1, 7},
                                                       {112, 0, 1, -130, 0, 0, 41},
                                                       {112, 0, 1, 0, -50, 0, 41},
                                                       {131, 0, 1, 0, -130, 0, 41},
                                                       {501, 0, 3, -50, 0, -1, 41}}));
}

// Earlier rows come back by their origin in any letter case: upper-cased it holds "ZÁ" but not
// "ZÁPOČ"; rows of other months stay.
TEST(StockPosting, ReadBackTakesOriginsHoldingZaButNotZapoc)
{
    Mesic m;
    const std::vector<std::tuple<const char *, int, int>> radky{
        {"ZÁSOBY", 311, 3},          {"zásoby ruční", 312, 3},    {"Zálohy", 313, 3},
        {"skladové zÁsoby", 314, 3}, {"započtení", 315, 3},       {"zápočet zásob", 316, 3},
        {"ZASOBY", 317, 3},          {"ruční", 318, 3},           {"zásoby", 319, 2}};
    {
        db::Database u(m.ucet);
        ledger::PripojovaniDoDeniku pripoj(u);
        for (const auto &[puvod, su, mesic] : radky) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = mesic;
            z.Davka = 4;
            z.Su = su;
            // Each row has its own amount, 11 for account 311 and so on, so a line taken back can
            // be traced to its row.
            z.Kcs_MD = z.Kcs = su - 300;
            z.Puvod = QString::fromUtf8(puvod);
            pripoj.pripoj(z);
        }
    }
    // There are no movements, so the whole batch is the reversal of rows recognised as earlier
    // stock postings.
    const auto r = zuctuj(m.zadani());
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_EQ(r->konec, Konec::Zapsano);
    std::vector<std::pair<int, double>> zpet;
    for (const auto &z : m.radky(5))
        zpet.emplace_back(z.Su, z.Kcs_MD);
    // Left out are "započtení" and "ZASOBY", which have a plain A, "zápočet zásob" for its ZÁPOČ,
    // "ruční", and 319 of month 2.
    EXPECT_EQ(zpet, (std::vector<std::pair<int, double>>{{311, -11}, {312, -12}, {313, -13}, {314, -14}}));
}

TEST(StockPosting, RunsThatMustNotWriteLeaveTheJournalAlone)
{
    {
        SCOPED_TRACE("month closed after start-up");
        Mesic m;
        m.pohyb(10, 2, 100);
        ledger::RidUcet rid = ledger::cti_ridici_soubor(m.ucet).value();
        // The array is indexed by month number. zadani() passes no such flag, so the run has to
        // find the closing in the ledger folder itself.
        rid.uzavreno[3] = true;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(m.ucet, rid).ok());
        const auto r = zuctuj(m.zadani());
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, Konec::Uzavreno);
        EXPECT_EQ(r->zprava, QStringLiteral("Mesic 03/2024 je v účetnictví uzavřený,\nproto nelze zúčtování zásob spustit."));
        EXPECT_EQ(m.pocetRadku(), 1);
        EXPECT_EQ(m.oznaceni(), std::vector<int>{0});
    }
    {
        SCOPED_TRACE("group without prescriptions");
        Mesic m;
        // The last argument is material group 2, for which the fixture has no prescription.
        m.pohyb(10, 2, 100, 0, 7, 2);
        const auto r = zuctuj(m.zadani());
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, Konec::ChybiKody);
        // What is missing is gathered into one list, the stock account and the code of the kind
        // alike, before the run gives up.
        EXPECT_EQ(r->nenalezene, (QStringList{"msk 2: nenalezen majetkový úcet.", "msk 2 - pohyb 10: nenalezen zúčtovací kód.",
                                              "", "NELZE  POKRAČOVAT."}));
        EXPECT_EQ(m.pocetRadku(), 1);
        EXPECT_EQ(m.oznaceni(), std::vector<int>{0});
    }
    {
        SCOPED_TRACE("journal held by another program");
        Mesic m;
        m.pohyb(10, 2, 100);
        QProcess jiny;
        jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {m.ucet, QStringLiteral("Uctovano"), QStringLiteral("open")});
        ASSERT_TRUE(jiny.waitForReadyRead(10000));
        // Waiting for this word makes sure the other program holds the journal before the run
        // begins.
        ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
        db::Database ucet(m.ucet);
        ucet.setBusyTimeout(300); // the run waits that long for the journal, then gives up
        const auto r = zuctuj(m.zadani());
        jiny.closeWriteChannel();
        jiny.waitForFinished(10000);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, Konec::Pouzivano);
        EXPECT_EQ(r->zprava, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));
        EXPECT_EQ(m.pocetRadku(), 1);
    }
}

// A run that fails or dies between the journal's commit and the marks: the next run marks the
// movements with the batch that holds their rows, one entered meanwhile with its own, and says so.
TEST(StockPosting, FailureOrKillBeforeMarkingIsMendedByTheNextRun)
{
    const QString dokonceno = QStringLiteral("Předchozí zúčtování zapsalo do účetnictví dávku 5, ale pohyby neoznačilo; "
                                             "nyní jsou dávkou 5 označeny (pohybů: 2).");
    struct Pripad {
        const char *nazev;
        bool zabit;
        bool novyPohyb; // a receipt entered before the next run
    } pripady[] = {{"error after the commit", false, true},
                   {"killed after the commit", true, true},
                   {"killed after the commit, nothing new", true, false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        Mesic m;
        m.pohyb(10, 2, 100);
        m.pohyb(60, -1, -50, 3);
        if (p.zabit) {
            // The partner program posts these same folders, reports once the journal is written
            // and is killed before it marks the movements.
            QProcess beh;
            beh.start(QStringLiteral(ZORVAT_POSTING_PARTNER), {QStringLiteral("--zapsano"), m.zasobyDir, m.ucet});
            ASSERT_TRUE(beh.waitForReadyRead(60000));
            ASSERT_EQ(beh.readLine().trimmed(), QByteArray("zapsano"));
            beh.kill();
            beh.waitForFinished(10000);
        } else {
            Prubeh selhani;
            // The hook runs after the commit, so its error cannot undo the rows: the run still
            // returns ok and tells the state through konec.
            selhani.poZapisu = [] { throw db::Error(QStringLiteral("Disk je plný.")); };
            const auto r = zuctuj(m.zadani(), selhani);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r->konec, Konec::NeoznacenoPoZapisu);
            EXPECT_FALSE(r->zprava.isEmpty());
        }
        EXPECT_EQ(m.radky(5).size(), 4u);
        // Four lines are posted but both movements look unposted, the state that the next run has
        // to recognise.
        EXPECT_EQ(m.oznaceni(), (std::vector<int>{0, 0}));
        if (p.novyPohyb)
            m.pohyb(10, 1, 7);

        const auto r = zuctuj(m.zadani());
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r->konec, Konec::Zapsano);
        EXPECT_EQ(r->dokoncenaDavka, 5);
        EXPECT_EQ(r->dokoncenoOznaceni, 2);
        EXPECT_EQ(m.radky(5).size(), 4u);
        if (p.novyPohyb) {
            EXPECT_EQ(r->davka, 6);
            // oznaceno counts only the movements of the new batch; the two completed ones are in
            // dokoncenoOznaceni.
            EXPECT_EQ(r->oznaceno, 1);
            EXPECT_EQ(m.oznaceni(), (std::vector<int>{5, 5, 6}));
            EXPECT_EQ(m.radky(6).size(), 2u) << "only the new receipt";
            EXPECT_EQ(r->zprava, dokonceno);
        } else {
            EXPECT_TRUE(r->pocitadla.empty());
            EXPECT_EQ(r->oznaceno, 0);
            EXPECT_EQ(m.oznaceni(), (std::vector<int>{5, 5}));
            EXPECT_EQ(r->zprava, dokonceno + QStringLiteral("\nNové rozdíly k zaúčtování nebyly."));
        }
        // OznaceniZasob in the ledger folder must hold nothing once the marks are made.
        EXPECT_TRUE(db::Database(m.ucet).select(QStringLiteral("SELECT * FROM OznaceniZasob")).empty());
    }
}

TEST(StockPosting, CalculationUnitOnlyOnCostAndRevenueAccounts)
{
    Mesic m;
    m.pohyb(60, -1, -50, 3);
    // Set by SQL because pohyb() has no argument for ind_2; setting 2 below makes the run take the
    // unit from this column.
    db::Query q = m.zasoby->query(QStringLiteral("UPDATE Pohyby SET ind_2 = 17"));
    q.exec();
    Zadani z = m.zadani();
    z.ridZas.indikace_ke_zuctovani = 2;
    const auto r = zuctuj(z);
    ASSERT_TRUE(r.ok());
    std::vector<std::pair<int, int>> kalk;
    for (const auto &radek : m.radky(5))
        kalk.emplace_back(radek.Su, radek.Kalk_jed);
    // 501 lies in the fixture's cost range 500-599 and gets 17; 112 is in neither range and gets
    // 0.
    EXPECT_EQ(kalk, (std::vector<std::pair<int, int>>{{112, 0}, {501, 17}}));
}

} // namespace
