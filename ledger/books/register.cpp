/*
 * Hooks the two book forms into the framework through callbacks, which share one lazily built
 * instance of each form. The window callback opens the trial balance modally, the output callback
 * makes sure both forms exist, and the listener passes on company changes.
 */
#include "ledger/books/register.h"

#include "framework/preview/report_groups_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/books/book_dialog.h"
#include "ledger/books/cash_book_dialog.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// Created on first use and kept, like the other windows of the ledger.
QPointer<books::TForm26> g_form26;
QPointer<books::TForm189> g_form189;

books::TForm26 *form26(QWidget *parent)
{
    // The QPointer turns null when the form is deleted, for instance with its parent, so the next
    // call builds and registers a new one. An existing form ignores the parent given.
    if (!g_form26) {
        g_form26 = new books::TForm26(parent);
        framework::registerPrintForm(g_form26);
    }
    return g_form26;
}

books::TForm189 *form189(QWidget *parent)
{
    if (!g_form189) {
        g_form189 = new books::TForm189(parent);
        framework::registerPrintForm(g_form189);
    }
    return g_form189;
}

} // namespace

void registerBookWindows()
{
    framework::registerWindow(QStringLiteral("acObratovaPredvaha"), [](QWidget *parent, const framework::Firma &firma) {
        books::TForm26 *f = form26(parent);
        // A form built just now has missed earlier company changes, so it gets the company before
        // its panel is shown.
        f->nastavFirmu(firma);
        f->ukazPredvahu();
        ui::execDialog(*f);
    });
    framework::registerOutputForms([](QWidget *parent, const framework::Firma &firma) {
        form26(parent)->nastavFirmu(firma);
        form189(parent)->nastavFirmu(firma);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        // Does not build forms; one still missing gets its company from the callbacks above.
        if (g_form26)
            g_form26->nastavFirmu(firma);
        if (g_form189)
            g_form189->nastavFirmu(firma);
    });
}

} // namespace ledger
