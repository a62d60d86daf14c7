/*
 * Feeds views from one of two row sources: a live cursor, read row by row through a cache, or the
 * stored rows of a statement. A value goes from recordAt() through cell(), which picks the field
 * or the column's own function, to display(), which makes its text. Cursor and statement database
 * are never set together, and with neither the model has no rows. The cache is keyed by row
 * number, so each method here that changes the cursor or its rows clears it inside a model reset.
 */
#include "platform/ui/tablemodel.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace ui {

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Double: case QMetaType::UInt:
    case QMetaType::ULongLong: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

TableModel::TableModel(std::vector<TableColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

TableModel::TableModel(db::Cursor &cursor, std::vector<TableColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_cursor(&cursor), m_columns(std::move(columns))
{
    checkFields(cursor);
}

TableModel::TableModel(db::Database &db, const QString &sql, const QVariantMap &params,
                       std::vector<TableColumn> columns, QObject *parent)
    : QAbstractTableModel(parent), m_db(db), m_sql(sql), m_params(params), m_columns(std::move(columns))
{
    readQuery();
}

void TableModel::checkFields(const db::Cursor &cursor) const
{
    // A column with its own function needs no field in the table, so only plain columns are
    // checked.
    for (const TableColumn &c : m_columns)
        if (!c.value && !cursor.definition().field(c.field))
            throw db::Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(cursor.table(), c.field));
}

void TableModel::setCursor(db::Cursor *cursor)
{
    // Checked before the reset begins: a throw here leaves the model on its old source with no
    // reset open.
    if (cursor)
        checkFields(*cursor);
    beginResetModel();
    m_cache.clear();
    m_rows.clear();
    m_db.reset();
    m_cursor = cursor;
    // Editing survives a change of cursor but not its removal, so an editable model always has a
    // cursor.
    m_editable = m_editable && cursor;
    endResetModel();
}

void TableModel::setQuery(db::Database &db, const QString &sql, const QVariantMap &params)
{
    beginResetModel();
    m_cache.clear();
    m_cursor = nullptr;
    m_editable = false;
    m_db = db;
    m_sql = sql;
    m_params = params;
    // On failure the reset has already been ended and the error thrown on, so the call below runs
    // only after success. The statement is kept either way, and a later reload() tries it again.
    fillOrEmpty([this] { readQuery(); });
    endResetModel();
}

void TableModel::clear()
{
    beginResetModel();
    m_cache.clear();
    m_rows.clear();
    m_cursor = nullptr;
    m_db.reset();
    m_editable = false;
    endResetModel();
}

void TableModel::readQuery()
{
    m_rows = m_db->select(m_sql, m_params);
    // The names come from the statement, not from a record, so a result without rows still gets
    // its columns. Once filled, the list is no longer empty and a reload does not add them twice.
    if (m_columns.empty()) {
        db::Query q(*m_db, m_sql);
        for (int i = 0; i < q.columnCount(); ++i)
            m_columns.push_back({q.columnName(i), q.columnName(i)});
    }
}

void TableModel::setEditable(bool editable)
{
    m_editable = editable && m_cursor;
}

void TableModel::reload()
{
    beginResetModel();
    m_cache.clear();
    fillOrEmpty([this] {
        if (m_cursor)
            m_cursor->refresh();
        else if (m_db)
            readQuery();
    });
    endResetModel();
}

void TableModel::fillOrEmpty(const std::function<void()> &fill)
{
    // A failed statement leaves no rows rather than a half-reset model.
    try {
        fill();
    } catch (...) {
        m_rows.clear();
        endResetModel();
        throw;
    }
}

db::Record TableModel::recordAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    if (!m_cursor)
        return m_rows[size_t(row)];
    auto it = m_cache.constFind(row);
    if (it != m_cache.constEnd())
        return *it;
    // The whole cache is dropped once it holds 2001 rows, which bounds memory in a long scroll;
    // rows still needed are simply read again.
    if (m_cache.size() > 2000)
        m_cache.clear();
    // Model rows count from 0, cursor records from 1.
    const db::Record r = m_cursor->recordAt(row + 1);
    m_cache.insert(row, r);
    return r;
}

QVariant TableModel::value(int row, const QString &field) const
{
    const db::Record r = recordAt(row);
    const int i = r.indexOf(field);
    return i < 0 ? QVariant() : r.value(i);
}

int TableModel::rowOf(const QString &field, const QVariant &value) const
{
    // A null matches nothing, so this cannot be used to find a row whose field is empty.
    if (value.isNull())
        return -1;
    for (int r = 0; r < rowCount(); ++r) {
        const QVariant v = this->value(r, field);
        // Equal text is enough when the types differ: a stored number 7 is also found by the text
        // "7".
        if (v == value || (!v.isNull() && v.toString() == value.toString()))
            return r;
    }
    return -1;
}

QVariant TableModel::cell(int row, const TableColumn &c) const
{
    if (c.value)
        return c.value(recordAt(row));
    return value(row, c.field);
}

namespace {
// "0000": a code kept as a whole number, shown with its leading zeros ("0" alone means no decimals).
bool jeFormatKodu(const QString &format, const QVariant &value)
{
    // "0000" passes; "0" is too short and "0.00" has a character other than zero.
    if (format.size() < 2 || format.count(QLatin1Char('0')) != format.size())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}
} // namespace

QString TableModel::display(const QVariant &value, const QString &format)
{
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(format.isEmpty() ? QStringLiteral("d.M.yyyy") : format);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? QStringLiteral("d.M.yyyy h:mm:ss") : format);
    case QMetaType::QTime:
        return value.toTime().toString(format.isEmpty() ? QStringLiteral("h:mm:ss") : format);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
    default:
        break;
    }
    if (isNumber(value)) {
        // The format's length is the minimum width: with "0000", 7 gives "0007", while 12345 keeps
        // all its digits.
        if (jeFormatKodu(format, value))
            return QStringLiteral("%1").arg(value.toLongLong(), int(format.size()), 10, QLatin1Char('0'));
        const int dot = format.indexOf(QLatin1Char('.'));
        // In "#,##0.00" the size is 8 and the dot stands at 5, so 8 - 5 - 1 = 2 decimals.
        const int decimals = dot < 0 ? (value.typeId() == QMetaType::Double ? -1 : 0) : int(format.size() - dot - 1);
        // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows as 0,3.
        if (decimals < 0)
            return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        // A comma in the format asks for digit grouping; the decimal comma comes either way.
        // 1234567.5 gives "1 234 567,50" with no-break spaces for "#,##0.00" and "1234567,50" for
        // "0.00".
        if (format.contains(QLatin1Char(',')))
            return czech.toString(value.toDouble(), 'f', decimals);
        return QString::number(value.toDouble(), 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return value.toString();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_cursor ? m_cursor->recordCount() : int(m_rows.size());
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= int(m_columns.size()))
        return {};
    const TableColumn &c = m_columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return display(cell(index.row(), c), c.format);
    case Qt::EditRole: {
        const QVariant v = cell(index.row(), c);
        // A code edits as it is shown: 0100 stays 0100 in the editor.
        if (jeFormatKodu(c.format, v))
            return display(v, c.format);
        return v;
    }
    case Qt::TextAlignmentRole: {
        if (c.alignment)
            return QVariant::fromValue(c.alignment);
        // Decided by the value of each cell, not by the column, so an empty cell in a column of
        // numbers counts as left-aligned.
        return QVariant::fromValue(isNumber(cell(index.row(), c)) ? Qt::AlignRight | Qt::AlignVCenter
                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const TableColumn &c = m_columns[size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return c.title.isEmpty() ? c.field : c.title;
    // The bare field name whatever the title, so that finding a column by field does not depend on
    // its caption.
    case FieldRole:
        return c.field;
    case WidthRole:
        return c.width;
    default:
        return {};
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid()) {
        const TableColumn &c = m_columns[size_t(index.column())];
        // A computed column has no field to write to, so it stays read-only even in an editable
        // model.
        if (!c.readOnly && !c.value)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The editable flag implies a cursor, which is why m_cursor is used below without a test.
    if (!(flags(index) & Qt::ItemIsEditable) || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const TableColumn &c = m_columns[size_t(index.column())];
    // Nothing may be thrown back into the view: the refusal goes out as a signal.
    try {
        m_cursor->moveTo(index.row() + 1);
        m_cursor->edit();
        m_cursor->setValue(c.field, value);
        m_cursor->post();
    } catch (const db::Error &e) {
        // An error raised before editing began leaves nothing to cancel; after that the cursor has
        // to be brought back to browsing, or it would stay in the refused edit.
        if (m_cursor->state() != db::Cursor::State::Browse)
            m_cursor->cancel();
        qWarning("grid write refused: %s", qPrintable(e.detail()));
        emit writeFailed(e.message());
        return false;
    }
    // The row may move in the index order: the grid is read again.
    beginResetModel();
    m_cache.clear();
    endResetModel();
    return true;
}

void TableModel::sort(int column, Qt::SortOrder order)
{
    // The order lasts only until the statement is read again: reload() brings back the statement's
    // own.
    if (m_cursor || column < 0 || column >= int(m_columns.size()))
        return;
    QCollator czech{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    const TableColumn c = m_columns[size_t(column)];
    // Each key is worked out once and travels with its whole record, so a computed column is not
    // evaluated again in every comparison.
    std::vector<std::pair<QVariant, db::Record>> keyed;
    keyed.reserve(m_rows.size());
    for (int r = 0; r < int(m_rows.size()); ++r)
        keyed.emplace_back(cell(r, c), m_rows[size_t(r)]);
    const auto less = [&](const QVariant &a, const QVariant &b) {
        // A null is less than any value and equal to another null: empty cells come first
        // ascending and last descending.
        if (a.isNull() || b.isNull())
            return a.isNull() && !b.isNull();
        if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
            return czech.compare(a.toString(), b.toString()) < 0;
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    };
    // Descending swaps the arguments instead of reversing the result, so rows with equal keys keep
    // their earlier order in both directions.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &x, const auto &y) {
        return order == Qt::AscendingOrder ? less(x.first, y.first) : less(y.first, x.first);
    });
    emit layoutAboutToBeChanged();
    for (size_t i = 0; i < keyed.size(); ++i)
        m_rows[i] = std::move(keyed[i].second);
    emit layoutChanged();
}

} // namespace ui
