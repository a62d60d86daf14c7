// The survey file of 1,000 employees, each with a 35-row prescription of his own: ten "@" rows on
// a stub evaluator, five formulas, the rest plain values. Ends with "seconds <s>" (the median run).
#include "bench/common/figures.h"
#include "payroll/ispv/ispv_export.h"
#include "platform/io/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPracovniku = 1000;

// Both ini files written in one piece: the bench measures the export, not the ini writes.
void pripravPredpisy(const QString &slozka)
{
    QFile sum(QDir(slozka).filePath(QStringLiteral("Ispv_sum.ini")));
    sum.open(QIODevice::WriteOnly);
    QTextStream s(&sum);
    s << "[MI]\n";
    for (int r = 1; r <= payroll::kRadkuIspvOrganizace; ++r)
        s << "RADEK_" << r << "=" << (r % 3 == 0 ? "@suma(#ob)" : "100") << "\n";
    QFile ind(QDir(slozka).filePath(QStringLiteral("Ispv_ind.ini")));
    ind.open(QIODevice::WriteOnly);
    QTextStream i(&ind);
    for (int c = 1; c <= kPracovniku; ++c) {
        i << "[CISLO_" << c << "]\n";
        for (int r = 1; r <= payroll::kRadkuIspv; ++r) {
            QString t = QString::number(r * 10);
            if (r >= 16 && r <= 25)
                t = QStringLiteral("@ispv_fondsta(#ob;#pr)");
            else if (r >= 30 && r <= 34)
                t = QStringLiteral("#27+28*%1,2").arg(r - 26);
            else if (r == 12)
                t = QStringLiteral("Pracovní pozice #pr");
            i << "RADEK_" << r << "=" << t << "\n";
        }
    }
}

void BM_IspvExport(benchmark::State &state)
{
    QTemporaryDir dir;
    pripravPredpisy(dir.path());
    payroll::ispv::VstupIspv v;
    v.dirMzdy = dir.path();
    v.dirVystupy = dir.path();
    v.pololeti = QStringLiteral("2. pololetí");
    for (int c = 1; c <= kPracovniku; ++c)
        v.cisla.push_back(c);
    v.funkce = [](const QString &) -> io::Result<QVariant> { return QVariant(123.5); };
    v.prubeh = [](int, int, int) { return true; };
    for (auto _ : state) {
        const io::Result<QString> r = payroll::ispv::vytvor_ispv(v);
        if (!r)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_IspvExport)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bench::Medians medians;
    bench::run(argc, argv, medians);
    bench::figure("seconds", medians.real("BM_IspvExport"));
    return 0;
}
