#include "ledger/all_windows.h"
#include "ledger/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    ledger::registrujVsechnaOkna();
    return framework::runProgram(argc, argv, QStringLiteral("Účetnictví"), [] {
        auto hlavni = std::make_unique<ledger::TForm1>();
        // The program's one preview window: every banded report shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
