#include "inventory/all_windows.h"
#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"
#include "inventory/app/main_form.h"

int main(int argc, char **argv)
{
    inventory::registrujVsechnaOkna();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zásoby"), [] {
        auto hlavni = std::make_unique<inventory::TForm1>();
        // The program's one preview window: every inventory print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
