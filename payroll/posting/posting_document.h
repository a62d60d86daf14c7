#pragma once
// "účetní doklad mzdy" (TForm37): exactly the journal rows one payroll posting run appended, in
// the order written, under headings by the kind of posting.
#include "framework/base/company_context.h"
#include "payroll/posting/payroll_posting.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace payroll {

// The heading of a group by the first digit of the origin code; empty for another digit.
QString nadpis_skupiny(QChar cislice);

// mesic: the month as typed in the window.
std::unique_ptr<report::Report> ucetni_doklad_mzdy(db::Database &ucet, const framework::Firma &firma,
                                                  const zuctovani_mezd::Vysledek &v, const QString &mesic);
// "účetní doklad mechanizace" (TForm65): the same without group headings, the hours in place of
// the origin code.
std::unique_ptr<report::Report> ucetni_doklad_mechanizace(db::Database &ucet, const framework::Firma &firma,
                                                         const zuctovani_mezd::Vysledek &v, const QString &mesic);

} // namespace payroll
