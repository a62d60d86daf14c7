#pragma once
// The three prints of the feeding days: the month's summary with the year to date, the year by
// month and the daily states of the month.
#include "framework/base/company_context.h"
#include "livestock/herd/feeding_days.h"
#include "platform/report/report.h"

#include <memory>

namespace livestock {
class Ciselniky;
}

namespace livestock::stado {

struct TiskKrmnych {
    framework::FiremniUdaje firma;
    int rok = 0;
    int mesic = 0;
};

// category + "  -  " + its name, and the two-digit stable + "  -  " + its name; names in capitals.
QString kategorie_tisku(const Ciselniky &c, int kategorie);
QString staj_tisku(const Ciselniky &c, int staj);

// " +5", "  -3" in `sirka` characters; blanks for no change.
QString zobrazit_diferenci(int zmena, int sirka = 7);
// The day numbers of a half of the month: each right-aligned in 6 characters and a dot.
QString zahlavi_dni(int od, int po);

std::unique_ptr<report::Report> tisk_krmnych_dni(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                 const TiskKrmnych &t);
std::unique_ptr<report::Report> tisk_krmnych_dni_rocni(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                       const TiskKrmnych &t);
std::unique_ptr<report::Report> tisk_dennich_stavu(const std::vector<KrmneDny> &staje, const Ciselniky &c,
                                                   const TiskKrmnych &t);

} // namespace livestock::stado
