#pragma once
// What the template prints receive: the data sets and variables of the trial balance by accounts,
// the account movements and turnovers, and the accounting journal.
#include "framework/base/company_context.h"
#include "ledger/reports/account_turnovers.h"
#include "ledger/reports/journal_report.h"
#include "ledger/reports/trial_balance_by_accounts.h"

#include "platform/report/datasource.h"

#include <functional>

namespace report {
class TemplateReport;
}

namespace ledger::reports {

// Uc_DynObr_Predvaha over frMem; the fields as typed go into ObdobiOd .. SuDo.
struct PoleObratovky {
    QString mesicOd, mesicDo, suOd, suDo;
};
void pripravPredvahu(report::TemplateReport &r, const std::vector<RadekObratovky> &radky,
                     const ParametryObratovky &p, const PoleObratovky &pole, const QStringList &chyby,
                     const framework::Firma &firma);

// Journal rows with every field, and one more column computed from each row when named.
report::RowSet radkyDeniku(const std::vector<db::Record> &radky, const QString &navic = {},
                           const std::function<QVariant(const db::Record &)> &hodnota = {});

// The company's data as the data set "Firma" (Adr1 .. Adr3, ICO, DIC) for the titles.
void pridejFirmu(report::TemplateReport &r, const framework::FiremniUdaje &udaje);

// uc_pohyby_na_uctu and uc_obraty_na_uctu with the variables filtr, firma and vcetne_poc_stavu.
struct PromenneObratu {
    QString mesicOd, mesicDo;
    bool vcetnePocStavu = false;
};
void pripravPohyby(report::TemplateReport &r, const std::vector<db::Record> &radky, const PromenneObratu &v,
                   const framework::Firma &firma);
void pripravObraty(report::TemplateReport &r, const std::vector<ObratMesice> &obraty, const PromenneObratu &v,
                   const framework::Firma &firma);

// uc_ucetni_denik over Uctovnano with a group column Skupina by the order.
void pripravDenik(report::TemplateReport &r, const UcetniDenik &denik, int tridit, bool seskupovat,
                  const framework::Firma &firma);

} // namespace ledger::reports
