#pragma once
// The inventory's own registers in the Zasoby folder: material groups (Skupiny), movement kinds
// (druh_poh) and accounting prescriptions (Pred_zas).
#include "platform/db/fields.h"

#include <QString>

#include <vector>

namespace inventory {

struct MaterialovaSkupina {
    qint64 Pocitadlo = 0;
    int Skupina = 0;
    QString Nazev;
    double proc_dph = 0;
    double proc_skl_A = 0, proc_skl_B = 0, proc_skl_C = 0; // stock markup of price levels A, B, C
};

struct DruhPohybu {
    qint64 Pocitadlo = 0;
    int pohyb = 0;
    QString Nazev;
};

// One filled cell of the prescription grid; druh_poh 0 is the group's asset-account row.
struct UcetniPredpis {
    qint64 Pocitadlo = 0;
    int mat_sk = 0;
    int druh_poh = 0;
    QString predpis;
};

const db::Fields<MaterialovaSkupina> &skupiny();
const db::Fields<DruhPohybu> &druhyPohybu();
const db::Fields<UcetniPredpis> &predpisy();
db::TableDef skupinyDef();     // Index1, By_skupina
db::TableDef druhyPohybuDef(); // Index1, By_pohyb
db::TableDef predpisyDef();    // no index at all

// Each creates its empty table when it is missing; true when created.
bool zaloz_materialove_skupiny(db::Database &zasoby);
bool zaloz_druhy_pohybu(db::Database &zasoby);
// The prescription editor saves by creating the table anew: `nahradit` drops the old one.
bool zaloz_ucetni_predpisy(db::Database &zasoby, bool nahradit = false);

// Pred_zas has no index: its rows come back in the order they were written.
std::vector<UcetniPredpis> nacti_predpisy(db::Database &zasoby);

} // namespace inventory
