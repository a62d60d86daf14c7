#pragma once
// Pieces the costing windows and prints share.
#include "framework/base/company_context.h"

#include <QString>

class QListWidget;

namespace report {
class Band;
}

namespace ledger::costing {

// The title band's left and right columns: company lines and IČ; date, time and the year.
void titulekFirmy(report::Band &t, double sirka, const framework::Firma &firma);

// A list of fixed-width lines (the lists of the run windows).
QListWidget *pevnySeznam(const QString &name);

} // namespace ledger::costing
