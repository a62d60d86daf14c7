/*
 * Builds the edits, grids and cells of the companion windows; each widget belongs to the parent
 * passed in and carries an object name.
 */
#include "ledger/posting/companion_widgets.h"

#include "framework/forms/tkledit.h"

#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace ledger {

QLineEdit *poleOkna(QWidget *parent, const QString &jmeno, int delka, Vstup vstup)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    if (delka > 0)
        e->setMaxLength(delka);
    // Both patterns also match empty text. An amount may have a sign and up to two decimals after
    // a comma or a point, such as "-12,5".
    if (vstup == Vstup::Cislice)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    else if (vstup == Vstup::Castka)
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*([,.]\\d{0,2})?")), e));
    return e;
}

QTableWidget *mrizkaOkna(QWidget *parent, const QString &jmeno, const QStringList &titulky)
{
    auto *t = new QTableWidget(0, int(titulky.size()), parent);
    t->setObjectName(jmeno);
    t->setHorizontalHeaderLabels(titulky);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    return t;
}

// The table takes ownership of the item. The row has to exist already, so callers set the row
// count first.
void bunkaOkna(QTableWidget *t, int radek, int sloupec, const QString &text, bool cislo)
{
    auto *i = new QTableWidgetItem(text);
    if (cislo)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(radek, sloupec, i);
}

} // namespace ledger
