#pragma once
// The chart of accounts as the common registers edit it: the list's filter, the account
// dialog's checks and the save. Rows and writes are the ledger's (ledger/registers).
#include "common/registers/register_rows.h"
#include "ledger/registers/chart_of_accounts.h"

namespace common {

using ledger::UcetOsnovy;

// "SU od-do" inclusive (0 and 0: all, 0 alone: that bound open), "Název" contained in any case.
struct FiltrOsnovy {
    int suOd = 0;
    int suDo = 0;
    QString nazev;
};
Dotaz dotazOsnovy(const FiltrOsnovy &filtr); // rows in the table's own order

// A new account: no SUAU, no name, always active, cost centre 0 offered, no interval.
UcetOsnovy novyUcet();

// Blocking errors of "Uložit"; suauText is the dialog's six-digit input.
QStringList kontrolaUctu(db::Database &ucet, const QString &suauText, const UcetOsnovy &u);

// Inserts (pocitadlo 0) or updates by Pocitadlo, slots tidied; returns the record's counter.
qint64 ulozUcet(db::Database &ucet, UcetOsnovy u);

} // namespace common
