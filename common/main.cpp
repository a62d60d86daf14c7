#include "common/app/main_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Společné"), [] {
        auto hlavni = std::make_unique<common::TfrmSpolecneHlavni>();
        // The program's one preview window: the register prints show in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
