/*
 * Connects the costing windows to the rest of the program. Most are registered under an action
 * name with a function that gets the parent and the company when the window is opened; a few are
 * opened by direct calls instead. Each kind of window is held in a static pointer, prepared for
 * the given company and then run as a modal dialog. The work happens inside framework::guarded, so
 * preparing and showing share one place for errors.
 */
#include "ledger/costing/register.h"

#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "ledger/costing/calculation_formulas_form.h"
#include "ledger/costing/calculation_units_form.h"
#include "ledger/costing/costing_form.h"
#include "ledger/costing/formula_checker_form.h"
#include "ledger/costing/last_year_costs_form.h"
#include "ledger/costing/overhead_parameters_form.h"
#include "ledger/costing/universal_output_form.h"
#include "ledger/costing/work_in_progress_form.h"
#include "ledger/journal/registers.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

void ukazJednotky(QWidget *parent, const framework::Firma &firma)
{
    // QPointer turns null when Qt deletes the window, so the static never points at a dead object.
    // Keeping it in this helper gives both ways of opening the units the same window.
    static QPointer<TForm99> f;
    TForm99 &jednotky = framework::kept(f, parent);
    jednotky.otevri(firma);
    ui::execDialog(jednotky);
}

} // namespace

void registerCostingWindows()
{
    // The main form refuses a foreign-currency ledger before it opens the action.
    framework::registerWindow(QStringLiteral("acRozpusteniRezii"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm49> f;
        framework::guarded([&] {
            TForm49 &parametry = framework::kept(f, parent);
            // otevri may decline, and then the dialog is not shown.
            if (parametry.otevri(firma))
                ui::execDialog(parametry);
        });
    });
    // KA lives while the window is shown and goes when it closes, however it closes.
    framework::registerWindow(QStringLiteral("acVstupDoKalkulaci"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm38> f;
        framework::guarded([&] {
            TForm38 &kalkulace = framework::kept(f, parent);
            // Set up before otevri, so zavri() runs when the window closes, when otevri returns
            // false and when either call throws. It sits inside the guarded function, so the
            // closing is done before an exception leaves it.
            struct Zavri {
                TForm38 &k;
                ~Zavri() { k.zavri(); }
            } zavri{kalkulace};
            if (kalkulace.otevri(firma))
                ui::execDialog(kalkulace);
        });
    });
    framework::registerWindow(QStringLiteral("acNakladyMinulehoRoku"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm55> f;
        framework::guarded([&] {
            TForm55 &okno = framework::kept(f, parent);
            // Unlike the windows whose otevri returns a result, this one is shown whenever the
            // call comes back without an exception.
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
    framework::registerWindow(QStringLiteral("acNedokoncenaVyroba"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm56> f;
        framework::guarded([&] {
            TForm56 &okno = framework::kept(f, parent);
            if (okno.otevri(firma))
                ui::execDialog(okno);
        });
    });
    framework::registerWindow(QStringLiteral("acUniverzalniVystup"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm69> f;
        framework::guarded([&] {
            TForm69 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
    // The posting form opens the units' register only when its table exists.
    framework::registerWindow(oknoKalkulacnichJednotek(), [](QWidget *parent, const framework::Firma &firma) {
        // Goes straight to the window, without the zaloz_kalkulacni_jednotky call that
        // otevriKalkulacniJednotky makes first.
        framework::guarded([&] { ukazJednotky(parent, firma); });
    });
}

// zaloz_kalkulacni_jednotky runs before the window is opened; if it throws, the window does not
// appear. The database object stays alive until the dialog is closed.
void otevriKalkulacniJednotky(QWidget *parent, const framework::Firma &firma)
{
    framework::guarded([&] {
        db::Database ucet(firma.ucet());
        zaloz_kalkulacni_jednotky(ucet);
        ukazJednotky(parent, firma);
    });
}

void otevriKalkulacniVzorce(QWidget *parent, const framework::Firma &firma)
{
    static QPointer<TForm64> f;
    framework::guarded([&] {
        db::Database ucet(firma.ucet());
        zaloz_kalkulacni_vzorec(ucet);
        // Fetched only after zaloz_kalkulacni_vzorec has succeeded, so a failure there creates no
        // window.
        TForm64 &vzorce = framework::kept(f, parent);
        vzorce.otevri(firma);
        ui::execDialog(vzorce);
    });
}

// Runs the check as a modal dialog and returns its verdict once the dialog is closed.
bool zkontrolujVzorce(QWidget *parent, const framework::Firma &firma, const QString &tabulkaKA, bool zastav_na_67)
{
    static QPointer<TForm67> f;
    // Starts as false, so a check broken off by an exception that guarded absorbs is not reported
    // as free of errors.
    bool bezChyb = false;
    framework::guarded([&] {
        TForm67 &kontrola = framework::kept(f, parent);
        kontrola.priprav(firma, tabulkaKA, zastav_na_67);
        ui::execDialog(kontrola);
        bezChyb = kontrola.bezChyb();
    });
    return bezChyb;
}

} // namespace ledger
