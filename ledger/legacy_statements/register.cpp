#include "ledger/legacy_statements/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/legacy_statements/menu_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run, with the engine window's choices.
QPointer<legacy::TForm57> g_form57;
} // namespace

void registerLegacyStatementWindows()
{
    framework::registerWindow(QStringLiteral("acRozvahaVykazZisku"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form57)
            g_form57 = new legacy::TForm57(parent);
        g_form57->nastavFirmu(firma);
        ui::execDialog(*g_form57);
    });
}

} // namespace ledger
