/*
 * Ties two register windows to their action names. Each opener keeps its window between calls,
 * hands it the current company and then runs it modally; otevri has to come first, because the
 * showing reads the rows.
 */
#include "ledger/registers/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/registers/correspondences_form.h"
#include "ledger/registers/performances_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

void registerRegisterWindows()
{
    framework::registerWindow(QStringLiteral("acPovoleneVykony"), [](QWidget *parent, const framework::Firma &firma) {
        // A QPointer turns null when its window is destroyed, for instance along with its parent,
        // so no dangling pointer stays behind.
        static QPointer<TForm5> f;
        framework::guarded([&] {
            TForm5 &vykony = framework::kept(f, parent);
            vykony.otevri(firma);
            ui::execDialog(vykony);
        });
    });
    framework::registerWindow(QStringLiteral("acSouvztaznosti"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm110> f;
        framework::guarded([&] {
            TForm110 &souvztaznosti = framework::kept(f, parent);
            souvztaznosti.otevri(firma);
            souvztaznosti.setVyber(false);
            ui::execDialog(souvztaznosti);
        });
    });
}

} // namespace ledger
