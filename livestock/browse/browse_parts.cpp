/*
 * Helpers shared by the viewers: the slots for corrections, label and date texts, release of a
 * work table's cursor, and finding a record again after re-sorting.
 */
#include "livestock/browse/browse_parts.h"

#include "platform/db/db.h"
#include "platform/ui/tablemodel.h"

#include <QDate>
#include <QLabel>

namespace livestock::prohlizeni {

OtevriOpravuPohybu &opravaPohybu()
{
    // Built on first call, so registration works however early it happens.
    static OtevriOpravuPohybu o;
    return o;
}
OtevriOpravuKarty &opravaKarty()
{
    static OtevriOpravuKarty o;
    return o;
}

QString nedostupne() { return QStringLiteral("Tato funkce zatím není k dispozici."); }

QLabel *popisek(QWidget *rodic, const QString &jmeno, const QString &text)
{
    auto *l = new QLabel(text, rodic);
    l->setObjectName(jmeno);
    return l;
}

PustTabulku::~PustTabulku()
{
    // The model must let go first, because reset destroys the cursor.
    model->setCursor(nullptr);
    cursor.reset();
}

QString datumText(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("...");
}

int naRadek(ui::TableModel *model, const QVariant &klic)
{
    // A null key skips the search; an empty table yields -1.
    const int r = klic.isNull() ? -1 : model->rowOf(QStringLiteral("Pocitadlo"), klic);
    return r >= 0 ? r : model->rowCount() - 1;
}

} // namespace livestock::prohlizeni
