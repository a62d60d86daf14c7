#pragma once
// Banded reports built in code: bands of items laid out over rows into a page model.
//
//   report::Report r(QStringLiteral("QuickRep1"));
//   r.pageHeader(12).text(0, 0, 80, 5, QStringLiteral("DENÍK")).bold();
//   auto &g = r.group(QStringLiteral("Mesic"), 6, 6);
//   r.detail(5).field(0, 0, 30, 5, QStringLiteral("Kcs"), QStringLiteral("#,##0.00")).right();
//   r.pageFooter(6).system(0, 0, 60, 5, report::System::Page, QStringLiteral("Konec stránky: "));
//   r.setData(source);
//   report::Document d = r.layout();
#include "platform/report/datasource.h"
#include "platform/report/pagemodel.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace report {

// Report pixels: the unit of the recorded designs and of the preview's scaling (96 per inch).
constexpr double kPxPerMm = 96.0 / 25.4;

enum class System { None, Page, TotalPages, GroupPage, Date, Time, RowNumber };

class Context;

struct Item {
    ItemKind kind = ItemKind::Text;
    QString name;
    QRectF rect;      // mm, relative to the band; a line runs from topLeft to bottomRight
    QString text;     // fixed text, or what a hook set
    QString field;    // data field printed instead of text
    QString mask;
    std::function<QString(const Context &)> expr;
    System system = System::None; // printed after text (a prefix) and before suffix
    QString suffix;
    Font font;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    int frame = FrameNone;
    double penWidth = 0.2;
    bool alignToBand = false; // stretched over the band: not part of the report's width
    bool visible = true;
    bool wordWrap = false;
    bool stretch = false;     // word-wrapped, and its band grows to the wrapped text's height
    bool richText = false;    // the marks <b>, <i>, <u>, <br> of the text print as styles (see parseMarks)
    int image = -1;           // index into Report::images()
    QColor color{Qt::black};  // of the text

    Item &named(const QString &n) { name = n; return *this; }
    Item &masked(const QString &m) { mask = m; return *this; }
    Item &sized(double pt) { font.size = pt; return *this; }
    Item &family(const QString &f) { font.family = f; return *this; }
    Item &bold(bool b = true) { font.bold = b; return *this; }
    Item &italic(bool b = true) { font.italic = b; return *this; }
    Item &underline(bool b = true) { font.underline = b; return *this; }
    Item &left() { align = Qt::AlignLeft | Qt::AlignVCenter; return *this; }
    Item &right() { align = Qt::AlignRight | Qt::AlignVCenter; return *this; }
    Item &center() { align = Qt::AlignHCenter | Qt::AlignVCenter; return *this; }
    Item &framed(int sides = FrameAll, double width = 0.2) { frame = sides; penWidth = width; return *this; }
    Item &bandAligned(bool b = true) { alignToBand = b; return *this; }
    Item &wrapped(bool b = true) { wordWrap = b; return *this; }
    // Wraps and grows: the band gets as tall as the text needs, and the items below it move down.
    Item &stretched(bool b = true) { stretch = b; wordWrap = wordWrap || b; return *this; }
    Item &rich(bool b = true) { richText = b; return *this; }
    Item &after(const QString &s) { suffix = s; return *this; }
    Item &hidden() { visible = false; return *this; }
    Item &colored(const QColor &c) { color = c; return *this; }
};

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, Child, GroupFooter, Summary, PageFooter };

class Band {
public:
    Band(BandType type, double height) : m_type(type), m_height(height) {}

    BandType type() const { return m_type; }
    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    const QString &name() const { return m_name; }
    Band &named(const QString &n) { m_name = n; return *this; }

    Item &text(double left, double top, double width, double height, const QString &text);
    Item &field(double left, double top, double width, double height, const QString &field,
                const QString &mask = {});
    Item &expr(double left, double top, double width, double height,
               std::function<QString(const Context &)> fn);
    Item &system(double left, double top, double width, double height, System what,
                 const QString &prefix = {});
    Item &line(double x1, double y1, double x2, double y2, double width = 0.2);
    Item &box(double left, double top, double width, double height, double penWidth = 0.2);
    Item &picture(double left, double top, double width, double height, int image);

    Item *item(const QString &name);
    std::deque<Item> &items() { return m_items; }
    const std::deque<Item> &items() const { return m_items; }

    // Runs before the band is placed: may set texts, hide the band, add up sums.
    Band &beforePrint(std::function<void(Context &)> fn) { m_before = std::move(fn); return *this; }
    // Runs after the band has been placed.
    Band &afterPrint(std::function<void(Context &)> fn) { m_after = std::move(fn); return *this; }
    // Group header: each group starts a new page; summary and child: start on a new page.
    Band &newPage(bool b = true) { m_newPage = b; return *this; }
    bool startsNewPage() const { return m_newPage; }
    // Group header: each group starts at the top of the next column (of the next page after the
    // last one), so that a group shorter than a column is never split.
    Band &newColumn(bool b = true) { m_newColumn = b; return *this; }
    bool startsNewColumn() const { return m_newColumn; }
    // A band printed right after this one, on the same terms.
    Band &child(double height);
    Band *childBand() const { return m_child.get(); }
    // A disabled band never prints and its hooks do not run.
    Band &enabled(bool b) { m_enabled = b; return *this; }
    bool isEnabled() const { return m_enabled; }
    // A detail band with rows of its own: a further list, printed after the report's rows and
    // before the summary, once per row of its own, under its header (printed even with no rows).
    Band &listRows(RowSet rows);
    const RowSet *ownRows() const { return m_ownRows.get(); }
    Band &listHeader(double height);
    Band *listHeaderBand() const { return m_listHeader.get(); }

    const std::function<void(Context &)> &before() const { return m_before; }
    const std::function<void(Context &)> &afterFn() const { return m_after; }

private:
    Item &add(Item item);
    BandType m_type;
    double m_height;
    QString m_name;
    std::deque<Item> m_items;
    std::function<void(Context &)> m_before, m_after;
    bool m_newPage = false;
    bool m_newColumn = false;
    bool m_enabled = true;
    std::shared_ptr<Band> m_child;
    std::shared_ptr<RowSet> m_ownRows;
    std::shared_ptr<Band> m_listHeader;
};

// A break in the rows: the header prints before the first row of each value, the footer after its last.
struct Group {
    QString field;
    std::function<QVariant(const Row &)> key; // used when set, else the field
    Band *header = nullptr;
    Band *footer = nullptr;
    QVariant valueOf(const Row &row) const { return key ? key(row) : row.value(field); }
};

struct PageSetup {
    double width = 210;  // mm, portrait sense
    double length = 297;
    double left = 10, right = 10, top = 10, bottom = 10;
    bool landscape = false;
    int paperSource = 0; // 0 automatic, 1 tractor
    int columns = 1;
    double columnSpacing = 0;
    double pageWidth() const { return landscape ? length : width; }
    double pageLength() const { return landscape ? width : length; }
    double printableWidth() const { return pageWidth() - left - right; }
};

class Report : public QObject {
    Q_OBJECT
public:
    // name is the report component's name; its form is the QObject parent (or setFormName).
    explicit Report(const QString &name = QStringLiteral("QuickRep1"), QObject *parent = nullptr);
    ~Report() override;

    PageSetup &page() { return m_page; }
    const PageSetup &page() const { return m_page; }
    QString title() const { return m_title; }
    void setTitle(const QString &t) { m_title = t; }
    // The months the report covers, for the names of its files: "2026-01", "2026-01_2026-03".
    void setPeriod(int year, int monthFrom, int monthTo);
    QString period() const { return m_period; }
    static QString periodText(int year, int monthFrom, int monthTo);
    // The form's name that prefixes the report's settings file when it has no parent.
    void setFormName(const QString &n) { m_formName = n; }
    QString formName() const;
    // Designed page width in mm for reports that fit themselves to the chosen paper (0: none).
    int widthHint() const { return m_widthHint; }
    void setWidthHint(int mm) { m_widthHint = mm; }

    Band &title(double height) { return addBand(BandType::Title, height); }
    Band &pageHeader(double height) { return addBand(BandType::PageHeader, height); }
    Band &columnHeader(double height) { return addBand(BandType::ColumnHeader, height); }
    Band &detail(double height) { return addBand(BandType::Detail, height); }
    Band &summary(double height) { return addBand(BandType::Summary, height); }
    Band &pageFooter(double height) { return addBand(BandType::PageFooter, height); }
    // Groups nest in the order they are declared: the first is the outermost.
    Group &group(const QString &field, double headerHeight = 0, double footerHeight = 0);
    Group &group(std::function<QVariant(const Row &)> key, double headerHeight = 0, double footerHeight = 0);

    // Bands in declaration order (headers and footers of groups included, child bands not).
    std::vector<Band *> bands() const;
    Band *band(BandType type) const;
    const std::deque<Group> &groups() const { return m_groups; }

    int addImage(const QImage &img);
    const std::vector<QImage> &images() const { return m_images; }

    // Rows: read from the source right away, so the source may go after this call.
    void setData(DataSource &source);
    void setRows(RowSet rows) { m_rows = std::move(rows); }
    const RowSet &rows() const { return m_rows; }

    // Runs at the start of every layout (reset sums here).
    void onStart(std::function<void()> fn) { m_onStart = std::move(fn); }

    Document layout();

    // Hands the report to the program's preview window, which installs itself as the handler.
    // Without one it throws std::runtime_error with noPreviewText(): a print never vanishes unseen.
    using PreviewHandler = std::function<void(Report &)>;
    static PreviewHandler setPreviewHandler(PreviewHandler handler);
    static bool hasPreview();
    static QString noPreviewText();
    void preview();

private:
    friend class Layouter;
    Band &addBand(BandType type, double height);
    PageSetup m_page;
    QString m_title, m_formName, m_period;
    int m_widthHint = 0;
    std::deque<std::unique_ptr<Band>> m_bands;
    std::deque<Group> m_groups;
    std::vector<QImage> m_images;
    RowSet m_rows;
    std::function<void()> m_onStart;
};

// What a hook sees and may change while a band is being placed.
class Context {
public:
    Band &band() const { return *m_band; }
    const Row &row() const { return *m_row; }
    QVariant value(const QString &field) const { return m_row->value(field); }
    // Keeps this band off the page this time; its hooks have still run.
    void hide() { m_hidden = true; }
    bool hidden() const { return m_hidden; }
    // Sets the text of the band's item of that name (kept for later prints, as a label's caption).
    void setText(const QString &item, const QString &text) const;
    // Sets the text colour of the band's item of that name, kept like the text.
    void setColor(const QString &item, const QColor &color) const;
    Item *item(const QString &name) const { return m_band->item(name); }

    int page() const { return m_page; }
    // Page within the group of that level (0 outermost), counted from the page its header printed on.
    int groupPage(int level = 0) const;
    // True while the group of that level has printed its header but not yet its footer.
    bool groupOpen(int level = 0) const;
    int rowNumber() const { return m_rowNumber; } // 1-based row of the data, 0 before the first
    bool lastRow() const { return m_lastRow; }
    // Stands for the page count in a text; replaced once every page is laid out.
    static QString totalPagesMark();

private:
    friend class Layouter;
    Band *m_band = nullptr;
    const Row *m_row = nullptr;
    bool m_hidden = false;
    int m_page = 0;
    int m_rowNumber = 0;
    bool m_lastRow = false;
    const std::vector<int> *m_groupStart = nullptr; // page of each open group's header, 0 when closed
};

} // namespace report
