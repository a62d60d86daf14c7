#include "ledger/subledger_books/register.h"

#include "framework/preview/report_groups_window.h"
#include "framework/ui/window_registry.h"
#include "ledger/subledger_books/dic_subledger_form.h"

#include <QPointer>

namespace ledger {

namespace {

// Created with the other outputs and kept for the run.
QPointer<subledger_books::TForm197> g_form197;

} // namespace

void registerSubledgerBookWindows()
{
    framework::registerOutputForms([](QWidget *parent, const framework::Firma &firma) {
        if (!g_form197) {
            g_form197 = new subledger_books::TForm197(parent);
            framework::registerPrintForm(g_form197);
        }
        g_form197->nastavFirmu(firma);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form197)
            g_form197->nastavFirmu(firma);
    });
}

} // namespace ledger
