/*
 * Supplies a grid with cells from one of two sources: a cursor, whose rows are fetched when asked
 * for and cached, or a statement, whose rows are all held in memory. A null m_cursor marks the
 * second kind, and the methods branch on it. The grid counts rows from 0 and the cursor from 1, so
 * each passage between them adds one. An edit goes through the cursor and ends in a model reset or
 * in the writeFailed signal.
 */
#include "platform/db/tablemodel.h"

#include <QLocale>

namespace db {

namespace {

// Decides by the type, not the content: a text "123" is no number and stays on the left.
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

TableModel::TableModel(Cursor &cursor, std::vector<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_cursor(&cursor), m_columns(std::move(columns))
{
    // A field the table does not have is refused here, before any grid asks for its cells.
    for (const Column &c : m_columns)
        if (!cursor.definition().field(c.field))
            throw Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(cursor.table(), c.field));
}

TableModel::TableModel(Database &db, const QString &sql, const QVariantMap &params, std::vector<Column> columns,
                       QObject *parent)
    : QAbstractTableModel(parent), m_db(db), m_sql(sql), m_params(params), m_columns(std::move(columns))
{
    readQuery();
}

void TableModel::readQuery()
{
    m_rows = m_db->select(m_sql, m_params);
    if (m_columns.empty()) {
        // This query is prepared but not run, as only its column names are needed; a result with
        // no rows thus has headers too. Once filled, the columns stay as they are on reload.
        Query q(*m_db, m_sql);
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
    // Views drop their indexes and ask again after the reset, so the cache has to be emptied and
    // the rows re-read inside it.
    beginResetModel();
    m_cache.clear();
    if (m_cursor)
        m_cursor->refresh();
    else
        readQuery();
    endResetModel();
}

Record TableModel::recordAt(int row) const
{
    if (!m_cursor)
        return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)] : Record();
    // A view asks for the same row once per column and role, so the cache saves repeated reads
    // through the cursor.
    auto it = m_cache.constFind(row);
    if (it != m_cache.constEnd())
        return *it;
    // A simple limit on memory: past 2000 rows everything goes and the visible rows are fetched
    // again.
    if (m_cache.size() > 2000)
        m_cache.clear();
    const Record r = m_cursor->recordAt(row + 1);
    m_cache.insert(row, r);
    return r;
}

// The type of the value picks the form and the format only refines it; an invalid value gives an
// empty text.
QString TableModel::display(const QVariant &value, const QString &format)
{
    static const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    if (!value.isValid())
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
        const int dot = format.indexOf(QLatin1Char('.'));
        // Decimals are the characters after the dot: in "#,##0.00" the dot is at 5 of 8, so 8 - 5
        // - 1 = 2. With no dot a Double gets -1, meaning as many digits as it needs, and other
        // numbers get 0.
        const int decimals = dot < 0 ? (value.typeId() == QMetaType::Double ? -1 : 0) : int(format.size() - dot - 1);
        QString text;
        // 15 digits hide the binary remainder, so 0.1 + 0.2 shows as 0,3. With decimals set, a
        // comma in the format turns on Czech digit grouping, and without it 1234.5 in "0.00" is
        // 1234,50.
        if (decimals < 0)
            text = QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        else if (format.contains(QLatin1Char(',')))
            text = czech.toString(value.toDouble(), 'f', decimals);
        else
            text = QString::number(value.toDouble(), 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
        return text;
    }
    return value.toString();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children; a count other than 0 here would make the table look like a tree.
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
    const Column &c = m_columns[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return display(recordAt(index.row()).value(c.field), c.format);
    case Qt::EditRole:
        return recordAt(index.row()).value(c.field);
    case Qt::TextAlignmentRole: {
        if (c.alignment)
            return QVariant::fromValue(c.alignment);
        // Judged cell by cell, so a cell without a value is aligned left even in a column of
        // numbers.
        const QVariant v = recordAt(index.row()).value(c.field);
        return QVariant::fromValue(isNumber(v) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column &c = m_columns[size_t(section)];
    if (role == Qt::DisplayRole)
        return c.title.isEmpty() ? c.field : c.title;
    // The width is no standard header role: the view has to ask for it under UserRole and turn the
    // characters into pixels.
    if (role == Qt::UserRole)
        return c.width;
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid() && !m_columns[size_t(index.column())].readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_editable || !m_cursor || role != Qt::EditRole || !index.isValid())
        return false;
    const Column &c = m_columns[size_t(index.column())];
    // The cursor itself moves to the edited row, which its other users will notice.
    m_cursor->moveTo(index.row() + 1);
    m_cursor->edit();
    // Nothing may be thrown back into the view: the refusal goes out as a signal.
    try {
        m_cursor->setValue(c.field, value);
        m_cursor->post();
    } catch (const Error &e) {
        // The edit is given up before the signal goes out, so a slot finds the cursor out of the
        // edit.
        m_cursor->cancel();
        qWarning("grid write refused: %s", qPrintable(e.detail()));
        emit writeFailed(e.message());
        return false;
    }
    // The row may move in the index order: the grid is read again.
    beginResetModel();
    // The cache is keyed by row number, so after a move its records could belong to other rows.
    m_cache.clear();
    endResetModel();
    return true;
}

} // namespace db
