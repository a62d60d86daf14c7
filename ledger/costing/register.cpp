#include "ledger/costing/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/costing/overhead_parameters_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

void registerCostingWindows()
{
    // The main form refuses a foreign-currency ledger before it opens the action.
    framework::registerWindow(QStringLiteral("acRozpusteniRezii"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm49> f;
        framework::guarded([&] {
            TForm49 &parametry = framework::kept(f, parent);
            if (parametry.otevri(firma))
                ui::execDialog(parametry);
        });
    });
}

} // namespace ledger
