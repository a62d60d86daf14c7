#include "ledger/saldokonto/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/saldokonto/subledger_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run, so its options keep their values.
QPointer<saldokonto::TForm32> g_form32;

saldokonto::TForm32 *form32(QWidget *parent)
{
    if (!g_form32)
        g_form32 = new saldokonto::TForm32(parent);
    return g_form32;
}
} // namespace

void registerSaldokontoWindows()
{
    framework::registerWindow(QStringLiteral("acVstupDoSaldokonta"), [](QWidget *parent, const framework::Firma &firma) {
        saldokonto::TForm32 *f = form32(parent);
        if (!(firma == f->firma()))
            f->nastavFirmu(firma);
        f->Nastav_Query_pro_saldo();
        if (QWidget *e = f->findChild<QWidget *>(QStringLiteral("Edit1")))
            e->setFocus();
        ui::execDialog(*f);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form32)
            g_form32->nastavFirmu(firma);
    });
}

} // namespace ledger
