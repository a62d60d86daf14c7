#include "payroll/employer_report/report_actions.h"

#include "framework/base/globals.h"
#include "framework/ui/messages.h"
#include "payroll/employer_report/check_window.h"
#include "payroll/employer_report/online_window.h"
#include "platform/ui/modal.h"

#include <QFileInfo>

namespace payroll::hlaseni {

namespace {
template <class T> T *okno(QWidget *parent)
{
    T *o = parent ? parent->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return o ? o : new T(parent);
}
} // namespace

TPodaniKontrolaDat *oknoKontroly(QWidget *parent)
{
    return okno<TPodaniKontrolaDat>(parent);
}

TPodaniOnKontrola *oknoOnlineKontroly(QWidget *parent)
{
    return okno<TPodaniOnKontrola>(parent);
}

void kontrolaPoPrepoctu(QWidget *parent, db::Database &mzdy, const QString &idPodani)
{
    TPodaniKontrolaDat *o = oknoKontroly(parent);
    const io::Result<bool> nalezeno = o->KontrolaDat(mzdy, idPodani);
    if (!nalezeno)
        ui::error(nalezeno.error());
    else if (*nalezeno)
        ui::execDialog(*o);
    else
        framework::hlaska(QStringLiteral("Hotovo."), 1, Qt::green, Qt::black);
}

void zakladniOnlineKontrola(QWidget *parent)
{
    const QString soubor = framework::globals().FXmlSoubor;
    if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) {
        ui::information(QStringLiteral("Nejdříve XML soubor vygenerujte."));
        return;
    }
    ui::execDialog(*oknoOnlineKontroly(parent));
}

} // namespace payroll::hlaseni
