/*
 * Hooks the insurer windows into the payroll's registries: one handler opens the notification
 * dialog, the other turns a print run's choices into the input of the insured list. Both read the
 * directory, year and company when they are called, not when they are registered.
 */
#include "payroll/app/windows.h"
#include "payroll/insurers/insured_form.h"
#include "payroll/insurers/notification_form.h"
#include "payroll/prints/handoffs.h"
#include "platform/ui/modal.h"

namespace payroll {

void registrujPojistovny()
{
    registrujOknoMezd(QStringLiteral("acPotvrzeni"), [](QWidget *parent, StavMezd &stav) {
        // A dialog already made under this parent is used again, so its boxes keep what was typed.
        // Without a parent nothing can be found, and a new one is made.
        TForm59 *okno = parent ? parent->findChild<TForm59 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm59(parent);
        okno->nastav(stav.dir_mzdy(), stav.firma.rok, stav.firma.udaje);
        ui::execDialog(*okno);
    });
    registrujPredani(QStringLiteral("TForm112"), [](QWidget *parent, StavMezd &stav, PredaniChodu &p) {
        VstupSeznamuPojistencu v;
        v.dirMzdy = stav.dir_mzdy();
        v.nadpis = p.nadpis;
        v.podleCisla = p.trideni == tisky::Trideni::Cislem;
        v.mesic = p.mesic;
        v.rok = stav.firma.rok;
        v.pojistovna = p.cisloPojistovny;
        v.sazbaZamestnanec = stav.rid_mzdy.procZdrav(0);
        v.sazbaZamestnavatel = stav.rid_mzdy.procZdrav(1);
        v.firma = stav.firma.udaje;
        zobrazSeznamPojistencu(parent, v);
    });
}

} // namespace payroll
