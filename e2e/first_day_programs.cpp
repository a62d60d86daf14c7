// The service program, the ledger, invoicing, stock and fixed assets as their main() starts them,
// with nothing prepared: the script makes the data root, the model charts and the company itself.
#include "assets/all_windows.h"
#include "assets/app/main_form.h"
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/all_windows.h"
#include "inventory/app/main_form.h"
#include "invoicing/all_windows.h"
#include "invoicing/app/main_form.h"
#include "ledger/all_windows.h"
#include "ledger/app/main_form.h"
#include "service/app/program.h"

namespace {

// Each program's main window over its one preview window, its windows registered as its main()
// registers them (a later program's registration replaces an earlier one of the same action).
template <class Hlavni>
QWidget *program(void (*registruj)())
{
    registruj();
    auto *hlavni = new Hlavni(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar service("service", "Firma",
                                  [] { return service::hlavniOkno(framework::DirAplikace()).release(); });
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return program<ledger::TForm1>(ledger::registrujVsechnaOkna); });
const scenario::Registrar invoicingProgram("invoicing", "Faktury",
                                           [] { return program<invoicing::TForm1>(invoicing::registrujVsechnaOkna); });
const scenario::Registrar inventoryProgram("inventory", "Zasoby", [] { return program<inventory::TForm1>(inventory::registrujVsechnaOkna); });
const scenario::Registrar assetsProgram("assets", "Inv_maj", [] { return program<assets::TForm1>(assets::registrujVsechnaOkna); });

} // namespace
