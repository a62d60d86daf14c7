/*
 * Collects the parts of a banded report: bands, their items, groups, images and rows, stored in
 * the order they are added. The building calls hand back references for chaining, and these stay
 * valid while more parts are added, because bands live on the heap and items and groups sit in
 * deques. Group headers and footers are ordinary bands that the group points to. Preview goes
 * through one handler shared by the whole program. The Context calls serve a band's hooks and
 * expressions and read the state of the layout in progress.
 */
#include "platform/report/report.h"

#include <stdexcept>

namespace report {

Item &Band::add(Item item)
{
    m_items.push_back(std::move(item));
    return m_items.back();
}

Item &Band::text(double left, double top, double width, double height, const QString &text)
{
    Item it;
    it.rect = QRectF(left, top, width, height);
    it.text = text;
    return add(std::move(it));
}

Item &Band::field(double left, double top, double width, double height, const QString &field,
                  const QString &mask)
{
    Item it;
    it.rect = QRectF(left, top, width, height);
    it.field = field;
    it.mask = mask;
    return add(std::move(it));
}

Item &Band::expr(double left, double top, double width, double height,
                 std::function<QString(const Context &)> fn)
{
    Item it;
    it.rect = QRectF(left, top, width, height);
    it.expr = std::move(fn);
    return add(std::move(it));
}

Item &Band::system(double left, double top, double width, double height, System what, const QString &prefix)
{
    Item it;
    it.rect = QRectF(left, top, width, height);
    it.system = what;
    it.text = prefix;
    return add(std::move(it));
}

Item &Band::line(double x1, double y1, double x2, double y2, double width)
{
    Item it;
    it.kind = ItemKind::Line;
    // The corners are kept as given: a line drawn upwards or to the left has a negative height or
    // width here, so normalizing the rectangle would change its ends.
    it.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    it.penWidth = width;
    return add(std::move(it));
}

Item &Band::box(double left, double top, double width, double height, double penWidth)
{
    Item it;
    it.kind = ItemKind::Box;
    it.rect = QRectF(left, top, width, height);
    it.penWidth = penWidth;
    return add(std::move(it));
}

Item &Band::picture(double left, double top, double width, double height, int image)
{
    Item it;
    it.kind = ItemKind::Picture;
    it.rect = QRectF(left, top, width, height);
    it.image = image;
    return add(std::move(it));
}

// The first match wins, ignoring case; nullptr when there is none. An empty name finds the first
// unnamed item.
Item *Band::item(const QString &name)
{
    for (Item &it : m_items)
        if (it.name.compare(name, Qt::CaseInsensitive) == 0)
            return &it;
    return nullptr;
}

// A second call replaces the first child band together with its items, so keep the reference from
// the last call.
Band &Band::child(double height)
{
    m_child = std::make_shared<Band>(BandType::Child, height);
    return *m_child;
}

Band &Band::listRows(RowSet rows)
{
    m_ownRows = std::make_shared<RowSet>(std::move(rows));
    return *this;
}

Band &Band::listHeader(double height)
{
    m_listHeader = std::make_shared<Band>(BandType::Child, height);
    return *m_listHeader;
}

Report::Report(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

Report::~Report() = default;

void Report::setPeriod(int year, int monthFrom, int monthTo)
{
    m_period = periodText(year, monthFrom, monthTo);
}

// Equal months give a single part: (2026, 4, 4) gives "2026-04". The months are neither checked
// nor put in order.
QString Report::periodText(int year, int monthFrom, int monthTo)
{
    const auto month = [year](int m) {
        return QStringLiteral("%1-%2").arg(year, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    };
    return monthFrom == monthTo ? month(monthFrom) : month(monthFrom) + QLatin1Char('_') + month(monthTo);
}

QString Report::formName() const
{
    if (!m_formName.isEmpty())
        return m_formName;
    return parent() ? parent()->objectName() : QString();
}

Band &Report::addBand(BandType type, double height)
{
    m_bands.push_back(std::make_unique<Band>(type, height));
    return *m_bands.back();
}

Group &Report::group(const QString &field, double headerHeight, double footerHeight)
{
    Group g;
    g.field = field;
    g.header = &addBand(BandType::GroupHeader, headerHeight);
    g.footer = &addBand(BandType::GroupFooter, footerHeight);
    m_groups.push_back(std::move(g));
    return m_groups.back();
}

Group &Report::group(std::function<QVariant(const Row &)> key, double headerHeight, double footerHeight)
{
    Group &g = group(QString(), headerHeight, footerHeight);
    g.key = std::move(key);
    return g;
}

std::vector<Band *> Report::bands() const
{
    std::vector<Band *> out;
    out.reserve(m_bands.size());
    for (const auto &b : m_bands)
        out.push_back(b.get());
    return out;
}

// Finds the first band of the type in declaration order; later ones, such as a second detail, need
// bands().
Band *Report::band(BandType type) const
{
    for (const auto &b : m_bands)
        if (b->type() == type)
            return b.get();
    return nullptr;
}

int Report::addImage(const QImage &img)
{
    m_images.push_back(img);
    return int(m_images.size()) - 1;
}

void Report::setData(DataSource &source)
{
    m_rows = RowSet::read(source);
}

namespace {
Report::PreviewHandler &previewHandler()
{
    // Created on first use, so it exists even when a handler is installed while other static
    // objects are still being set up.
    static Report::PreviewHandler handler;
    return handler;
}
} // namespace

Report::PreviewHandler Report::setPreviewHandler(PreviewHandler handler)
{
    // Taken out before the new one goes in, so that the caller can put the old handler back later.
    PreviewHandler old = std::move(previewHandler());
    previewHandler() = std::move(handler);
    return old;
}

bool Report::hasPreview()
{
    return bool(previewHandler());
}

QString Report::noPreviewText()
{
    return QStringLiteral("Sestavu nelze zobrazit, program nemá otevřené okno náhledu.");
}

void Report::preview()
{
    if (!previewHandler())
        throw std::runtime_error(noPreviewText().toStdString());
    previewHandler()(*this);
}

void Context::setText(const QString &item, const QString &text) const
{
    if (Item *it = m_band->item(item))
        it->text = text;
}

void Context::setColor(const QString &item, const QColor &color) const
{
    if (Item *it = m_band->item(item))
        it->color = color;
}

// With the header on page 5 and the layout now on page 7 this gives 7 - 5 + 1 = 3. For a closed or
// unknown level it falls back to the report's own page number.
int Context::groupPage(int level) const
{
    if (!m_groupStart || level < 0 || level >= int(m_groupStart->size()) || (*m_groupStart)[level] == 0)
        return m_page;
    return m_page - (*m_groupStart)[level] + 1;
}

bool Context::groupOpen(int level) const
{
    return m_groupStart && level >= 0 && level < int(m_groupStart->size()) && (*m_groupStart)[level] > 0;
}

// One character from Unicode's private use area, which ordinary text does not contain, so it can
// be found again in the finished texts.
QString Context::totalPagesMark()
{
    return QString(QChar(0xE000));
}

} // namespace report
