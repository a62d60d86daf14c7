#include "invoicing/all_windows.h"
#include "invoicing/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    invoicing::registrujVsechnaOkna();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Faktury"), [] {
        auto hlavni = std::make_unique<invoicing::TForm1>();
        // The program's one preview window: every invoicing print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
