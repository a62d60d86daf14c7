#pragma once
// Switching every agenda program to one company at once.
#include <QString>
#include <QStringList>

namespace service {

// Keys of section Firma that the switch writes, in this order; SP is left alone.
const QStringList &klicePrepnuti();

// True when the company folder holds its company data in Ucet or in the older Firma folder.
bool maFiremniData(const QString &companyDir);

// Company folders of the data root in upper case, in the order the file system lists them:
// names longer than two characters ending in two digits, holding company data.
QStringList nacti_firmy(const QString &dataRoot);

// Writes the company into the keys uc, mz, ma, fa, za, zv of section Firma.
void prepniFirmu(const QString &zorvatIni, const QString &firma);

} // namespace service
