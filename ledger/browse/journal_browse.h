#pragma once
// What the journal browse decides without a window: its orders, how cells read, the row count and
// which rows may be corrected.
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace ledger {

// One item of the sort choice and the journal index it selects.
struct PoradiProhlizeni {
    QString text;
    QString index;
};
// The eleven items in the order of the choice; item 0 is the primary index.
const std::vector<PoradiProhlizeni> &poradiProhlizeni();

// A date before 1.1.1900 (the empty date) reads as empty text; any other as d.m.yyyy.
QString textData(const QDate &datum);
// A cell as the browse shows it: dates by the rule above, logical fields "Ano"/"Ne".
QString textBunky(const QVariant &hodnota);

// "1 234 záznamů": the count with the thousands separator.
QString textPoctuZaznamu(qint64 pocet);
qint64 pocet_zaznamu(db::Database &ucet);

// A row of the open year and a month 1..12 follows that month's flag; month 0 and rows of other
// years follow the opening state's.
bool oprava_povolena(int mesic, int rok, int otevrenyRok, const RidUcet &rid);

} // namespace ledger
