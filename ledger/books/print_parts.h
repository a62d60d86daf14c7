#pragma once
// Pieces the book, trial-balance and cash-book prints share (the title band and page footer of
// every agenda print are framework/preview/report_bands.h).
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <QString>
#include <QStringList>

namespace ledger::books {

// Three digits with leading zeros, as accounts are printed.
QString tri(int cislo);
QString dve(int cislo);

// An amount of exactly 0 prints as three dots and the given blanks, any other with 15 places and 2 decimals.
QString tecky(long double castka, int mezer);
// 15 places and 2 decimals, 0 included.
QString castka(long double castka);

// Closing date text of a run: days of the last month, "." the month field's text, "." year, ":".
QString datumKonce(const QString &mesicDo, int rok);
// "za účetní období březen 2024" or "za účetní období leden - březen 2024".
QString obdobiNadpis(int od, int do_, int rok);

// The rows of a statement, read whole: the tables may go once the report has them.
report::RowSet radky(db::Database &ucet, const QString &sql);

// Shows the named items of a band and hides the others listed.
void ukazPolozky(report::Band &band, const QStringList &ukazat, const QStringList &skryt);

} // namespace ledger::books
