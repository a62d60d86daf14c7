// A journal listing of about 1,000 pages laid out and written to PDF, against its yardstick: the
// same glyph runs and lines, made beforehand, written with QPdfWriter alone.
#include "bench/common/figures.h"
#include "platform/report/mask.h"
#include "platform/report/render.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <variant>

namespace {

const int kRows = 50 * 1000; // 50 lines a page

report::ListSource journalRows()
{
    report::ListSource src({QStringLiteral("Datum"), QStringLiteral("Doklad"), QStringLiteral("Ucet"),
                            QStringLiteral("Text"), QStringLiteral("Md"), QStringLiteral("Dal")});
    const QDate start(2024, 1, 1);
    // Values depend on i alone, so every call yields the same listing. Four rows share a document
    // number, even rows fill Md and odd ones Dal: i = 5 gives document 1001, account 316/005, Md 0
    // and Dal 1239.5.
    for (int i = 0; i < kRows; ++i)
        src.add({start.addDays(i / 150), 1000 + i / 4, QStringLiteral("%1/%2").arg(311 + i % 40).arg(i % 7, 3, 10, QLatin1Char('0')),
                 QStringLiteral("Úhrada faktury č. %1 dodavatele").arg(240000 + i), (i % 2) ? 0.0 : 1234.5 + i,
                 (i % 2) ? 1234.5 + i : 0.0});
    return src;
}

// The callbacks keep the total pointer, so the caller's variable must outlive every layout of the
// returned report.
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
    // Starts 2 mm right of its heading at 35, because the document number before it is
    // right-aligned and ends at 35.
    d.field(37, 0, 18, 5, QStringLiteral("Ucet"));
    d.field(55, 0, 75, 5, QStringLiteral("Text"));
    d.field(130, 0, 30, 5, QStringLiteral("Md"), mask).right();
    d.field(160, 0, 30, 5, QStringLiteral("Dal"), mask).right();
    // Sums the raw values, not the masked text. The summary expression reads the total through the
    // same pointer, so it shows whatever has been added by the time it is evaluated.
    d.beforePrint([total](Context &c) { *total += c.value(QStringLiteral("Md")).toDouble(); });
    Band &s = r->summary(10);
    s.text(0, 2, 100, 6, QStringLiteral("CELKOVÝ SOUČET:")).bold();
    s.expr(130, 2, 60, 6, [total, mask](const Context &) { return formatMask(*total, mask); }).right();
    r->pageFooter(8).system(0, 1, 60, 6, System::Page, QStringLiteral("Konec stránky: "));
    return r;
}

// Only BM_JournalToPdf sets this; main prints 0 pages if that benchmark has not run.
int g_pages = 0;

// The pages once laid out, for the PDF runs.
const report::Document &dokument()
{
    // Laid out on the first call and kept until exit, so BM_WritePdf and BM_PdfWriterAlone work
    // from the same pages.
    static const report::Document doc = [] {
        double total = 0;
        auto rows = journalRows();
        auto rep = journalReport(&total);
        rep->setData(rows);
        return rep->layout();
    }();
    return doc;
}

void BM_JournalToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    // The rows are made once, outside the measured time; building the report, layout and writing
    // are inside it.
    auto rows = journalRows();
    for (auto _ : state) {
        double total = 0;
        auto rep = journalReport(&total);
        rep->setData(rows);
        QElapsedTimer t;
        t.start();
        const report::Document doc = rep->layout();
        g_pages = doc.pageCount();
        // restart() returns the milliseconds since start(), so this counter holds the layout
        // alone, without the PDF.
        state.counters["layout_ms"] = double(t.restart());
        const io::Status st = report::writePdf(doc, dir.filePath(QStringLiteral("denik.pdf")));
        if (!st)
            state.SkipWithError("pdf not written");
    }
    state.counters["pages"] = g_pages;
}

void BM_WritePdf(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        if (!report::writePdf(dokument(), dir.filePath(QStringLiteral("denik.pdf"))))
            state.SkipWithError("pdf not written");
}

// ---- the yardstick: what the PDF holds, made ready before the clock starts

struct Text {
    // Points into the Pismo map filled by tahy(). Map nodes do not move when others are inserted,
    // so the pointer holds as long as the map lives, and comparing addresses is enough to notice a
    // font change.
    const QFont *font; // one object per font
    QPointF baseline;
    QGlyphRun run;
};
using Tah = std::variant<Text, QLineF>;

struct Strana {
    QSizeF size;
    std::vector<Tah> tahy;
};

struct Pismo {
    QFont font;
    QRawFont raw;
    // QFontMetricsF has no default constructor; this initializer lets the map's operator[] create
    // an empty Pismo.
    QFontMetricsF metrics{QFont()};
};

// Every text a run of glyphs from the font's character map, placed by its alignment; every line
// and frame a line. The journal listing holds nothing else.
std::vector<Strana> tahy(const report::Document &doc, double k, std::map<std::tuple<QString, int, bool>, Pismo> &pisma)
{
    std::vector<Strana> strany;
    for (const report::Page &page : doc.pages) {
        Strana s{page.size, {}};
        for (const report::PageItem &it : page.items) {
            // k turns millimetres into device units: at 600 dpi it is about 23.62, so a 5 mm row
            // is about 118 units high.
            const QRectF r(it.rect.x() * k, it.rect.y() * k, it.rect.width() * k, it.rect.height() * k);
            if (it.kind == report::ItemKind::Line) {
                s.tahy.emplace_back(QLineF(r.topLeft(), r.bottomRight()));
                continue;
            }
            // Other kinds of item are dropped without notice. If the listing gains one, the
            // yardstick must learn to draw it, or the two sides no longer do the same work.
            if (it.kind != report::ItemKind::Text || it.text.isEmpty())
                continue;
            // Points to millimetres to device units: 12 points give 4.233 mm and 100 pixels. The
            // lower bound is there because setPixelSize needs a size above zero.
            const int px = std::max(1, int(std::lround(it.font.size * 25.4 / 72.0 * k)));
            Pismo &p = pisma[{it.font.family, px, it.font.bold}];
            // operator[] has just added an empty entry if the key is new; an invalid raw font
            // marks it, and the font is then set up once for all its texts.
            if (!p.raw.isValid()) {
                p.font = QFont(it.font.family);
                p.font.setPixelSize(px);
                p.font.setBold(it.font.bold);
                p.raw = QRawFont::fromFont(p.font);
                p.metrics = QFontMetricsF(p.font);
            }
            const QList<quint32> glyphy = p.raw.glyphIndexesForString(it.text);
            const QList<QPointF> posuny = p.raw.advancesForGlyphIndexes(glyphy);
            // Each glyph sits at the sum of the advances before it: advances 10, 12 and 8 give
            // positions 0, 10 and 22. x ends as the whole width, 30, which right alignment needs
            // below.
            QList<QPointF> polohy;
            double x = 0;
            for (const QPointF &a : posuny) {
                polohy << QPointF(x, 0);
                x += a.x();
            }
            Text t{&p.font, {}, {}};
            t.run.setRawFont(p.raw);
            t.run.setGlyphIndexes(glyphy);
            t.run.setPositions(polohy);
            // Anything not right-aligned starts at the left edge. With the right edge at 500 and a
            // width of 30, the run starts at 470.
            const double levy = (it.align & Qt::AlignRight) ? r.right() - x : r.left();
            // Centres the font's height in the box and goes down to the baseline: height 118,
            // ascent 80 and descent 20 give 9 + 80 = 89 below the top.
            t.baseline = QPointF(levy, r.top() + (r.height() - p.metrics.ascent() - p.metrics.descent()) / 2
                                           + p.metrics.ascent());
            s.tahy.emplace_back(std::move(t));
        }
        strany.push_back(std::move(s));
    }
    return strany;
}

void BM_PdfWriterAlone(benchmark::State &state)
{
    QTemporaryDir dir;
    // Must agree with the writer's resolution set below, or the prepared coordinates come out at
    // the wrong scale.
    const double k = 600 / 25.4;
    std::map<std::tuple<QString, int, bool>, Pismo> pisma;
    // Glyph lookup and placement happen here, before the loop, so only the writing is measured.
    // pisma is declared first because strany points into it.
    const std::vector<Strana> strany = tahy(dokument(), k, pisma);
    auto layout = [](const Strana &s) {
        // ExactMatch keeps the size from being replaced by a similar standard one, and zero
        // margins put the painter's origin at the page corner.
        return QPageLayout(QPageSize(s.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    };
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("sam.pdf")));
        writer.setResolution(600);
        writer.setTitle(dokument().title);
        writer.setCreator(QStringLiteral("Zorvat"));
        // The first page exists as soon as painting begins, so its layout is set before the
        // painter is created. front() needs at least one page.
        writer.setPageLayout(layout(strany.front()));
        QPainter p(&writer);
        QPen pero(Qt::black);
        pero.setWidthF(0.2 * k);
        for (size_t i = 0; i < strany.size(); ++i) {
            if (i > 0) {
                // The layout is set before newPage() so that it applies to the page being opened.
                writer.setPageLayout(layout(strany[i]));
                writer.newPage();
            }
            // Pen and font set where they change, as a careful writer sets them.
            const QFont *pismo = nullptr;
            // What was drawn last: -1 nothing yet, 0 text, 1 a line. It starts over on each page,
            // as the font pointer does, so the first text and line of a page set their pen again.
            int naposledy = -1;
            for (const Tah &t : strany[i].tahy) {
                if (const Text *text = std::get_if<Text>(&t)) {
                    if (pismo != text->font)
                        p.setFont(*text->font);
                    pismo = text->font;
                    if (naposledy != 0)
                        p.setPen(Qt::black);
                    naposledy = 0;
                    p.drawGlyphRun(text->baseline, text->run);
                } else {
                    if (naposledy != 1)
                        p.setPen(pero);
                    naposledy = 1;
                    p.drawLine(std::get<QLineF>(t));
                }
            }
        }
        // Finishes the document within the iteration, so that work is measured too.
        p.end();
    }
}

BENCHMARK(BM_JournalToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WritePdf)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfWriterAlone)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Runs from the start of main, so the final "seconds" also covers the preparation and all
    // repetitions.
    QElapsedTimer clock;
    clock.start();
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Lays out the shared document early, so the first benchmark that uses it is not charged for
    // it.
    dokument();
    bench::Medians medians;
    bench::run(argc, argv, medians);
    // The ratio compares CPU times, while the combined layout and PDF figure below is real time.
    const double pdf = medians.cpu("BM_WritePdf");
    const double sam = medians.cpu("BM_PdfWriterAlone");
    bench::figure("pages", g_pages, 0);
    bench::figure("layout_and_pdf_seconds", medians.real("BM_JournalToPdf"), 2);
    bench::figure("pdf_seconds", pdf, 2);
    bench::figure("pdfwriter_seconds", sam, 2);
    bench::figure("ratio pdfwriter", bench::ratio(pdf, sam), 2);
    bench::figure("seconds", clock.elapsed() / 1000.0, 2);
    return 0;
}
