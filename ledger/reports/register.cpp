/*
 * Hooks the report windows into the framework: as output forms, as a window opened by its action
 * name, and as listeners to a change of company. Each window lives in a file-level QPointer shared
 * by the callbacks, which create it on demand or just update it.
 */
#include "ledger/reports/register.h"

#include "framework/preview/report_groups_window.h"
#include "framework/ui/window_registry.h"
#include "ledger/reports/account_movements_form.h"
#include "ledger/reports/account_turnovers_form.h"
#include "ledger/reports/journal_report_form.h"
#include "ledger/reports/trial_balance_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// Created on first use and kept for the run, like the other windows of the ledger.
QPointer<reports::TForm130> g_form130;
QPointer<reports::TForm153> g_form153;
QPointer<reports::TForm134> g_form134;
QPointer<reports::TForm103> g_form103;

// QPointer turns null when its window is destroyed, for instance with its parent, so the next call
// builds and registers a new one.
template <class F>
F *vystup(QPointer<F> &f, QWidget *parent)
{
    if (!f) {
        f = new F(parent);
        framework::registerPrintForm(f);
    }
    return f;
}

} // namespace

void registerReportWindows()
{
    framework::registerOutputForms([](QWidget *parent, const framework::Firma &firma) {
        vystup(g_form130, parent)->nastavFirmu(firma);
        vystup(g_form153, parent)->nastavFirmu(firma);
        vystup(g_form134, parent)->nastavFirmu(firma);
    });
    framework::registerWindow(QStringLiteral("acPohybyNaUctu"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form103)
            g_form103 = new reports::TForm103(parent);
        g_form103->nastavFirmu(firma);
        g_form103->FormShow();
        ui::execDialog(*g_form103);
    });
    // Updates windows that exist already and creates none; a later one gets its company right
    // after its creation.
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form130)
            g_form130->nastavFirmu(firma);
        if (g_form153)
            g_form153->nastavFirmu(firma);
        if (g_form134)
            g_form134->nastavFirmu(firma);
        if (g_form103)
            g_form103->nastavFirmu(firma);
    });
}

} // namespace ledger
