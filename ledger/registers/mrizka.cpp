/*
 * Fills a Qt item model from database rows and finds rows again by key. naplnModel stores the key
 * in each cell, and klicRadku and radekSKlicem read it back from column 0, so a selection can be
 * restored after a refill.
 */
#include "ledger/registers/mrizka.h"

namespace ledger {

void naplnModel(QStandardItemModel &model, const QStringList &pole, const std::vector<db::Record> &radky)
{
    // Clearing also drops the headers and columns, so they are set again afterwards.
    model.clear();
    model.setColumnCount(int(pole.size()));
    model.setHorizontalHeaderLabels(pole);
    model.setRowCount(int(radky.size()));
    for (int r = 0; r < int(radky.size()); ++r) {
        const db::Record &z = radky[size_t(r)];
        // Rows without Pocitadlo get key 0, the same value klicRadku returns for no row.
        const qint64 klic = z.contains(QStringLiteral("Pocitadlo")) ? z.value(QStringLiteral("Pocitadlo")).toLongLong() : 0;
        for (int c = 0; c < int(pole.size()); ++c) {
            auto *item = new QStandardItem;
            item->setData(z.contains(pole[c]) ? z.value(pole[c]) : QVariant(), Qt::DisplayRole);
            item->setData(klic, Qt::UserRole);
            item->setEditable(false);
            model.setItem(r, c, item);
        }
    }
}

int radekSKlicem(const QStandardItemModel &model, qint64 pocitadlo)
{
    for (int r = 0; r < model.rowCount(); ++r)
        if (klicRadku(model, r) == pocitadlo)
            return r;
    return -1;
}

qint64 klicRadku(const QStandardItemModel &model, int radek)
{
    // Without columns there is no item at column 0 to read the key from.
    if (radek < 0 || radek >= model.rowCount() || model.columnCount() == 0)
        return 0;
    return model.item(radek, 0)->data(Qt::UserRole).toLongLong();
}

ui::GridColumn sloupec(const QString &pole, const QString &titulek, int sirka, bool vpravo)
{
    ui::GridColumn c;
    c.field = pole;
    c.title = titulek;
    c.width = sirka;
    if (vpravo)
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace ledger
