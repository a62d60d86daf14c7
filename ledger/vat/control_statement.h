#pragma once
// The VAT control statement DPHKH1: the journal rows that carry a section, grouped and summed by
// queries, written with the filer data of [mfcr] and the company.
#include "ledger/vat/filing_envelope.h"
#include "platform/db/db.h"

#include <QDate>

namespace ledger::vat {

// The list: every journal field of the rows of sections A. and B. of the year and months, by section.
QString sql_seznamu_kh();
QVariantMap parametry_kh(int rok, int od, int do_);

// Two decimals, halves away from zero, decimal point, shortest form ("1234.5", "0").
QString castka_kh(double castka);

struct ZadaniKh {
    int rok = 0;
    int polozka = 0;                    // index of the period item
    QChar forma = QLatin1Char('B');     // B, O, N, E
    QDate dnes;
};
Pisemnost dphkh1(db::Database &ucet, const ZadaniKh &z, const Podatel &p);
// One month, or one quarter for a natural person (a legal person files every month).
io::Status kontrola_obdobi_kh(const ZadaniKh &z, const Podatel &p);
// "KH_" + period text + "_" + year + ".xml" in the outputs folder; returns the file's path. A
// period kontrola_obdobi_kh refuses writes nothing.
io::Result<QString> vytvor_kh(db::Database &ucet, const ZadaniKh &z, const Podatel &p, const QString &vystupy);

} // namespace ledger::vat
