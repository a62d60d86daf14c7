/*
 * Gathers the registration calls of the livestock windows into one function, so that a program can
 * register them all with a single call.
 */
#include "livestock/all_windows.h"

#include "livestock/browse/browse_forms.h"
#include "livestock/corrections/completion_forms.h"
#include "livestock/corrections/correction_forms.h"
#include "livestock/corrections/month_deletion_form.h"
#include "livestock/herd/diary_form.h"
#include "livestock/herd/feeding_days_form.h"
#include "livestock/herd/movement_statistics_form.h"
#include "livestock/itemlists/conversion_forms.h"
#include "livestock/itemlists/item_list_form.h"
#include "livestock/itemlists/plan_form.h"
#include "livestock/itemlists/tax_list_form.h"
#include "livestock/movements/register.h"
#include "livestock/posting/posting_form.h"
#include "livestock/posting/prescription_form.h"
#include "livestock/registers/register.h"
#include "livestock/registry/cattle_form.h"
#include "livestock/registry/pig_form.h"
#include "livestock/stable/document_list_form.h"
#include "livestock/stable/stable_forms.h"
#include "livestock/yearend/transfer_form.h"

namespace livestock {

// A new window group needs its header included above and its call added here. The calls run in the
// written order and none of their results is examined. An exception from one of them passes
// straight to the caller and leaves the later groups unregistered. The function keeps no state, so
// calling it again runs every registration again.
void registrujVsechnaOkna()
{
    registrujOknaRegistru();
    registrujOknaPohybu();
    registrujZuctovaniZvirat();
    registrujUcetniPredpis();
    registrujRocniPrevod();
    registrujProhlizeni();
    registrujUESkotu();
    registrujUEPrasat();
    registrujStajoveRegistry();
    registrujSeznamDokladu();
    registrujOpravy();
    registrujDoplneniHodnot();
    registrujSmazaniMesice();
    registrujKrmneDny();
    registrujDenikZvirat();
    registrujStatistikuPohybu();
    registrujZmenyOdpisu();
    registrujPolozkoveSeznamy();
    registrujPlanOdpisu();
    registrujRocniDanoveOdpisy();
}

} // namespace livestock
