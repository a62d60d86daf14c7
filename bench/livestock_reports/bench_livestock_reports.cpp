// The herd reports over 10,000 animals (half of them with monthly gains, one in 25 retired) and
// 50,000 herd movements in a year. Ends with "seconds_diary" (the diary lines of June with itemized
// gains), "seconds_statistics" (January to December) and "seconds_feeding_days" (the yearly
// feeding days up to December).
#include "bench/common/figures.h"
#include "livestock/data/code_lists.h"
#include "livestock/data/tables.h"
#include "livestock/herd/diary.h"
#include "livestock/herd/feeding_days.h"
#include "livestock/herd/movement_statistics.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

namespace {

// The herd is kept between runs and accepted by kZvirat and kPohybu, so changing either one
// rebuilds it at the next start.
constexpr int kZvirat = 10000, kPohybu = 50000, kStaji = 10;
constexpr int kHromadne[] = {110, 120, 130, 140, 150};
constexpr int kPolozkove[] = {210, 220, 230, 310, 320};

QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/livestock_reports_data/FIRMA24/Zvirata");
}

// Builds the herd unless both the animals and the movements already have the expected counts.
// Other changes to the generator are not noticed and need the folder deleted.
void herd()
{
    QDir().mkpath(slozka());
    db::Database d(slozka());
    if (d.tableExists(QStringLiteral("Zvi_pol")) && d.rowCount(QStringLiteral("Zvi_pol")) == kZvirat
        && d.rowCount(QStringLiteral("Zvi_hrom")) == kPohybu)
        return;
    for (const QString &t : d.tables())
        d.dropTable(t);
    livestock::tabulky::zaloz_chybejici_tabulky(d);
    QRandomGenerator rnd(7);
    // Animals and movements are committed together, so an interrupted build fails the count check
    // next time and is made again.
    db::Transaction tx(d);
    for (int k : kHromadne) {
        livestock::Kategorie kat;
        kat.Cislo = k;
        // Group categories get price kind 1 and the itemized ones below 2; the latter also differ
        // in Jaka_evidence, 3 from 300 up and 2 under it.
        kat.Jaka_cena = 1;
        kat.Jaka_evidence = 1;
        livestock::kategorie().insert(d, kat);
    }
    for (int k : kPolozkove) {
        livestock::Kategorie kat;
        kat.Cislo = k;
        kat.Jaka_cena = 2;
        kat.Jaka_evidence = k >= 300 ? 3 : 2;
        livestock::kategorie().insert(d, kat);
    }
    for (int n = 0; n < kPohybu; ++n) {
        livestock::HromadnyPohyb h;
        h.Kategorie = kHromadne[n % 5];
        h.Staj = 1 + n % kStaji;
        h.Pohyb = n % 2 ? 60 : 1;
        // Months and movements share their parity: an even n gives an odd month and movement 1, an
        // odd n an even month and movement 60. June, the month of the diary benchmark, therefore
        // holds only movement 60 among the group rows.
        const int mesic = 1 + n % 12;
        h.Datum_pohybu = QDate(2024, mesic, 1 + n % 28);
        // The sign is put on the count once and carries over to weight and value: 4 animals with
        // movement 60 give -4, -480 and -12,000.
        const int ks = (1 + int(rnd.bounded(10))) * (h.Pohyb >= 50 ? -1 : 1);
        h.Ksp = ks;
        h.Kgp = ks * 120;
        h.Cenap = 3000;
        h.Kcsp = ks * 3000;
        h.mesic_zuctovani = mesic;
        livestock::zvirataHromadna().insert(d, h);
    }
    // 12 fixed columns and three for each month, 48 in all; the bind calls below follow exactly
    // this order.
    QStringList sloupce{"Kategorie", "Staj", "Inv_cislo", "Pohyb_zar", "Pohyb_vyr", "Datum_zarazeni", "Datum_vyrazeni",
                        "mesic_zuctovani_zar", "mesic_zuctovani_vyr", "kcs_0", "kg_0", "koruny_0"};
    for (int m = 1; m <= 12; ++m)
        for (const char *p : {"kg_", "Koruny_", "kcs_"})
            sloupce << QLatin1String(p) + QString::number(m);
    QStringList otazniky;
    for (int i = 1; i <= sloupce.size(); ++i)
        otazniky << QStringLiteral("?%1").arg(i);
    db::Query q = d.query(QStringLiteral("INSERT INTO Zvi_pol (%1) VALUES (%2)")
                              .arg(sloupce.join(QLatin1Char(',')), otazniky.join(QLatin1Char(','))));
    for (int i = 0; i < kZvirat; ++i) {
        const int kat = kPolozkove[i % 5];
        const bool him = kat >= 300;
        const int zar = i % 13; // 0: the opening balance
        // No animal leaves before it came: animal 25 came in month 12 and leaves in 12, animal 0
        // from the opening balance leaves in 6. Zero means it is still kept.
        const int vyr = i % 25 == 0 ? std::max(zar, 6) : 0;
        int p = 0;
        q.bindInteger(++p, kat);
        q.bindInteger(++p, 1 + i % kStaji);
        q.bindNumber(++p, 100000 + i);
        q.bindInteger(++p, 10);
        q.bindInteger(++p, vyr ? 70 : 0);
        // Animals of the opening balance get a date in the year before and, below, no posting
        // month. The others come on the 3rd and leave on the 20th, so the order holds even within
        // one month.
        q.bindDate(++p, zar ? QDate(2024, zar, 3) : QDate(2023, 5, 1));
        if (vyr)
            q.bindDate(++p, QDate(2024, vyr, 20));
        else
            q.bindNull(++p);
        if (zar)
            q.bindInteger(++p, zar);
        else
            q.bindNull(++p);
        if (vyr)
            q.bindInteger(++p, vyr);
        else
            q.bindNull(++p);
        q.bindNumber(++p, him ? 20000 : 0);
        q.bindInteger(++p, 300);
        q.bindNumber(++p, him ? 0 : 9000);
        for (int m = 1; m <= 12; ++m) {
            // Gains go only to categories under 300, from the month of arrival on; with zar 0 that
            // is the whole year.
            q.bindInteger(++p, !him && m >= zar ? 15 : 0);
            q.bindNumber(++p, !him && m >= zar ? 450 : 0);
            // Every seventh asset gets 500 in each month from its arrival. Animal 28 is category
            // 310 with zar 2, so it has the amount from February to December.
            q.bindNumber(++p, him && m >= zar && i % 7 == 0 ? 500 : 0);
        }
        q.exec();
    }
    tx.commit();
}

void BM_Diary(benchmark::State &state)
{
    // The database and the code lists are opened before the loop and stay out of the time; only
    // the diary and the states are measured.
    db::Database d(slozka());
    livestock::Ciselniky c;
    c.nacti(d);
    livestock::stado::ZadaniDeniku z;
    z.mesic = 6;
    z.rok = 2024;
    z.polozkove = true;
    z.pohybPrirustku = 20;
    z.pohybPovyseni = 21;
    for (auto _ : state) {
        const auto r = livestock::stado::denik_zvirat(d, c, z);
        // The state at the 1st of each category and stable, as the print asks for it.
        std::set<std::pair<int, int>> klice;
        // insert() reports true only for a pair not met before, so the state is asked for once per
        // category and stable however many lines they have.
        for (const auto &l : r)
            if (klice.insert({l.Kategorie, l.Staj}).second)
                benchmark::DoNotOptimize(livestock::stado::stav_k_prvnimu(d, c, l.Kategorie, l.Staj, z.mesic));
        // An empty result would give a fine time for no work, so it is reported as an error.
        if (r.empty())
            state.SkipWithError("no diary lines");
    }
}

void BM_Statistics(benchmark::State &state)
{
    db::Database d(slozka());
    livestock::Ciselniky c;
    c.nacti(d);
    for (auto _ : state) {
        // The request is filled by position: months 1 to 12 come first, and the last two are the
        // same movement numbers 20 and 21 as in the diary.
        const auto r = livestock::stado::statistika_pohybu(d, c, {1, 12, 0, 99, 20, 21});
        if (r.empty())
            state.SkipWithError("no statistics lines");
    }
}

void BM_FeedingDays(benchmark::State &state)
{
    db::Database d(slozka());
    for (auto _ : state) {
        namespace st = livestock::stado;
        // The rows are read from the herd, passed through the work table and only then counted, so
        // all three steps are in the time. Year 2024 and month 12 are given twice, to the reading
        // and to the counting, and must agree.
        const auto radky = st::pres_pracovni_tabulku(d, st::nacti_radky_krmnych_dni(d, st::TiskKrmnychDni::Rocni, 2024, 12));
        const auto v = st::spocitej_krmne_dny(radky, 2024, 12, {});
        if (v.empty())
            state.SkipWithError("no feeding days");
    }
}

BENCHMARK(BM_Diary)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Statistics)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FeedingDays)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

// The herd is built or accepted before the run, because each benchmark opens its folder and
// expects data in it. The sizes are constants, so the arguments go straight to the benchmark
// runner.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    herd();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds_diary", medians.real("BM_Diary"));
    bench::figure("seconds_statistics", medians.real("BM_Statistics"));
    bench::figure("seconds_feeding_days", medians.real("BM_FeedingDays"));
    return 0;
}
