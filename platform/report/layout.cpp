// The layout engine: walks the rows, breaks groups, fills columns and pages.
#include "platform/io/clock.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace report {

namespace {
// Slack for comparing summed heights, so that a band which fills the page exactly is not pushed to
// the next one by rounding.
const double kEps = 1e-6;

// Replaces every `from` in a text item, moving its marked runs along.
void replaceInItem(PageItem &it, const QString &from, const QString &to)
{
    // Negative when the text shrinks. With "###" replaced by "12" in "a###b", delta is -1 and a
    // run on the "b" moves from 4 to 3. Runs that end before the mark stay as they are.
    const int delta = int(to.size() - from.size());
    qsizetype at = 0;
    while ((at = it.text.indexOf(from, at)) >= 0) {
        it.text.replace(at, from.size(), to);
        for (TextRun &r : it.runs) {
            if (r.start >= at + from.size())
                r.start += delta;
            else if (r.start + r.length > at) // the run holds the mark
                r.length = std::max(0, r.length + delta);
        }
        // Continues behind the inserted text, so a replacement that contained the mark would not
        // loop forever.
        at += to.size();
    }
}

// Height in mm of a text wrapped to a width in mm, as the renderer wraps it.
double wrappedHeight(const Font &f, double width, const QString &text)
{
    constexpr double k = 20; // device units per mm, as the page model's text checks measure
    QFont font(f.family);
    // Points to device units: 10 pt is 10 * 25.4 / 72 * 20 = 70.6, so 71 pixels. A pixel size
    // keeps the result independent of the screen's resolution, and it must be at least 1.
    font.setPixelSize(std::max(1, int(std::lround(f.size * 25.4 / 72.0 * k))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    const QRectF r = QFontMetricsF(font).boundingRect(QRectF(0, 0, width * k, 1e6), Qt::TextWordWrap, text);
    // A little air for printers whose resolution rounds the font up.
    return r.height() / k + 0.5;
}
}

// One pass over one report. Bands go through place(), which moves m_y down and breaks columns or
// pages where allowed. run() moves the finished document out, so an object serves for a single
// layout.
class Layouter {
public:
    explicit Layouter(Report &r) : m_r(r), m_setup(r.page()) {}

    Document run();

private:
    void startPage();
    void endPage();
    void breakPage();
    void breakColumn();
    bool place(Band &band, bool inColumn, bool canBreak, double x0 = -1);
    bool placeOne(Band &band, bool inColumn, bool canBreak, double x0);
    void emitItems(const Band &band, const Context &ctx, double x0, double y0, const std::vector<double> &grow);
    std::vector<double> growth(const Band &band, const Context &ctx) const;
    QString textOf(const Item &it, const Context &ctx) const;
    double columnX(int col) const;
    bool atBodyTop() const { return m_col == 0 && m_y <= m_colTop + kEps; }
    bool atColumnTop() const { return m_y <= m_colTop + kEps; }
    // Nothing but the page header above: the title counts as content, so a band that does not
    // fit under it (or a summary asked for a page of its own) goes to the next page.
    bool atFreshTop() const { return atBodyTop() && !m_titleHere; }

    Report &m_r;
    const PageSetup m_setup;
    Document m_doc;
    Band *m_pageHeader = nullptr, *m_title = nullptr, *m_columnHeader = nullptr, *m_detail = nullptr;
    Band *m_summary = nullptr, *m_pageFooter = nullptr;
    std::vector<Band *> m_lists; // detail bands with rows of their own
    // For each group level, the page on which its current group began; 0 while the group is
    // closed.
    std::vector<int> m_groupStart;
    int m_pageNo = 0;
    // Measured from the top edge of the page: the next band's top, the top of the column bodies,
    // the lowest edge a body band may reach, and the deepest point reached in any column.
    double m_y = 0, m_colTop = 0, m_limit = 0, m_maxY = 0;
    int m_col = 0;
    bool m_titleDone = false;
    bool m_titleHere = false; // the title stands on the current page
    // Points into the report's rows, a list's rows or m_empty. run() sets it before the first
    // page, as the page header already reads it.
    const Row *m_row = nullptr;
    Row m_empty;
    int m_rowNumber = 0;
    bool m_lastRow = false;
};

double Layouter::columnX(int col) const
{
    const int n = std::max(1, m_setup.columns);
    // With 190 printable, 2 columns and a spacing of 5, a column is 92.5 wide; from a left margin
    // of 10 the second one starts at 107.5.
    const double w = (m_setup.printableWidth() - m_setup.columnSpacing * (n - 1)) / n;
    return m_setup.left + col * (w + m_setup.columnSpacing);
}

void Layouter::startPage()
{
    Page page;
    page.size = QSizeF(m_setup.pageWidth(), m_setup.pageLength());
    m_doc.pages.push_back(std::move(page));
    ++m_pageNo;
    m_col = 0;
    m_y = m_setup.top;
    // Room for the footer is set aside before anything is placed, so body bands cannot run into
    // it.
    m_limit = m_setup.pageLength() - m_setup.bottom - (m_pageFooter ? m_pageFooter->height() : 0);
    if (m_pageHeader)
        place(*m_pageHeader, false, false);
    m_titleHere = false;
    if (!m_titleDone && m_title) {
        // Marked before placing: a child of the title that starts a page comes back into
        // startPage(), and the title must not print again there.
        m_titleDone = true;
        m_titleHere = place(*m_title, false, false);
    }
    if (m_columnHeader) {
        const double top = m_y;
        double bottom = top;
        for (int c = 0; c < std::max(1, m_setup.columns); ++c) {
            // Each column's header starts at the same height, and the tallest one decides where
            // all columns begin.
            m_y = top;
            place(*m_columnHeader, false, false, columnX(c));
            bottom = std::max(bottom, m_y);
        }
        m_y = bottom;
    }
    m_colTop = m_y;
    m_maxY = m_y;
}

void Layouter::endPage()
{
    if (m_pageFooter) {
        // The footer stands at a fixed height however full the page is: length 297, bottom margin
        // 10 and footer 8 give 279. It is placed without leave to break, since a break would call
        // endPage() again.
        m_y = m_setup.pageLength() - m_setup.bottom - m_pageFooter->height();
        place(*m_pageFooter, false, false);
    }
}

void Layouter::breakPage()
{
    endPage();
    startPage();
}

void Layouter::breakColumn()
{
    if (m_col + 1 < std::max(1, m_setup.columns)) {
        ++m_col;
        // m_maxY keeps the depth of the column just left, which the summary needs later.
        m_y = m_colTop;
    } else {
        breakPage();
    }
}

bool Layouter::place(Band &band, bool inColumn, bool canBreak, double x0)
{
    // A chain of child bands is walked, not recursed: a long chain must not exhaust the stack.
    bool placed = false;
    for (Band *b = &band; b; b = b->childBand()) {
        // A disabled or hidden band ends the chain, so its children do not print either. The
        // result tells whether at least the first band was printed.
        if (!placeOne(*b, inColumn, canBreak, x0))
            return placed;
        placed = true;
        // A child keeps its parent's left edge, or takes the current column's.
        if (inColumn)
            x0 = -1;
        else if (x0 < 0)
            x0 = m_setup.left;
    }
    return placed;
}

bool Layouter::placeOne(Band &band, bool inColumn, bool canBreak, double x0)
{
    if (!band.isEnabled())
        return false;
    Context ctx;
    ctx.m_band = &band;
    ctx.m_row = m_row;
    ctx.m_page = m_pageNo;
    ctx.m_rowNumber = m_rowNumber;
    ctx.m_lastRow = m_lastRow;
    ctx.m_groupStart = &m_groupStart;
    // The hook runs before measuring, so what it changes in the band counts in the height. A
    // hidden band takes no room, and its after hook is not called.
    if (band.before())
        band.before()(ctx);
    if (ctx.hidden())
        return false;
    // A child asked to start a page does so once its hook has let it print.
    if (band.type() == BandType::Child && band.startsNewPage() && !atBodyTop()) {
        breakPage();
        ctx.m_page = m_pageNo;
    }
    const std::vector<double> grow = growth(band, ctx);
    double h = band.height();
    // The band grows by its largest single growth, not by the sum: height 10 with growths of 4 and
    // 6 gives 16.
    for (size_t i = 0; i < grow.size(); ++i)
        h = std::max(h, band.height() + grow[i]);
    // There is no break at a fresh top, because a new page would offer no more room. A band taller
    // than the page is therefore printed there and runs over.
    if (canBreak && m_y + h > m_limit + kEps && !atFreshTop()) {
        if (inColumn)
            breakColumn();
        else
            breakPage();
        ctx.m_page = m_pageNo;
    }
    // Chosen after the break, which may have changed the column.
    if (x0 < 0)
        x0 = inColumn ? columnX(m_col) : m_setup.left;
    emitItems(band, ctx, x0, m_y, grow);
    m_y += h;
    m_maxY = std::max(m_maxY, m_y);
    if (band.afterFn())
        band.afterFn()(ctx);
    return true;
}

QString Layouter::textOf(const Item &it, const Context &ctx) const
{
    QString t;
    // An expression goes before a field, and a field before fixed text. A system value is then
    // appended, and the suffix follows it: text "Page ", page 3 and suffix "." give "Page 3.".
    // Without a system value the suffix is left out.
    if (it.expr)
        t = it.expr(ctx);
    else if (!it.field.isEmpty())
        t = formatValue(ctx.row().value(it.field), it.mask);
    else
        t = it.text;
    switch (it.system) {
    case System::None:
        return t;
    case System::Page:
        t += QString::number(ctx.page());
        break;
    case System::TotalPages:
        // The page count is not known yet, so a mark stands in for it until run() has laid out the
        // last page.
        t += Context::totalPagesMark();
        break;
    case System::GroupPage:
        t += QString::number(ctx.groupPage(0));
        break;
    case System::Date:
        t += io::Clock::today().toString(QStringLiteral("d.M.yyyy"));
        break;
    case System::Time:
        t += io::Clock::now().time().toString(QStringLiteral("H:mm:ss"));
        break;
    case System::RowNumber:
        t += QString::number(ctx.rowNumber());
        break;
    }
    return t + it.suffix;
}

// How much each stretching item of the band grows this time (0 for every other item).
std::vector<double> Layouter::growth(const Band &band, const Context &ctx) const
{
    // Stays empty when nothing grows, which emitItems() takes as leave to skip the shifting.
    std::vector<double> grow;
    size_t i = 0;
    for (const Item &it : band.items()) {
        if (it.stretch && it.visible && it.kind == ItemKind::Text) {
            // Marks are taken out before measuring, since they do not print and would make the
            // text look longer.
            const QString text = it.richText ? parseMarks(textOf(it, ctx)).text : textOf(it, ctx);
            const double extra = text.isEmpty() ? 0 : wrappedHeight(it.font, it.rect.width(), text) - it.rect.height();
            // Text that fits gives zero or less, so an item keeps at least its designed height.
            if (extra > kEps) {
                grow.resize(band.items().size(), 0.0);
                grow[i] = extra;
            }
        }
        ++i;
    }
    return grow;
}

void Layouter::emitItems(const Band &band, const Context &ctx, double x0, double y0, const std::vector<double> &grow)
{
    // Taken after any break in placeOne(), so the items land on the page the band moved to.
    Page &page = m_doc.pages.back();
    const std::deque<Item> &items = band.items();
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &it = items[i];
        if (!it.visible)
            continue;
        PageItem p;
        p.kind = it.kind;
        p.rect = it.rect.translated(x0, y0);
        if (!grow.empty()) {
            // A grown item takes its text's height; whatever stood below a grown item moves down.
            if (grow[i] > 0) {
                p.rect.setHeight(p.rect.height() + grow[i]);
            } else {
                // The largest growth above counts, not the sum, and positions are compared as
                // designed. If an item from 0 to 5 grows by 4, one designed at 6 moves to 10,
                // while one beside it stays.
                double shift = 0;
                for (size_t j = 0; j < items.size(); ++j)
                    if (grow[j] > 0 && it.rect.top() >= items[j].rect.bottom() - kEps)
                        shift = std::max(shift, grow[j]);
                p.rect.translate(0, shift);
            }
        }
        p.font = it.font;
        p.align = it.align;
        p.frame = it.frame;
        p.penWidth = it.penWidth;
        p.wordWrap = it.wordWrap;
        p.image = it.image;
        p.color = it.color;
        if (it.kind == ItemKind::Text && it.richText) {
            RichText rich = parseMarks(textOf(it, ctx));
            p.text = std::move(rich.text);
            // Runs are positions in the text without marks, so both must come from the same parse.
            p.runs = std::move(rich.runs);
        } else if (it.kind == ItemKind::Text) {
            p.text = textOf(it, ctx);
        }
        page.items.push_back(std::move(p));
    }
}

Document Layouter::run()
{
    for (Band *b : m_r.bands()) {
        Band **slot = nullptr;
        switch (b->type()) {
        case BandType::PageHeader: slot = &m_pageHeader; break;
        case BandType::Title: slot = &m_title; break;
        case BandType::ColumnHeader: slot = &m_columnHeader; break;
        case BandType::Detail:
            if (b->ownRows()) {
                // Details with rows of their own are set aside and printed after the main rows, in
                // the order of the report's bands.
                m_lists.push_back(b);
                continue;
            }
            slot = &m_detail;
            break;
        case BandType::Summary: slot = &m_summary; break;
        case BandType::PageFooter: slot = &m_pageFooter; break;
        default: break;
        }
        // The first band of a type takes the slot; later ones of that type are not printed from
        // it.
        if (slot && !*slot)
            *slot = b;
    }
    // The hook runs before title and images are copied, so it can still set them. The page setup
    // was copied in the constructor, so a change to it here comes too late.
    if (m_r.m_onStart)
        m_r.m_onStart();
    m_doc.title = m_r.title();
    m_doc.images = m_r.images();
    m_doc.paperSource = m_setup.paperSource;

    const std::deque<Group> &groups = m_r.groups();
    const int nGroups = int(groups.size());
    m_groupStart.assign(size_t(nGroups), 0);
    const std::vector<Row> &rows = m_r.rows().rows;
    // A report without rows still prints its page bands and summary, which then read an empty row.
    m_row = rows.empty() ? &m_empty : &rows.front();

    startPage();
    for (size_t i = 0; i < rows.size(); ++i) {
        m_row = &rows[i];
        m_rowNumber = int(i) + 1;
        m_lastRow = i + 1 == rows.size();
        int from = nGroups;
        if (i == 0) {
            from = 0;
        } else {
            // Finds the outermost level whose value changed; all levels inside it start anew as
            // well. With levels 0 to 2 and a change at 1, headers 1 and 2 print.
            for (int l = 0; l < nGroups; ++l)
                if (groups[size_t(l)].valueOf(rows[i]) != groups[size_t(l)].valueOf(rows[i - 1])) {
                    from = l;
                    break;
                }
        }
        for (int l = from; l < nGroups; ++l) {
            Band &h = *groups[size_t(l)].header;
            if (h.startsNewPage() && !atBodyTop())
                breakPage();
            else if (h.startsNewColumn() && !atColumnTop())
                breakColumn();
            // Set before placing too, so that the header's own text can show the group's page.
            m_groupStart[size_t(l)] = m_pageNo;
            place(h, true, true);
            m_groupStart[size_t(l)] = m_pageNo; // the header may have moved to the next page
        }
        if (m_detail)
            place(*m_detail, true, true);
        int to = nGroups;
        if (m_lastRow) {
            to = 0;
        } else {
            // Looks ahead to the next row while m_row is still the last row of the group, so
            // footers show that group's values.
            for (int l = 0; l < nGroups; ++l)
                if (groups[size_t(l)].valueOf(rows[i]) != groups[size_t(l)].valueOf(rows[i + 1])) {
                    to = l;
                    break;
                }
        }
        // Footers close from the inside out, the reverse of the headers: for a change at level 1
        // of three, footer 2 and then 1.
        for (int l = nGroups - 1; l >= to; --l) {
            place(*groups[size_t(l)].footer, true, true);
            m_groupStart[size_t(l)] = 0;
        }
    }
    // The lists repoint m_row, while the summary and the last page footer should again see the
    // last main row.
    const Row *posledni = m_row;
    for (Band *list : m_lists) {
        if (!list->isEnabled())
            continue;
        const std::vector<Row> &own = list->ownRows()->rows;
        // The list header prints before the loop, with the list's first row to read and row number
        // 0.
        m_row = own.empty() ? &m_empty : &own.front();
        m_rowNumber = 0;
        m_lastRow = own.empty();
        if (Band *h = list->listHeaderBand())
            place(*h, true, true);
        for (size_t i = 0; i < own.size(); ++i) {
            m_row = &own[i];
            m_rowNumber = int(i) + 1;
            m_lastRow = i + 1 == own.size();
            place(*list, true, true);
        }
    }
    m_row = posledni;
    if (m_summary) {
        // The summary starts below the deepest column: if the first ended at 250 and the second at
        // 90, it starts at 250.
        m_y = std::max(m_y, m_maxY);
        m_col = 0;
        if (m_summary->startsNewPage() && !atFreshTop())
            breakPage();
        place(*m_summary, false, true);
    }
    endPage();

    // The count is final only now, after the last page has been closed.
    const QString mark = Context::totalPagesMark();
    const QString total = QString::number(m_doc.pageCount());
    for (Page &p : m_doc.pages)
        for (PageItem &it : p.items)
            if (it.kind == ItemKind::Text && it.text.contains(mark))
                replaceInItem(it, mark, total);
    // A member is not moved on return by itself, so without std::move all pages would be copied.
    return std::move(m_doc);
}

Document Report::layout()
{
    return Layouter(*this).run();
}

} // namespace report
