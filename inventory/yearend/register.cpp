/*
 * Binds the year-end dialogs to action names; on each call the registered function hands the
 * company to the dialog and then runs it modally.
 */
#include "inventory/yearend/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/yearend/exchange_form.h"
#include "inventory/yearend/transfer_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

namespace {
// Each Okno gets its own instantiation and so its own static pointer. QPointer turns null when Qt
// destroys the dialog, for instance along with its parent.
template <class Okno>
void zaregistruj(const char *akce)
{
    framework::registerWindow(QString::fromLatin1(akce), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<Okno> f;
        framework::guarded([&] {
            Okno &okno = framework::kept(f, parent);
            // otevri comes before execDialog, so the dialog already has its company when it
            // appears.
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
}
} // namespace

void registerYearEndWindows()
{
    zaregistruj<TForm25>("acRocniPrevod");
    zaregistruj<TForm37>("acDohraniSouboru");
}

} // namespace inventory
