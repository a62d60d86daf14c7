#pragma once
// The exports of the payroll folder: the month tables of blocked values, gross wages and
// payslips, and the machines.
#include "service/export/table_export.h"

namespace service::exportdat {

void exportujBlok(Beh &beh);
void exportujHrube(Beh &beh);
void exportujListin(Beh &beh);
void exportujStroje(Beh &beh);

// The date of a gross-wage row: "dd.mm." (blanks around ignored) in the year; none when the text
// is not six characters long. Throws std::runtime_error naming the row when six characters make
// no date.
std::optional<QDate> datumHrubych(const QString &datum, int rok, int mesic, int pracovnik);

} // namespace service::exportdat
