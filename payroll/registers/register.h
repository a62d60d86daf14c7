#pragma once
// The payroll registers' windows under the main window's actions: "Stroje", "Pojišťovny a fondy", "Externí vstup",
// "Pracovní kalendář" and "Evidence docházky".
#include <QString>

class QWidget;

namespace payroll {

void registrujOknaRegistru();

// "Povolené výkony v účetnictví" over the ledger folder, for the gross-wage entry.
void zobrazPovoleneVykony(QWidget *parent, const QString &dirUcet);

} // namespace payroll
