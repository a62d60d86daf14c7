#pragma once
// The exports of the agendas' control-file settings into the name/value table `hodnoty`: the
// ledger's work in progress, payroll and inventory. Each writes its keys in one transaction and
// never empties the table.
#include "service/export/table_export.h"

#include "inventory/data/control_record.h"
#include "ledger/journal/control.h"

#include <utility>
#include <vector>

namespace payroll {
class VetaRidiciMzdy;
}

namespace service::exportdat {

void exportujRidNv(Beh &beh);
void exportujRidMzdy(Beh &beh);
void exportujRidZasoby(Beh &beh);

// The keys of each record in the order written, the skipped ones left out.
using Klice = std::vector<std::pair<QString, QString>>;
Klice kliceNv(const ledger::RidNv &rid);
Klice kliceMzdy(const payroll::VetaRidiciMzdy &vr);
Klice kliceZasob(const inventory::RidZas &rid);

} // namespace service::exportdat
