// The payroll posting of December for 1,000 employees (payslips written directly, each with a
// salary, gross rows on five centres, insurance, tax, union dues and net pay) into a journal of
// 1,000,000 rows (--rows=N changes the journal). Each repetition posts the month afresh.
// Ends with "seconds <s>" (the median run).
#include "bench/common/figures.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/posting/payroll_posting.h"
#include "payroll/tables/month_tables.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cmath>
#include <cstring>
#include <tuple>

namespace {

namespace zm = payroll::zuctovani_mezd;
namespace P = payroll::veta_ridici_mzdy;

// Prepares a ledger folder and a payroll folder beside the executable and times the posting of
// December from one into the other. Both folders are kept between runs: journal() reuses its table
// when the row count fits, mzdy() when the December payslips exist. Rows written by a posting are
// recognised by an origin starting with mzdy, and they are deleted before each measured run and
// before the journal is counted. main must read --rows first, as g_radku decides whether the
// journal is kept or built anew.
qint64 g_radku = 1000000;
constexpr int kPracovniku = 1000;

QString slozka(const char *agenda)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/payroll_posting_data/FIRMA26/") + QString::fromLatin1(agenda);
}

void journal()
{
    const QString ucet = slozka("Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    if (d.tableExists(ledger::tabulkaUctovano())) {
        // Postings left by the last run go first, otherwise the count below would differ from
        // g_radku and the whole journal would be rebuilt. The rows made here have the origins
        // ruční vstup and zásoby, so they are not touched.
        d.exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod LIKE 'mzdy%'"));
        if (d.rowCount(ledger::tabulkaUctovano()) == g_radku)
            return;
        d.dropTable(ledger::tabulkaUctovano());
    }
    db::TableDef def = ledger::uctovanoDef();
    // Copied before the secondary indexes are erased from the definition, because the copy is what
    // the end of this method builds them from.
    const std::vector<db::IndexDef> indexy = def.indexes;
    // The table starts with its primary index alone. Building the others once over the finished
    // rows is much cheaper than updating each of them at every insert.
    std::erase_if(def.indexes, [](const db::IndexDef &i) { return !i.primary; });
    d.createTable(def);
    QRandomGenerator rnd(17);
    {
        db::Transaction tx(d);
        ledger::PripojovaniDoDeniku pripoj(d);
        for (qint64 n = 0; n < g_radku; ++n) {
            ledger::UcetniZaznam z;
            z.Rok_zuctovani = 2026;
            z.Mesic_zuctovani = 1 + int(n % 12);
            z.Davka = 1 + int(n % 4);
            // Four consecutive rows share a document number: n = 4 to 7 make document 1.
            z.Doklad = int(n / 4);
            z.Datum_Zuctovani = QDate(2026, z.Mesic_zuctovani, 1 + int(n % 28));
            z.Su = 211 + int(rnd.bounded(400));
            // Amounts from 0.00 to 9,999.99; odd n puts the amount on the credit side and even n
            // on the debit side, while Kcs holds it in both cases.
            const double castka = rnd.bounded(1000000) / 100.0;
            (n % 2 ? z.Kcs_Dal : z.Kcs_MD) = castka;
            z.Kcs = castka;
            z.Puvod = n % 3 ? QStringLiteral("ruční vstup") : QStringLiteral("zásoby");
            pripoj.pripoj(z);
        }
        tx.commit();
    }
    for (const db::IndexDef &i : indexy)
        if (!i.primary)
            d.addIndex(ledger::tabulkaUctovano(), i);
    (void)ledger::cti_ridici_soubor(ucet);
}

payroll::VetaRidiciMzdy ridici()
{
    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    for (int i = 0; i < 18; ++i)
        v.setModul(i, i + 1);
    v.zaznam().setU8(P::staly_plat_sl, 1);
    v.zaznam().setU8(P::nakl_u_podle_st, 1);
    v.zaznam().setU8(P::rozvah_u_podle_st, 1);
    v.zaznam().setU8(P::au_zdrav_poj_modifikovat, 1);
    v.setProcZdrav(0, 4.5);
    v.setProcZdrav(1, 9);
    // Each line begins with an offset in the control record, followed by the four values stored
    // there.
    const int pojistne[4][5] = {{P::soc_prac, 331, 0, 336, 1}, {P::soc_pod, 524, 1, 336, 2},
                                {P::zdrav_prac, 331, 0, 336, 10}, {P::zdrav_pod, 524, 2, 336, 20}};
    // The four values are 16-bit, so they go to offsets 0, 2, 4 and 6 from the start of the group.
    // For soc_pod that is 524, 1, 336 and 2.
    for (const auto &p : pojistne)
        for (int i = 0; i < 4; ++i)
            v.zaznam().setI16(p[0] + 2 * i, qint16(p[i + 1]));
    return v;
}

void mzdy()
{
    const QString dir = slozka("Mzdy");
    QDir().mkpath(dir);
    db::Database d(dir);
    // An existing December table means the folder is already filled. After a change to the data
    // below, the folder has to be deleted for the change to take effect.
    if (d.tableExists(payroll::listina(12)))
        return;
    payroll::tabulky::zaloz_predpis_pro_hrube_mzdy(d);
    payroll::tabulky::zaloz_predpis_pro_ciste_mzdy(d);
    payroll::zaloz_hrube_mzdy(d, 12);
    payroll::zaloz_vyplatni_listinu(d, 12, 1);
    db::Transaction tx(d);
    // Columns 1 and 2 are the ones the employees below use: the salary is written under column 1
    // and the gross rows under column 2.
    for (int s : {1, 2})
        d.exec(QStringLiteral("INSERT INTO Uctuj_hr (Sloupec, U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c) VALUES (%1, 521, 1, 331, 0, 523, 1, 366, 0)").arg(s));
    // Rules for columns 12, 15 and 18, the same columns that the tax, the dues and the net pay get
    // below. Each tuple gives the column, the account for U1, the account for U5 and the value for
    // U6.
    for (const auto &[s, md, dal, au] : {std::tuple{12, 331, 342, 1}, {15, 331, 379, 5}, {18, 331, 221, 0}})
        d.exec(QStringLiteral("INSERT INTO Uctuj_ci (Sloupec, U1, U2, U3, U4, U5, U6, U7, U8) VALUES (%1, %2, 0, 0, 0, %3, %4, -1, 0)")
                   .arg(s).arg(md).arg(dal).arg(au));
    QRandomGenerator rnd(5);
    for (int c = 1; c <= kPracovniku; ++c) {
        const int st = 1 + c % 5;
        auto radek = [&](int modul, int sloupec, double hodnota, const QString &poznamka = {}) {
            payroll::RadekListiny r;
            r.Mesic = 12;
            r.Cislo_pracovnika = c;
            r.Modul = modul;
            r.Sloupec = sloupec;
            // Module and column joined in one number: module 14 with column 18 gives 1418. This
            // needs columns below 100 to stay unique.
            r.Mod_sl = modul * 100 + sloupec;
            r.Hodnota = hodnota;
            r.Poznamka = poznamka;
            payroll::pripojRadek(d, 12, r);
        };
        const double plat = 20000 + rnd.bounded(30000);
        const double hruba = 1000 + rnd.bounded(5000);
        // Gross pay is split into three equal rows on neighbouring centres, wrapping after 5:
        // employee 4 gets centres 5, 1 and 2.
        for (int i = 0; i < 3; ++i) {
            payroll::RadekHrubych h;
            h.Mesic = 12;
            h.Cislo_pracovnika = c;
            h.Modul = 1;
            h.Sloupec = 2;
            h.Stredisko = 1 + (c + i) % 5;
            h.Vykon = 1 + i;
            h.Kc_cel = hruba / 3;
            payroll::pripojRadek(d, 12, h);
        }
        const double celkem = plat + hruba;
        // The note is read by position: 79 blanks, then two digits of centre, three of card
        // number, two of 1 + c % 7 and a closing 0. Employee 1 has 02001020 from the 80th
        // character on, and employee 1000 has 000 as the card part. A change of any width would
        // shift what follows.
        radek(89, 0, 0, QString(79, QLatin1Char(' ')) + QStringLiteral("%1%2%3").arg(st, 2, 10, QLatin1Char('0')).arg(c % 1000, 3, 10, QLatin1Char('0')).arg(1 + c % 7, 2, 10, QLatin1Char('0')) + QStringLiteral("0"));
        radek(1, 1, plat, QStringLiteral("ST PLAT: %1 001").arg(st, 2, 10, QLatin1Char('0')));
        radek(2, 3, celkem);
        radek(7, 10, std::ceil(celkem * 0.071));
        radek(8, 11, std::ceil(celkem * 0.045));
        // Every tenth employee has the tax marked srážková, the rest zálohová, so both kinds occur
        // in the posting.
        radek(9, 12, std::ceil(celkem * 0.15), c % 10 ? QStringLiteral("zálohová") : QStringLiteral("srážková"));
        radek(11, 15, 100);
        // Net pay is simply 70 % of the total, not the total less the deductions above.
        radek(14, 18, celkem * 0.7);
        radek(61, 0, celkem);
        radek(62, 0, celkem);
    }
    tx.commit();
}

zm::Zadani zadani()
{
    zm::Zadani z;
    z.mesic = 12;
    z.rok = 2026;
    z.doklad = 1;
    z.dirMzdy = slozka("Mzdy");
    z.dirUcet = z.dirUcetnictvi = slozka("Ucet");
    z.ridici = ridici();
    z.procSoc2 = 24.8;
    return z;
}

void BM_Posting(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Runs with the clock paused. The database object is a temporary, so this connection is
        // closed at the end of the statement, before the posting starts.
        db::Database(slozka("Ucet")).exec(QStringLiteral("DELETE FROM Uctovano WHERE Puvod LIKE 'mzdy%'"));
        state.ResumeTiming();
        const auto v = zm::zuctuj(zadani());
        // A run counts only if it returned a value, ended as Zapsano and has counters; otherwise a
        // quick refusal would pass for a fast posting.
        if (!v || v->konec != zm::Konec::Zapsano || v->pocitadla.empty()) {
            std::fprintf(stderr, "%s\n", v ? qPrintable(v->zprava) : qPrintable(v.error()));
            state.SkipWithError("the posting did not run as expected");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
    }
}

BENCHMARK(BM_Posting)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before journal(), which compares the existing table with g_radku. The returned
    // arguments are the ones passed on to the benchmark.
    std::vector<char *> args = bench::takeRows(argc, argv, g_radku, 1000);
    journal();
    mzdy();
    bench::Medians medians;
    bench::run(int(args.size()), args.data(), medians);
    bench::figure("seconds", medians.real("BM_Posting"));
    return 0;
}
