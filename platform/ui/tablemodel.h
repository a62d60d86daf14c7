#pragma once
// The grid model of the suite: rows of a cursor (live, optionally editable) or of a statement
// (read-only). Forms only declare the columns: field, Czech header, width, format, alignment.
#include "platform/db/db.h"

#include <QAbstractTableModel>
#include <QHash>

#include <functional>
#include <optional>

namespace ui {

struct TableColumn {
    QString field{};
    QString title{};           // empty: the field name
    int width = 0;             // pixels; 0 leaves it to the view
    QString format{};          // numbers: "#,##0.00" style; dates: a QDate format; empty: defaults
    Qt::Alignment alignment{}; // empty: numbers right, the rest left
    bool readOnly = false;
    // A column the row does not hold (parts of a key, a "..." for none): computed from the row.
    std::function<QVariant(const db::Record &)> value{};
};

// Header roles besides the title: the field a column shows, and its declared width.
enum TableHeaderRole { FieldRole = Qt::UserRole, WidthRole = Qt::UserRole + 1 };

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // No rows until setCursor() or setQuery().
    explicit TableModel(std::vector<TableColumn> columns, QObject *parent = nullptr);
    // Over a cursor that outlives the model; its order, range and filter are the grid's.
    TableModel(db::Cursor &cursor, std::vector<TableColumn> columns, QObject *parent = nullptr);
    // Over the rows of a statement, read now and on reload(). No columns: the statement's.
    TableModel(db::Database &db, const QString &sql, const QVariantMap &params, std::vector<TableColumn> columns,
               QObject *parent = nullptr);

    // Each resets the model. A cursor must have every declared field (db::Error otherwise).
    void setCursor(db::Cursor *cursor);
    void setQuery(db::Database &db, const QString &sql, const QVariantMap &params = {});
    void clear();

    void setEditable(bool editable); // cursor models only
    bool isEditable() const { return m_editable; }
    void reload();                   // re-reads the rows; the cursor keeps its row
    const std::vector<TableColumn> &columns() const { return m_columns; }
    db::Record recordAt(int row) const;                         // empty past the end
    QVariant value(int row, const QString &field) const;        // any field of the row, null when missing
    int rowOf(const QString &field, const QVariant &value) const; // first row with that value, -1 when none

    // Text of a value as a column shows it (decimal comma, d.M.yyyy dates).
    static QString display(const QVariant &value, const QString &format);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // A statement's rows by a column (texts in Czech order); a cursor keeps its index order, which
    // its owner changes (the grid's index choice).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // An edit the table refused (wrong value, row deleted meanwhile, lock): the Czech message.
    void writeFailed(const QString &message);

private:
    void readQuery();
    // Runs `fill` inside a model reset; on failure ends the reset with no rows and rethrows.
    void fillOrEmpty(const std::function<void()> &fill);
    void checkFields(const db::Cursor &cursor) const;
    QVariant cell(int row, const TableColumn &c) const;

    db::Cursor *m_cursor = nullptr;
    std::optional<db::Database> m_db;
    QString m_sql;
    QVariantMap m_params;
    std::vector<db::Record> m_rows;
    std::vector<TableColumn> m_columns;
    mutable QHash<int, db::Record> m_cache;
    bool m_editable = false;
};

} // namespace ui
