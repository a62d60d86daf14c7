#include "service/payroll/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/payroll/payroll_forms.h"

namespace service {

namespace {
template <typename Form>
void registruj(const char *akce)
{
    framework::registerWindow(QString::fromLatin1(akce), [](QWidget *parent, const framework::Firma &firma) {
        Form form(firma, parent);
        ui::execDialog(form);
    });
}
} // namespace

void registerPayrollTools()
{
    registruj<TForm41>("acVolitelnaHlediska");
    registruj<TForm44>("acDohraniUctu");
    registruj<TForm81>("acRidiciMzdy");
}

} // namespace service
