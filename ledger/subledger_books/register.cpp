/*
 * Hooks the subledger windows into the framework, which calls the lambdas back with the parent
 * window and the company. A form is created at its first call and used again later, and it
 * receives the current company before it is shown.
 */
#include "ledger/subledger_books/register.h"

#include "framework/preview/report_groups_window.h"
#include "framework/ui/window_registry.h"
#include "ledger/subledger_books/dic_subledger_form.h"
#include "ledger/subledger_books/foreign_currency_form.h"
#include "ledger/subledger_books/receivables_book_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// Created with the other outputs and kept for the run.
QPointer<subledger_books::TForm197> g_form197;
// Created on first use and kept for the run, so their fields keep their values.
QPointer<subledger_books::TForm127> g_form127;
QPointer<subledger_books::TForm76> g_form76;

} // namespace

void registerSubledgerBookWindows()
{
    framework::registerOutputForms([](QWidget *parent, const framework::Firma &firma) {
        // A QPointer turns null when its form is deleted, for instance together with its parent,
        // so the next call makes a new one instead of using a dead pointer. The print registration
        // sits inside the condition to run once per form.
        if (!g_form197) {
            g_form197 = new subledger_books::TForm197(parent);
            framework::registerPrintForm(g_form197);
        }
        g_form197->nastavFirmu(firma);
    });
    framework::registerWindow(QStringLiteral("acPohledavkyZavazky"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form127)
            g_form127 = new subledger_books::TForm127(parent);
        g_form127->nastavFirmu(firma);
        ui::execDialog(*g_form127);
    });
    framework::registerWindow(QStringLiteral("acCiziMena"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form76)
            g_form76 = new subledger_books::TForm76(parent);
        g_form76->nastavFirmu(firma);
        ui::execDialog(*g_form76);
    });
    // Forms not yet created are skipped here; they get their company when they are first opened.
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form197)
            g_form197->nastavFirmu(firma);
        if (g_form127)
            g_form127->nastavFirmu(firma);
        if (g_form76)
            g_form76->nastavFirmu(firma);
    });
}

} // namespace ledger
