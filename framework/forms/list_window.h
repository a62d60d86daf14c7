#pragma once
// Pieces the register windows share: the list grid, printing from it, the detail dialogs' button row.
#include <QKeySequence>
#include <QList>

#include <functional>

class QDialog;
class QEvent;
class QHBoxLayout;
class QAbstractItemModel;
class QAction;
class QWidget;

namespace ui {
class DataGrid;
}

namespace framework {

// DBGrid1 of a register window: read-only rows of its grid model, in the columns the model
// declares, painted the suite's way; the window filters its keys (Enter edits).
ui::DataGrid *mrizkaRegistru(QWidget *okno, QAbstractItemModel *model);
bool jeEnter(const QEvent *event); // a key press of Return or Enter

// Runs the print, then puts the grid back on the row it was on, with the focus.
void tiskniZMrizky(ui::DataGrid *grid, const std::function<void()> &tisk);

// Buttons "Uložit" (btUlozit) and "Storno" (btStorno) to the right; they and the action acUlozit
// with the shortcuts given accept or reject the dialog.
QHBoxLayout *radekUlozitStorno(QDialog *okno, const QList<QKeySequence> &zkratky);

// The list window's row of buttons above the grid, one per action in this order ("bt" + the
// action's name without "ac"), each shown as its action is.
QHBoxLayout *radekTlacitek(QWidget *okno, const QList<QAction *> &akce);

} // namespace framework
