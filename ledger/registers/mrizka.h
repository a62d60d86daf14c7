#pragma once
// Small helpers the register windows share: a read-only model filled from rows, key lookups.
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"

#include <QStandardItemModel>
#include <QStringList>

#include <vector>

namespace ledger {

// Headers are the field names (the grid's columns refer to them); Qt::UserRole holds Pocitadlo.
void naplnModel(QStandardItemModel &model, const QStringList &pole, const std::vector<db::Record> &radky);
int radekSKlicem(const QStandardItemModel &model, qint64 pocitadlo); // -1 when missing
qint64 klicRadku(const QStandardItemModel &model, int radek);        // 0 for no row
ui::GridColumn sloupec(const QString &pole, const QString &titulek, int sirka, bool vpravo = false);

} // namespace ledger
