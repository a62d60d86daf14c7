#pragma once
// The prescription grid: material groups down, the asset account and the movement kinds across.
// Built from the tables, checked cell by cell, and saved whole in one transaction.
#include "inventory/data/inventory_registers.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace inventory {

struct MrizkaPredpisu {
    std::vector<int> skupiny; // row r of the grid (from 0)
    std::vector<int> druhy;   // kind column k (from 0); the grid's column 0 is the asset account
    // bunky[r][0] the asset account, bunky[r][k + 1] the prescription of kind druhy[k]
    std::vector<std::vector<QString>> bunky;

    int sloupcu() const { return int(druhy.size()) + 1; }
};

// Sized by the groups and kinds; each stored row fills the cells of its group and kind (a later
// row overwrites an earlier one), rows of groups or kinds not listed are left out.
MrizkaPredpisu sestav_mrizku(const std::vector<int> &skupiny, const std::vector<int> &druhy,
                             const std::vector<UcetniPredpis> &predpisy);
// The groups by By_skupina, the kinds by By_pohyb and Pred_zas in its stored order.
MrizkaPredpisu nacti_mrizku(db::Database &zasoby);

// One cell as typed: "CHYBA: skupina n - majetkový účet" or "... - pohyb k", empty when it passes.
QString kontrola_bunky(const MrizkaPredpisu &m, int radek, int sloupec);
// Every group's missing asset account and failing cells, group by group.
QStringList komplexni_kontrola(const MrizkaPredpisu &m);

// The rows a save writes: group by group, the asset row first, then the kinds left to right;
// cells blank after trimming have none.
std::vector<UcetniPredpis> radky_predpisu(const MrizkaPredpisu &m);

// Replaces every row of Pred_zas in one transaction (the table itself stays), so a failure keeps
// the previous prescriptions. `poRadku` runs after each row written (tests fail the save there).
io::Status uloz_predpisy(db::Database &zasoby, const std::vector<UcetniPredpis> &radky,
                         const std::function<void(int)> &poRadku = {});

} // namespace inventory
