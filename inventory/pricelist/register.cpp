#include "inventory/pricelist/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/pricelist/hub_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

void registerPriceListWindows()
{
    framework::registerWindow(QStringLiteral("acCenikPohyby"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm6> f;
        framework::guarded([&] {
            TForm6 &hub = framework::kept(f, parent);
            hub.otevri(firma);
            ui::execDialog(hub);
        });
    });
}

} // namespace inventory
