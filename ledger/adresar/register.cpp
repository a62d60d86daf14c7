#include "ledger/adresar/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/adresar/address_book_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// Created on first use and kept, like the other windows of the ledger.
QPointer<TFAdresy> g_adresy;

} // namespace

void registerAdresarWindows()
{
    framework::registerWindow(QStringLiteral("acAdresarObchPartneru"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_adresy)
            g_adresy = new TFAdresy(parent);
        g_adresy->otevri(firma);
        g_adresy->setVybrat(false);
        ui::execDialog(*g_adresy);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_adresy)
            g_adresy->otevri(firma);
    });
}

} // namespace ledger
