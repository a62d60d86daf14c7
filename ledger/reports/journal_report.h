#pragma once
// The accounting journal of a period (Form134): the selection by months or the opening state,
// batch and document ranges, one of four orders, and the filter description for the print.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <vector>

namespace ledger::reports {

// The fields as typed; empty batch and document fields do not limit.
struct FiltrDeniku {
    QString mesicOd;
    QString mesicDo;
    QString davkaOd;
    QString davkaDo;
    QString dokladOd;
    QString dokladDo;
    int tridit = 0; // 0 batch, 1 document, 2 posting date, 3 account and cost centre
};

// The reset's months: the current month twice in the current year, else 1 and 12.
std::pair<int, int> vychoziMesice(int rok, const QDate &dnes);

struct UcetniDenik {
    std::vector<db::Record> radky; // all journal fields
    QString popis;                 // the filter description
};

// Fails with the message of a field that holds no whole number.
io::Result<UcetniDenik> sestav_dotaz(db::Database &ucet, int rok, const FiltrDeniku &f);

// The group a row belongs to under the order, for the template's subtotals.
QString skupinaRadku(const db::Record &r, int tridit);

} // namespace ledger::reports
