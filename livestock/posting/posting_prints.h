#pragma once
// The two prints of the monthly livestock posting: "zúčtování zvířat - podklady" (TForm31), every
// line computed before the user decides to post, and "účetní doklad zvířata" (TForm32), the
// journal rows the run appended.
#include "framework/base/company_context.h"
#include "livestock/data/code_lists.h"
#include "livestock/posting/journal_posting.h"
#include "livestock/posting/posting_lines.h"
#include "platform/report/report.h"

#include <memory>

namespace livestock::zuctovani {

// SU / AU - centre performance of the basis: "... - " for AU 0, "...   " for centre 0, nothing for
// performance 0.
QString Zobrazit_ucet(int su, int au, int st, int vykon);
// "pieces / kilograms", "..." for either below 0.001; empty when both are.
QString Naturalni_jednotky(double nj1, double nj2);

// The basis print over the run's work table; titulek: the caption above the columns.
std::unique_ptr<report::Report> tisk_podkladu(Podklady &p, const Ciselniky &c, const framework::FiremniUdaje &firma,
                                              int rok, const QString &titulek);

// The accounting document: the rows this run appended (none when nothing differed).
// mesic: the month as typed in the window.
std::unique_ptr<report::Report> tisk_dokladu(db::Database &ucet, const VysledekZapisu &v,
                                             const framework::FiremniUdaje &firma, int rok, int cisloMesice,
                                             const QString &mesic);

} // namespace livestock::zuctovani
