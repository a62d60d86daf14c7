#pragma once
// Reading an accounting prescription (predpis of Pred_zas): which texts the editor accepts, how
// the monthly posting turns one into accounts, and how the prescription print splits it.
#include "inventory/data/inventory_registers.h"

#include <QString>

#include <optional>
#include <vector>

namespace inventory {

// The editor's eight forms: SSS, SSS/A, SSS/AA, SSS/AAA, each optionally followed by ",1" or ",2"
// outside the asset column; the text as typed, blanks included.
bool povoleny_tvar(const QString &predpis, bool majetkovySloupec);

struct UcetPredpisu {
    int su = 0;
    int au = 0;
    int jednotka = 0; // the natural unit the quantity goes to: 1, 2, or 0 for none
    bool operator==(const UcetPredpisu &) const = default;
};

// The posting's reading of the asset row (kind 0) and of a kind's row; nullopt: not usable.
std::optional<UcetPredpisu> majetkovy_ucet(const QString &predpis);
std::optional<UcetPredpisu> protiucet(const QString &predpis);

// The first row of the group and kind (0: the asset row) whose text is usable, scanning the rows
// in their stored order; groups and kinds are compared as numbers.
std::optional<UcetPredpisu> hledej_predpis(const std::vector<UcetniPredpis> &predpisy, int skupina, int druh);

// The print's columns: the account part (the text without a final comma and digit) and the unit
// digit, ".." when the text has no comma in its last but one place.
struct PredpisVTisku {
    QString ucet;
    QString jednotka;
};
PredpisVTisku predpis_v_tisku(const QString &predpis);

} // namespace inventory
