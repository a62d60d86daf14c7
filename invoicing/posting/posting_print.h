#pragma once
// "účetní doklad" (TForm9): the provisional journal's rows appended by the posting just made,
// with the debit and credit sums and the signature lines.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <memory>

namespace invoicing {

// titulek: "ÚČETNÍ  DOKLAD  č.  …"; mesic: "Zúčtováno  v  měsíci  m/rrrr"; puvodniDelka: the rows the
// table held before the posting, which are not printed.
std::unique_ptr<report::Report> ucetni_doklad_faktur(db::Database &faktury, const framework::Firma &firma,
                                                     const QString &titulek, const QString &mesic, qint64 puvodniDelka);

} // namespace invoicing
