#pragma once
// A read-only grid model over a vector of computed rows: each column a title, a value taken from
// the row, and a number format. The owner resets it after each computation.
#include "platform/ui/tablemodel.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace ledger::statements {

template <class T>
class RowModel : public QAbstractTableModel {
public:
    struct Column {
        QString title;
        std::function<QVariant(const T &)> value;
        QString format; // "#,##0.00" for amounts; empty: as it is
    };

    RowModel(std::vector<Column> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_columns(std::move(columns))
    {
    }

    void setRows(std::vector<T> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    std::vector<T> &rows() { return m_rows; }
    // Cells after the owner changed rows in place.
    void refresh() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_columns.size()); }

    QVariant data(const QModelIndex &i, int role) const override
    {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        const Column &c = m_columns[size_t(i.column())];
        switch (role) {
        case Qt::DisplayRole:
            return c.format.isEmpty() ? c.value(m_rows[size_t(i.row())])
                                      : ui::TableModel::display(c.value(m_rows[size_t(i.row())]), c.format);
        case Qt::TextAlignmentRole:
            return c.format.isEmpty() ? QVariant() : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= columnCount())
            return QAbstractTableModel::headerData(section, o, role);
        if (role == Qt::DisplayRole || role == ui::FieldRole)
            return m_columns[size_t(section)].title;
        return {};
    }

private:
    std::vector<Column> m_columns;
    std::vector<T> m_rows;
};

// An empty number shows as an empty cell.
inline QVariant cisloNeboNic(int v)
{
    return v == 0 ? QVariant() : QVariant(v);
}

} // namespace ledger::statements
