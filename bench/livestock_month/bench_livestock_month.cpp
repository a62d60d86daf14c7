// A livestock folder of 5,000 animals in 10 categories and 10 stables and 20,000 group rows:
// accepting a month (the last month, the running states and the numbers in use), and one save
// retiring 500 animals. Goal: each under 1 s.
#include "bench/common/figures.h"
#include "livestock/data/movement_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {

// The five repetitions of BM_Retire500 retire 5 x 500 = 2,500 animals, half of the herd. More
// repetitions or a larger kVyrazenych must still leave enough animals for the last one.
constexpr int kZvirat = 5000;
constexpr int kHromadnych = 20000;
constexpr int kVyrazenych = 500;

QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/livestock_month_data");
}

// Categories 101..105 kept in groups, 106..110 item records (108..110 as assets); made anew.
db::Database &zvirata()
{
    // Built on the first call and kept open until the process ends; all callers share this one
    // connection. The folder is emptied first because BM_Retire500 changes the herd, and a second
    // run would otherwise start with animals already retired.
    static db::Database *d = [] {
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        livestock::tabulky::zaloz_chybejici_tabulky(*db);
        db::Transaction tx(*db);
        // k starts at 0, so category 100 exists as well, but the rows below use only 101 to 110.
        for (int k = 0; k <= 10; ++k) {
            livestock::Kategorie kat;
            kat.Cislo = 100 + k;
            kat.Nazev = QStringLiteral("kategorie %1").arg(kat.Cislo);
            kat.Jaka_cena = 1;
            // Gives 1 for categories 100 to 105, 2 for 106 and 107, and 3 for 108 to 110; only the
            // last three get the 20 percent.
            kat.Jaka_evidence = k <= 5 ? 1 : k <= 7 ? 2 : 3;
            kat.Ucetni_procento = kat.Jaka_evidence == 3 ? 20 : 0;
            livestock::kategorie().insert(*db, kat);
        }
        // A fixed seed, so each run works on the same amounts.
        QRandomGenerator rnd(83);
        db::Query h = db->query(QStringLiteral("INSERT INTO Zvi_hrom (Kategorie, Staj, Pohyb, Ksp, Kgp, Kcsp, "
                                               "mesic_zuctovani) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < kHromadnych; ++i) {
            // Three rows of +3 pieces to one of -1, a net 8 pieces for every four rows.
            const bool vydej = i % 4 == 3;
            const int kusy = vydej ? -1 : 3;
            // The stable moves on after each five categories, so 50 rows meet every pair of
            // category and stable once. Row 7 is category 103, stable 2, movement 51, -1 piece
            // and, in the next line, -40 kg.
            h.bind(1, 101 + i % 5).bind(2, 1 + (i / 5) % 10).bind(3, vydej ? 51 : 1).bind(4, kusy);
            h.bind(5, kusy * 40.0).bind(6, kusy * double(1000 + rnd.bounded(500))).bind(7, 1 + i % 6);
            h.exec();
        }
        // Column names and placeholders grow side by side: 8 fixed ones, 12 for odpis_1 to
        // odpis_12, then three for each of six months, 38 in all. The binding below has to follow
        // the same order.
        QString sloupce = QStringLiteral("Kategorie, Staj, Inv_cislo, mesic_zuctovani_zar, kg_0, koruny_0, kcs_0, opravky_0");
        QString mista = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?");
        for (int m = 1; m <= 12; ++m) {
            sloupce += QStringLiteral(", odpis_%1").arg(m);
            mista += QStringLiteral(", ?");
        }
        for (int m = 1; m <= 6; ++m) {
            sloupce += QStringLiteral(", kg_%1, Koruny_%1, kcs_%1").arg(m);
            mista += QStringLiteral(", ?, ?, ?");
        }
        db::Query z = db->query(QStringLiteral("INSERT INTO Zvi_pol (") + sloupce + QStringLiteral(") VALUES (")
                                + mista + QLatin1Char(')'));
        for (int i = 0; i < kZvirat; ++i) {
            int p = 0;
            // Counts the position up with each call, so the order of the calls alone decides which
            // column gets a value.
            const auto b = [&](const QVariant &v) { z.bind(++p, v); };
            // Animal 7, for instance, is category 108, stable 2, number 100000000007, month 2. The
            // months run from 1 to 6, while the benchmarks accept month 7.
            for (const QVariant &v : {QVariant(106 + i % 5), QVariant(1 + (i / 5) % 10), QVariant(100000000000.0 + i),
                                      QVariant(1 + i % 6), QVariant(300), QVariant(20000.0), QVariant(30000.0),
                                      QVariant(3000.0)})
                b(v);
            for (int m = 1; m <= 12; ++m)
                b(450.0);
            for (int m = 1; m <= 6; ++m) {
                b(20);
                b(400.0);
                // Only kcs_3 is filled; the other five months get zero.
                b(m == 3 ? 100.0 : 0.0);
            }
            z.exec();
        }
        tx.commit();
        return db;
    }();
    return *d;
}

livestock::Ciselniky &ciselniky()
{
    // Loaded once from the shared database and then reused; calling this first also builds the
    // herd, through zvirata().
    static livestock::Ciselniky c = [] {
        livestock::Ciselniky c;
        c.nacti(zvirata());
        return c;
    }();
    return c;
}

void BM_MonthChoice(benchmark::State &state)
{
    for (auto _ : state) {
        const int posledni = livestock::hledej_posledni_mesic(zvirata());
        const livestock::PrijatyMesic p = livestock::prijmi_mesic(zvirata(), ciselniky(), 7, 2024);
        // The three results are added up and handed over so that the compiler cannot drop the
        // calls as unused.
        benchmark::DoNotOptimize(posledni + int(p.stavy.radky().size()) + int(p.cisla.pocet()));
    }
}

// Each repetition retires the next 500 animals still in the herd.
void BM_Retire500(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Accepting the month comes first, since the writer below is made from its states and
        // numbers; it has a benchmark of its own and is not timed here.
        livestock::PrijatyMesic p = livestock::prijmi_mesic(zvirata(), ciselniky(), 7, 2024);
        livestock::ZapisPohybu w(zvirata(), ciselniky(), 2024, 7, p.stavy, p.cisla, {});
        w.zobrazeno();
        std::vector<std::tuple<qint64, double, int, int>> zvirata_k_vyrazeni;
        // Animals retired by an earlier repetition have their month filled in and fall out of this
        // query, so no animal is retired twice.
        db::Query q = zvirata().query(QStringLiteral("SELECT Pocitadlo, Inv_cislo, Kategorie, Staj FROM Zvi_pol "
                                                     "WHERE mesic_zuctovani_vyr IS NULL ORDER BY Pocitadlo LIMIT ")
                                      + QString::number(kVyrazenych));
        // The list is read to its end before the clock starts, so the timed part holds the save
        // and not the choosing.
        while (q.next())
            zvirata_k_vyrazeni.emplace_back(q.integer(0), q.number(1), int(q.integer(2)), int(q.integer(3)));
        state.ResumeTiming();
        // All 500 retirements run inside one call of uloz, so the time is that of a single save
        // and not of 500.
        const io::Status s = w.uloz([&] {
            for (const auto &[pocitadlo, cislo, kategorie, staj] : zvirata_k_vyrazeni)
                w.Vyrad_zvire(pocitadlo, cislo, kategorie, staj, 51, QDate(2024, 7, 10), QStringLiteral("70"), {}, 0);
        });
        benchmark::DoNotOptimize(s.ok());
    }
}

BENCHMARK(BM_MonthChoice)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Retire500)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5);

} // namespace

// zvirata() is called ahead of the run to keep the building of the herd out of the first
// benchmark's time. The strings below must equal the benchmarks' function names.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    zvirata();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds_month_choice", medians.real("BM_MonthChoice"));
    bench::figure("seconds_retire_500", medians.real("BM_Retire500"));
    return 0;
}
