#pragma once
// Data-aware grid over any flat item model (the table layer's model in practice): declared columns
// with titles, widths and alignment, read-only or editable option sets, row colours and cell painters
// by callback, and a choice of index to sort by.
#include <QAbstractItemModel>
#include <QColor>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <functional>
#include <vector>

class QIdentityProxyModel;

namespace ui {

struct GridColumn {
    QString field;                 // model column, by its header (field name), ignoring case
    QString title;                 // empty: the field name
    int width = 0;                 // pixels; 0 keeps the default
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
    std::function<QString(const QVariant &)> format; // display text; empty: the model's
};

struct GridIndex {
    QString name;                  // index name of the table ("By_Nazev")
    QString caption;               // offered to the user
    QStringList fields;
};

class DataGrid;

// One cell about to be drawn. Painters change the option (colours, state) or draw it themselves
// and set handled.
struct GridCell {
    DataGrid *grid = nullptr;
    QPainter *painter = nullptr;
    QStyleOptionViewItem option;
    QModelIndex index;
    int row = 0;                   // 0-based; the record number is row + 1
    int column = 0;                // visual position among the shown columns
    QString field;
    bool current = false;          // the row is the grid's current row
    bool handled = false;
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    enum Option {
        Editing = 0x1, Titles = 0x2, RowIndicator = 0x4, ColumnResize = 0x8, ColumnLines = 0x10, RowLines = 0x20,
        TabBetweenCells = 0x40, AlwaysShowSelection = 0x80, ConfirmDelete = 0x100, CancelOnExit = 0x200,
        TitleClick = 0x400, TitleHotTrack = 0x800,
    };
    Q_DECLARE_FLAGS(Options, Option)
    static Options editableOptions();
    static Options readOnlyOptions();

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    void setOptions(Options options);
    Options options() const { return m_options; }

    // The grid shows the source through its own proxy; model() is the proxy.
    void setSourceModel(QAbstractItemModel *model);
    QAbstractItemModel *sourceModel() const;
    // Empty: every model column as it comes, with the widths a TableModel declares.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return m_columns; }

    int fieldColumn(const QString &field) const;    // model column of a field, -1 when missing
    QVariant value(int row, const QString &field) const;
    QString displayText(int row, int visualColumn) const;
    int rowCount() const;
    int visibleColumnCount() const;
    int currentRow() const;                          // -1 when none
    void setCurrentRow(int row);

    using RowColor = std::function<QColor(int row)>;
    void setRowColor(RowColor color);
    using CellPainter = std::function<void(GridCell &)>;
    void setCellPainter(CellPainter painter);

    // Offered indexes; applying one is the owner's (a cursor's setIndex); without it the model sorts.
    void setIndexes(std::vector<GridIndex> indexes, std::function<void(const QString &)> apply = {});
    const std::vector<GridIndex> &indexes() const { return m_indexes; }
    bool chooseIndex(const QString &name);
    QString currentIndexName() const { return m_index; }

    void paintCell(QPainter *painter, QStyleOptionViewItem &option, const QModelIndex &index, bool &handled);

signals:
    void indexChosen(const QString &name);
    void titleClicked(int visualColumn, const QString &field);

private:
    void applyColumns();
    void titleClick(int logical);

    QIdentityProxyModel *m_proxy;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_sourceColumns;  // per declared column
    Options m_options;
    RowColor m_rowColor;
    CellPainter m_cellPainter;
    std::vector<GridIndex> m_indexes;
    std::function<void(const QString &)> m_applyIndex;
    QString m_index;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DataGrid::Options)

} // namespace ui
