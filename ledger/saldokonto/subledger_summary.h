#pragma once
// The overview's summary: one row per partner and invoice of an SA table, with the partner's name,
// identification number and seat from the address book, for a spreadsheet.
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <map>
#include <memory>

namespace ledger::saldokonto {

using Adresa = std::array<QString, 5>; // Radek1..Radek4, Ico
using Adresar = std::map<int, Adresa>;  // the first row of each partner number
// The address book read once; empty when the folder has none.
Adresar nacti_adresar(db::Database &ucet);

// Its own prefix: the work table it sums is an "SA" table of the same folder.
db::TableDef souhrnDef();

// The non-empty lines joined by ", ", cut at 50 characters.
QString sidlo(const QString &radek2, const QString &radek3, const QString &radek4);
// Whole number, a half to the even neighbour.
qint64 cele_sude(double castka);

// Builds the summary of the SA table; the caller's object drops it.
std::unique_ptr<db::WorkTable> sestav_souhrn(db::Database &ucet, const QString &tabulkaSa);

} // namespace ledger::saldokonto
