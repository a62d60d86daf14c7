/*
 * Connects action names of the main window to functions that open the register windows. Most
 * handlers first run a table's zaloz function on a short-lived connection, then fetch the kept
 * window, point it at the current payroll folder with otevri and run it modally. Because the
 * windows outlive a single use, otevri must come before every execDialog, or the window would
 * still show the folder of its last use.
 */
#include "payroll/registers/register.h"

#include "payroll/app/windows.h"
#include "payroll/registers/attendance_form.h"
#include "payroll/registers/calendar_list.h"
#include "payroll/registers/external_inputs_form.h"
#include "payroll/registers/insurers_form.h"
#include "payroll/registers/machines_form.h"
#include "payroll/tables/registers.h"
#include "platform/ui/modal.h"

namespace payroll {

namespace {
// Created on first use and kept for the run, so what a window remembers carries over.
template <class Okno>
Okno *trvaleOkno(QWidget *parent)
{
    // Searches direct children only, by type and with any name, so one window of each type is kept
    // per parent. With a null parent there is nothing to search and a new window is made.
    if (auto *o = parent ? parent->findChild<Okno *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        return o;
    return new Okno(parent);
}
} // namespace

void registrujOknaRegistru()
{
    // The inner block closes its connection before the window opens its own on the same folder.
    registrujOknoMezd(QStringLiteral("acStroje"), [](QWidget *parent, StavMezd &stav) {
        {
            db::Database mzdy(stav.dir_mzdy());
            tabulky::zaloz_stroje(mzdy);
        }
        TForm15 *okno = trvaleOkno<TForm15>(parent);
        okno->otevri(stav.dir_mzdy(), stav.firma.rok, stav.firma.nazev);
        ui::execDialog(*okno);
        // Reads the machines into the shared lists again however the window was closed, since each
        // edit in it is already committed by then.
        db::Database mzdy(stav.dir_mzdy());
        stav.seznamy.Nacti_stroje(mzdy);
    });
    registrujOknoMezd(QStringLiteral("acPojistovnyFondy"), [](QWidget *parent, StavMezd &stav) {
        {
            db::Database mzdy(stav.dir_mzdy());
            tabulky::zaloz_zdravotni_pojistovny(mzdy);
        }
        TForm26 *okno = trvaleOkno<TForm26>(parent);
        okno->otevri(stav.dir_mzdy());
        ui::execDialog(*okno);
    });
    registrujOknoMezd(QStringLiteral("acExterniVstup"), [](QWidget *parent, StavMezd &stav) {
        {
            db::Database mzdy(stav.dir_mzdy());
            tabulky::zaloz_soubor_pro_externi_vstup(mzdy);
        }
        TForm74 *okno = trvaleOkno<TForm74>(parent);
        okno->otevri(stav.dir_mzdy(), stav.firma);
        ui::execDialog(*okno);
    });
    // Opens directly, without a zaloz step before it.
    registrujOknoMezd(QStringLiteral("acPracovniKalendar"), [](QWidget *parent, StavMezd &stav) {
        TFRpd *okno = trvaleOkno<TFRpd>(parent);
        okno->otevri(stav.dir_mzdy(), stav.firma.rok, false);
        ui::execDialog(*okno);
    });
    registrujOknoMezd(QStringLiteral("acEvidenceDochazky"), [](QWidget *parent, StavMezd &stav) {
        {
            db::Database mzdy(stav.dir_mzdy());
            tabulky::zaloz_dochazku(mzdy);
        }
        TForm162 *okno = trvaleOkno<TForm162>(parent);
        okno->otevri(stav.dir_mzdy(), stav.firma.rok, stav.mesic_mezd);
        ui::execDialog(*okno);
    });
}

void zobrazPovoleneVykony(QWidget *parent, const QString &dirUcet)
{
    // Lives on the stack, unlike the kept windows, so it remembers nothing between two uses.
    TForm43 okno(parent);
    okno.otevri(dirUcet);
    ui::execDialog(okno);
}

} // namespace payroll
