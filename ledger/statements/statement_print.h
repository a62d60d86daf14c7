#pragma once
// Prints of the business statements through the report templates uc_rozvaha_pod and
// uc_vykaz_zs_pod: the work table as the data set "Hodnoty" and the options as variables.
#include "framework/base/company_context.h"
#include "ledger/statements/statement_balance.h"

#include <QDate>

namespace report {
class TemplateReport;
}

namespace ledger::statements {

// Texts of the company-data panel.
struct TextyFirmy {
    QString pravni_forma, predmet_podnikani, telefon;
    QDate odeslano_dne;
};

QString nazevSablony(Vykaz vykaz);

// The data set "Hodnoty" (the statement's lines; with the abridged statement only the marked
// ones) and the variables the template names; "upozorneni" holds the warning of totals that
// rounding to thousands left apart.
void pripravTiskVykazu(report::TemplateReport &r, Vykaz vykaz, const std::vector<RadekHodnot> &radky,
                       const VolbyVykazu &volby, const TextyFirmy &texty, const framework::Firma &firma);

// The print of the listed definition rows (uc_vykazy_definice): the data set "VykazyDefinice"
// with the account columns as the definition window shows them, and typ_vykazu.
void pripravTiskDefinic(report::TemplateReport &r, const std::vector<db::Record> &radky, const QString &typVykazu);

} // namespace ledger::statements
