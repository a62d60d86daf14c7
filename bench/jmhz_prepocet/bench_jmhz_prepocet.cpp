// A monthly employer report of 1,000 relations, each employee with 60 payslip rows and 10 gross-wage
// rows in the month and every mapped element set: the whole recomputation, relation by relation
// in its own transaction, then the totals. Goal: under 3 s.
#include "bench/common/figures.h"
#include "payroll/employer_report/recompute.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "payroll/tables/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int kPomeru = 1000;
constexpr int kListin = 60;
constexpr int kHrubych = 10;
constexpr int kMesic = 3;

// Lies beside the program and is deleted whole by mzdy() at each start, so nothing worth keeping
// may be put there.
QString slozka() { return QCoreApplication::applicationDirPath() + QStringLiteral("/jmhz_prepocet_data"); }

namespace h = payroll::hlaseni;
namespace t = payroll::tabulky;

// Key of the single report row. It is empty until mzdy() has filled the database.
QString idPodani;

// The static's initializer builds the data on the first call, and later calls return the same
// database, which is not freed. The three repetitions therefore share it: the second and third
// start from whatever the one before them left in the tables.
db::Database &mzdy()
{
    static db::Database *d = [] {
        QDir(slozka()).removeRecursively();
        QDir().mkpath(slozka());
        auto *db = new db::Database(slozka());
        for (const db::TableDef &def : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp(), t::pvyzivuje(),
                                        payroll::osobniKarty().tableDef(), t::karty(), t::vyzivuje(), t::atributy2(),
                                        t::nahrady(), t::rpd()})
            db->createTable(def);
        payroll::zaloz_vyplatni_listinu(*db, kMesic, 1);
        payroll::zaloz_hrube_mzdy(*db, kMesic);
        // One transaction around all the inserts saves a commit for each row; the tables are
        // created before it begins.
        db::Transaction tx(*db);
        int sloupec = 1;
        for (const int e : {10289, 10292, 10293, 10294, 10295, 10296, 10328, 10329, 10330, 10331, 10332, 10333, 10334,
                            10335, 10336, 10337, 10338, 10339, 10340, 10341, 10343, 10351, 10352, 10353, 10417, 10418,
                            10471, 10472, 10476}) {
            db->exec(QStringLiteral("INSERT INTO Atributy2 (ID, Atribut, Sloupce, Modul) VALUES (:i, :a, :s, 1)"),
                     {{QStringLiteral("i"), QString::number(e)},
                      {QStringLiteral("a"), QString::number(e)},
                      {QStringLiteral("s"), QStringLiteral(",%1,%2,").arg(sloupec).arg(sloupec + 1)}});
            // The first column of the pair runs from 1 to 20 and then starts again. The 29
            // elements thus get ",1,2," for 10289, ",20,21," for 10341, the twentieth, and ",1,2,"
            // once more for 10343. A comma on both sides of each number keeps 2 distinct from 12.
            sloupec = sloupec % 20 + 1;
        }
        idPodani = h::vlozRadek(*db, h::Podani, {{QStringLiteral("A007"), QStringLiteral("R")},
                                                 {QStringLiteral("A010"), kMesic},
                                                 {QStringLiteral("A011"), 2025}});
        db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), *db);
        db::Inserter<payroll::RadekListiny> listiny(payroll::radkyListiny(), *db, payroll::listina(kMesic));
        db::Inserter<payroll::RadekHrubych> hrube(payroll::radkyHrubych(), *db, payroll::hrube(kMesic));
        const int moduly[] = {6, 7, 8, 9, 53, 54, 61, 62, 63, 64, 65, 66, 67, 72};
        for (int c = 1; c <= kPomeru; ++c) {
            payroll::OsobniKarta k;
            k.Cislo = c;
            k.Prijmeni = QStringLiteral("Pracovník%1").arg(c);
            k.pomer_od = QDate(2020, 1, 1);
            k.Podepsal_prohlaseni = true;
            k.PROHLASENI_MESICE = QStringLiteral("1-12");
            karty.insert(k);
            for (int i = 0; i < kListin; ++i) {
                payroll::RadekListiny r;
                r.Mesic = kMesic;
                r.Cislo_pracovnika = c;
                // Of the 60 rows the first 46 are wage rows of module 1, and the last 14 take one
                // entry of moduly each, with column 0. The wage rows go round columns 1 to 20, so
                // columns 1 to 6 get three rows and 7 to 20 get two. With kListin under 14 the
                // first modules of the list would be left out.
                const bool mzda = i < kListin - int(std::size(moduly));
                r.Modul = mzda ? 1 : moduly[i - (kListin - int(std::size(moduly)))];
                r.Sloupec = mzda ? i % 20 + 1 : 0;
                // Differs by employee and by row: employee 10 has 1012 in row 4 (1000 + 10 + 2).
                r.Hodnota = 1000 + c + i * 0.5;
                r.Poznamka = r.Modul == 9 ? QStringLiteral("zálohová") : (r.Modul == 63 ? QStringLiteral("1") : QString());
                listiny.insert(r);
            }
            for (int i = 0; i < kHrubych; ++i) {
                payroll::RadekHrubych r;
                r.Mesic = kMesic;
                r.Cislo_pracovnika = c;
                r.Modul = 1;
                r.Sloupec = i + 1;
                r.Hod_neod = 4;
                r.Kc2 = 1.5;
                hrube.insert(r);
            }
            // Employees 10, 20 and so on up to 1000 get such a row, 100 in all.
            if (c % 10 == 0)
                db->exec(QStringLiteral("INSERT INTO Nahrady (Cislo_pracovnika, Mesic, Typ_nahrady, Vyloucene_dny, "
                                        "Celkova_nahrada) VALUES (:c, :m, 0, 3, 1500)"),
                         {{QStringLiteral("c"), c}, {QStringLiteral("m"), kMesic}});
            // The returned key ties the PEldp and Souhrny rows below to this relation, so it has
            // to be inserted before them. A372 is true for every seventh employee, 142 of the
            // 1,000.
            const QString pomer = h::vlozRadek(*db, h::Pomery, {{QStringLiteral("IDPodani"), idPodani},
                                                                {QStringLiteral("RelCislo"), c},
                                                                {QStringLiteral("A372"), c % 7 == 0},
                                                                {QStringLiteral("A495"), true}});
            const QVariantMap klice{{QStringLiteral("IDPodani"), idPodani}, {QStringLiteral("IDPomery"), pomer}};
            h::vlozRadek(*db, h::PEldp, klice);
            h::vlozRadek(*db, h::Souhrny, klice);
        }
        tx.commit();
        return db;
    }();
    return *d;
}

h::NastaveniPrepoctu nastaveni()
{
    h::NastaveniPrepoctu n;
    // The same year as A011 of the report row written in mzdy().
    n.rok = 2025;
    n.maxVzSoc = 2234736;
    n.nahradaPosledniDen = 14;
    n.nahradaPosledniDenDrive = 14;
    n.procSocZamestnavatel = 24.8;
    n.procSocZamestnanec = 7.1;
    n.procSocDuchodce = 6.5;
    n.slevaCastecnaInvalidita = 210;
    n.slevaPlnaInvalidita = 420;
    n.slevaZtpp = 1345;
    n.procZdravZamestnanec = 4.5;
    n.procZdravZamestnavatel = 9;
    // Column 3 is among those filled in both the payslip rows and the gross-wage rows of mzdy().
    n.sloupecPrescasu = 3;
    n.poleHodinPrescasu = 2;
    n.a221 = QStringLiteral("1234567890");
    return n;
}

int pomeru = 0;

void BM_Prepocet(benchmark::State &state)
{
    const h::NastaveniPrepoctu n = nastaveni();
    for (auto _ : state) {
        // Set back before each run, so that main prints the count of the last run and not the sum
        // of the three repetitions.
        pomeru = 0;
        // The callback counts its own calls and returns true each time, since the count is at
        // least 1 once it has been raised.
        const auto r = h::prepocitejPodani(mzdy(), idPodani, n, [](const QString &) { return ++pomeru > 0; });
        if (!r) {
            state.SkipWithError(r.error().toStdString().c_str());
            // The loop has to be left by hand, because SkipWithError only marks the run as failed.
            break;
        }
    }
}

BENCHMARK(BM_Prepocet)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Fills the database before the benchmarks start, which keeps the filling out of the measured
    // time and sets idPodani before it is passed on.
    mzdy();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    std::printf("relations %d\n", pomeru);
    bench::figure("seconds", medians.real("BM_Prepocet"));
    return 0;
}
