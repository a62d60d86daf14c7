/*
 * Ties four action names to the asset windows; each time an action runs, its dialog is built anew
 * and shown modally.
 */
#include "service/assets/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/assets/forms.h"

namespace service {

namespace {
template <typename Form>
void registruj(const char *akce)
{
    framework::registerWindow(QString::fromLatin1(akce), [](QWidget *parent, const framework::Firma &firma) {
        // Lives on the stack, so its database objects are gone when the call ends.
        Form form(firma, parent);
        ui::execDialog(form);
    });
}
} // namespace

void registerAssetTools()
{
    registruj<TForm23>("acZrusitPohyby");
    registruj<TForm29>("acTextovySouborDM");
    registruj<TForm42>("acZrusitDanoveHodnoty");
    registruj<TForm61>("acSpojitDilciSoubory");
}

} // namespace service
