#pragma once
// Pieces the movement browser and the card viewer share: the corrections plugged in, the labels
// and texts of their detail panels, and letting go of the work table.
#include "livestock/browse/browse_forms.h"

#include <QString>
#include <QVariant>

#include <memory>

class QLabel;
class QWidget;

namespace db {
class Cursor;
}
namespace ui {
class TableModel;
}

namespace livestock::prohlizeni {

// The corrections registered by registrujOpravuPohybu and registrujOpravuKarty; empty until then.
OtevriOpravuPohybu &opravaPohybu();
OtevriOpravuKarty &opravaKarty();

QString nedostupne();

QLabel *popisek(QWidget *rodic, const QString &jmeno, const QString &text = {});

// Lets the model go before the work table is dropped, whatever way the showing ended.
struct PustTabulku {
    ui::TableModel *model;
    std::unique_ptr<db::Cursor> &cursor;
    ~PustTabulku();
};

QString datumText(const QVariant &v);

// The row of the same record in the new order, or the last row when there was none.
int naRadek(ui::TableModel *model, const QVariant &klic);

} // namespace livestock::prohlizeni
