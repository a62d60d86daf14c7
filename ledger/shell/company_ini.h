#pragma once
// Firma.ini of the open company's ledger folder.
#include <QString>

namespace ledger {

QString firmaIni(); // DirAktivniFirma/Ucet/Firma.ini

QString cti_firma_ini(const QString &sekce, const QString &klic, const QString &vychozi);
void zapis_firma_ini(const QString &sekce, const QString &klic, const QString &hodnota);

} // namespace ledger
