#pragma once
// The exports of the inventory folder: movement kinds, material groups, price list, stock
// movements and the posting prescription.
#include "service/export/table_export.h"

#include "inventory/data/control_record.h"

namespace service::exportdat {

void exportujDruhyPohybu(Beh &beh);
void exportujMatSkupiny(Beh &beh);
void exportujCenik(Beh &beh);
void exportujPohybyZasob(Beh &beh);
void exportujPredZas(Beh &beh);

// The inventory control record of the company-year folder; a missing file or one of another size
// throws std::runtime_error with the message naming it (nothing is written in its place).
inventory::RidZas ctiRidZas(const QString &slozka);

// The class of a movement kind: 3 transfer, 2 issue invoiced from stock, 1 issue, 0 receipt.
int tridaPohybu(const inventory::RidZas &rid, int pohyb);
// Whether stock invoicing takes the material group (either group range, bounds included).
bool skupinaDoFakturace(const inventory::RidZas &rid, int skupina);

// A posting prescription "account/analytic,units" as its three numbers; a part that is not a
// whole number reads -1, a part not given 0.
struct CastiPredpisu {
    int su = 0;
    int au = 0;
    int nj = 0;
    bool operator==(const CastiPredpisu &) const = default;
};
CastiPredpisu rozloz_predpis(const QString &predpis);

} // namespace service::exportdat
