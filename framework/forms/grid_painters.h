#pragma once
// Cell painters of data grids (alternate and current rows, check-box columns) and the comma list
// of record keys behind a check-box column. Painters are installed with ui::DataGrid::setCellPainter.
#include "platform/ui/datagrid.h"

#include <QString>

namespace framework {

// Text colour the window's, even records (record number = row + 1) the alternate colour,
// the current row the cursor colour.
void kresli_radek_mrizky(ui::GridCell &cell);
// The current row only: one colour for the selected or focused cell, another for the rest.
void Radek(ui::GridCell &cell);
// The first column as a 20 x 20 check box, ticked when the row's key is in the list.
void kresli_zaskrtnuti(ui::GridCell &cell, const QString &keyField, const QString &seznam);
// Toggles the current row's key in the list after a click in the first column (visual position).
void prepni_zaskrtnuti(ui::DataGrid *grid, int column, QString &seznam, const QString &keyField);
// Adds a positive number when missing, removes the absolute value of a negative one when present.
void uprav_seznam(QString &seznam, int cislo);
// The column of the Boolean field `znacka` as a check box.
void kresli_znacku(ui::GridCell &cell);

bool jeVSeznamu(const QString &seznam, const QString &klic);

} // namespace framework
