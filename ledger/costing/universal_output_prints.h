#pragma once
// TForm70 and TForm71: the universal output's item print (every row, subtotals of up to four
// levels, level 4 outermost) and summary print (the subtotal lines alone, the keys in columns).
#include "framework/base/company_context.h"
#include "ledger/costing/universal_output.h"
#include "platform/report/report.h"

#include <memory>

namespace ledger::costing {

// Both read the work table now, in its sort-key order, so it may go after the call.
std::unique_ptr<report::Report> tiskPolozkovy(db::Database &ucet, const PracovniVystup &tabulka,
                                              const framework::Firma &firma, const ZadaniVystupu &z,
                                              const QString &omezeni);
std::unique_ptr<report::Report> tiskSumarni(db::Database &ucet, const PracovniVystup &tabulka,
                                            const framework::Firma &firma, const ZadaniVystupu &z,
                                            const QString &omezeni);

// The summary print's key columns: the set keys from the left in the order 4, 3, 2, 1, and back.
void nastavit_sloupecky_na_sestave(report::Report &r, const ZadaniVystupu &z);
void vratit_sloupecky_na_sestave(report::Report &r);
// Left edge of a key column (0 to 3) of the summary print.
double sloupecSumarni(int sloupec);

} // namespace ledger::costing
