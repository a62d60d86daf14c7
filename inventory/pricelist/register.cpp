/*
 * Registers how the price list's windows are opened. Each opener keeps its window in its own
 * static QPointer and reuses it, so otevri() must reload it before every execDialog(). The pointer
 * turns null when the window is destroyed, for instance with its parent.
 */
#include "inventory/pricelist/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/pricelist/browser_form.h"
#include "inventory/pricelist/hub_form.h"
#include "inventory/pricelist/item_editor_form.h"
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
    framework::registerWindow(QStringLiteral("acProhlizeniCeniku"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm9> f;
        framework::guarded([&] {
            TForm9 &cenik = framework::kept(f, parent);
            cenik.otevri(firma);
            ui::execDialog(cenik);
        });
    });
    // Returns the saved item's Pocitadlo. It stays empty after "Storno", and also when otevri()
    // throws because the row is gone, as the dialog is then not shown.
    registerItemWindow(QStringLiteral("TForm7"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm7> f;
        std::optional<qint64> ulozena;
        framework::guarded([&] {
            TForm7 &editor = framework::kept(f, parent);
            editor.otevri(firma, pocitadlo);
            if (ui::execDialog(editor) == QDialog::Accepted)
                ulozena = editor.ulozena();
        });
        return ulozena;
    });
}

} // namespace inventory
