// A journal listing of about 1,000 pages laid out and written to PDF.
// Ends with the plain lines "pages <n>" and "seconds <s>" for the whole run.
#include "platform/report/mask.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

const int kRows = 50 * 1000; // 50 lines a page

report::ListSource journalRows()
{
    report::ListSource src({QStringLiteral("Datum"), QStringLiteral("Doklad"), QStringLiteral("Ucet"),
                            QStringLiteral("Text"), QStringLiteral("Md"), QStringLiteral("Dal")});
    const QDate start(2024, 1, 1);
    for (int i = 0; i < kRows; ++i)
        src.add({start.addDays(i / 150), 1000 + i / 4, QStringLiteral("%1/%2").arg(311 + i % 40).arg(i % 7, 3, 10, QLatin1Char('0')),
                 QStringLiteral("Úhrada faktury č. %1 dodavatele").arg(240000 + i), (i % 2) ? 0.0 : 1234.5 + i,
                 (i % 2) ? 1234.5 + i : 0.0});
    return src;
}

std::unique_ptr<report::Report> journalReport(double *total)
{
    using namespace report;
    auto r = std::make_unique<Report>(QStringLiteral("QuickRep1"));
    r->setTitle(QStringLiteral("deník"));
    r->onStart([total] { *total = 0; });
    const QString mask = QStringLiteral("###,###,###,##0.00");
    Band &ph = r->pageHeader(15);
    ph.text(0, 0, 120, 6, QStringLiteral("ÚČETNÍ  DENÍK")).sized(12).bold();
    ph.system(130, 0, 60, 6, System::Page, QStringLiteral("Strana ")).right();
    for (auto [x, w, t] : {std::tuple{0.0, 20.0, "datum"}, {20.0, 15.0, "doklad"}, {35.0, 20.0, "účet"},
                           {55.0, 75.0, "t e x t"}, {130.0, 30.0, "má dáti"}, {160.0, 30.0, "dal"}})
        ph.text(x, 8, w, 5, QString::fromUtf8(t)).bold();
    ph.line(0, 14, 190, 14);
    Band &d = r->detail(5);
    d.field(0, 0, 20, 5, QStringLiteral("Datum"));
    d.field(20, 0, 15, 5, QStringLiteral("Doklad")).right();
    d.field(37, 0, 18, 5, QStringLiteral("Ucet"));
    d.field(55, 0, 75, 5, QStringLiteral("Text"));
    d.field(130, 0, 30, 5, QStringLiteral("Md"), mask).right();
    d.field(160, 0, 30, 5, QStringLiteral("Dal"), mask).right();
    d.beforePrint([total](Context &c) { *total += c.value(QStringLiteral("Md")).toDouble(); });
    Band &s = r->summary(10);
    s.text(0, 2, 100, 6, QStringLiteral("CELKOVÝ SOUČET:")).bold();
    s.expr(130, 2, 60, 6, [total, mask](const Context &) { return formatMask(*total, mask); }).right();
    r->pageFooter(8).system(0, 1, 60, 6, System::Page, QStringLiteral("Konec stránky: "));
    return r;
}

int g_pages = 0;

void BM_JournalToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    auto rows = journalRows();
    for (auto _ : state) {
        double total = 0;
        auto rep = journalReport(&total);
        rep->setData(rows);
        QElapsedTimer t;
        t.start();
        const report::Document doc = rep->layout();
        g_pages = doc.pageCount();
        state.counters["layout_ms"] = double(t.restart());
        const io::Status st = report::writePdf(doc, dir.filePath(QStringLiteral("denik.pdf")));
        if (!st)
            state.SkipWithError("pdf not written");
    }
    state.counters["pages"] = g_pages;
}
BENCHMARK(BM_JournalToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("pages %d\nseconds %.2f\n", g_pages, clock.elapsed() / 1000.0);
    return 0;
}
