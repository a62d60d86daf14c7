/*
 * Registers the module's three windows under the names by which the rest of the program opens
 * them. Each callback keeps one window between calls, loads it with the given company and runs it
 * as a modal dialog inside framework::guarded.
 */
#include "inventory/stocklists/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/pricelist/hub_form.h"
#include "inventory/stocklists/price_list_print_form.h"
#include "inventory/stocklists/stock_card_form.h"
#include "inventory/stocklists/stocktaking_list_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

void registerStockListWindows()
{
    framework::registerWindow(QStringLiteral("acTiskCeniku"), [](QWidget *parent, const framework::Firma &firma) {
        // QPointer turns null by itself when Qt deletes the window, for instance together with its
        // parent, so no dangling pointer is left for the next call.
        static QPointer<TForm14> f;
        framework::guarded([&] {
            TForm14 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
    framework::registerWindow(QStringLiteral("acInventurniSoupis"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm28> f;
        framework::guarded([&] {
            TForm28 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
    registerItemWindow(QStringLiteral("TForm26"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm26> f;
        // Stays empty unless the card was really shown; the return below leaves only the inner
        // lambda, so a failed otevri ends here with no value.
        std::optional<qint64> zpet;
        framework::guarded([&] {
            TForm26 &karta = framework::kept(f, parent);
            if (!karta.otevri(firma, pocitadlo))
                return;
            ui::execDialog(karta);
            zpet = pocitadlo;
        });
        return zpet;
    });
}

} // namespace inventory
