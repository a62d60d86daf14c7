/*
 * Opens the annual transfer and the merge as modal dialogs under their window names, reusing one
 * form of each kind between openings. Each opening hands the company to the form before showing
 * it, and a company listener updates the forms that already exist.
 */
#include "ledger/yearend/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/yearend/annual_transfer_form.h"
#include "ledger/yearend/merge_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run.
QPointer<yearend::TForm79> g_form79;
QPointer<yearend::TForm52> g_form52;

template <class F>
F *kept(QPointer<F> &f, QWidget *parent)
{
    // QPointer turns null once the form is deleted, for instance along with its parent, so the
    // form is then made anew with the current parent.
    if (!f)
        f = new F(parent);
    return f;
}
} // namespace

void registerYearEndWindows()
{
    framework::registerWindow(QStringLiteral("acRocniPrevody"), [](QWidget *parent, const framework::Firma &firma) {
        yearend::TForm79 *f = kept(g_form79, parent);
        f->nastavFirmu(firma);
        ui::execDialog(*f);
    });
    framework::registerWindow(QStringLiteral("acDohraniSouboru"), [](QWidget *parent, const framework::Firma &firma) {
        yearend::TForm52 *f = kept(g_form52, parent);
        f->nastavFirmu(firma);
        ui::execDialog(*f);
    });
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form79)
            g_form79->nastavFirmu(firma);
        if (g_form52)
            g_form52->nastavFirmu(firma);
    });
}

} // namespace ledger
