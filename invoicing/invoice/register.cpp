#include "invoicing/invoice/register.h"

#include "framework/ui/window_registry.h"
#include "invoicing/invoice/non_stock_items_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace invoicing {

namespace {
// Created on first use and kept for the run, so the filter text stays between openings.
QPointer<TForm159> g_neskladove;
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
}

} // namespace invoicing
