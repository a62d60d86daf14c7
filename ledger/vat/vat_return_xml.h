#pragma once
// The VAT return as the filing DPHDP3 from what the return form states.
#include "ledger/vat/filing_envelope.h"
#include "ledger/vat/return_header.h"

#include <QDate>

namespace ledger::vat {

// `rok` is the accounting year; the office codes come from [mfcr].
Pisemnost dphdp3(const PriznaniDph &p, const NastaveniParametru &mfcr, int rok, const QDate &dnes);
// A coefficient of the form (a fraction, decimal comma) as the schema's percent: 0,5 -> "50".
// Blank or "0" give an empty text; a text that is no number comes back unchanged.
QString koeficient_procenta(const QString &pole);

// Writes the file of the period (soubor_priznani) into the outputs folder; returns the file's
// path. A period that is not one month or one quarter, or page 1's period other than the one the
// figures were computed for, is refused before anything is written.
io::Result<QString> vytvor_xml_priznani(const PriznaniDph &p, const framework::Firma &firma, const QString &vystupy);

} // namespace ledger::vat
