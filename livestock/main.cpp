#include "livestock/all_windows.h"
#include "livestock/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zivuzid"), [] {
        livestock::registrujVsechnaOkna();
        auto hlavni = std::make_unique<livestock::TForm1>();
        // The program's one preview window: every livestock print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
