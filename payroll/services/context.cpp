/*
 * Derives the payroll's folders, year and working month from the open company.
 */
#include "payroll/services/context.h"

#include "framework/base/calendar.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFileInfo>

namespace payroll {

KontextMezd kontextMezd(const framework::Firma &firma, int aktivniMesic)
{
    KontextMezd k;
    k.rok = firma.rok;
    k.mzdy = firma.agenda(framework::Agenda::Mzdy);
    k.faktury = firma.agenda(framework::Agenda::Faktury);
    k.ucet = firma.ucet();
    k.aktivniMesic = aktivniMesic;
    if (!firma.slozka.isEmpty()) {
        // Last year's company folder is looked for beside this one, under the same parent. Without
        // a company folder the path stays empty, which zjisti_listin answers with 0.
        const QString koren = QFileInfo(firma.slozka).absolutePath();
        const QString minuly = io::joinPath(koren, framework::predchozi_rok_slozky(firma.nazev));
        k.mzdyMinulyRok = io::resolvePath(io::joinPath(minuly, framework::nazevAgendy(framework::Agenda::Mzdy)));
    }
    return k;
}

} // namespace payroll
