#pragma once
// Switching every agenda program to one company at once.
#include <QString>
#include <QStringList>

namespace service {

// Keys of section Firma that the switch writes, in this order; SP is left alone.
const QStringList &klicePrepnuti();

// Writes the company into the keys uc, mz, ma, fa, za, zv of section Firma.
void prepniFirmu(const QString &zorvatIni, const QString &firma);

} // namespace service
