#pragma once
// Two small readings of the journal for the posting form: account balances up to a month and the
// document numbers used in a month.
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <vector>

namespace ledger {

struct ZustatekUctu {
    int su = 0;
    int au = 0;
    double zustatek = 0; // debit minus credit
    bool operator==(const ZustatekUctu &) const = default;
};

// Per SU and AU, in that order: the rows of the year up to the month (the opening state
// included) and of earlier years. With `jenVybrane` only the listed accounts above 0 count;
// an empty list limits nothing.
std::vector<ZustatekUctu> zustatky_uctu(db::Database &ucet, int rok, int mesic, bool jenVybrane,
                                        const std::array<qint16, 5> &vybrane);

// Runs of consecutive document numbers of the month, each after a carriage return:
// "\r1 - 3\r5 - 6\r9 - 9"; a month without rows gives "\r0 - 0".
QString cisla_dokladu_v_mesici(db::Database &ucet, int rok, int mesic);

} // namespace ledger
