/*
 * Runs the registration functions of six window groups in turn, so one call plugs them all in; it
 * must come before an action looks up its window.
 */
#include "assets/all_windows.h"

#include "assets/ddm/register_form.h"
#include "assets/inventura/inventory_form.h"
#include "assets/posting/posting_form.h"
#include "assets/prints/print_centre_form.h"
#include "assets/register/register_form.h"
#include "assets/yearend/transfer_form.h"

namespace assets {

void registrujVsechnaOkna()
{
    registerRegisterWindows();
    registerSmallAssetWindows();
    registerStocktakingWindows();
    registerPostingWindows();
    registerYearTransferWindows();
    registrujTiskoveVystupy();
}

} // namespace assets
