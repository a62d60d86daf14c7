#pragma once
// Template prints of the livestock registers: movement kinds, stables, suppliers and customers.
#include "livestock/app/company_opening.h"
#include "livestock/data/tables.h"

#include <vector>

namespace report {
class TemplateReport;
}

namespace livestock {

// "PovoleneDruhyPohybu" by number with "roro" and "firma".
void pripravTiskDruhuPohybu(report::TemplateReport &r, db::Database &zvirata, const StavZvirat &stav);
bool tiskniDruhyPohybu(db::Database &zvirata, const StavZvirat &stav);
// "Staje" by number with "roro" and "firma".
void pripravTiskStaji(report::TemplateReport &r, db::Database &zvirata, const StavZvirat &stav);
bool tiskniStaje(db::Database &zvirata, const StavZvirat &stav);
// "OdberateleDodavatele": the rows as filtered, with "roro".
void pripravTiskPartneru(report::TemplateReport &r, const std::vector<DodavatelOdberatel> &radky, int rok);
bool tiskniPartnery(const std::vector<DodavatelOdberatel> &radky, int rok);

} // namespace livestock
