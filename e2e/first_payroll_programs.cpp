// The service program, the payroll and the ledger as their main() starts them, with nothing
// prepared: the script makes the data root and the company itself.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/check/register.h"
#include "ledger/registers/register.h"
#include "payroll/all_windows.h"
#include "payroll/app/main_form.h"
#include "service/app/program.h"

namespace {

void ucetnictvi()
{
    ledger::registerBookWindows();
    ledger::registerRegisterWindows();
    ledger::registerCheckWindows();
}

template <class Hlavni> QWidget *program(void (*registruj)())
{
    registruj();
    auto *hlavni = new Hlavni(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
const scenario::Registrar payrollProgram("mzdy", "Wagix8", [] { return program<payroll::TForm1>(payroll::registrujVsechnaOkna); });
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return program<ledger::TForm1>(ucetnictvi); });

} // namespace
