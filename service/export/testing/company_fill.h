#pragma once
// A company-year folder filled with every table and control file the export reads, through the
// owners' own layouts: `pohybu` stock movements and twelve payroll months of `pracovniku` employees.
#include "platform/db/db.h"

#include <QString>
#include <QVariantMap>

#include <map>

namespace exporttest {

// Appends a row of the given field values to a table of the folder's database.
void vloz(db::Database &db, const QString &tabulka, const QVariantMap &hodnoty);

// The folder's agenda folders are created when missing. Returns the rows each target table is to
// hold after exporting every box.
std::map<QString, int> naplnFirmu(const QString &slozka, int pohybu = 20, int pracovniku = 3);

} // namespace exporttest
