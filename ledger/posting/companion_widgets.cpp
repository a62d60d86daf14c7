#include "ledger/posting/companion_widgets.h"

#include "framework/forms/tkledit.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ledger {

QLineEdit *poleOkna(QWidget *parent, const QString &jmeno, int delka, framework::TEditType typ)
{
    auto *e = new framework::TklEdit(parent);
    e->setObjectName(jmeno);
    e->setEditType(typ);
    if (delka > 0)
        e->setMaxLength(delka);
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

void bunkaOkna(QTableWidget *t, int radek, int sloupec, const QString &text, bool cislo)
{
    auto *i = new QTableWidgetItem(text);
    if (cislo)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(radek, sloupec, i);
}

} // namespace ledger
