#pragma once
// A grid's model over a cursor (live, optionally editable) or over a query's rows (read-only).
// Forms only declare the columns: field, title, width, display format and alignment.
#include "platform/db/db.h"

#include <QAbstractTableModel>
#include <QHash>

#include <optional>

namespace db {

struct Column {
    QString field{};
    QString title{};
    int width = 0;             // characters; 0 leaves it to the view
    QString format{};          // numbers: "#,##0.00" style; dates: a QDate format; empty: defaults
    Qt::Alignment alignment{}; // empty: numbers right, the rest left
    bool readOnly = false;
};

class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Over a cursor that outlives the model; its order, range and filter are the grid's.
    TableModel(Cursor &cursor, std::vector<Column> columns, QObject *parent = nullptr);
    // Over the rows of a statement, read when the model is made and on reload().
    TableModel(Database &db, const QString &sql, const QVariantMap &params, std::vector<Column> columns,
               QObject *parent = nullptr);

    void setEditable(bool editable); // cursor models only
    bool isEditable() const { return m_editable; }
    void reload();                   // re-reads the rows; the cursor keeps its row
    const std::vector<Column> &columns() const { return m_columns; }
    Record recordAt(int row) const;

    // Text of a value as a column shows it (decimal comma, d.M.yyyy dates).
    static QString display(const QVariant &value, const QString &format);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // An edit the table refused (wrong value, row deleted meanwhile, lock): the Czech message.
    void writeFailed(const QString &message);

private:
    void readQuery();

    Cursor *m_cursor = nullptr;
    std::optional<Database> m_db;
    QString m_sql;
    QVariantMap m_params;
    std::vector<Record> m_rows;
    std::vector<Column> m_columns;
    mutable QHash<int, Record> m_cache;
    bool m_editable = false;
};

} // namespace db
