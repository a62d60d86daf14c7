#include "invoicing/invoice/register.h"

#include "framework/ui/window_registry.h"
#include "invoicing/app/windows.h"
#include "invoicing/invoice/archive_form.h"
#include "invoicing/invoice/invoice_form.h"
#include "invoicing/invoice/non_stock_items_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace invoicing {

namespace {
// Created on first use and kept for the run, so the filter text stays between openings.
QPointer<TForm159> g_neskladove;
// The invoice keeps its item lines, advances and options between openings.
QPointer<TForm5> g_faktura;
QPointer<TFTestQRPreview> g_archiv;
} // namespace

void registerInvoiceWindows()
{
    framework::registerWindow(QStringLiteral("acNeskladovePolozky"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_neskladove)
            g_neskladove = new TForm159(parent);
        g_neskladove->otevri(firma);
        g_neskladove->setVybrat(false);
        ui::execDialog(*g_neskladove);
    });
    framework::registerWindow(QStringLiteral("acArchivFaktur"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_archiv)
            g_archiv = new TFTestQRPreview(parent);
        if (g_archiv->otevri(firma.agenda(framework::Agenda::Faktury)))
            ui::execDialog(*g_archiv);
    });
    registrujOknoFaktur(QStringLiteral("acFakturace"), [](QWidget *parent, Predani &p) {
        if (!g_faktura)
            g_faktura = new TForm5(parent);
        g_faktura->otevri(p.stav);
        ui::execDialog(*g_faktura);
        vratime_ridici_udaje_z_form5(p.stav.rid_fa_z, g_faktura->ridici_udaje());
    });
}

} // namespace invoicing
