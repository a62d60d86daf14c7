/*
 * Builds the parts that register windows have in common: a read-only grid, two kinds of button row
 * and a wrapper that restores the grid after printing. Widgets are created as children of the
 * window given, while the returned layouts still have to be placed in it by the caller.
 */
#include "framework/forms/list_window.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace framework {

ui::DataGrid *mrizkaRegistru(QWidget *okno, QAbstractItemModel *model)
{
    auto *grid = new ui::DataGrid(okno);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);
    grid->setCellPainter(kresli_radek_mrizky);
    // The window's own eventFilter() receives the grid's keys before the grid does; jeEnter() is
    // the test for it to use there.
    grid->installEventFilter(okno);
    return grid;
}

bool jeEnter(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void tiskniZMrizky(ui::DataGrid *grid, const std::function<void()> &tisk)
{
    // Read before the print, which may move the grid. The row is kept by its number, not by a key.
    const int r = grid->currentRow();
    tisk();
    grid->setCurrentRow(r);
    grid->setFocus();
}

QHBoxLayout *radekUlozitStorno(QDialog *okno, const QList<QKeySequence> &zkratky)
{
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), okno);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    auto *storno = new QPushButton(QStringLiteral("Storno"), okno);
    storno->setObjectName(QStringLiteral("btStorno"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(storno);

    auto *acUlozit = new QAction(QStringLiteral("Uložit"), okno);
    acUlozit->setObjectName(QStringLiteral("acUlozit"));
    acUlozit->setShortcuts(zkratky);
    // The shortcuts work only once the action belongs to a widget, here the dialog itself.
    okno->addAction(acUlozit);
    QObject::connect(acUlozit, &QAction::triggered, okno, &QDialog::accept);
    QObject::connect(ulozit, &QPushButton::clicked, okno, &QDialog::accept);
    QObject::connect(storno, &QPushButton::clicked, okno, &QDialog::reject);
    return tlacitka;
}

QHBoxLayout *radekTlacitek(QWidget *okno, const QList<QAction *> &akce)
{
    auto *radek = new QHBoxLayout;
    for (QAction *a : akce) {
        // Drops the two-letter prefix: an action "acTisk" gives the button "btTisk".
        QPushButton *b = tlacitkoAkce(a, okno, QStringLiteral("bt") + a->objectName().mid(2));
        // The button is the context object, so the connection ends with it and the captured `b`
        // cannot outlive it.
        QObject::connect(a, &QAction::changed, b, [a, b] { b->setVisible(a->isVisible()); }); // "Vybrat" only in pickers
        radek->addWidget(b);
    }
    radek->addStretch();
    return radek;
}

} // namespace framework
