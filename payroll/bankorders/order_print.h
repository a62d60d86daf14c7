#pragma once
// The collective payment order "HROMADNÝ PŘÍKAZ K ÚHRADĚ" (TForm42): thirteen lines a form.
#include "payroll/bankorders/payment_list.h"

#include <memory>

namespace report {
class Report;
}

namespace payroll {

struct HlavickaPrikazu {
    QString banka, pobocka, ucet, kodBanky, splatnost, kdyKde;
};

std::unique_ptr<report::Report> tisk_prikazu(const SeznamPlateb &platby, const HlavickaPrikazu &h);

} // namespace payroll
