/*
 * Registers the invoicing register windows under the names of their main window actions. Each of
 * the two local windows is created when first asked for, then reused; ukaz loads it for the given
 * company and runs it modally. A listener reloads the existing windows when the company changes.
 */
#include "invoicing/registers/register.h"

#include "framework/ui/window_registry.h"
#include "invoicing/registers/bank_accounts_form.h"
#include "invoicing/registers/delivery_places_form.h"
#include "ledger/adresar/register.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace invoicing {

namespace {
// Created on first use and kept for the run.
QPointer<TForm2> g_ucty;
// A QPointer turns null when its window is destroyed, for example with its parent, and ukaz then
// creates a new one.
QPointer<TForm18> g_mista;

template <typename F>
void ukaz(QPointer<F> &okno, QWidget *parent, const framework::Firma &firma)
{
    if (!okno)
        okno = new F(parent);
    okno->otevri(firma);
    if constexpr (std::is_same_v<F, TForm2>)
        okno->setVybrat(false);
    ui::execDialog(*okno);
}
} // namespace

void registerRegisterWindows()
{
    // The ledger's address book opens in browse mode, "Vybrat" disabled, as the ledger opens it.
    ledger::registerAdresarWindows();
    // Looks up a window by name, so the ledger's registration has to come before it.
    framework::registerWindow(QStringLiteral("acAdresar"), framework::registeredWindow(QStringLiteral("acAdresarObchPartneru")));
    framework::registerWindow(QStringLiteral("acBankovniUcty"),
                              [](QWidget *parent, const framework::Firma &firma) { ukaz(g_ucty, parent, firma); });
    framework::registerWindow(QStringLiteral("acAktivaceOdbernihoMista"),
                              [](QWidget *parent, const framework::Firma &firma) { ukaz(g_mista, parent, firma); });
    // A window not yet created is skipped, as ukaz gives it the company when it first opens.
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_ucty)
            g_ucty->otevri(firma);
        if (g_mista)
            g_mista->otevri(firma);
    });
}

} // namespace invoicing
