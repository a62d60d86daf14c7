#include "ledger/statements/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/statements/statements_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run: the month and options stay between prints.
QPointer<statements::TForm152> g_form152;
} // namespace

void registerStatementWindows()
{
    framework::registerWindow(QStringLiteral("acPodnikoveVykazy"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form152)
            g_form152 = new statements::TForm152(parent);
        g_form152->nastavFirmu(firma);
        ui::execDialog(*g_form152);
    });
}

} // namespace ledger
