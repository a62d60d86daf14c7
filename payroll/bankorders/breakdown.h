#pragma once
// The breakdown of the deduction payments by payee (TForm78): every fixed item of the chosen
// columns, payments to one payee together with their sum.
#include "framework/base/company_context.h"
#include "payroll/bankorders/payment_list.h"
#include "platform/db/db.h"

#include <memory>
#include <vector>

namespace report {
class Report;
}

namespace payroll {

struct RadekRozpisu {
    int cislo = 0;
    int sloupec = 0;
    double kcs = 0;
    Platba platba; // the bank data, amount included
    QString jmeno; // "Příjmení  Jméno" or "jméno nenalezeno"
    QString indexSouctu() const { return platba.klic(); }
};

struct VstupRozpisu {
    std::vector<std::pair<int, QString>> sloupce; // chosen columns with their names, in selection order
    int od = 1, do_ = 999999;
    int mesic = 1;
    bool sbernyUcet = false;            // "se sběrným účtem"
    QString sberny, cisloOrganizace;    // the collecting account and the organisation number
    ParametrySymbolu symboly;
};

// The rows in payee order: equal bank data together, each payee's rows in the order read.
std::vector<RadekRozpisu> radky_rozpisu(db::Database &mzdy, const VstupRozpisu &v);

struct HlavickaRozpisu {
    QString splatnost;   // dd.mm.yyyy or empty
    QString banka;       // the bank line
    QString omezeni;     // "rozpis zahrnuje sloupec VL:  ..."
    framework::FiremniUdaje firma;
    int rok = 0;
};

// "rozpis zahrnuje sloupec VL:  50  51  ,   pracovníci  1 až 9"
QString omezeni_rozpisu(const std::vector<int> &sloupce, int od, int do_);

std::unique_ptr<report::Report> tisk_rozpisu(const std::vector<RadekRozpisu> &radky, const VstupRozpisu &v,
                                             const HlavickaRozpisu &h);

} // namespace payroll
