#pragma once
// Adding, changing and deleting the current row of a register grid by prepared statements,
// each in a transaction of the grid's database; the grid is reopened on the same row after.
#include "platform/db/db.h"

#include <QString>
#include <QVariant>

class QTableView;

namespace ui {
class TableModel;
}

namespace framework {

// What the helpers need of a grid: its database, its view and the grid model the view shows
// (directly or through a DataGrid, row for row); reopening the grid reloads the model.
struct Mrizka {
    db::Database *database = nullptr;
    QTableView *view = nullptr;
    ui::TableModel *model = nullptr;

    QVariant currentKey(const QString &keyField) const;                  // null when no row is current
    int rowOfKey(const QString &keyField, const QVariant &key) const;    // -1 when not found
};

// Runs the caller's insert in a transaction, then shows the new row (the largest key).
bool vloz_zaznam(db::Query &insert, Mrizka &grid, const QString &table, const QString &keyField);
// Binds ":<keyField>" to the current row's key and runs the update; refuses a row deleted meanwhile.
bool uprav_zaznam(db::Query &update, Mrizka &grid, const QString &table, const QString &keyField);
// Deletes the current row and moves to its neighbour; always true.
bool smaz_zaznam(Mrizka &grid, const QString &table, const QString &keyField);
// Sets the mark `znacka` of every employee and keeps the list on the same employee (key: pocitadlo).
void nastav_znacky(Mrizka &grid, bool stav);

} // namespace framework
