/*
 * Inserts, updates and deletes records shown in a grid and brings the grid back to a sensible row
 * afterwards. Each operation notes the key to return to and the cursor's distance from the top
 * visible row, runs its statement, then reloads the model and restores both. The order matters,
 * because the reload can move or lose the current row. A failed insert, update or delete is
 * reported to the user, and the grid is reloaded even then.
 */
#include "framework/forms/grid_rows.h"

#include "framework/tables/maintenance.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QScrollBar>
#include <QTableView>

namespace framework {

// A null QVariant means that there is no current row, or no view or model.
QVariant Mrizka::currentKey(const QString &keyField) const
{
    if (!view || !model || !view->currentIndex().isValid())
        return {};
    return model->value(view->currentIndex().row(), keyField);
}

int Mrizka::rowOfKey(const QString &keyField, const QVariant &key) const
{
    return model ? model->rowOf(keyField, key) : -1;
}

namespace {

// Offset of the current row from the first visible row, so the grid does not scroll.
int viditelnaPozice(const Mrizka &grid)
{
    if (!grid.view || !grid.view->currentIndex().isValid())
        return 0;
    // With row 12 current and row 10 at the top the offset is 2. rowAt gives -1 when no row lies
    // at the top edge, and the offset is then 0.
    const int top = grid.view->rowAt(0);
    return top < 0 ? 0 : grid.view->currentIndex().row() - top;
}

void znovuOtevri(Mrizka &grid, const QString &keyField, const QVariant &key, int pozice)
{
    // Painting is held back so that the reload and the jump back to the row are not seen as
    // separate steps.
    if (grid.view)
        grid.view->setUpdatesEnabled(false);
    if (grid.model)
        grid.model->reload();
    if (grid.view && grid.view->model()) {
        int row = grid.rowOfKey(keyField, key);
        // A key that is no longer present falls back to the first row; an empty grid gets no
        // current row.
        if (row < 0 && grid.view->model()->rowCount() > 0)
            row = 0;
        if (row >= 0) {
            grid.view->setCurrentIndex(grid.view->model()->index(row, grid.view->currentIndex().isValid()
                                                                        ? grid.view->currentIndex().column()
                                                                        : 0));
            // The scroll bar counts rows only in per-item mode: row 13 with an offset of 2 sets it
            // to 11. In per-pixel mode the same number would mean pixels.
            if (grid.view->verticalScrollMode() == QAbstractItemView::ScrollPerItem)
                grid.view->verticalScrollBar()->setValue(std::max(0, row - pozice));
        }
        grid.view->setUpdatesEnabled(true);
        grid.view->setFocus();
    }
}

bool provedVTransakci(db::Database &database, const std::function<void()> &work)
{
    try {
        // The commit is reached only when work() has not thrown. Exceptions other than db::Error
        // pass on to the caller.
        db::Transaction t(database);
        work();
        t.commit();
        return true;
    } catch (const db::Error &e) {
        qWarning("grid row statement failed: %s %s", qPrintable(e.message()), qPrintable(e.detail()));
        ui::error(QStringLiteral("Údaje se nepodařilo uložit"));
        return false;
    }
}

qint64 nejvetsiKlic(db::Database &database, const QString &table, const QString &keyField)
{
    // Names of tables and columns cannot be bound as parameters, so they are put into the text
    // through identifikator(). On an empty table MAX is NULL and the result is 0.
    const QVariant v = database.scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                           .arg(identifikator(keyField), identifikator(db::Database::tableName(table))));
    return v.toLongLong();
}

} // namespace

bool vloz_zaznam(db::Query &insert, Mrizka &grid, const QString &table, const QString &keyField)
{
    const int pozice = viditelnaPozice(grid);
    const bool ok = provedVTransakci(*grid.database, [&] { insert.exec(); });
    QVariant key;
    try {
        // The new record is taken to be the one with the largest key, so the cursor finds it only
        // if keys grow with each insert. A failure here is merely logged: the record may already
        // be stored, and the return value speaks for the insert alone.
        key = nejvetsiKlic(*grid.database, table, keyField);
    } catch (const db::Error &e) {
        qWarning("vloz_zaznam: %s", qPrintable(e.detail()));
    }
    znovuOtevri(grid, keyField, key, pozice);
    return ok;
}

bool uprav_zaznam(db::Query &update, Mrizka &grid, const QString &table, const QString &keyField)
{
    const QVariant key = grid.currentKey(keyField);
    // Another user may have deleted the record since the grid was loaded; the update would then
    // change nothing and raise no error.
    const qint64 pocet = grid.database
                             ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :k")
                                          .arg(identifikator(db::Database::tableName(table)), identifikator(keyField)),
                                      {{QStringLiteral("k"), key}})
                             .toLongLong();
    if (key.isNull() || pocet == 0) {
        ui::information(QStringLiteral("Záznam byl pravděpodobně již smazán."));
        return false;
    }
    const int pozice = viditelnaPozice(grid);
    // The statement must name its key placeholder after the key field, for example ":id" for the
    // field "id".
    update.bind(QLatin1Char(':') + keyField, key);
    const bool ok = provedVTransakci(*grid.database, [&] { update.exec(); });
    znovuOtevri(grid, keyField, key, pozice);
    return ok;
}

bool smaz_zaznam(Mrizka &grid, const QString &table, const QString &keyField)
{
    const QVariant key = grid.currentKey(keyField);
    QVariant soused = 0;
    if (grid.view && grid.model && grid.view->currentIndex().isValid()) {
        const int row = grid.view->currentIndex().row();
        const int count = grid.model->rowCount();
        // The cursor goes to the next row, or to the previous one when the last is deleted: of 5
        // rows, deleting row 2 picks row 3 and deleting row 4 picks row 3. The key has to be read
        // now, before the reload. With a single row there is no neighbour and the key stays 0.
        const int other = row + 1 < count ? row + 1 : row - 1;
        if (other >= 0)
            soused = grid.model->value(other, keyField);
    }
    const int pozice = viditelnaPozice(grid);
    provedVTransakci(*grid.database, [&] {
        grid.database->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = :k")
                                .arg(identifikator(db::Database::tableName(table)), identifikator(keyField)),
                            {{QStringLiteral("k"), key}});
    });
    znovuOtevri(grid, keyField, soused, pozice);
    return true;
}

void nastav_znacky(Mrizka &grid, bool stav)
{
    if (!grid.model || grid.model->rowCount() == 0)
        return;
    const QString klic = QStringLiteral("pocitadlo");
    const QVariant pocitadlo = grid.currentKey(klic);
    const int pozice = viditelnaPozice(grid);
    // There is no WHERE, so the flag changes in the whole table and not just in the rows the grid
    // shows. This runs outside provedVTransakci, so a db::Error goes to the caller instead of
    // becoming a message.
    grid.database->exec(QStringLiteral("UPDATE os_karty SET znacka = :Stav"), {{QStringLiteral("Stav"), stav}});
    znovuOtevri(grid, klic, pocitadlo, pozice);
}

} // namespace framework
