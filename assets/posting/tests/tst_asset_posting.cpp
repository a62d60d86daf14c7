/*
 * Runs the posting against real tables in a temporary company folder and reads the journal back to
 * check what was written. Each case follows the same path: the fixture prepares the journal and
 * the prescription, pridej stores an asset, zuctuj posts a month and radky returns the journal
 * rows in the order they were appended. The cases cover entry, depreciation, retirement, repeated
 * runs and runs that must leave the journal as it was. The last one checks the account intervals
 * and the work list directly, without a database.
 */
#include "assets/posting/asset_posting.h"
#include "assets/tables/tables.h"

#include "../../app/tests/assetsfixture.h"
#include "ledger/journal/journal.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace assets::zuctovani;
using assets::Majetek;

// FIRMA24 in 2024: document 41, batches 1 and 2 in March typed by hand, and the prescription of
// entries (code 10), depreciation (group 5) and retirements (code 20).
struct Ucetnictvi {
    // Declared before the two paths, which the constructor derives from it. A case that needs an
    // untouched journal creates another fixture.
    zt::CompanyTree tree;
    QString ucet, invMaj;
    Ucetnictvi()
    {
        mt::firma24(tree.companyDir());
        ucet = tree.agenda(QStringLiteral("Ucet"));
        invMaj = tree.agenda(QStringLiteral("Inv_maj"));
        db::Database im(invMaj);
        assets::tabulky::zaloz_chybejici_tabulky(im);
        db::Database u(ucet);
        ledger::PripojovaniDoDeniku p(u);
        // With batches 1 and 2 taken in March, the first posting of that month is expected to get
        // batch 3. April has no rows, so numbering starts at 1 there.
        for (int davka : {1, 2}) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2024;
            z.Mesic_zuctovani = 3;
            z.Davka = davka;
            z.Su = 211;
            z.Kcs_MD = z.Kcs = 10;
            // The origin text sets the typed rows apart from posted ones, whose origin starts with
            // HIM.
            z.Puvod = QStringLiteral("ruční");
            p.pripoj(z);
        }
        predpis(10, {22, 0, -1, 0, 42, 0, -1, 0}, "POŘ");
        predpis(5, {551, 0, -1, 0, 82, 0, -1, 0}, "POŘ");
        predpis(20, {82, 0, -1, 0, 22, 0, -1, 0}, "POŘ");
        // Code 20 has two rows on purpose: the first books the price on 082/022, this one the
        // residual value on 541/082.
        predpis(20, {541, 0, -1, 0, 82, 0, -1, 0}, "ZŮST");
    }
    // Adds one prescription row. The first four numbers are the debit account, the last four the
    // credit account; calling it again with the same code adds a further row to that code.
    void predpis(int kod, std::array<int, 8> u, const char *jaka)
    {
        db::Database im(invMaj);
        db::Query q = im.query(QStringLiteral(
            "INSERT INTO pred_him(Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota) VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)"));
        q.bindInteger(1, kod);
        // Parameter 1 is the code, so U1 to U8 take parameters 2 to 9 and the kind of value takes
        // 10.
        for (int i = 0; i < 8; ++i)
            q.bindInteger(i + 2, u[size_t(i)]);
        q.bindText(10, QString::fromUtf8(jaka));
        q.exec();
    }
    // Stores the asset and hands back the caller's own object, so a test can change a month and
    // store it again. The depreciation test relies on the second call replacing the asset: a
    // second copy would raise the April total to 2200.
    Majetek &pridej(Majetek &m)
    {
        db::Database im(invMaj);
        assets::zapisMajetek(im, m);
        return m;
    }
    // Document 41 of 2024 for the given month; the journal folder is passed for both of the last
    // two paths.
    Zadani zadani(int mesic) const { return {mesic, 2024, 41, false, invMaj, ucet, ucet}; }
    // The condition is pasted into the SQL text as it stands, so it must be a complete expression.
    // Sorting by counter gives the order of appending, which the tests use to address rows by
    // index.
    std::vector<ledger::UcetniZaznam> radky(const QString &kde = QStringLiteral("1=1")) const
    {
        db::Database u(ucet);
        std::vector<ledger::UcetniZaznam> out;
        for (const db::Record &r : u.select(QStringLiteral("SELECT * FROM Uctovano WHERE ") + kde + QStringLiteral(" ORDER BY Pocitadlo")))
            out.push_back(ledger::UcetniZaznam::zeZaznamu(r));
        return out;
    }
};

// "77" entered in March 2024: 120000, entry code 10, group 5, centre 2, 10 % a year.
Majetek sedmdesatSedm()
{
    Majetek m;
    m.Inv_cislo = QStringLiteral("77");
    m.Vstupni_cena_ucetni_11 = 120000;
    m.Mesic_zarazeni = 3;
    m.Rok_zarazeni = 2024;
    m.Kod_zarazeni = 10;
    m.Ucetni_skupina = 5;
    m.Stredisko = 2;
    m.Ucetni_procento = 10;
    for (int k = 3; k <= 12; ++k)
        m.vst[size_t(k)] = 120000;
    // From the month after entry: 120000 at 10 % is 12000 a year, or 1000 a month.
    for (int k = 4; k <= 12; ++k)
        m.odpis[size_t(k)] = 1000;
    return m;
}

// Posting the month of entry writes one debit and one credit row in a single batch, and posting it
// again finds nothing left to book.
TEST(AssetPosting, EntryOfTheMonthIsOneBatchAndARerunAddsNothing)
{
    Ucetnictvi u;
    Majetek m = sedmdesatSedm();
    u.pridej(m);
    const auto r = zuctuj(u.zadani(3));
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    EXPECT_EQ(r->konec, Konec::Zapsano);
    EXPECT_EQ(r->davka, 3);
    EXPECT_EQ(r->nenalezene, QStringList{"Všechny kódy byly nalezeny."});
    // The filter leaves out the two typed rows of the fixture.
    const auto radky = u.radky(QStringLiteral("Puvod LIKE 'HIM%'"));
    ASSERT_EQ(radky.size(), 2u);
    // The result must list the counters of the rows in journal order, because the printed document
    // is read back by them.
    EXPECT_EQ(r->pocitadla, (std::vector<qint64>{radky[0].Pocitadlo, radky[1].Pocitadlo}));
    const ledger::UcetniZaznam &md = radky[0], &dal = radky[1];
    // The -1 in the third place of the prescription becomes the centre of the asset, here 2, while
    // the zeros stay zero.
    EXPECT_EQ(std::tuple(md.Su, md.Au, md.St, md.Kcs_MD, md.Kcs), std::tuple(22, 0, 2, 120000.0, 120000.0));
    EXPECT_EQ(std::tuple(dal.Su, dal.Au, dal.St, dal.Kcs_Dal), std::tuple(42, 0, 2, 120000.0));
    EXPECT_EQ(md.Text, QStringLiteral("zařazení (IČ: 77)"));
    // The table keeps no trailing blanks of a text, as the old files did not.
    EXPECT_EQ(md.Puvod, QStringLiteral("HIM 1 77"));
    // Rows are dated to the last day of the posted month, not to the day of the run.
    EXPECT_EQ(md.Datum_Zuctovani, QDate(2024, 3, 31));
    EXPECT_EQ(md.Doklad, 41);
    EXPECT_EQ(md.Vykon, 0);
    EXPECT_EQ(md.Kalk_jed, 0);

    // The run ends normally and takes the next batch number, 4, although the difference to what is
    // already booked is zero and no row is appended.
    const auto znovu = zuctuj(u.zadani(3));
    ASSERT_TRUE(znovu.ok());
    EXPECT_EQ(znovu->davka, 4);
    EXPECT_TRUE(znovu->pocitadla.empty());
}

// A repeated run compares the asset with what the journal already holds for the month and books
// just the change, each time under a new batch number.
TEST(AssetPosting, DepreciationRerunsPostTheDifference)
{
    Ucetnictvi u;
    Majetek m = sedmdesatSedm();
    u.pridej(m);
    // Picks one batch of April and reduces its rows to account, debit and credit.
    auto castky = [&u](int davka) {
        std::vector<std::tuple<int, double, double>> out;
        for (const auto &z : u.radky(QStringLiteral("Mesic_zuctovani = 4 AND Davka = %1").arg(davka)))
            out.emplace_back(z.Su, z.Kcs_MD, z.Kcs_Dal);
        return out;
    };
    ASSERT_TRUE(zuctuj(u.zadani(4)).ok());
    EXPECT_EQ(castky(1), (std::vector<std::tuple<int, double, double>>{{82, 0, 1000}, {551, 1000, 0}}));
    // Lines go out in the order of their keys: account 082 before 551.
    EXPECT_EQ(u.radky(QStringLiteral("Mesic_zuctovani = 4")).front().Puvod, QStringLiteral("HIM 3"));
    EXPECT_EQ(u.radky(QStringLiteral("Mesic_zuctovani = 4")).front().Text, QStringLiteral("měsíční odpis"));
    // 1000 is already booked, so the second batch carries 1200 - 1000 = 200.
    m.odpis[4] = 1200;
    u.pridej(m);
    ASSERT_TRUE(zuctuj(u.zadani(4)).ok());
    EXPECT_EQ(castky(2), (std::vector<std::tuple<int, double, double>>{{82, 0, 200}, {551, 200, 0}}));
    // Booked so far is 1000 + 200 = 1200, so the third batch carries 900 - 1200 = -300. A decrease
    // stays on the same sides with a negative sign instead of swapping debit and credit.
    m.odpis[4] = 900;
    u.pridej(m);
    ASSERT_TRUE(zuctuj(u.zadani(4)).ok());
    EXPECT_EQ(castky(3), (std::vector<std::tuple<int, double, double>>{{82, 0, -300}, {551, -300, 0}}));
}

// Retirement takes the price last held before the month of retirement and a residual of that price
// less the earlier accumulated depreciation and this year's months.
TEST(AssetPosting, RetirementsBookThePriceHeldAndTheResidual)
{
    struct Pripad {
        const char *nazev;
        Majetek m;
        int mesic;
        double cena, zustatek;
    };
    // An asset entered in January 2020. Price and a depreciation of 1000 are filled up to the
    // month before retirement; from the retirement month on both keep their defaults.
    auto majetek = [](const char *cislo, double cena, double opravky, int mesicVyrazeni) {
        Majetek m;
        m.Inv_cislo = QString::fromLatin1(cislo);
        m.Vstupni_cena_ucetni_11 = cena;
        m.Opravky_ucetni_11 = opravky;
        m.Rok_zarazeni = 2020;
        m.Mesic_zarazeni = 1;
        m.Ucetni_skupina = 5;
        m.Mesic_vyrazeni = mesicVyrazeni;
        m.Kod_vyrazeni = 20;
        for (int k = 1; k < mesicVyrazeni; ++k) {
            m.vst[size_t(k)] = cena;
            m.odpis[size_t(k)] = 1000;
        }
        return m;
    };
    std::vector<Pripad> pripady;
    // Four months of this year, January to April: 100000 - 40000 - 4 * 1000 = 56000.
    pripady.push_back({"held all year", majetek("A", 100000, 40000, 5), 5, 100000, 56000});
    Majetek unor = majetek("B", 50000, 10000, 6);
    unor.Rok_zarazeni = 2024;
    unor.Mesic_zarazeni = 2;
    // Entered in February, so nothing is held in January. The posting must not take the price from
    // the first month of the year.
    unor.vst[1] = 0.0;
    // Drops the monthly 1000 set by the helper before March to May get 500 each: 50000 - 10000 - 3
    // * 500 = 38500.
    unor.odpis = {};
    for (int k = 3; k <= 5; ++k)
        unor.odpis[size_t(k)] = 500;
    pripady.push_back({"entered in February", unor, 6, 50000, 38500});
    // The price rises from 80000 to 90000 in April. The retirement must use the later one, and
    // with eight months of 1000 the residual is 82000.
    Majetek zvyseny = majetek("C", 80000, 0, 9);
    for (int k = 4; k <= 8; ++k)
        zvyseny.vst[size_t(k)] = 90000;
    pripady.push_back({"price raised in April", zvyseny, 9, 90000, 90000 - 8000});
    for (Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case gets its own company, so the sums below hold the rows of one asset.
        Ucetnictvi u;
        u.pridej(p.m);
        const auto r = zuctuj(u.zadani(p.mesic));
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r->konec, Konec::Zapsano) << r->zprava.toStdString();
        std::map<int, std::pair<double, double>> ucty;
        // Origins starting with "HIM 2" belong to retirements; entries carry 1 and depreciation 3.
        for (const auto &z : u.radky(QStringLiteral("Puvod LIKE 'HIM 2%'")))
            ucty[z.Su] = {ucty[z.Su].first + z.Kcs_MD, ucty[z.Su].second + z.Kcs_Dal};
        EXPECT_EQ(ucty[22].second, p.cena);
        EXPECT_EQ(ucty[541].first, p.zustatek);
        // Account 082 is debited with the full price and credited with the residual, which leaves
        // the accumulated depreciation as the difference.
        EXPECT_EQ(ucty[82], (std::pair{p.cena, p.zustatek}));
    }
}

// Goes through the reasons for refusing a run one after another on the same company. The journal
// must come out with its starting number of rows, and a last run without obstacles must still post
// everything.
TEST(AssetPosting, NothingIsWrittenWhenTheRunCannotBeDone)
{
    Ucetnictvi u;
    Majetek m = sedmdesatSedm();
    u.pridej(m);
    const size_t pred = u.radky().size();

    // A closed month, found at the start or closed meanwhile.
    ledger::RidUcet rid = ledger::cti_ridici_soubor(u.ucet).value();
    // Indexed by month number, so 3 is March.
    rid.uzavreno[3] = true;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(u.ucet, rid).ok());
    auto r = zuctuj(u.zadani(3));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->konec, Konec::Uzavreno);
    EXPECT_EQ(r->zprava, QStringLiteral("Mesic 03/2024 je v účetnictví uzavřený,\nproto nelze zúčtování HIM spustit."));
    rid.uzavreno[3] = false;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(u.ucet, rid).ok());
    Prubeh zavreni;
    // The step callback closes the month while the run is under way. The check at the start has
    // passed by then, so the run has to look again before it writes.
    zavreni.krok = [&](int, int) {
        ledger::RidUcet jiny = rid;
        jiny.uzavreno[3] = true;
        return ledger::zapis_ridici_soubor(u.ucet, jiny).ok();
    };
    EXPECT_EQ(zuctuj(u.zadani(3), zavreni)->konec, Konec::Uzavreno);
    // Opens March again from the unchanged local copy, since the callback altered its own.
    ASSERT_TRUE(ledger::zapis_ridici_soubor(u.ucet, rid).ok());

    // A missing entry code is named; a missing group code with nothing to depreciate is not.
    Majetek bezKodu;
    bezKodu.Inv_cislo = QStringLiteral("123");
    bezKodu.Rok_zarazeni = 2024;
    bezKodu.Mesic_zarazeni = 3;
    bezKodu.Kod_zarazeni = 7;
    bezKodu.Ucetni_skupina = 9;
    bezKodu.vst[3] = 1000;
    u.pridej(bezKodu);
    r = zuctuj(u.zadani(3));
    EXPECT_EQ(r->konec, Konec::ChybiKody);
    EXPECT_EQ(r->nenalezene, QStringList{"Kód 7 nenalezen (IČ 123)."});
    EXPECT_EQ(r->zprava, QStringLiteral("Nelze pokračovat v účtování, doplňte kódy pro zúčtování."));
    // With code 7 in the prescription the later runs get past the check for missing codes.
    u.predpis(7, {22, 0, 0, 0, 42, 0, 0, 0}, "POŘ");

    // Another program holding the journal.
    QProcess jiny;
    // A separate process is used so that the journal is held from outside the program under test.
    jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {u.ucet, QStringLiteral("Uctovano"), QStringLiteral("open")});
    // The run may start only after the helper reports that it is ready; otherwise the journal
    // could still be free.
    ASSERT_TRUE(jiny.waitForReadyRead(10000));
    ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
    r = zuctuj(u.zadani(3));
    // The helper is ended here because the runs that follow need the journal for themselves.
    jiny.closeWriteChannel();
    jiny.waitForFinished(10000);
    EXPECT_EQ(r->konec, Konec::Pouzivano);
    EXPECT_EQ(r->zprava, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."));

    // A failure after the third row takes the rows before it back too.
    Prubeh selhani;
    // Two assets give four rows, so failing after the third leaves work both done and undone at
    // that moment.
    selhani.poRadku = [](int radek) {
        if (radek == 3)
            throw db::Error(QStringLiteral("Disk je plný."));
    };
    // The database error reaches the caller as an exception, not as a failed result.
    EXPECT_THROW(zuctuj(u.zadani(3), selhani), db::Error);
    EXPECT_EQ(u.radky().size(), pred);
    // Two rows for asset 77 and two for asset 123. Had a refused run left anything booked, the
    // difference would be smaller and fewer rows would appear.
    EXPECT_EQ(zuctuj(u.zadani(3))->pocitadla.size(), 4u);
}

// January of a new asset: its entry and its first depreciation each by the rows of their own
// code. An entry code that is also the accounting group would book both by the same rows (the
// entry price on 551/082, the depreciation on 022/042): the run says so and writes nothing.
TEST(AssetPosting, EntryAndDepreciationOfANewAssetTakeTheirOwnRows)
{
    struct Pripad {
        const char *nazev;
        int kodZarazeni;
        QStringList nenalezene;
    };
    const Pripad pripady[] = {
        {"codes of their own", 10, {QStringLiteral("Všechny kódy byly nalezeny.")}},
        {"entry code equal to the group", 5,
         {QStringLiteral("IČ 78: kód 5 je kódem zařazení i účetní skupinou, zařazení a odpis potřebují v předpisu "
                         "každý své řádky.")}},
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.nazev);
        Ucetnictvi u;
        Majetek m;
        m.Inv_cislo = QStringLiteral("78");
        m.Vstupni_cena_ucetni_11 = 60000;
        m.Mesic_zarazeni = 1;
        m.Rok_zarazeni = 2024;
        m.Kod_zarazeni = c.kodZarazeni;
        m.Ucetni_skupina = 5;
        for (int k = 1; k <= 12; ++k)
            m.vst[size_t(k)] = 60000;
        // Depreciation in the month of entry itself, so one run needs both the entry code and the
        // group code.
        m.odpis[1] = 500;
        u.pridej(m);
        // Counted before the run, so the refused case can show that no row was added.
        const size_t pred = u.radky().size();
        const auto r = zuctuj(u.zadani(1));
        ASSERT_TRUE(r.ok()) << r.error().toStdString();
        EXPECT_EQ(r->nenalezene, c.nenalezene);
        const auto radky = u.radky(QStringLiteral("Puvod LIKE 'HIM%'"));
        // The expected message decides the branch: one that starts with the inventory number
        // belongs to the refused case, which has no rows to compare.
        if (c.nenalezene[0].startsWith(QStringLiteral("IČ"))) {
            EXPECT_EQ(r->konec, Konec::ChybiKody);
            EXPECT_EQ(u.radky().size(), pred);
            continue;
        }
        ASSERT_EQ(radky.size(), 4u);
        const auto ucet = [](const ledger::UcetniZaznam &z) { return std::tuple(z.Su, z.Kcs_MD, z.Kcs_Dal); };
        // The entry pair comes before the depreciation pair, and within each pair the lower
        // account comes first.
        EXPECT_EQ(ucet(radky[0]), std::tuple(22, 60000.0, 0.0));
        EXPECT_EQ(ucet(radky[1]), std::tuple(42, 0.0, 60000.0));
        EXPECT_EQ(ucet(radky[2]), std::tuple(82, 0.0, 500.0)); // the work list's order of accounts
        EXPECT_EQ(ucet(radky[3]), std::tuple(551, 500.0, 0.0));
        EXPECT_EQ(radky[3].Text, QStringLiteral("měsíční odpis"));
    }
}

// Checks the account ranges and the merging of work list lines on values small enough to show the
// rounding.
TEST(AssetPosting, CostAndRevenueIntervalsAndTheWorkList)
{
    ledger::RidUcet rid;
    rid.naklady_od = 501;
    rid.naklady_do = 599;
    // The ends come in pairs and both are included, so 801, 801 covers that single account. The
    // unused pair 0, 0 must not make account 0 a match.
    rid.intervaly2 = {801, 801, 0, 0};
    EXPECT_TRUE(naklad_vynos(rid, 551));
    EXPECT_TRUE(naklad_vynos(rid, 801));
    EXPECT_FALSE(naklad_vynos(rid, 0));
    EXPECT_FALSE(naklad_vynos(rid, 82));

    PracovniSeznam s(rid);
    // The account text holds Su, Au, St and Vykon in 3, 3, 2 and 3 digits: 551, 000, 02, 000.
    // Adding 0.004 twice gives 0.00 because each addition is rounded; a single rounding at the end
    // would give 0.01.
    s.zarad_do_listboxu('3', {}, QStringLiteral("55100002000"), 12, 0.004, 0);
    s.zarad_do_listboxu('3', {}, QStringLiteral("55100002000"), 12, 0.004, 0);
    s.zarad_do_listboxu('3', {}, QStringLiteral("08200002000"), 12, 0, 0.005);
    // The line already stands at 0.01 after 0.005 was rounded up, and 0.0005 more rounds back to
    // 0.01.
    s.zarad_do_listboxu('3', {}, QStringLiteral("08200002000"), 12, 0, 0.0005);
    ASSERT_EQ(s.radky().size(), 2u);
    // The key ends with six digits for the machine, starting at position 32. Keys are sorted, so
    // 082 comes first and has lost machine 12, while 551, a cost account, keeps it.
    EXPECT_EQ(s.radky().begin()->first.substr(32), "000000") << "a machine only on a cost or revenue account";
    EXPECT_DOUBLE_EQ(s.radky().begin()->second.dal, 0.01);
    EXPECT_DOUBLE_EQ(s.radky().rbegin()->second.md, 0.0) << "rounded to the haléř at every addition";
    EXPECT_EQ(s.radky().rbegin()->first.substr(32), "000012");
}

} // namespace
