#include "payroll/all_windows.h"
#include "payroll/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    payroll::registrujVsechnaOkna();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Mzdy"), [] {
        auto hlavni = std::make_unique<payroll::TForm1>();
        // The program's one preview window, released with the main window.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
