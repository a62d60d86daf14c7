/*
 * Hooks the column windows into the main form, each as a callback that builds its dialog on the
 * stack and runs it.
 */
#include "payroll/columns/register.h"

#include "payroll/app/main_form.h"
#include "payroll/app/windows.h"
#include "payroll/columns/column_list_form.h"
#include "payroll/columns/structure_form.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

namespace payroll {

void registrujOknaSloupcu()
{
    TForm1::nastavOknoStruktury([](QWidget *parent, StavMezd &stav) {
        TForm2 okno(parent, stav);
        okno.Vypln_formular_2();
        ui::execDialog(okno);
    });
    registrujOknoMezd(QStringLiteral("acNastaveniVL"), [](QWidget *parent, StavMezd &stav) {
        {
            TForm3 okno(parent, stav);
            ui::execDialog(okno);
        }
        // The inner block destroys the form first; the column names are then reloaded however it
        // was closed.
        db::Database mzdy(stav.dir_mzdy());
        stav.seznamy.Nacti_sloupce_slovy(mzdy);
    });
}

} // namespace payroll
