/*
 * Registers four openers by action name, each of which runs its form as a modal dialog. Two of
 * them share one TForm13 and differ in whether "Upravit" is offered; the other two each keep a
 * form of their own. A form stays alive between openings and is replaced when the company it was
 * built for no longer matches.
 */
#include "ledger/browse/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/browse/document_print_dialog.h"
#include "ledger/browse/journal_browse_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// One browse, and so one journal cursor, for the run; another company gets a fresh one.
TForm13 &prohlizeni(QWidget *parent, const framework::Firma &firma)
{
    // QPointer turns null when the parent destroys the form, so the next opening builds a new one
    // instead of using a dead pointer.
    static QPointer<TForm13> formular;
    // Companies are told apart by ucet() alone. The parent is not compared, so a reused form keeps
    // the parent it was first given.
    if (!formular || formular->firma().ucet() != firma.ucet()) {
        delete formular;
        formular = new TForm13(firma, parent);
    }
    return *formular;
}

void otevri(QWidget *parent, const framework::Firma &firma, bool upravit)
{
    framework::guarded([&] {
        TForm13 &f = prohlizeni(parent, firma);
        f.setUpravitViditelne(upravit);
        ui::execDialog(f);
        // The form is shared, so the hidden state must not outlast this opening.
        f.setUpravitViditelne(true);
    });
}

} // namespace

void registerBrowseWindows()
{
    framework::registerWindow(QStringLiteral("acProhlizeni"),
                              [](QWidget *parent, const framework::Firma &firma) { otevri(parent, firma, false); });
    framework::registerWindow(QStringLiteral("btProhlizet"),
                              [](QWidget *parent, const framework::Firma &firma) { otevri(parent, firma, true); });
    framework::registerWindow(QStringLiteral("acProhlizeniNove"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm188> formular;
        // Here a different parent also forces a new form, as does a different company.
        if (!formular || formular->parentWidget() != parent || formular->firma() != firma) {
            delete formular;
            formular = new TForm188(firma, parent);
        }
        ui::execDialog(*formular);
    });
    framework::registerWindow(QStringLiteral("acTiskDokladu"), [](QWidget *parent, const framework::Firma &firma) {
        framework::guarded([&] {
            static QPointer<TForm48> formular;
            if (!formular || formular->parentWidget() != parent || formular->firma() != firma) {
                delete formular;
                formular = new TForm48(firma, parent);
            }
            ui::execDialog(*formular);
        });
    });
}

} // namespace ledger
