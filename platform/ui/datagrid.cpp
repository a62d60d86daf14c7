/*
 * Shows a source model in a table view through an identity proxy, so titles, formats and read-only
 * columns are laid over the model without changing it. Setting a model or columns runs
 * applyColumns(), which matches fields to source columns by header name, hands the proxy its map,
 * and then hides, orders and sizes the columns. Painting passes from the delegate to paintCell(),
 * where the row colour and cell painter hooks run. A title click is announced first and may then
 * choose an index that starts with that field.
 */
#include "platform/ui/datagrid.h"

#include "platform/ui/tablemodel.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// Titles, alignment, display format and read-only columns on top of the source model.
class ColumnsProxy : public QIdentityProxyModel {
public:
    explicit ColumnsProxy(DataGrid *grid) : QIdentityProxyModel(grid), m_grid(grid) {}

    // The pointers lead into the grid's m_columns, so the map must be renewed whenever that vector
    // changes.
    void setMap(std::vector<const GridColumn *> bySource)
    {
        m_bySource = std::move(bySource);
        // Without columns the last section would be -1, which is no valid range to announce.
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const GridColumn *c = column(section); c && !c->title.isEmpty())
                return c->title;
        // Keeps the row indicator blank, where the base class would pass on the source's row
        // labels.
        if (orientation == Qt::Vertical && role == Qt::DisplayRole)
            return QVariant();
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const GridColumn *c = column(index.column());
        if (c && role == Qt::TextAlignmentRole)
            return QVariant::fromValue(c->alignment);
        // The formatter receives the raw EditRole value, not text the source has already
        // formatted.
        if (c && c->format && role == Qt::DisplayRole)
            return c->format(QIdentityProxyModel::data(index, Qt::EditRole));
        return QIdentityProxyModel::data(index, role);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        const GridColumn *c = column(index.column());
        // The flag is only ever taken away, so a cell the source itself does not allow to be
        // edited stays that way.
        if ((c && c->readOnly) || !(m_grid->options() & DataGrid::Editing))
            f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    const GridColumn *column(int section) const
    {
        // The sign is tested before the cast, as -1 from an invalid index would turn into a huge
        // size_t. Null means that no GridColumn is set for the section.
        return section >= 0 && size_t(section) < m_bySource.size() ? m_bySource[size_t(section)] : nullptr;
    }
    DataGrid *m_grid;
    std::vector<const GridColumn *> m_bySource;
};

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        bool handled = false;
        m_grid->paintCell(painter, opt, index, handled);
        if (!handled)
            QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    DataGrid *m_grid;
};

// Returns the first non-empty name, trying UserRole before the edit and display texts, so a model
// can give a field name apart from its visible title. Called on the source model, it is not
// affected by titles set in the grid.
QString headerName(const QAbstractItemModel *m, int section)
{
    for (int role : {int(Qt::UserRole), int(Qt::EditRole), int(Qt::DisplayRole)}) {
        const QVariant v = m->headerData(section, Qt::Horizontal, role);
        if (v.isValid() && !v.toString().isEmpty())
            return v.toString();
    }
    return {};
}

} // namespace

DataGrid::Options DataGrid::editableOptions()
{
    return Editing | Titles | RowIndicator | ColumnResize | ColumnLines | RowLines | TabBetweenCells
           | AlwaysShowSelection | ConfirmDelete | CancelOnExit | TitleClick | TitleHotTrack;
}

DataGrid::Options DataGrid::readOnlyOptions()
{
    return editableOptions() & ~Options(Editing | RowIndicator);
}

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent), m_proxy(new ColumnsProxy(this))
{
    // A view does not take ownership of its delegate; the parent passed here is what frees it.
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::titleClick);
    setOptions(readOnlyOptions());
    QTableView::setModel(m_proxy);
}

DataGrid::~DataGrid() = default;

void DataGrid::setOptions(Options options)
{
    m_options = options;
    setEditTriggers(options & Editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                            | QAbstractItemView::AnyKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setVisible(options & Titles);
    verticalHeader()->setVisible(options & RowIndicator);
    horizontalHeader()->setSectionResizeMode(options & ColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    // QTableView has a single switch for its grid, so either option turns on lines in both
    // directions.
    setShowGrid(options & (ColumnLines | RowLines));
    setTabKeyNavigation(options & TabBetweenCells);
    horizontalHeader()->setSectionsClickable(options & TitleClick);
    horizontalHeader()->setHighlightSections(options & TitleHotTrack);
    QPalette p = palette();
    if (options & AlwaysShowSelection) {
        // The inactive palette group applies while another window is active; with the active
        // colours copied in, the selected row looks the same there.
        p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
        p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(p);
    viewport()->update();
}

void DataGrid::setSourceModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    if (model) {
        // UniqueConnection keeps a model that is set again from running applyColumns() twice for
        // one signal.
        connect(model, &QAbstractItemModel::modelReset, this, &DataGrid::applyColumns, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::columnsInserted, this, &DataGrid::applyColumns, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &DataGrid::applyColumns, Qt::UniqueConnection);
    }
    // Also needed for a null model, to empty the proxy's map.
    applyColumns();
}

QAbstractItemModel *DataGrid::sourceModel() const
{
    return m_proxy->sourceModel();
}

void DataGrid::setColumns(std::vector<GridColumn> columns)
{
    m_columns = std::move(columns);
    applyColumns();
}

void DataGrid::applyColumns()
{
    QAbstractItemModel *src = sourceModel();
    const int n = src ? src->columnCount() : 0;
    std::vector<const GridColumn *> bySource(size_t(n), nullptr);
    m_sourceColumns.clear();
    // Must stay a reference: the address of c is stored in the map and has to point into
    // m_columns.
    for (const GridColumn &c : m_columns) {
        const int s = fieldColumn(c.field);
        // Kept parallel to m_columns, with -1 for a field the model lacks, so the second loop can
        // use the same index.
        m_sourceColumns.push_back(s);
        if (s >= 0)
            bySource[size_t(s)] = &c;
    }
    static_cast<ColumnsProxy *>(m_proxy)->setMap(std::move(bySource));
    QHeaderView *h = horizontalHeader();
    if (m_columns.empty()) {
        // The model's own columns, with the widths it declares (TableModel).
        for (int i = 0; i < n; ++i) {
            setColumnHidden(i, false);
            const int width = src->headerData(i, Qt::Horizontal, WidthRole).toInt();
            if (width > 0)
                setColumnWidth(i, width);
        }
        return;
    }
    // Hide everything first, so that source columns not listed in m_columns stay out of sight.
    for (int i = 0; i < n; ++i)
        setColumnHidden(i, true);
    int visual = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const int s = m_sourceColumns[i];
        if (s < 0)
            continue;
        setColumnHidden(s, false);
        // moveSection() takes visual positions, which shift with each move, so the current one is
        // looked up every time. For source A, B, C and columns C, A, the order goes to C, A, B,
        // and then A is already at position 1; hidden B ends up last.
        h->moveSection(h->visualIndex(s), visual++);
        if (m_columns[i].width > 0)
            setColumnWidth(s, m_columns[i].width);
    }
}

// Case is ignored and the first match wins; -1 means no model or no such field.
int DataGrid::fieldColumn(const QString &field) const
{
    const QAbstractItemModel *src = sourceModel();
    if (!src)
        return -1;
    for (int i = 0; i < src->columnCount(); ++i)
        if (headerName(src, i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant DataGrid::value(int row, const QString &field) const
{
    const int c = fieldColumn(field);
    if (c < 0 || row < 0 || row >= rowCount())
        return {};
    // Read from the source and not the proxy, so the caller gets the raw value without the
    // column's format.
    return sourceModel()->index(row, c).data(Qt::EditRole);
}

QString DataGrid::displayText(int row, int visualColumn) const
{
    // The position counts hidden sections too, but applyColumns() moves the configured columns to
    // the front. A position out of range gives -1.
    const int logical = horizontalHeader()->logicalIndex(visualColumn);
    if (logical < 0 || row < 0 || row >= rowCount())
        return {};
    return m_proxy->index(row, logical).data(Qt::DisplayRole).toString();
}

int DataGrid::rowCount() const
{
    return m_proxy->rowCount();
}

int DataGrid::visibleColumnCount() const
{
    int n = 0;
    for (int i = 0; i < m_proxy->columnCount(); ++i)
        n += isColumnHidden(i) ? 0 : 1;
    return n;
}

int DataGrid::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    int column = currentIndex().isValid() ? currentIndex().column() : horizontalHeader()->logicalIndex(0);
    // A hidden column cannot usefully be current, so the search takes the first visible one from
    // the left. Otherwise the user's column is kept when the row changes.
    for (int v = 0; isColumnHidden(column) && v < m_proxy->columnCount(); ++v)
        column = horizontalHeader()->logicalIndex(v);
    setCurrentIndex(m_proxy->index(row, column));
}

void DataGrid::setRowColor(RowColor color)
{
    m_rowColor = std::move(color);
    viewport()->update();
}

void DataGrid::setCellPainter(CellPainter painter)
{
    m_cellPainter = std::move(painter);
    viewport()->update();
}

void DataGrid::paintCell(QPainter *painter, QStyleOptionViewItem &option, const QModelIndex &index, bool &handled)
{
    GridCell cell;
    cell.grid = this;
    cell.painter = painter;
    cell.option = option;
    cell.index = index;
    cell.row = index.row();
    cell.column = horizontalHeader()->visualIndex(index.column());
    // The name comes from the source header, so the hooks see the field even where the grid shows
    // another title.
    cell.field = headerName(m_proxy->sourceModel() ? m_proxy->sourceModel() : m_proxy, index.column());
    cell.current = index.row() == currentRow();
    if (m_rowColor) {
        const QColor c = m_rowColor(cell.row);
        // An invalid colour means the row has none of its own, and the brush is left as it was.
        if (c.isValid())
            cell.option.backgroundBrush = c;
    }
    // Runs after the row colour, so the painter finds that brush in cell.option and may replace
    // it.
    if (m_cellPainter)
        m_cellPainter(cell);
    option = cell.option;
    handled = cell.handled;
}

void DataGrid::setIndexes(std::vector<GridIndex> indexes, std::function<void(const QString &)> apply)
{
    m_indexes = std::move(indexes);
    m_applyIndex = std::move(apply);
}

bool DataGrid::chooseIndex(const QString &name)
{
    for (const GridIndex &i : m_indexes) {
        if (i.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        m_index = i.name;
        // A callback takes over the ordering completely. Without one the model is sorted by the
        // first field of the index only.
        if (m_applyIndex)
            m_applyIndex(i.name);
        else if (sourceModel() && !i.fields.isEmpty())
            sourceModel()->sort(fieldColumn(i.fields.first()));
        emit indexChosen(i.name);
        return true;
    }
    return false;
}

void DataGrid::titleClick(int logical)
{
    if (!(m_options & TitleClick))
        return;
    const QString field = headerName(sourceModel() ? sourceModel() : m_proxy, logical);
    emit titleClicked(horizontalHeader()->visualIndex(logical), field);
    // The first index whose leading field matches is chosen; an index that has the field further
    // along does not count.
    for (const GridIndex &i : m_indexes)
        if (!i.fields.isEmpty() && i.fields.first().compare(field, Qt::CaseInsensitive) == 0) {
            chooseIndex(i.name);
            return;
        }
}

} // namespace ui
