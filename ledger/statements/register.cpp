/*
 * Registers four openers under action names, and each opener shows a dialog held in a file-level
 * pointer. The lambdas capture nothing and reach their dialog through that pointer, so every
 * opening of one action shares one instance and its state.
 */
#include "ledger/statements/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/statements/cash_flow_form.h"
#include "ledger/statements/statements_form.h"
#include "ledger/statements/subsidised_forms.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run: the months and options stay between openings.
QPointer<statements::TForm152> g_form152;
QPointer<statements::TForm113> g_form113;
QPointer<statements::TFRozvaha> g_rozvaha;
QPointer<statements::TFVykaz> g_vykaz;

// A QPointer turns null when its dialog is destroyed, for example with its parent, and the next
// opening then builds a new one. While the dialog lives, a different parent has no effect, but the
// company is set again before each showing.
template <class F>
void otevri(QPointer<F> &form, QWidget *parent, const framework::Firma &firma)
{
    if (!form)
        form = new F(parent);
    form->nastavFirmu(firma);
    ui::execDialog(*form);
}
} // namespace

void registerStatementWindows()
{
    framework::registerWindow(QStringLiteral("acPodnikoveVykazy"), [](QWidget *parent, const framework::Firma &firma) {
        otevri(g_form152, parent, firma);
    });
    framework::registerWindow(QStringLiteral("acCashFlow"), [](QWidget *parent, const framework::Firma &firma) {
        otevri(g_form113, parent, firma);
    });
    framework::registerWindow(QStringLiteral("acRozvahaPrispevkova"), [](QWidget *parent, const framework::Firma &firma) {
        otevri(g_rozvaha, parent, firma);
    });
    framework::registerWindow(QStringLiteral("acVykazZS"), [](QWidget *parent, const framework::Firma &firma) {
        otevri(g_vykaz, parent, firma);
    });
}

} // namespace ledger
