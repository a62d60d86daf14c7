/*
 * Checks the grid against a plain QStandardItemModel, so nothing here depends on a database or on
 * the table model. Each test builds its own three-row model and a grid that is never shown, then
 * asks the grid and its proxy what a view would get: texts, flags, widths, order and cell options.
 * Clicks and painting are imitated by emitting the header's signal and calling paintCell()
 * directly.
 */
#include "platform/ui/datagrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// Three people: Pocitadlo, Jmeno, Plat.
std::unique_ptr<QStandardItemModel> people()
{
    auto m = std::make_unique<QStandardItemModel>(0, 3);
    m->setHorizontalHeaderLabels({"Pocitadlo", "Jmeno", "Plat"});
    const std::tuple<int, QString, double> rows[] = {{1, "Novák", 25000.5}, {2, "Adámek", 31000}, {3, "Černá", 28000}};
    for (const auto &[id, name, pay] : rows) {
        QList<QStandardItem *> r;
        r << new QStandardItem << new QStandardItem(name) << new QStandardItem;
        // Set as int and double rather than as text, so the grid gets typed values to format and
        // sort. Once appended, the items belong to the model.
        r[0]->setData(id, Qt::EditRole);
        r[2]->setData(pay, Qt::EditRole);
        m->appendRow(r);
    }
    return m;
}

ui::GridColumn column(const QString &field, const QString &title, int width = 0, bool readOnly = false)
{
    ui::GridColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    c.readOnly = readOnly;
    return c;
}

TEST(DataGrid, DeclaredColumnsInOrderWithTitlesAndFormats)
{
    // Declared before the grid, so it is destroyed after it; the grid gets only a bare pointer.
    auto model = people();
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    auto plat = column("PLAT", "Plat Kč", 80);
    plat.format = [](const QVariant &v) { return QString::number(v.toDouble(), 'f', 2).replace('.', ','); };
    plat.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Fields are matched ignoring case, and "chybi" is in no model column, so two of the three
    // declared columns remain.
    grid.setColumns({plat, column("jmeno", "Jméno"), column("chybi", "Nic")});

    EXPECT_EQ(grid.visibleColumnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 3);
    // The second argument is the visual position: 0 is Plat here, though it is the model's third
    // column. 25000.5 passes through the column's own format to "25000,50".
    EXPECT_EQ(grid.displayText(0, 0).toStdString(), "25000,50");
    EXPECT_EQ(grid.displayText(1, 1).toStdString(), "Adámek");
    const int platColumn = grid.fieldColumn("plat");
    EXPECT_EQ(grid.model()->headerData(platColumn, Qt::Horizontal).toString().toStdString(), "Plat Kč");
    EXPECT_EQ(grid.columnWidth(platColumn), 80);
    EXPECT_EQ(grid.value(2, "Pocitadlo").toInt(), 3);
    // A row past the end gives an invalid value instead of failing.
    EXPECT_FALSE(grid.value(5, "Pocitadlo").isValid());
}

TEST(DataGrid, EditingFollowsOptionsAndReadOnlyColumns)
{
    auto model = people();
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    grid.setColumns({column("Jmeno", "Jméno"), column("Plat", "Plat", 0, true)});
    const QModelIndex name = grid.model()->index(0, grid.fieldColumn("Jmeno"));
    const QModelIndex pay = grid.model()->index(0, grid.fieldColumn("Plat"));

    EXPECT_FALSE(grid.model()->flags(name) & Qt::ItemIsEditable); // read-only set by default
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    grid.setOptions(ui::DataGrid::editableOptions());
    EXPECT_TRUE(grid.model()->flags(name) & Qt::ItemIsEditable);
    EXPECT_FALSE(grid.verticalHeader()->isHidden());
    // The column's own read-only mark outweighs the grid's Editing option.
    EXPECT_FALSE(grid.model()->flags(pay) & Qt::ItemIsEditable);
    EXPECT_NE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(ui::DataGrid::readOnlyOptions() & (ui::DataGrid::Editing | ui::DataGrid::RowIndicator), 0);
}

TEST(DataGrid, ChoosingAnIndexSortsOrAsksTheOwner)
{
    auto model = people();
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    grid.setIndexes({{"Index1", "Pořadí", {"Pocitadlo"}}, {"By_Jmeno", "Jméno", {"Jmeno"}}});
    QSignalSpy chosen(&grid, &ui::DataGrid::indexChosen);

    // The name is matched ignoring case, yet currentIndexName() gives it as declared. With no
    // callback the grid sorts by itself, and "Adámek" moves from the second row to the first.
    EXPECT_TRUE(grid.chooseIndex("by_jmeno"));
    EXPECT_EQ(grid.displayText(0, 1).toStdString(), "Adámek");
    EXPECT_EQ(grid.currentIndexName().toStdString(), "By_Jmeno");
    EXPECT_FALSE(grid.chooseIndex("By_Nic"));
    // The unknown name sent no signal, so only the first choice is counted.
    EXPECT_EQ(chosen.count(), 1);

    QStringList applied;
    grid.setIndexes({{"Index1", "Pořadí", {"Pocitadlo"}}}, [&](const QString &i) { applied << i; });
    // A click on the title of an index's field chooses that index. With a callback installed, its
    // name goes to the owner.
    emit grid.horizontalHeader()->sectionClicked(grid.fieldColumn("Pocitadlo"));
    EXPECT_EQ(applied, QStringList{"Index1"});
}

TEST(DataGrid, RowColourAndPainterSeeTheRowAndCurrentRow)
{
    auto model = people();
    ui::DataGrid grid;
    grid.setSourceModel(model.get());
    // An invalid colour means the row has none of its own, so the option's brush is left as it
    // was.
    grid.setRowColor([](int row) { return row == 1 ? QColor(Qt::red) : QColor(); });
    std::vector<std::pair<int, bool>> seen;
    grid.setCellPainter([&](ui::GridCell &c) {
        seen.emplace_back(c.row, c.current);
        if (c.row == 2)
            c.handled = true;
    });
    grid.setCurrentRow(2);
    EXPECT_EQ(grid.currentRow(), 2);

    for (int row = 0; row < 3; ++row) {
        QStyleOptionViewItem opt;
        bool handled = false;
        // A null painter is enough because only the callbacks' effects are checked; a cell painter
        // that really drew would need one.
        grid.paintCell(nullptr, opt, grid.model()->index(row, 1), handled);
        EXPECT_EQ(handled, row == 2);
        EXPECT_EQ(opt.backgroundBrush.color() == QColor(Qt::red), row == 1);
    }
    // One call for each paintCell(): rows 0 and 1 come as not current, row 2 as current.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2], std::make_pair(2, true));
    EXPECT_EQ(seen[0], std::make_pair(0, false));
}

} // namespace
