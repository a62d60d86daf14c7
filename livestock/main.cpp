#include "livestock/app/main_form.h"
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

#include "framework/preview/preview_window.h"
#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zivuzid"), [] {
        livestock::registrujOknaRegistru();
        livestock::registrujOknaPohybu();
        livestock::registrujZuctovaniZvirat();
        livestock::registrujUcetniPredpis();
        livestock::registrujRocniPrevod();
        livestock::registrujProhlizeni();
        livestock::registrujUESkotu();
        livestock::registrujUEPrasat();
        livestock::registrujStajoveRegistry();
        livestock::registrujSeznamDokladu();
        livestock::registrujOpravy();
        livestock::registrujDoplneniHodnot();
        livestock::registrujSmazaniMesice();
        livestock::registrujKrmneDny();
        livestock::registrujDenikZvirat();
        livestock::registrujStatistikuPohybu();
        livestock::registrujZmenyOdpisu();
        livestock::registrujPolozkoveSeznamy();
        livestock::registrujPlanOdpisu();
        livestock::registrujRocniDanoveOdpisy();
        auto hlavni = std::make_unique<livestock::TForm1>();
        // The program's one preview window: every livestock print shows in it.
        new framework::TFUsrPrev(hlavni.get());
        return hlavni;
    });
}
