#pragma once
// The reports of the summary statistics window: the payroll summary (TForm88) and the wage
// statistics (TForm53); and the sums by cost centre and performance (TForm104).
#include "payroll/prints/cost_centre_sums.h"
#include "payroll/prints/report_frame.h"
#include "payroll/prints/summary_statistics.h"

#include <functional>
#include <memory>

namespace payroll::tisky {

// `h.omezeni` the restriction text; `mesice` the months text.
std::unique_ptr<report::Report> tisk_mzdoveho_sumare(const MzdovySumar &s, const HlavickaTisku &h, const QString &mesice);

// `prvni` the first column's two heading lines; `nazev` a payslip column's name.
std::unique_ptr<report::Report> tisk_statistiky_mezd(const StatistikaMezd &s, const HlavickaTisku &h, const QString &mesice,
                                                     const Nadpis &prvni, const std::function<QString(int)> &nazev);

// `trideni` "tříděno:  středisko - výkon" or "tříděno:  výkon - středisko".
std::unique_ptr<report::Report> tisk_sumare_stredisek(const TiskSumare &t, const NastaveniSumare &n, const HlavickaTisku &h);

} // namespace payroll::tisky
