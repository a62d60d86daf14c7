#include "ledger/vat/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/journal/control.h"
#include "ledger/vat/vat_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run: the months and the sort stay between showings.
QPointer<vat::TForm36> g_form36;
} // namespace

void registerVatWindows()
{
    framework::registerWindow(QStringLiteral("acDPH"), [](QWidget *parent, const framework::Firma &firma) {
        // The legacy control file is read before and written back unchanged after.
        const io::Result<RidDph> rid = zaloz_ridici_soubor_pro_DPH(firma.ucet());
        if (!rid.ok())
            return ui::error(rid.error());
        if (!g_form36)
            g_form36 = new vat::TForm36(parent);
        g_form36->nastavFirmu(firma);
        ui::execDialog(*g_form36);
        const io::Status zapsano = zapis_ridici_soubor_pro_DPH(firma.ucet(), rid.value());
        if (!zapsano.ok())
            ui::error(zapsano.error());
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form36)
            g_form36->nastavFirmu(firma);
    });
}

} // namespace ledger
