/*
 * Opens the journal check window for a company, reading its registers and control record afresh at
 * each opening while the window object itself is reused.
 */
#include "ledger/check/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/check/journal_check_form.h"
#include "ledger/journal/control.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept, so the lists stay until the next run.
TForm22 *form22(QWidget *parent)
{
    static QPointer<TForm22> f;
    return &framework::kept(f, parent);
}

void uplnaKontrola(QWidget *parent, const framework::Firma &firma)
{
    framework::guarded([&] {
        db::Database ucet(firma.ucet());
        const Seznamy seznamy = nactiSeznamy(ucet);
        const io::Result<RidUcet> rid = cti_ridici_soubor(firma.ucet());
        // A control record that cannot be read becomes an exception, so guarded() handles it like
        // a database failure and the window does not open.
        if (!rid)
            throw db::Error(rid.error());
        TForm22 *f = form22(parent);
        f->nastav(firma, seznamy, rid.value());
        ui::execDialog(*f);
    });
}
} // namespace

void registerCheckWindows()
{
    framework::registerWindow(QStringLiteral("acUplnaKontrola"), uplnaKontrola);
}

} // namespace ledger
