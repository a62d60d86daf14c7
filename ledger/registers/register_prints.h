#pragma once
// Template prints of the registers: the data sets and the year each template is handed.
#include "ledger/registers/chart_of_accounts.h"

namespace report {
class TemplateReport;
}

namespace ledger {

// "UctovaOsnova": the chart rows of the list's statement.
void pripravTiskOsnovy(report::TemplateReport &r, db::Database &ucet, const DotazOsnovy &dotaz, int rok);
// "Strediska": the cost-centre table in the order of By_Stred.
void pripravTiskStredisek(report::TemplateReport &r, db::Database &ucet, int rok);
// "Texty": predefined texts with the eight parts of their key.
void pripravTiskTextu(report::TemplateReport &r, db::Database &ucet, int rok);

// Each prepares its print and shows it in the preview (false when the template failed).
bool tiskniOsnovu(db::Database &ucet, const DotazOsnovy &dotaz, int rok);
bool tiskniStrediska(db::Database &ucet, int rok);
bool tiskniTexty(db::Database &ucet, int rok);

} // namespace ledger
