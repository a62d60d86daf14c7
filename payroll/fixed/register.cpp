#include "payroll/app/windows.h"
#include "payroll/fixed/fixed_items_form.h"
#include "platform/ui/modal.h"

namespace payroll {

void registrujFixniPolozky()
{
    registrujOknoMezd(QStringLiteral("acFixniPolozky"), [](QWidget *parent, StavMezd &stav) {
        const ModulyFixnich m = ModulyFixnich::z(stav.rid_mzdy);
        if (m.nicNedefinovano()) {
            ui::information(odmitnutiFixnich(m, true));
            return;
        }
        // Kept for the run: the sort order and the editors' bank archive carry over.
        TForm11 *okno = parent ? parent->findChild<TForm11 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm11(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
