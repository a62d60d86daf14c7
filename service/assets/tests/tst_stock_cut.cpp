/*
 * Runs the cut of stock movements on a small price list and movement table and checks both tables
 * afterwards. The helpers insert the rows, and the counter that an insert returns serves as the
 * start of the cut. The tests cover a plain cut, a filtered one, runs that must change nothing,
 * items cut to zero and a lock held by another process; keys, filter input and the rounding of
 * sums are checked without a full run.
 */
#include "service/assets/stock_cut.h"

#include "framework/testing/fixture.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace service;

namespace {

class Useknuti : public ::testing::Test {
protected:
    void SetUp() override { inventory::zaloz_chybejici_tabulky(zasoby); }

    // Inserts one movement and returns its counter, which the tests pass on as the start of a cut.
    // The sign of the quantity picks the kind of movement: 1 from zero up, 51 below zero.
    qint64 pohyb(int sklad, const QString &nom, double mno, double kc, int matSk = 1)
    {
        inventory::Pohyb p;
        p.ucetni_obdobi = 3;
        p.pohyb = mno >= 0 ? 1 : 51;
        p.sklad = sklad;
        p.mat_sk = matSk;
        p.Nomenklatura = nom;
        p.mnozstvi = mno;
        p.celkem_Kc = kc;
        p.Vykon = 0; // stays empty when rebuilt
        p.Stredisko = 7;
        // Like the zero in Vykon, this small value comes back as null from a rebuilt file, while
        // Stredisko 7 is kept.
        p.dod_list = 0.05;
        return inventory::pohyby().insert(zasoby, p);
    }
    void polozka(int sklad, const QString &nom, double mno, double kc, double cena, int matSk = 1)
    {
        inventory::PolozkaCeniku c;
        c.sklad = sklad;
        c.mat_sk = matSk;
        c.Nomenklatura = nom;
        c.mnozstvi = mno;
        c.Kcs_celkem = kc;
        c.cena_skladova = cena;
        // Any values other than 99999999 would do: the cut writes that number into both fields of
        // an item it changes, so a touched row can be told from an untouched one.
        c.posl_prijem_doklad = 17;
        c.posl_vydej_doklad = 18;
        inventory::cenik().insert(zasoby, c);
    }
    QString vypis(const QString &tabulka)
    {
        QString s;
        for (const db::Record &r : zasoby.select(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(tabulka))) {
            for (const QVariant &v : r.values())
                s += v.isNull() ? QStringLiteral("<null>|") : v.toString() + QLatin1Char('|');
            s += QLatin1Char('\n');
        }
        return s;
    }
    // The binary collation keeps items apart that differ only in case, such as ABC and abc. The
    // item must exist, as front() needs at least one row.
    db::Record cenikRadek(const QString &nom)
    {
        return zasoby.select(QStringLiteral("SELECT * FROM cenik WHERE Nomenklatura = :n COLLATE BINARY"),
                             {{QStringLiteral("n"), nom}}).front();
    }

    zt::CompanyTree tree;
    db::Database zasoby{tree.agenda(QStringLiteral("Zasoby"))};
};

TEST_F(Useknuti, TheLastMovementGoesAndItsItemReturnsToTheEarlierState)
{
    polozka(1, QStringLiteral("SROUB"), 10, 1000, 95);
    for (int i = 0; i < 4; ++i)
        pohyb(1, QStringLiteral("MATICE"), 1, 10);
    const qint64 posledni = pohyb(1, QStringLiteral("SROUB"), 2, 200);
    std::vector<Krok> kroky;
    const auto r = usekniPohyby(zasoby, posledni, {}, [&](Krok k) { kroky.push_back(k); });
    // MATICE is no item of the price list, but none of its movements is cut.
    ASSERT_TRUE(r.ok()) << r.error().toStdString();
    ASSERT_TRUE(r->zmeneno) << r->zprava.toStdString();
    EXPECT_EQ(kroky.size(), 5u);

    // 10 - 2 = 8 pieces and 1000 - 200 = 800 Kč remain, and the stock price is worked out anew as
    // 800 / 8 = 100 in place of 95.
    const db::Record c = cenikRadek(QStringLiteral("SROUB"));
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("mnozstvi")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("Kcs_celkem")).toDouble(), 800);
    EXPECT_DOUBLE_EQ(c.value(QStringLiteral("cena_skladova")).toDouble(), 100);
    EXPECT_EQ(c.value(QStringLiteral("posl_prijem_doklad")).toInt(), 99999999);
    EXPECT_EQ(c.value(QStringLiteral("posl_vydej_doklad")).toInt(), 99999999);

    const auto zbyle = zasoby.select(QStringLiteral("SELECT Pocitadlo, Nomenklatura, Stredisko, Vykon, dod_list FROM Pohyby ORDER BY Pocitadlo"));
    ASSERT_EQ(zbyle.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(zbyle[size_t(i)].value(0).toInt(), i + 1);
        EXPECT_EQ(zbyle[size_t(i)].value(1).toString(), QStringLiteral("MATICE"));
        EXPECT_EQ(zbyle[size_t(i)].value(2).toInt(), 7);
        EXPECT_TRUE(zbyle[size_t(i)].value(3).isNull());
        EXPECT_TRUE(zbyle[size_t(i)].value(4).isNull());
    }
    // Pohyby is now the rebuilt file under the old name, so it must have the full set of indexes
    // again and the work table must be gone.
    EXPECT_EQ(zasoby.tableDef(QStringLiteral("Pohyby")).indexes.size(), inventory::pohybyDef().indexes.size());
    EXPECT_FALSE(zasoby.tableExists(tabulkaPohPrac()));
}

TEST_F(Useknuti, AWarehouseFilterKeepsEarlierRowsAndLaterRowsOfOtherWarehouses)
{
    polozka(1, QStringLiteral("A"), 1000, 1000, 1);
    polozka(2, QStringLiteral("A"), 1000, 1000, 1);
    qint64 od = 0;
    for (int i = 1; i <= 120; ++i) {
        // Odd rows go to warehouse 1 and even ones to warehouse 2. From row 100 to 120 that makes
        // ten odd rows, which are cut, and eleven even ones, which stay.
        const qint64 c = pohyb(i % 2 ? 1 : 2, QStringLiteral("A"), 1, 1);
        if (i == 100)
            od = c;
    }
    const auto filtr = ctiFiltr(QStringLiteral("1"), QString(), QString());
    ASSERT_TRUE(filtr.ok());
    const auto r = usekniPohyby(zasoby, od, *filtr);
    ASSERT_TRUE(r.ok() && r->zmeneno);
    // 99 rows before 100, then the eleven warehouse-2 rows of 100 .. 120
    const auto zbyle = zasoby.select(QStringLiteral("SELECT Pocitadlo, sklad FROM Pohyby ORDER BY Pocitadlo"));
    ASSERT_EQ(zbyle.size(), 99u + 11u);
    // The kept rows are numbered anew without gaps, from 1 to 110, so counters noted before a cut
    // may point to other rows after it.
    for (size_t i = 0; i < zbyle.size(); ++i)
        EXPECT_EQ(zbyle[i].value(0).toLongLong(), qint64(i) + 1);
    for (size_t i = 99; i < zbyle.size(); ++i)
        EXPECT_EQ(zbyle[i].value(1).toInt(), 2);
    // Only the filtered warehouse gives stock back: ten movements of one piece take it from 1000
    // to 990.
    EXPECT_DOUBLE_EQ(zasoby.scalar(QStringLiteral("SELECT mnozstvi FROM cenik WHERE sklad = 2")).toDouble(), 1000);
    EXPECT_DOUBLE_EQ(zasoby.scalar(QStringLiteral("SELECT mnozstvi FROM cenik WHERE sklad = 1")).toDouble(), 990);
}

TEST_F(Useknuti, RunsThatChangeNothing)
{
    polozka(1, QStringLiteral("ABC"), 10, 100, 10);
    polozka(1, QStringLiteral("NULA"), 10, 100, 10);
    const qint64 prvni = pohyb(1, QStringLiteral("NULA"), 1, 10);
    pohyb(1, QStringLiteral("NULA"), -1, -10);
    pohyb(1, QStringLiteral("abc"), 1, 10); // another key than ABC: not in the price list
    pohyb(1, QStringLiteral("ABC"), 1, 10);
    const QString pohyby = vypis(QStringLiteral("Pohyby"));
    const QString cenik = vypis(QStringLiteral("cenik"));

    // Without a filter the cut takes in abc, and one item missing from the price list stops the
    // whole run. Such a refusal is no failure: the result is ok, with zmeneno false and a message
    // to show.
    const auto chybi = usekniPohyby(zasoby, prvni, {});
    ASSERT_TRUE(chybi.ok());
    EXPECT_FALSE(chybi->zmeneno);
    EXPECT_EQ(chybi->zprava, QStringLiteral("V usekávané části jsou věty, které nejsou v ceníku.\n\nData proto nelze useknout."));

    FiltrUseknuti sklad9;
    sklad9.sklad = 9;
    const auto nic = usekniPohyby(zasoby, prvni, sklad9);
    ASSERT_TRUE(nic.ok());
    EXPECT_FALSE(nic->zmeneno);
    EXPECT_EQ(nic->zprava, QStringLiteral("Nebyla nalezena žádná položka dle Vašich údajů - není co vypouštět."));

    // A failure after the rollback of the price list leaves both tables as they were.
    FiltrUseknuti velke;
    // The exact code leaves out abc, so the run passes the check of the price list and gets as far
    // as the hook, which throws after the rollback step.
    velke.nomenklatura = QStringLiteral("ABC");
    const auto chyba = usekniPohyby(zasoby, prvni, velke, {}, [] { throw db::Error(QStringLiteral("Disk je plný.")); });
    ASSERT_FALSE(chyba.ok());
    EXPECT_EQ(chyba.error(), QStringLiteral("Disk je plný."));

    // One comparison at the end covers all three runs, as each of them had to leave both tables
    // alone.
    EXPECT_EQ(vypis(QStringLiteral("Pohyby")), pohyby);
    EXPECT_EQ(vypis(QStringLiteral("cenik")), cenik);
}

TEST_F(Useknuti, AnItemCutToZeroSumsKeepsItsRowAndOneCutToNoStockKeepsItsPrice)
{
    polozka(1, QStringLiteral("NULA"), 10, 100, 10);
    polozka(1, QStringLiteral("VSE"), 3, 36, 12);
    const qint64 prvni = pohyb(1, QStringLiteral("NULA"), 1, 10);
    pohyb(1, QStringLiteral("NULA"), -1, -10);
    pohyb(1, QStringLiteral("VSE"), 3, 30);
    // The first line of the dump is NULA, the item inserted first. Its movements add up to 1 - 1 =
    // 0 pieces and 10 - 10 = 0 Kč, so the whole row must stay as it is, document numbers included.
    const QString nula = vypis(QStringLiteral("cenik")).section(QLatin1Char('\n'), 0, 0);
    const auto r = usekniPohyby(zasoby, prvni, {});
    ASSERT_TRUE(r.ok() && r->zmeneno);
    EXPECT_EQ(vypis(QStringLiteral("cenik")).section(QLatin1Char('\n'), 0, 0), nula);
    // 3 - 3 = 0 pieces but 36 - 30 = 6 Kč remain. With no quantity to divide by, the price stays
    // at 12.
    const db::Record vse = cenikRadek(QStringLiteral("VSE"));
    EXPECT_DOUBLE_EQ(vse.value(QStringLiteral("mnozstvi")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(vse.value(QStringLiteral("Kcs_celkem")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(vse.value(QStringLiteral("cena_skladova")).toDouble(), 12);
    // Movements whose sums cancel out are still removed, although their item is not changed.
    EXPECT_EQ(zasoby.rowCount(QStringLiteral("Pohyby")), 0);
}

TEST_F(Useknuti, MovementsHeldByAnotherProgramAreLeftAlone)
{
    polozka(1, QStringLiteral("A"), 10, 100, 10);
    const qint64 c = pohyb(1, QStringLiteral("A"), 1, 10);
    const QString pohyby = vypis(QStringLiteral("Pohyby"));
    const QString cenik = vypis(QStringLiteral("cenik"));
    QProcess drzi;
    drzi.start(QStringLiteral(ZORVAT_LOCKHOLDER), {zasoby.folder(), QStringLiteral("Pohyby"), QStringLiteral("exclusive")});
    // The helper has to report that it is ready before the cut starts; otherwise the run could get
    // its locks first and succeed.
    ASSERT_TRUE(drzi.waitForReadyRead(10000));
    ASSERT_TRUE(drzi.readLine().startsWith("ready"));
    const auto r = usekniPohyby(zasoby, c, {});
    // The helper is let go and waited for before the dumps read Pohyby again. The checks of the
    // result follow only then, since a failing ASSERT leaves the test at once.
    drzi.closeWriteChannel();
    drzi.waitForFinished(10000);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.error().isEmpty());
    EXPECT_EQ(vypis(QStringLiteral("Pohyby")), pohyby);
    EXPECT_EQ(vypis(QStringLiteral("cenik")), cenik);
}

TEST(UseknutiKlice, KeysFiltersAndSums)
{
    // 01, 02, the three letters and twelve blanks make 19 characters. A trailing blank in the code
    // is lost in the padding, but case counts, and a code of 18 characters is cut to 15.
    EXPECT_EQ(klicPolozky(1, 2, QStringLiteral("ABC")), QStringLiteral("0102ABC            "));
    EXPECT_EQ(klicPolozky(1, 2, QStringLiteral("ABC ")), klicPolozky(1, 2, QStringLiteral("ABC")));
    EXPECT_NE(klicPolozky(1, 2, QStringLiteral("abc")), klicPolozky(1, 2, QStringLiteral("ABC")));
    EXPECT_EQ(klicPolozky(12, 3, QStringLiteral("0123456789ABCDEFGH")).size(), 19);

    // An empty message stands for accepted input: a leading blank before the number does no harm,
    // and an empty group is no error.
    const std::vector<std::tuple<QString, QString, QString>> pripady = {
        {QStringLiteral("x"), QString(), QStringLiteral("Chybně zadaný sklad.")},
        {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("Chybně zadaná materiálová skupina.")},
        {QStringLiteral(" 2"), QStringLiteral(""), QString()}};
    for (const auto &[sklad, skupina, zprava] : pripady) {
        SCOPED_TRACE(sklad.toStdString());
        const auto f = ctiFiltr(sklad, skupina, QString());
        EXPECT_EQ(f.ok() ? QString() : f.error(), zprava);
    }
}

TEST_F(Useknuti, CutSumsAreRoundedAfterEveryAdditionWithHalvesToEven)
{
    polozka(1, QStringLiteral("A"), 0, 0, 0);
    // 0.0625 and 0.125 are exact in binary, so they are true halves. 0.12 + 0.375 is not: as a
    // double it lies just below 0.495 and therefore goes down to 0.49.
    const qint64 prvni = pohyb(1, QStringLiteral("A"), 0.0625, 0.125);
    pohyb(1, QStringLiteral("A"), 0, 0.375);
    // 0.0625 -> 0.062 and 0.125 -> 0.12 (exact halves to even); 0.12 + 0.375 -> 0.49, where summing
    // first would give 0.50
    const SeznamUseknuti s = seznamUseknuti(zasoby, prvni, {});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_DOUBLE_EQ(s.begin()->second.mnozstvi, 0.062);
    EXPECT_DOUBLE_EQ(s.begin()->second.kc, 0.49);
}

} // namespace
