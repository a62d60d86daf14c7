#pragma once
// Last year's costs: the previous year's costs and revenues posted on next year's performances,
// summed per account, cost centre and performance and renumbered into this year's performances
// in the table Min_rok.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace ledger::costing {

// Creates Min_rok empty when it is missing.
void zaloz_databazi(db::Database &ucet);

// Ucet folder of the previous year's company (empty when the name has no previous year).
QString ucetMinulehoRoku(const framework::Firma &firma);

struct RadekMinulehoRoku {
    int su = 0, au = 0, st = 0, vykon = 0;
    double md = 0, dal = 0;
};

// The sum list of a build over the rows of last year's journal: one 41-character entry per
// account, centre and shifted performance in key order; every addition is rounded to two decimals.
class SoucetMinulehoRoku {
public:
    SoucetMinulehoRoku(const RidUcet &rid, int odVykonu, int doVykonu, int posun);
    void pridej(const RadekMinulehoRoku &r);
    QStringList seznam() const;
    std::vector<RadekMinulehoRoku> radky() const;

private:
    void napln_listbox(const RadekMinulehoRoku &r);
    RidUcet m_rid;
    int m_od, m_do, m_posun;
    std::map<std::array<int, 4>, std::pair<double, double>> m_soucty;
};

// The build. Everything it needs is checked before Min_rok is touched, and the table is replaced
// in one step only when the whole journal was read. `prepsat` asks before existing data go.
enum class VysledekSestaveni { Hotovo, Odmitnuto, Chyba };
struct Sestaveni {
    VysledekSestaveni stav = VysledekSestaveni::Hotovo;
    QString chyba;
    int zaznamu = 0;
};
Sestaveni sestav_min_rok(db::Database &ucet, const QString &ucetFolder, const QString &loniUcetFolder,
                         const std::function<bool()> &prepsat);

} // namespace ledger::costing
