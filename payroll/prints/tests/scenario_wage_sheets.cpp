// The payroll's main window with the wage sheets and the credit sheets over the golden March of FIRMA26.
#include "payroll/testing/golden_march.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/app/main_form.h"
#include "payroll/prints/credit_sheet_form.h"
#include "payroll/prints/wage_sheets_form.h"
#include "platform/db/db.h"

#include <QDate>

namespace {

QWidget *spust(bool odchod)
{
    pt::zalozZlatyBrezen(framework::globals().DirDataRoot, framework::globals().DirSablony);
    if (odchod) {
        // The first employee leaves at the end of March.
        db::Database mzdy(framework::globals().DirDataRoot + QStringLiteral("/FIRMA26/Mzdy"));
        mzdy.exec(QStringLiteral("UPDATE Os_karty SET pomer_do = :d WHERE Cislo = (SELECT min(Cislo) FROM Os_karty)"),
                  {{QStringLiteral("d"), QDate(2026, 3, 31)}});
    }
    payroll::registrujMzdoveListy();
    payroll::registrujZapoctoveListy();
    auto *hlavni = new payroll::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar listy("mzdy_mzdove_listy", "Wagix8", [] { return spust(false); });
const scenario::Registrar zapocet("mzdy_zapoctove_listy", "Wagix8", [] { return spust(true); });

} // namespace
