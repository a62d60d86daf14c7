#pragma once
// The company a tab of the service program works on.
#include <QString>

namespace service {

// 2000 + the number of the last two characters of the folder name; 2000 when they are no number.
int rokFirmy(const QString &firma);

// A name from the settings file names a company only when it is one plain folder of the data root.
bool jeNazevSlozky(const QString &firma);

// Adr1 of the company data in the ledger folder; throws db::Error when the table is missing.
QString prvniRadekFirmy(const QString &ucetDir);

// "Adr1  |  year  |  folder", the company line of the main form.
QString radekFirmy(const QString &adr1, int rok, const QString &firma);

} // namespace service
