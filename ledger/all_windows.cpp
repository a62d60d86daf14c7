/*
 * Calls the registration function of one ledger module after another. A window opened by name, as
 * the main form does with otevriRegistrovane, depends on this having run first.
 */
#include "ledger/all_windows.h"

#include "ledger/adresar/register.h"
#include "ledger/books/register.h"
#include "ledger/browse/register.h"
#include "ledger/check/register.h"
#include "ledger/costing/register.h"
#include "ledger/legacy_statements/register.h"
#include "ledger/posting/register.h"
#include "ledger/postings_export/register.h"
#include "ledger/registers/register.h"
#include "ledger/reports/register.h"
#include "ledger/saldokonto/register.h"
#include "ledger/statements/register.h"
#include "ledger/subledger_books/register.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"
#include "ledger/yearend/register.h"

namespace ledger {

void registrujVsechnaOkna()
{
    // A new module needs its header included above and its call added here; without the call its
    // windows stay unknown to the lookup by name.
    registerPostingWindows();
    registerBrowseWindows();
    registerBookWindows();
    registerReportWindows();
    registerAdresarWindows();
    registerRegisterWindows();
    registerCheckWindows();
    registerStatementWindows();
    registerSaldokontoWindows();
    registerSubledgerBookWindows();
    registerPostingsExportWindows();
    registerYearEndWindows();
    registerVatWindows();
    registerVatFilingWindows();
    registerLegacyStatementWindows();
    registerCostingWindows();
}

} // namespace ledger
