/*
 * Binds six main window actions to their register windows. When an action runs, its handler finds
 * or creates the window, hands it the current state and runs it modally.
 */
#include "livestock/registers/register.h"

#include "framework/ui/window_registry.h"
#include "livestock/registers/categories_form.h"
#include "livestock/registers/movement_kinds_form.h"
#include "livestock/registers/opening_form.h"
#include "livestock/registers/partners_form.h"
#include "livestock/registers/stables_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace livestock {

namespace {

// Each window is created on first use and kept for the run.
template <class Okno>
void registruj(const char *akce)
{
    registrujOknoZvirat(QString::fromLatin1(akce), [](QWidget *parent, PredaniZvirat &predani) {
        static QPointer<Okno> okno;
        // Each window type has its own static pointer. QPointer turns null when Qt deletes the
        // window with its parent, so the next call builds a new one; a different parent also gets
        // a new window.
        if (!okno || okno->parent() != parent)
            okno = new Okno(parent);
        // Has to come before showing, because the list loads on show and needs the database opened
        // here.
        okno->otevri(predani.stav);
        ui::execDialog(*okno);
    });
}

} // namespace

void registrujOknaRegistru()
{
    registruj<TForm2>("acPovoleneDruhyPohybu");
    registruj<TForm4>("acKategorie");
    registruj<TForm6>("acStaje");
    registruj<TForm44>("acDodavateleOdberatele");
    registruj<TForm8>("acEvidenceHromadna");
    registruj<TForm9>("acEvidencePolozkova");
}

} // namespace livestock
