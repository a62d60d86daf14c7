#include "inventory/movements/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/movements/document_form.h"
#include "inventory/movements/movement_browser_form.h"
#include "inventory/movements/stock_documents_form.h"
#include "inventory/movements/transfer_form.h"
#include "inventory/pricelist/hub_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace inventory {

void registerMovementWindows()
{
    registerItemWindow(QStringLiteral("TForm8"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm8> f;
        std::optional<qint64> vysledek;
        framework::guarded([&] {
            TForm8 &okno = framework::kept(f, parent);
            okno.otevri(firma, pocitadlo);
            ui::execDialog(okno);
            vysledek = pocitadlo;
        });
        return vysledek;
    });
    registerItemWindow(QStringLiteral("TForm34"), [](QWidget *parent, const framework::Firma &firma, qint64 pocitadlo) {
        static QPointer<TForm34> f;
        std::optional<qint64> vysledek;
        framework::guarded([&] {
            TForm34 &okno = framework::kept(f, parent);
            okno.otevri(firma, pocitadlo);
            ui::execDialog(okno);
            vysledek = pocitadlo;
        });
        return vysledek;
    });
    registerMovementBrowserWindows();
    registerStockDocumentWindows();
}

} // namespace inventory
