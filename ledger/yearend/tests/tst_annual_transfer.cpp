/*
 * Runs the annual transfer on temporary companies and compares the next year's journal, the
 * Protokol table and the returned error texts with figures worked out from the example year. After
 * the plain run come another type of organisation, account changes, refusals, repeated runs, a
 * held journal, a failing or killed swap and carried files. The helpers read the tables back
 * through new connections, so the tests judge what was stored. Two tests start helper programs,
 * whose paths come from the ZORVAT_ macros, and wait for a line of their output before going on.
 */
#include "ledger/yearend/annual_transfer.h"
#include "ledger/journal/schema.h"
#include "platform/io/clock.h"
#include "rok_fixture.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <array>
#include <cmath>

using namespace ledger::yearend;
using ledger::UcetniZaznam;

namespace {

struct Soucty {
    double md = 0, dal = 0;
};

// Debit and credit are summed apart, not netted, so an account with 1000 and 400 on opposite sides
// shows both figures.
Soucty soucty(const std::vector<UcetniZaznam> &v, int su)
{
    Soucty s;
    for (const UcetniZaznam &z : v)
        if (z.Su == su) {
            s.md += z.Kcs_MD;
            s.dal += z.Kcs_Dal;
        }
    return s;
}

// Protokol is kept in the old year's folder, so callers pass ucet(), not ucet25(). The column
// order must match the field order of RadekProtokolu, which is filled by position.
std::vector<RadekProtokolu> protokol(const QString &ucet)
{
    std::vector<RadekProtokolu> v;
    db::Database d(ucet);
    for (const db::Record &r : d.select(QStringLiteral("SELECT Blok, Odstavec, Kcs, Uctovy_predpis FROM Protokol ORDER BY Pocitadlo")))
        v.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(2).toDouble(), r.value(3).toString()});
    return v;
}

// Looks for a row equal in block, paragraph, amount and prescription; the position in the protocol
// does not matter.
bool obsahuje(const std::vector<RadekProtokolu> &v, const RadekProtokolu &r)
{
    return std::find(v.begin(), v.end(), r) != v.end();
}

// Names beginning with UUU belong to the work tables in which a new journal is prepared. An empty
// list means that a run cleaned up after itself.
QStringList pracovni(const QString &ucet)
{
    QStringList t;
    for (const QString &n : db::Database(ucet).tables())
        if (n.startsWith(QStringLiteral("UUU"), Qt::CaseInsensitive))
            t << n;
    return t;
}

} // namespace

TEST(RocniPrevod, OpeningStatesInvoicesAndResult)
{
    yt::Firma f;
    f.priklad();
    // This row lies on the invoice account but has "(x)" in its text. If it were counted, the
    // debit of 311 would come to 1050 instead of 1000.
    UcetniZaznam storno = yt::faktura(6, 311, 50, 0, 2, 7);
    storno.Text = QStringLiteral("storno (x)");
    f.pridej(storno);
    // The result text checked at the end contains the date and time of the run, so the clock is
    // fixed around the transfer.
    io::Clock::setFixed(QDateTime(QDate(2025, 2, 3), QTime(9, 5)));
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    io::Clock::reset();

    const auto v = yt::radky(f.ucet25());
    // The profit of 200 goes to the credit of 431. Account 701 takes the other side of each
    // opening row: debit 5000 + 200 + 400 and credit 4600 + 1000, both 5600. The closed accounts
    // 501 and 602 have no rows at all.
    const struct {
        int su;
        double md, dal;
    } ocekavane[] = {{221, 4600, 0}, {411, 0, 5000}, {311, 1000, 400}, {431, 0, 200}, {701, 5600, 5600}, {501, 0, 0}, {602, 0, 0}};
    for (const auto &o : ocekavane) {
        SCOPED_TRACE(o.su);
        EXPECT_DOUBLE_EQ(soucty(v, o.su).md, o.md);
        EXPECT_DOUBLE_EQ(soucty(v, o.su).dal, o.dal);
    }
    // Five carried rows, namely 221, 411, 431 and two for invoice 1, each with a counter row on
    // 701.
    ASSERT_EQ(v.size(), 10u);
    // The invoice rows are carried unchanged, each followed by its counter row.
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].Su != 311)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].Rok_zuctovani, 2024);
        EXPECT_EQ(v[i].Cfa, 1);
        EXPECT_EQ(v[i].Dod_odb, 7);
        EXPECT_EQ(v[i].Datum_splatnosti, QDate(2024, 8, 1));
        ASSERT_LT(i + 1, v.size());
        EXPECT_EQ(v[i + 1].Su, 701);
        // The counter row has the sides swapped: the invoice's debit of 1000 stands as credit on
        // 701, and the payment's credit of 400 as debit.
        EXPECT_DOUBLE_EQ(v[i + 1].Kcs_Dal, v[i].Kcs_MD);
        EXPECT_DOUBLE_EQ(v[i + 1].Kcs_MD, v[i].Kcs_Dal);
    }
    // Unlike the invoice rows, the balances and the counter rows, including those of the invoices,
    // are new postings: month 0 of 2025 with the transfer's own text and origin.
    for (const UcetniZaznam &z : v) {
        if (z.Su == 311)
            continue;
        EXPECT_EQ(z.Rok_zuctovani, 2025);
        EXPECT_EQ(z.Mesic_zuctovani, 0);
        EXPECT_EQ(z.Text, QStringLiteral("Stav k 1.1.2025"));
        EXPECT_EQ(z.Puvod, QStringLiteral("roční převod"));
    }

    const auto p = protokol(f.ucet());
    // Block 1 closes the old year: costs and revenues against 710, the result from 710 to 702,
    // balances against 702. Block 2 opens the new year against 701. The debit account stands first
    // in the prescription, so the cost of 800 reads 710 to 501. Only the presence of these rows is
    // tested, not that there are no others.
    const RadekProtokolu cekane[] = {
        {1, 3, 200, QStringLiteral("710/000 00 ...     702/000-00 ...")},
        {2, 5, 200, QStringLiteral("701/000 00 ...     431/000-00 ...")},
        {1, 1, 800, QStringLiteral("710/000 00 ...     501/000-00 ...")},
        {1, 2, 1000, QStringLiteral("602/000-00 ...     710/000 00 ...")},
        {1, 4, 4600, QStringLiteral("702/000 00 ...     221/000-00 ...")},
        {2, 5, 4600, QStringLiteral("221/000-00 ...     701/000 00 ...")},
        {1, 4, 5000, QStringLiteral("411/000-00 ...     702/000 00 ...")},
        {2, 5, 5000, QStringLiteral("701/000 00 ...     411/000-00 ...")},
        {1, 4, 400, QStringLiteral("311/000-00 ...     702/000 00 ...")},
    };
    for (const RadekProtokolu &r : cekane) {
        SCOPED_TRACE(r.predpis.toStdString());
        EXPECT_TRUE(obsahuje(p, r));
    }
    for (const RadekProtokolu &r : p)
        EXPECT_NE(r.kcs, 50) << "the (x) row is neither counted nor carried";
    db::Database stary(f.ucet());
    EXPECT_EQ(textVysledku(stary).toStdString(), "Roční převod byl proveden dne 3.2.2025 v 9.05 hod.");
}

TEST(RocniPrevod, SubsidisedOrganisationAndOverlappingIntervals)
{
    // Type 2 uses other closing and opening accounts than type 1: 493 in place of 710, 492 in
    // place of 702 and 491 in place of 701. The amounts stay the same.
    yt::Firma f(2);
    ledger::RidUcet r = yt::rid(2);
    // Counting 501 and 602 once per interval would give 2000 - 1600 = 400 instead of the expected
    // result of 200.
    r.intervaly2 = {501, 520, 601, 610}; // overlaps the first intervals: each row still counts once
    ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet(), r).ok());
    f.priklad();
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    const auto v = yt::radky(f.ucet25());
    EXPECT_DOUBLE_EQ(soucty(v, 431).dal, 200);
    EXPECT_DOUBLE_EQ(soucty(v, 491).md, 5600);
    EXPECT_DOUBLE_EQ(soucty(v, 491).dal, 5600);
    EXPECT_DOUBLE_EQ(soucty(v, 701).md + soucty(v, 701).dal, 0);
    const auto p = protokol(f.ucet());
    EXPECT_TRUE(obsahuje(p, {1, 3, 200, QStringLiteral("493/000 00 ...     492/000-00 ...")}));
    EXPECT_TRUE(obsahuje(p, {2, 5, 200, QStringLiteral("491/000 00 ...     431/000-00 ...")}));
    EXPECT_TRUE(obsahuje(p, {1, 1, 800, QStringLiteral("493/000 00 ...     501/000-00 ...")}));
}

TEST(RocniPrevod, AccountChangeAndFaultyList)
{
    {
        yt::Firma f;
        f.priklad();
        ParametryPrevodu p = f.parametry();
        // The example posts 311 and 411 with sub-account 0, so both rules apply. The invoice rows
        // change their account too, not only the summed balances.
        p.zmenyUctu = {QStringLiteral("311/0** 315/001"), QStringLiteral("411/000 412/000")};
        ASSERT_TRUE(rocni_prevod(p).ok());
        const auto v = yt::radky(f.ucet25());
        EXPECT_DOUBLE_EQ(soucty(v, 315).md, 1000);
        EXPECT_DOUBLE_EQ(soucty(v, 311).md + soucty(v, 311).dal, 0);
        EXPECT_DOUBLE_EQ(soucty(v, 412).dal, 5000);
        for (const UcetniZaznam &z : v) {
            if (z.Su == 315) {
                EXPECT_EQ(z.Au, 1);
            }
        }
        // The protocol names the new account in the opening block, matching the journal of the new
        // year.
        EXPECT_TRUE(obsahuje(protokol(f.ucet()), {2, 5, 1000, QStringLiteral("315/001-00 ...     701/000 00 ...")}));
    }
    yt::Firma f;
    f.priklad();
    ParametryPrevodu p = f.parametry();
    // The second line has a trailing space and the third is empty. One faulty line is enough to
    // refuse the run, although the first line is good.
    p.zmenyUctu = {QStringLiteral("311/0** 315/001"), QStringLiteral("311/0** 315/001 "), QString()};
    const auto r = rocni_prevod(p);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().toStdString(), "Nelze pokračovat, protože je:\n\n- chybná struktura účtu na řádku 2\n"
                                       "- chybná struktura účtu na řádku 3\n");
    // The list is checked before anything is written: neither the new year's folder nor the
    // protocol table may exist after a refusal.
    EXPECT_FALSE(QDir(f.tree.dataRoot() + QStringLiteral("/FIRMA25")).exists());
    EXPECT_FALSE(db::Database(f.ucet()).tableExists(QStringLiteral("Protokol")));
}

// Cost and revenue accounts are closed only by their intervals: a control record lacking either
// kind refuses the run before anything is made, instead of opening 2025 with 501 and 602 balances.
TEST(RocniPrevod, MissingCostOrRevenueIntervalsRefuseTheRun)
{
    const QString oboje = QStringLiteral("Roční převod nebyl proveden: v Základních parametrech na stránce „Účty“ nejsou "
                                         "zadány intervaly pro účty nákladů a výnosů.\nBez nich by se nákladové a "
                                         "výnosové účty převedly do počátečních stavů nového roku.");
    // The four values in druhe are the second cost interval followed by the second revenue
    // interval. One valid interval of each kind is enough, and the two may come from different
    // sets. Zero bounds and bounds in reverse order count as no interval, so 599 to 501 is refused
    // like an empty record.
    const struct {
        const char *nazev;
        qint16 naklady_od, naklady_do, vynosy_od, vynosy_do;
        std::array<qint16, 4> druhe;
        const char *chyba; // empty: the run goes through
    } pripady[] = {
        {"first intervals", 501, 599, 601, 699, {}, ""},
        {"second intervals only", 0, 0, 0, 0, {501, 599, 601, 699}, ""},
        {"costs first, revenues second", 501, 599, 0, 0, {0, 0, 601, 699}, ""},
        {"none", 0, 0, 0, 0, {}, "both"},
        {"bounds reversed", 599, 501, 699, 601, {}, "both"},
        {"no revenues", 501, 599, 0, 0, {}, "Roční převod nebyl proveden: v Základních parametrech na stránce „Účty“ "
                                             "nejsou zadány intervaly pro účty výnosů.\nBez nich by se výnosové účty "
                                             "převedly do počátečních stavů nového roku."},
        {"no costs", 0, 0, 601, 699, {}, "Roční převod nebyl proveden: v Základních parametrech na stránce „Účty“ "
                                         "nejsou zadány intervaly pro účty nákladů.\nBez nich by se nákladové účty "
                                         "převedly do počátečních stavů nového roku."},
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.nazev);
        yt::Firma f;
        ledger::RidUcet r = yt::rid();
        r.naklady_od = c.naklady_od;
        r.naklady_do = c.naklady_do;
        r.vynosy_od = c.vynosy_od;
        r.vynosy_do = c.vynosy_do;
        r.intervaly2 = c.druhe;
        ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet(), r).ok());
        f.priklad();
        const auto v = rocni_prevod(f.parametry());
        // The marker "both" stands for the long message in oboje; an empty text means that the run
        // must succeed.
        const QString cekano = QString::fromUtf8(c.chyba) == QLatin1String("both") ? oboje : QString::fromUtf8(c.chyba);
        if (cekano.isEmpty()) {
            ASSERT_TRUE(v.ok()) << v.error().toStdString();
            const auto radky = yt::radky(f.ucet25());
            // Whichever set supplies the intervals, 501 and 602 must be closed and the profit must
            // come to the same 200.
            EXPECT_DOUBLE_EQ(soucty(radky, 501).md + soucty(radky, 602).dal, 0);
            EXPECT_DOUBLE_EQ(soucty(radky, 431).dal, 200);
            continue;
        }
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.error(), cekano);
        EXPECT_FALSE(QDir(f.tree.dataRoot() + QStringLiteral("/FIRMA25")).exists());
        EXPECT_FALSE(db::Database(f.ucet()).tableExists(QStringLiteral("Protokol")));
    }
}

TEST(RocniPrevod, RepeatedRunKeepsTheNewYearsPostings)
{
    yt::Firma f;
    f.priklad();
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    const size_t prvni = yt::radky(f.ucet25()).size();
    // SQLite keeps the text of the CREATE INDEX statement in sqlite_master, so comparing it shows
    // that the WHERE condition survived too, not just the index name. Each call opens its own
    // connection and so reads the state at that moment.
    const auto index = [&] {
        return db::Database(f.ucet25())
            .scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'zasoby_puvod'"))
            .toString();
    };
    {
        db::Database n(f.ucet25());
        // The stock posting's partial index, made outside the journal's definition.
        n.exec(QStringLiteral("CREATE INDEX zasoby_puvod ON Uctovano(Rok_zuctovani, Davka) WHERE Davka > 0"));
        // Postings of January 2025 are the new year's own work: the next run has to replace the
        // opening states around them and leave them in place.
        UcetniZaznam leden = yt::radek(1, 221, 0, 300, 2025);
        ledger::pripoj(n, leden);
        leden = yt::radek(1, 501, 300, 0, 2025);
        ledger::pripoj(n, leden);
        // The company name and the closed January are changed only in the new year. They differ
        // from the 2024 data, so a second run that copied the old records over them would be
        // noticed.
        ledger::zapisFiremniUdaje(n, {QStringLiteral("Pila 2025"), {}, {}, QStringLiteral("12345678"), {}});
    }
    ledger::RidUcet rid25 = *ledger::cti_ridici_soubor(f.ucet25());
    rid25.uzavreno[1] = true;
    ASSERT_TRUE(ledger::zapis_ridici_soubor(f.ucet25(), rid25).ok());
    // A late correction of the old year.
    f.pridej(yt::radek(12, 501, 100, 0));
    // The correction lowers the bank balance from 4600 to 4500 and the profit from 200 to 100.
    f.pridej(yt::radek(12, 221, 0, 100));

    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    const auto v = yt::radky(f.ucet25());
    // The correction changes amounts but adds no accounts, so the opening rows keep their number
    // and only the two January postings are added.
    EXPECT_EQ(v.size(), prvni + 2);
    const auto leden = yt::radky(f.ucet25(), QStringLiteral("WHERE Mesic_zuctovani = 1 AND Rok_zuctovani = 2025"));
    ASSERT_EQ(leden.size(), 2u);
    EXPECT_DOUBLE_EQ(leden[0].Kcs_Dal, 300);
    EXPECT_DOUBLE_EQ(leden[1].Kcs_MD, 300);
    // The carried invoice rows bear the year 2024, not 2025. They too must be replaced by the
    // second run, otherwise four would stand here.
    EXPECT_EQ(yt::radky(f.ucet25(), QStringLiteral("WHERE Su = 311")).size(), 2u);
    const auto stavy = yt::radky(f.ucet25(), QStringLiteral("WHERE Mesic_zuctovani = 0 AND Su = 221"));
    ASSERT_EQ(stavy.size(), 1u);
    EXPECT_DOUBLE_EQ(stavy[0].Kcs_MD, 4500);
    EXPECT_DOUBLE_EQ(soucty(v, 431).dal, 100);
    db::Database n(f.ucet25());
    EXPECT_EQ(ledger::ctiFiremniUdaje(n)->Adr1, QStringLiteral("Pila 2025"));
    EXPECT_TRUE(ledger::cti_ridici_soubor(f.ucet25())->uzavreno[1]);
    // The rebuilt journal must have the same structure as the definition in the program, although
    // it came into being through a work table.
    EXPECT_EQ(ledger::vypisTabulku(n.tableDef(QStringLiteral("Uctovano"))).toStdString(),
              ledger::vypisTabulku(ledger::uctovanoDef()).toStdString());
    EXPECT_EQ(index(), QStringLiteral("CREATE INDEX zasoby_puvod ON Uctovano(Rok_zuctovani, Davka) WHERE Davka > 0"))
        << "the partial index survives the rebuilt journal";
}

TEST(RocniPrevod, JournalHeldElsewhereOrFailingSwapStaysAsItWas)
{
    yt::Firma f;
    f.priklad();
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    {
        db::Database n(f.ucet25());
        ledger::pripoj(n, yt::radek(1, 221, 0, 300, 2025));
    }
    // The correction makes the next transfer differ from the stored journal, so a swap that went
    // through by mistake would show in the amounts.
    f.pridej(yt::radek(12, 501, 100, 0));
    const auto pred = yt::radky(f.ucet25());

    QProcess jiny;
    jiny.start(QStringLiteral(ZORVAT_LOCKHOLDER), {f.ucet25(), QStringLiteral("Uctovano"), QStringLiteral("open")});
    // Waiting for "ready" makes sure that the other process holds the journal before the transfer
    // starts. Closing its input afterwards is its signal to finish.
    ASSERT_TRUE(jiny.waitForReadyRead(10000));
    ASSERT_EQ(jiny.readLine().trimmed(), QByteArray("ready"));
    const auto r = rocni_prevod(f.parametry());
    jiny.closeWriteChannel();
    jiny.waitForFinished(10000);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().toStdString(), "Účetní deník příštího roku právě používá jiný program.\nRoční převod nebyl proveden.");
    EXPECT_EQ(yt::radky(f.ucet25()).size(), pred.size());
    EXPECT_TRUE(pracovni(f.ucet25()).isEmpty());

    PrubehPrevodu selhani;
    // The hook runs just before the swap. Its exception must come back as the error of the result,
    // not leave rocni_prevod.
    selhani.predVymenou = [] { throw db::Error(QStringLiteral("Pokus selhal.")); };
    const auto r2 = rocni_prevod(f.parametry(), selhani);
    ASSERT_FALSE(r2.ok());
    EXPECT_EQ(r2.error(), QStringLiteral("Pokus selhal."));
    const auto po = yt::radky(f.ucet25());
    ASSERT_EQ(po.size(), pred.size());
    // Comparing the number of rows is not enough: a completed transfer would give the same number,
    // with 4500 instead of 4600 on 221.
    for (size_t i = 0; i < po.size(); ++i)
        EXPECT_EQ(po[i].hodnoty(), pred[i].hodnoty()) << i;
    EXPECT_TRUE(pracovni(f.ucet25()).isEmpty());
}

// Killed with the work table filled: the next year's journal is as it was and no work table is
// left; a work table an older run left behind goes with the next transfer, one a live run holds stays.
TEST(RocniPrevod, AKilledSwapLeavesNoWorkTableAndTheNextRunSweepsOldOnes)
{
    yt::Firma f;
    f.priklad();
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    const auto pred = yt::radky(f.ucet25());

    QProcess beh;
    // The helper prepares a journal with a single row on 221 and reports once its work table is
    // filled. Killing it then leaves it no chance to clean up; had the swap taken place, one row
    // would be left here.
    beh.start(QStringLiteral(ZORVAT_JOURNAL_REPLACER), {f.ucet25()});
    ASSERT_TRUE(beh.waitForReadyRead(60000));
    ASSERT_EQ(beh.readLine().trimmed(), QByteArray("naplneno"));
    beh.kill();
    beh.waitForFinished(10000);
    const auto po = yt::radky(f.ucet25());
    ASSERT_EQ(po.size(), pred.size());
    for (size_t i = 0; i < po.size(); ++i)
        EXPECT_EQ(po[i].hodnoty(), pred[i].hodnoty()) << i;
    EXPECT_EQ(pracovni(f.ucet25()), QStringList());

    {
        db::Database n(f.ucet25());
        // A work table with the journal's fields that no process holds, as an older run could have
        // left it.
        n.createTable({QStringLiteral("UUU4711"), ledger::uctovanoDef().fields, {}});
    }
    QProcess zije;
    zije.start(QStringLiteral(ZORVAT_LOCKHOLDER), {f.ucet25(), QStringLiteral("UUU"), QStringLiteral("work")});
    ASSERT_TRUE(zije.waitForReadyRead(10000));
    // The helper's line holds the name of the work table it made and the word "ready". The name is
    // needed to tell the held table from the abandoned one.
    const QList<QByteArray> radek = zije.readLine().trimmed().split(' ');
    ASSERT_EQ(radek.value(1), QByteArray("ready"));
    ASSERT_TRUE(rocni_prevod(f.parametry()).ok());
    // The transfer drops UUU4711 but must leave the table of the running process, even though both
    // names start alike.
    EXPECT_EQ(pracovni(f.ucet25()), QStringList{QString::fromLatin1(radek.value(0))});
    zije.closeWriteChannel();
    zije.waitForFinished(10000);
    EXPECT_EQ(yt::radky(f.ucet25()).size(), pred.size());
}

TEST(RocniPrevod, ProgressLinesAndCarriedFiles)
{
    yt::Firma f;
    f.priklad();
    // The content does not matter; the file only has to be present in the old folder to be copied.
    QFile u(f.ucet() + QStringLiteral("/Upominky.idx"));
    ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    u.write("u");
    u.close();
    QStringList radky;
    PrubehPrevodu prubeh;
    // Lines are reported by index and a later text replaces an earlier one. The list grows as
    // needed, so an index that is skipped stays as an empty string.
    prubeh.radek = [&](int i, const QString &t) {
        while (radky.size() <= i)
            radky << QString();
        radky[i] = t;
    };
    const auto r = rocni_prevod(f.parametry(), prubeh);
    ASSERT_TRUE(r.ok());
    // The fourth line is expected to be empty: it either got no text or was cleared before the run
    // ended.
    EXPECT_EQ(radky, (QStringList{QStringLiteral("Data pro saldokonto byla načtena."),
                                  QStringLiteral("Stavy účtů k 31.12.2024 byly převedeny."),
                                  QStringLiteral("Ostatní soubory byly převedeny."), QString(),
                                  QStringLiteral("SOUBORY BYLY ÚSPĚŠNĚ PŘEVEDENY.")}));
    EXPECT_TRUE(QFile::exists(f.ucet25() + QStringLiteral("/Upominky.idx")));
    EXPECT_EQ(r->kopie.zkopirovano, QStringList{QStringLiteral("Upominky.idx")});
}
