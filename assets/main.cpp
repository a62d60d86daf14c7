#include "assets/all_windows.h"
#include "assets/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    assets::registrujVsechnaOkna();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Majetek"), [] {
        auto hlavni = std::make_unique<assets::TForm1>();
        // The program's one preview window, released with the main window.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
