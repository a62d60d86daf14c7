#pragma once
// Checks of the journal against the chart of accounts, the performances and the address book,
// and the refill of partner addresses from the address book.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>

namespace service {

// Left list: register entries without any row; right list: expected centres without a row.
struct BezObratu {
    QStringList vlevo;
    QStringList vpravo;
};

// Accounts of Osnova in account order; every row of the journal, of any year, counts.
io::Result<BezObratu> udelej_kontrolu_uctu(db::Database &ucet);
// Performances of Vykony in performance order; only rows of accounts 500 to 699 count.
io::Result<BezObratu> udelej_kontrolu_uctu1(db::Database &ucet);
QString pocetUctu(const BezObratu &b);   // "Počet záznamů " + count
QString pocetVykonu(const BezObratu &b); // "Počet záznamů: " + count

// Addresses with Cislo above 0 that no journal row names.
io::Result<QStringList> udelej_kontrolu_adresy(db::Database &ucet);
QString pocetAdres(const QStringList &seznam); // "Nalezeno n záznamů bez pohybu."

// Rewrites A1-A4 of the rows with a partner (only those of dodOdb unless it is 0) from the
// partner's first address in stored order, in one transaction; returns the rows rewritten.
io::Result<int> adresu_opravit(db::Database &ucet, qint64 dodOdb);
QString pocetOpravenychVet(int pocet); // "Počet opravených vět: " + count

} // namespace service
