/*
 * Connects two action names with the stock invoicing dialogs, each kept between openings and
 * filled by otevri before it runs modally.
 */
#include "invoicing/stock/register.h"

#include "framework/ui/window_registry.h"
#include "invoicing/app/windows.h"
#include "invoicing/stock/cancellation_form.h"
#include "invoicing/stock/stock_invoicing_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace invoicing {

void registerStockInvoicingWindows()
{
    registrujOknoFaktur(QStringLiteral("acFakturaceSkladova"), [](QWidget *parent, Predani &p) {
        // A QPointer becomes null when its window is deleted, so the static never refers to a dead
        // one.
        static QPointer<TForm15> okno;
        TForm15 &f = framework::kept(okno, parent);
        f.otevri(p.stav);
        ui::execDialog(f);
        // The control data is copied back after the dialog closes, whatever its result was.
        vratime_ridici_udaje_z_form15(p.stav.rid_fa_s, f.ridici_udaje());
    });
    registrujOknoFaktur(QStringLiteral("acZruseniSkladoveFakturace"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm17> okno;
        TForm17 &f = framework::kept(okno, parent);
        f.otevri(p.stav.dir_zasoby);
        ui::execDialog(f);
    });
}

} // namespace invoicing
