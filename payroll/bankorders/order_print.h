#pragma once
// The collective payment order "HROMADNÝ PŘÍKAZ K ÚHRADĚ" (TForm42): thirteen lines a form.
#include "framework/base/company_context.h"
#include "payroll/bankorders/bank_control.h"
#include "payroll/bankorders/payment_list.h"
#include "platform/db/db.h"

#include <array>
#include <memory>

namespace report {
class Report;
}

namespace payroll {

struct HlavickaPrikazu {
    QString banka, pobocka, ucet, kodBanky, splatnost, kdyKde;
};

std::unique_ptr<report::Report> tisk_prikazu(const SeznamPlateb &platby, const HlavickaPrikazu &h);

// "ZÁKLADNÍ  BANKOVNÍ  ÚČTY" (TForm99): levy row 1, the insurers and funds, levy rows 2-4.
std::unique_ptr<report::Report> tisk_zakladnich_uctu(const std::array<RadekOdvodu, 4> &odvody, db::Database &mzdy,
                                                     const framework::FiremniUdaje &firma, int rok);

} // namespace payroll
