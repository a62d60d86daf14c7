// The livestock main window with the register windows registered, over FIRMA24.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/registers/register.h"

namespace {
// Prepares the company folder and registers the register windows before creating the main form,
// then gives that form to a preview window. The main form is returned as a raw pointer, with
// nothing here deleting it.
QWidget *spust()
{
    zv::firma(framework::globals().DirDataRoot + QStringLiteral("/FIRMA24"));
    livestock::registrujOknaRegistru();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar livestockProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
