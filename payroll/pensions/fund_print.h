#pragma once
// "PŘÍSPĚVKY  PRO  PENZIJNÍ  PŘIPOJIŠTĚNÍ" (TForm105): per employee of one fund the employee's and
// the employer's contributions of the run month, over the work table "PF".
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>
#include <optional>

namespace payroll {

// The checks of "Tisk" (Edit21 to Edit24), the first failure.
struct ChybaSestavyPf {
    QString zprava;
    int pole = 0; // 21 to 24
};
std::optional<ChybaSestavyPf> kontrola_sestavy_pf(const QString &fond, const QString &nazev, const QString &vsUcastnici,
                                                  const QString &vsOrganizace);

// The work table "PF" filled from the month's rows of modules 10 and 89, runs of one employee in the
// table's stored order; sloupecSrazky is the employer contribution's module-10 column.
std::unique_ptr<db::WorkTable> tabulka_sestavy_pf(db::Database &mzdy, int mesic, int sloupecSrazky, int fond);

struct HlavickaSestavyPf {
    QString obdobi;      // "za měsíc  " + month and year
    QString nazevFondu;  // Edit22
    QString vsUcastnici, vsOrganizace; // Edit23, Edit24
    int rok = 0, mesic = 0;
    framework::FiremniUdaje firma;
};

std::unique_ptr<report::Report> tisk_sestavy_pf(db::Database &mzdy, const QString &tabulka, const HlavickaSestavyPf &h);

} // namespace payroll
