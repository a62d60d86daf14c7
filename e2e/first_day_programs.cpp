// The service program and the ledger as their main() starts them, with nothing prepared: the
// script makes the data root, the model charts and the company itself.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/posting/register.h"
#include "service/app/program.h"

namespace {

QWidget *ucetnictvi()
{
    ledger::registerPostingWindows();
    ledger::registerBookWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return ucetnictvi(); });

} // namespace
