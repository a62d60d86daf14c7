#pragma once
// Prints of the subsidised organisations' statements through the templates uc_rozvaha_1,
// uc_rozvaha_2 and uc_vykaz: the rows as "frxDBDataset1", the company and date as variables
// handed over as values (an apostrophe in a name prints as it is).
#include "framework/base/company_context.h"
#include "ledger/statements/subsidised_templates.h"

namespace report {
class TemplateReport;
}

namespace ledger::statements {

// "uc_rozvaha_1" for side "A", "uc_rozvaha_2" for "P".
QString sablonaRozvahy(const QString &strana);

void pripravTiskRozvahy(report::TemplateReport &r, const std::vector<RadekRozvahy> &radky, const QString &strana,
                        const framework::Firma &firma, const QString &keDni);
void pripravTiskVykazuPrispevkove(report::TemplateReport &r, const std::vector<RadekVykazu> &radky,
                                  const framework::Firma &firma, const QString &keDni);

} // namespace ledger::statements
