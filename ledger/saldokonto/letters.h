#pragma once
// What the subledger's letters share: the ten texts of a letter-text file (one 710-byte record of
// ten short strings, five opening and five closing lines) and the partner addresses of the
// address book.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace ledger::saldokonto {

using TextyDopisu = std::array<QString, 10>;
using AdresaDopisu = std::array<QString, 4>;

// Ten lines of 70 blanks.
TextyDopisu prazdneTexty();
// The offsetting's and the reminders' texts of a new file: the hints where to type what.
TextyDopisu vychoziTexty();

// The path of the file `soubor` of the Ucet folder, found ignoring case.
QString cesta_textu(const QString &ucetFolder, const QString &soubor);
// Reads that file. A missing one is created with
// `vychozi`; one of another size or unreadable is reported with its path and left as it is.
io::Result<TextyDopisu> cti_texty(const QString &ucetFolder, const QString &soubor, const TextyDopisu &vychozi);
// Each text cut to 70 characters.
io::Status zapis_texty(const QString &ucetFolder, const QString &soubor, const TextyDopisu &texty);

// Radek1, Radek2, Radek3 and PSC + three blanks + Radek4 of the first row of every number;
// empty without an address book. Number -1 is the organisation itself.
std::map<int, AdresaDopisu> adresy_dopisu(db::Database &ucet);
std::optional<AdresaDopisu> adresa(db::Database &ucet, int cislo);

} // namespace ledger::saldokonto
