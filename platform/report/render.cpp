/*
 * Draws laid-out pages with a QPainter, for the screen, a PDF or a printer. The three ways in
 * share renderWith, which multiplies millimetres by k, the device units per millimetre, so they
 * differ in the scale and in how a new page is started. Fonts come from a FontCache that lives for
 * one call and is shared by its pages, and Pens spares the painter repeated settings. overprints
 * measures texts with the same cache, without drawing, to report those that run into one another.
 */
#include "platform/report/render.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>
#include <QtDebug>

#include <cmath>
#include <map>
#include <vector>

namespace report {

namespace {

// Portrait even for landscape pages: page.size is already width x length as printed, and turning
// it again would swap the sides. ExactMatch keeps an unusual size from being replaced by a
// standard one close to it, and zero margins put the origin at the paper's corner.
QPageLayout layoutFor(const Page &page)
{
    return QPageLayout(QPageSize(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Fonts with their metrics and glyph tables, built on first use. References handed out by entry()
// stay valid as long as the cache, since map nodes do not move; last and Pens::m_font rely on
// that, so a container that relocates its elements would break both.
struct FontCache {
    struct Entry {
        QFont font;
        QFontMetricsF metrics;
        QRawFont raw;
        // Glyph and advance of each character of plain text, looked up once.
        std::vector<quint32> glyphs = std::vector<quint32>(kPlain, kUnknown);
        std::vector<double> advances = std::vector<double>(kPlain, 0.0);
    };
    // Marks a character not looked up yet, as opposed to 0, which means that the font has no glyph
    // for it.
    static constexpr quint32 kUnknown = ~0u;
    static constexpr int kPlain = 0x0590; // below the right-to-left scripts

    const Entry &entry(const Font &f, double pxPerMm)
    {
        // Points to device pixels: 8 pt at 600 dpi (23.62 units per mm) is 66.67, rounded to 67. A
        // pixel size keeps the result free of the device's own dpi, and the minimum of 1 is there
        // because Qt refuses a size of 0.
        const int px = std::max(1, int(std::lround(f.size * 25.4 / 72.0 * pxPerMm)));
        // A print repeats few fonts item after item.
        if (last && px == lastPx && f == lastFont)
            return *last;
        // Must name everything the entry is built from, as in "DejaVu Sans|67b--"; a new field of
        // Font left out here would make different fonts share one entry.
        const QString key = f.family + QLatin1Char('|') + QString::number(px) + QLatin1Char(f.bold ? 'b' : '-')
            + QLatin1Char(f.italic ? 'i' : '-') + QLatin1Char(f.underline ? 'u' : '-');
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            QFont font(f.family);
            font.setPixelSize(px);
            font.setBold(f.bold);
            font.setItalic(f.italic);
            font.setUnderline(f.underline);
            it = fonts.emplace(key, Entry{font, QFontMetricsF(font), QRawFont::fromFont(font)}).first;
        }
        last = &it->second;
        lastPx = px;
        lastFont = f;
        return *last;
    }
    std::map<QString, Entry> fonts; // entries stay where they are
    const Entry *last = nullptr;
    int lastPx = 0;
    Font lastFont;
};

// One line of text placed by its baseline: much cheaper than the rectangle form,
// which lays the text out in full (this is what makes long prints fast to write).
// Plain left-to-right text needs no shaping: glyphs straight from the font's character map,
// each character's looked up once per font.
bool plainGlyphs(const FontCache::Entry &e, const QString &text, QGlyphRun &run, double &width)
{
    // Entries are handed out as const, but their glyph tables fill up while drawing.
    auto &cache = const_cast<FontCache::Entry &>(e);
    QList<quint32> glyphs(text.size());
    QList<QPointF> positions(text.size());
    double pos = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Control characters and scripts from 0x0590 up end the fast way; run and width are then
        // still untouched.
        if (c < 0x20 || c >= FontCache::kPlain)
            return false;
        quint32 &g = cache.glyphs[c];
        if (g == FontCache::kUnknown) {
            const QChar ch(c);
            quint32 index = 0;
            // Goes in as the room in index and comes back as the number of glyphs found.
            int n = 1;
            if (!e.raw.glyphIndexesForChars(&ch, 1, &index, &n) || n != 1)
                index = 0;
            QPointF advance;
            if (index != 0)
                e.raw.advancesForGlyphIndexes(&index, &advance, 1);
            cache.advances[c] = advance.x();
            g = index;
        }
        if (g == 0)
            return false; // not in the font: the painter finds another
        glyphs[i] = g;
        // Positions count from the start of the baseline: advances of 10, 12 and 10 give 0, 10 and
        // 22, and a width of 32. The advances are simply added, without kerning.
        positions[i] = QPointF(pos, 0);
        pos += cache.advances[c];
    }
    run.setRawFont(e.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    // A glyph run carries bare glyphs, so the font's underline has to be passed on separately.
    run.setUnderline(e.font.underline());
    width = pos;
    return true;
}

void drawLine(QPainter &p, const FontCache::Entry &e, const QRectF &r, int align, const QString &text)
{
    QGlyphRun run;
    // Negative means not measured. The slow way measures only for right or centred text, as
    // left-aligned text does not need its width.
    double w = -1;
    if (!e.raw.isValid() || !plainGlyphs(e, text, run, w)) {
        run = QGlyphRun();
        w = -1;
    }
    double x = r.left();
    if (align & (Qt::AlignRight | Qt::AlignHCenter)) {
        if (w < 0)
            w = e.metrics.horizontalAdvance(text);
        // In a rectangle from 100 to 300, a text 80 wide starts at 220 when right-aligned and at
        // 160 when centred.
        x = (align & Qt::AlignRight) ? r.right() - w : r.left() + (r.width() - w) / 2;
    }
    const double h = e.metrics.ascent() + e.metrics.descent();
    // The baseline, not the top of the letters. Without a top or bottom flag the text is centred:
    // height 40, ascent 15 and descent 5 put it at 10 + 15 = 25 below the top.
    double y;
    if (align & Qt::AlignTop)
        y = r.top() + e.metrics.ascent();
    else if (align & Qt::AlignBottom)
        y = r.bottom() - e.metrics.descent();
    else
        y = r.top() + (r.height() - h) / 2 + e.metrics.ascent();
    // An empty run means that the fast way gave up; drawText then shapes the text and finds
    // substitute fonts.
    if (!run.isEmpty())
        p.drawGlyphRun(QPointF(x, y), run);
    else
        p.drawText(QPointF(x, y), text);
}

// A rich text item: its marked runs in their styles, lines broken at line breaks (and at the
// item's width when it wraps), placed in the rectangle as the plain form places its text.
void drawRich(QPainter &p, const QFont &font, const QRectF &r, const PageItem &it)
{
    QString text = it.text;
    // QTextLayout breaks at the line separator, not at '\n'. One character replaces one, so the
    // starts and lengths of the runs still fit.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, p.device());
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun &run : it.runs) {
        QTextLayout::FormatRange f;
        f.start = run.start;
        f.length = run.length;
        // The formats only switch styles on, so a run cannot take away the bold of the item's own
        // font.
        if (run.bold)
            f.format.setFontWeight(QFont::Bold);
        if (run.italic)
            f.format.setFontItalic(true);
        if (run.underline)
            f.format.setFontUnderline(true);
        formats << f;
    }
    layout.setFormats(formats);
    // The layout handles the horizontal alignment alone; the vertical one is worked out below,
    // once the total height is known.
    QTextOption option(Qt::Alignment(it.align) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(it.wordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Lines that do not wrap get the width too, because right and centred alignment are
        // measured against it.
        line.setLineWidth(r.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    double y = r.top() + (r.height() - height) / 2;
    if (it.align & Qt::AlignTop)
        y = r.top();
    else if (it.align & Qt::AlignBottom)
        y = r.bottom() - height;
    p.save(); // the layout sets the painter's font and pen on its own
    layout.draw(&p, QPointF(r.left(), y));
    p.restore();
}

// The painter's pen and font set only when they change: each change is written into a PDF page.
class Pens {
public:
    // Knows only what went through it, so code that sets the pen or font directly must restore the
    // painter afterwards, as drawRich does; otherwise a needed change would be skipped. It starts
    // with nothing known, so the first call sets its value.
    explicit Pens(QPainter &p) : m_p(p) {}
    void text(const QColor &color)
    {
        // Text and lines share the painter's one pen, so a change of kind sets it again even if
        // the colour or width is the same as before.
        if (m_kind != Kind::Text || color != m_color) {
            m_p.setPen(color);
            m_kind = Kind::Text;
            m_color = color;
        }
    }
    void line(double width)
    {
        if (m_kind != Kind::Line || width != m_width) {
            QPen pen(Qt::black);
            pen.setWidthF(width);
            m_p.setPen(pen);
            m_kind = Kind::Line;
            m_width = width;
        }
    }
    void font(const FontCache::Entry &e)
    {
        // Comparing addresses is enough, as the cache holds one entry per font and size.
        if (&e != m_font) {
            m_p.setFont(e.font);
            m_font = &e;
        }
    }

private:
    enum class Kind { None, Text, Line };
    QPainter &m_p;
    Kind m_kind = Kind::None;
    QColor m_color;
    double m_width = 0;
    const FontCache::Entry *m_font = nullptr;
};

// Paints the items in their stored order, so later ones cover earlier ones. pageIndex counts from
// 0 and is not checked here; the callers do that.
void renderWith(QPainter &p, const Document &doc, int pageIndex, double k, FontCache &fonts)
{
    const Page &page = doc.pages[size_t(pageIndex)];
    auto dev = [k](const QRectF &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    Pens pens(p);
    for (const PageItem &it : page.items) {
        // At least one device unit, so thin lines do not fade on screen: 0.2 mm is 0.76 pixels at
        // 96 dpi and becomes 1, while at 600 dpi it is 4.72.
        const double width = std::max(1.0, it.penWidth * k);
        switch (it.kind) {
        case ItemKind::Text: {
            const QRectF r = dev(it.rect);
            if (!it.text.isEmpty()) {
                const FontCache::Entry &e = fonts.entry(it.font, k);
                pens.font(e);
                pens.text(it.color);
                // Runs need a text layout, and wrapped or broken text needs the rectangle form;
                // what is left is a single line and takes the fast way.
                if (!it.runs.empty())
                    drawRich(p, e.font, r, it);
                else if (it.wordWrap || it.text.contains(QLatin1Char('\n')))
                    p.drawText(r, it.align | Qt::TextWordWrap, it.text);
                else
                    drawLine(p, e, r, it.align, it.text);
            }
            // Stands outside the test for text, so an empty item still gets its frame. The sides
            // are bits: 10 is top and bottom, 2 + 8.
            if (it.frame != FrameNone) {
                pens.line(width);
                if (it.frame & FrameLeft)
                    p.drawLine(r.topLeft(), r.bottomLeft());
                if (it.frame & FrameTop)
                    p.drawLine(r.topLeft(), r.topRight());
                if (it.frame & FrameRight)
                    p.drawLine(r.topRight(), r.bottomRight());
                if (it.frame & FrameBottom)
                    p.drawLine(r.bottomLeft(), r.bottomRight());
            }
            break;
        }
        case ItemKind::Line:
            pens.line(width);
            // The corners are used as stored, without normalising, so a negative height gives a
            // line that rises to the right.
            p.drawLine(QPointF(it.rect.left() * k, it.rect.top() * k),
                       QPointF(it.rect.right() * k, it.rect.bottom() * k));
            break;
        case ItemKind::Box:
            pens.line(width);
            p.setBrush(Qt::NoBrush);
            p.drawRect(dev(it.rect));
            break;
        case ItemKind::Picture:
            // An index outside images, such as the default -1, draws nothing; otherwise the
            // picture is stretched to its rectangle.
            if (it.image >= 0 && it.image < int(doc.images.size()))
                p.drawImage(dev(it.rect), doc.images[size_t(it.image)]);
            break;
        }
    }
}

// Turns an open range into page numbers from 1: 0 to 0 in a document of 5 pages becomes 1 to 5. A
// start past the end is left alone, so 7 to 0 becomes 7 to 5, and an empty document gives 1 to 0;
// callers must refuse from > to before they touch a page.
void clampRange(const Document &doc, int &from, int &to)
{
    if (from < 1)
        from = 1;
    if (to <= 0 || to > doc.pageCount())
        to = doc.pageCount();
}

} // namespace

void renderPage(QPainter &painter, const Document &doc, int page, double pxPerMm)
{
    if (page < 0 || page >= doc.pageCount())
        return;
    FontCache fonts;
    renderWith(painter, doc, page, pxPerMm, fonts);
}

// Compares the places of single-line texts pair by pair, in millimetres, and returns the two texts
// of each pair that collide. Wrapped and multi-line texts are left out.
QStringList overprints(const Document &doc, int page)
{
    if (page < 0 || page >= doc.pageCount())
        return {};
    constexpr double k = 20; // device units per mm: fine enough for the widths of letters
    FontCache fonts;
    struct Ink {
        QRectF rect;
        QString text;
    };
    std::vector<Ink> inks;
    for (const PageItem &it : doc.pages[size_t(page)].items) {
        const QString text = it.text.trimmed();
        if (it.kind != ItemKind::Text || text.isEmpty() || it.wordWrap || text.contains(QLatin1Char('\n')))
            continue;
        const FontCache::Entry &e = fonts.entry(it.font, k);
        // Blanks around the text are part of its place, not of its ink.
        const double lead = e.metrics.horizontalAdvance(it.text.left(it.text.indexOf(text)));
        const double w = e.metrics.horizontalAdvance(text) / k;
        const double full = e.metrics.horizontalAdvance(it.text) / k;
        // Alignment places the whole text with its blanks, and lead then moves to the first
        // visible letter: with the right edge at 100, a full width of 12 and 4 of leading blanks,
        // the ink starts at 92.
        double x = it.rect.left() + lead / k;
        if (it.align & Qt::AlignRight)
            x = it.rect.right() - full + lead / k;
        else if (it.align & Qt::AlignHCenter)
            x = it.rect.left() + (it.rect.width() - full) / 2 + lead / k;
        const double h = (e.metrics.ascent() + e.metrics.descent()) / k;
        const double y = it.rect.top() + (it.rect.height() - h) / 2;
        inks.push_back({QRectF(x, y, w, h), text});
    }
    QStringList out;
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j) {
            // Less than half a millimetre apart, two texts read as one word ("Součet za 321" "0").
            const QRectF both = inks[i].rect.adjusted(-0.25, 0, 0.25, 0).intersected(inks[j].rect.adjusted(-0.25, 0, 0.25, 0));
            // The overlap must exceed half the first text's height, so lines that barely touch
            // from above or below are not reported: at a height of 3 mm it takes more than 1.5.
            if (both.width() > 0 && both.height() > inks[i].rect.height() / 2)
                out << QStringLiteral("\"%1\" / \"%2\"").arg(inks[i].text, inks[j].text);
        }
    return out;
}

io::Status writePdf(const Document &doc, const QString &path, int from, int to)
{
    clampRange(doc, from, to);
    if (from > to)
        return io::Status::failure(QStringLiteral("Sestava nemá žádnou stranu."));
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setTitle(doc.title);
    writer.setCreator(QStringLiteral("Zorvat"));
    // Set before begin(), which opens the first page with the layout valid at that moment.
    writer.setPageLayout(layoutFor(doc.pages[size_t(from - 1)]));
    QPainter p;
    if (!p.begin(&writer)) {
        qWarning() << "pdf: cannot write" << path;
        return io::Status::failure(QStringLiteral("Soubor PDF nelze vytvořit."));
    }
    const double k = writer.resolution() / 25.4;
    // Kept outside the loop, so fonts and glyphs looked up for one page serve the next ones.
    FontCache fonts;
    for (int i = from - 1; i < to; ++i) {
        if (i > from - 1) {
            // Comes before newPage(), because the new page takes its size from the layout set by
            // then; pages of one document may differ in size.
            writer.setPageLayout(layoutFor(doc.pages[size_t(i)]));
            writer.newPage();
        }
        renderWith(p, doc, i, k, fonts);
    }
    // The file is completed here, so an error in finishing it shows up in this result.
    if (!p.end()) {
        qWarning() << "pdf: write failed" << path;
        return io::Status::failure(QStringLiteral("Soubor PDF nelze vytvořit."));
    }
    return {};
}

io::Status printDocument(const Document &doc, QPrinter &printer, int from, int to)
{
    clampRange(doc, from, to);
    if (from > to)
        return io::Status::failure(QStringLiteral("Sestava nemá žádnou stranu."));
    // Puts the origin at the paper's corner, where the page model counts from, instead of at the
    // printable area.
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(doc.pages[size_t(from - 1)]));
    // Other values leave the paper source as the caller set it up on the printer.
    if (doc.paperSource == 1)
        printer.setPaperSource(QPrinter::Tractor);
    if (!doc.title.isEmpty())
        printer.setDocName(doc.title);
    QPainter p;
    if (!p.begin(&printer)) {
        qWarning() << "print: cannot start on" << printer.printerName();
        return io::Status::failure(QStringLiteral("Tisk se nepodařilo zahájit."));
    }
    // Taken from the printer itself, since its resolution depends on the device: 600 dpi gives
    // 23.62 units per mm, 300 dpi half of that.
    const double k = printer.resolution() / 25.4;
    FontCache fonts;
    for (int i = from - 1; i < to; ++i) {
        if (i > from - 1) {
            printer.setPageLayout(layoutFor(doc.pages[size_t(i)]));
            printer.newPage();
        }
        renderWith(p, doc, i, k, fonts);
    }
    p.end();
    return {};
}

} // namespace report
