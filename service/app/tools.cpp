/*
 * Registers the program's tools in one call. Payroll and postal tools also get callbacks that
 * fetch live data from the main form passed as parent, so they need not know that form's class.
 */
#include "service/app/tools.h"

#include "service/app/main_form.h"
#include "service/assets/register.h"
#include "service/consolidation/register.h"
#include "service/journaltools/register.h"
#include "service/payroll/register.h"
#include "service/posta/register.h"
#include "service/textexports/register.h"
#include "service/export/register.h"
#include "service/ispv/register.h"

#include <QLineEdit>

namespace service {

void registrujNastroje()
{
    registerDatabaseExport();
    registerJournalTools();
    registerAssetTools();
    registerTextExports();
    registerConsolidation();
    registerIspvTools();
    registerPayrollTools([](QWidget *parent) {
        NazvyHodnoceni n;
        // These names remain when the parent is not the main form.
        n.fill(QStringLiteral("???"));
        if (auto *hlavni = qobject_cast<TForm1 *>(parent))
            for (int k = 1; k <= int(n.size()); ++k)
                n[size_t(k - 1)] = hlavni->ridici_veta_mzdy().osOhText(k);
        return n;
    });
    registerPostalWindows([](QWidget *parent) {
        PostaHlavnihoOkna h;
        if (auto *hlavni = qobject_cast<TForm1 *>(parent)) {
            // Points into the form's own tariffs, so changes reach the save on closing; the
            // pointer must not outlive the form.
            h.sazby = &hlavni->posta();
            if (auto *cislo = hlavni->findChild<QLineEdit *>(QStringLiteral("scPostaCisloSouboru")))
                h.cisloSouboru = cislo->text();
        }
        return h;
    });
}

} // namespace service
