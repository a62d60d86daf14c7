/*
 * Hooks the export window into the framework with two callbacks. The first creates the window when
 * none exists, offers it for printing and gives it the company; the second passes on later company
 * changes.
 */
#include "ledger/postings_export/register.h"

#include "framework/preview/report_groups_window.h"
#include "framework/ui/window_registry.h"
#include "ledger/postings_export/export_form.h"

#include <QPointer>

namespace ledger {

namespace {

// Created with the other outputs and kept for the run.
QPointer<postings_export::TForm179gordic> g_form179gordic;

} // namespace

void registerPostingsExportWindows()
{
    framework::registerOutputForms([](QWidget *parent, const framework::Firma &firma) {
        // The pointer turns null if the window is deleted, and a new one is then made.
        if (!g_form179gordic) {
            g_form179gordic = new postings_export::TForm179gordic(parent);
            g_form179gordic->hide();
            framework::registerPrintForm(g_form179gordic);
        }
        g_form179gordic->nastavFirmu(firma);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form179gordic)
            g_form179gordic->nastavFirmu(firma);
    });
}

} // namespace ledger
