#include "assets/app/main_form.h"
#include "assets/ddm/register_form.h"
#include "assets/inventura/inventory_form.h"
#include "assets/posting/posting_form.h"
#include "assets/prints/print_centre_form.h"
#include "assets/register/register_form.h"
#include "assets/yearend/transfer_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    assets::registerRegisterWindows();
    assets::registerSmallAssetWindows();
    assets::registerStocktakingWindows();
    assets::registerPostingWindows();
    assets::registerYearTransferWindows();
    assets::registrujTiskoveVystupy();
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Majetek"), [] {
        auto hlavni = std::make_unique<assets::TForm1>();
        // The program's one preview window, released with the main window.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
