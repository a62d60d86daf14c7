#pragma once
// The prints of the basic monthly runs that check and prepare the pay: the gross-wage overview,
// the tax protocol, the cash lists and breakdown, worked time and the attendance grid.
#include "payroll/prints/cash_lists.h"
#include "payroll/prints/gross_overview.h"
#include "payroll/prints/report_frame.h"
#include "payroll/prints/tax_protocol.h"
#include "payroll/prints/worked_time.h"
#include "platform/report/datasource.h"

#include <functional>
#include <memory>

namespace payroll::tisky {

using NazevSloupce = std::function<QString(int sloupec)>;

struct ZahlaviPrehledu {
    bool naStrance = true;  // "Záhlaví na každé stránce"
    bool zaJmenem = false;  // "Záhlaví za jménem pracovníka"
};

std::unique_ptr<report::Report> tisk_prehledu_hrubych(const PrehledHrubych &p, const HlavickaTisku &h, bool podrobny,
                                                      ZahlaviPrehledu zahlavi, const NazevSloupce &nazev);
// The data set "Hrube" of the template: the work rows with the column's name, values unchanged.
report::ListSource sada_hrube(const std::vector<RadekHM> &radky, const NazevSloupce &nazev);

std::unique_ptr<report::Report> tisk_protokolu(const DanovyProtokol &p, const HlavickaTisku &h);

// The advance list (`zalohy`) or the pay receipt list.
std::unique_ptr<report::Report> tisk_prevzeti(const ListinaPrevzeti &l, const HlavickaTisku &h, bool zalohy);
std::unique_ptr<report::Report> tisk_vycetky(const Vycetka &v, const HlavickaTisku &h);

// Worked time: the weekly grid or the wide layout; the attendance grid.
std::unique_ptr<report::Report> tisk_doby_tydne(const std::vector<DobaPracovnika> &d, const HlavickaTisku &h);
std::unique_ptr<report::Report> tisk_doby_siroke(const std::vector<DobaPracovnika> &d, const HlavickaTisku &h);
std::unique_ptr<report::Report> tisk_rastru(const std::vector<KartaRastru> &k, const HlavickaTisku &h);

} // namespace payroll::tisky
