#include "ledger/adresar/register.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/browse/register.h"
#include "ledger/check/register.h"
#include "ledger/costing/register.h"
#include "ledger/legacy_statements/register.h"
#include "ledger/posting/register.h"
#include "ledger/postings_export/register.h"
#include "ledger/registers/register.h"
#include "ledger/reports/register.h"
#include "ledger/statements/register.h"
#include "ledger/saldokonto/register.h"
#include "ledger/subledger_books/register.h"
#include "ledger/yearend/register.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    ledger::registerPostingWindows();
    ledger::registerBrowseWindows();
    ledger::registerBookWindows();
    ledger::registerReportWindows();
    ledger::registerAdresarWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
    ledger::registerStatementWindows();
    ledger::registerSaldokontoWindows();
    ledger::registerSubledgerBookWindows();
    ledger::registerPostingsExportWindows();
    ledger::registerYearEndWindows();
    ledger::registerVatWindows();
    ledger::registerVatFilingWindows();
    ledger::registerLegacyStatementWindows();
    ledger::registerCostingWindows();
    return framework::runProgram(argc, argv, QStringLiteral("Účetnictví"), [] {
        auto hlavni = std::make_unique<ledger::TForm1>();
        // The program's one preview window: every banded report shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
