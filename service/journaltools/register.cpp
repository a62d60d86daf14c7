/*
 * Ties the action names of the journal tools to their dialogs. Opening a registered window runs a
 * small function that builds the form anew for the company it is handed and shows it as a dialog.
 */
#include "service/journaltools/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/journaltools/block_delete_form.h"
#include "service/journaltools/bulk_correction_form.h"
#include "service/journaltools/journal_checks_form.h"
#include "service/journaltools/month_change_form.h"

namespace service {

namespace {
template <typename Form>
void registruj(const char *akce)
{
    framework::registerWindow(QString::fromLatin1(akce), [](QWidget *parent, const framework::Firma &firma) {
        // The form is a local object, so nothing of it outlives the dialog call.
        Form form(firma, parent);
        ui::execDialog(form);
    });
}
} // namespace

void registerJournalTools()
{
    registruj<TForm5>("acHromadnaOprava");
    registruj<TForm7>("acSmazatBlok");
    registruj<TForm53>("acZmenitMesic");
    registruj<TForm12>("acOpravitAdresu");
    registruj<TForm17>("acUctyBezObratu");
    registruj<TForm18>("acVykonyBezObratu");
    registruj<TForm48>("acAdresyBezPohybu");
}

} // namespace service
