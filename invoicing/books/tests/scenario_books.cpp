// The invoicing main window over FIRMA24 with supplier 12 in the address book.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/books/register.h"
#include "bookfixture.h"

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    bt::dodavatel12(ucet);
    invoicing::registerBookWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar invoicingProgram("faktury", "Faktury", [] { return spust(); });
} // namespace
