#pragma once
// The four reports of the costing window over their work tables: the item listing (Form39),
// the summary by accounts (Form40), the costing by formulas (Form68) and the summary by
// calculation units (Form100).
#include "framework/base/company_context.h"
#include "ledger/costing/costing_run.h"
#include "platform/report/report.h"

#include <map>
#include <memory>

namespace ledger::costing {

// The names the reports print, read once per print.
struct Nazvy {
    std::map<int, QString> vykony, strediska, jednotky, synteticke;
    std::map<std::pair<int, int>, QString> ucty;
    // typOrganizace 1 names synthetic accounts from the business model chart, else the subsidised one.
    static Nazvy nacti(db::Database &ucet, const QString &dirSablony, int typOrganizace);
    QString ucet(int su, int au) const;
    QString synteticky(int su) const;
    QString stredisko(int st) const;
    QString jednotka(int cislo) const;
};

std::unique_ptr<report::Report> tiskPolozkovy(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                              const framework::Firma &firma, const Nazvy &nazvy);
std::unique_ptr<report::Report> tiskSumarni(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                            const framework::Firma &firma, const Nazvy &nazvy);
std::unique_ptr<report::Report> tiskVzorcu(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                           const framework::Firma &firma, const Nazvy &nazvy, const QStringList &radky);
std::unique_ptr<report::Report> tiskJednotek(db::Database &ucet, const Beh &beh, const VolbyKalkulace &v,
                                             const framework::Firma &firma, const Nazvy &nazvy);

} // namespace ledger::costing
