/*
 * Connects the movement windows with each other: the month window is opened under an action name,
 * and the entry window through the callback that the month window calls for an accepted month.
 */
#include "livestock/movements/register.h"

#include "livestock/movements/document_save_form.h"
#include "livestock/movements/entry_form.h"
#include "livestock/movements/month_choice_form.h"

#include <QPointer>

namespace livestock {

void registrujOknaPohybu()
{
    registrujUlozeniDokladu();
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acZadavaniPohybuMesice"), [](QWidget *parent, PredaniZvirat &predani) {
        static QPointer<TForm13> okno;
        // QPointer turns null when Qt deletes the window together with its parent; a different
        // parent also leads to a new window.
        if (!okno || okno->parent() != parent)
            okno = new TForm13(parent);
        okno->otevri(predani);
    });
    registrujZadavaniPohybu([](QWidget *parent, PredaniZvirat &predani, PrijatyMesic &mesic) {
        static QPointer<TForm14> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm14(parent);
        okno->otevri(predani, mesic);
    });
}

} // namespace livestock
