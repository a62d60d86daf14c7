#pragma once
// cenik of the Zasoby folder: the price list, whose rows are the stock cards. The invoicing
// program reads it and lowers the stock of invoiced items.
#include "platform/db/fields.h"

#include <QDate>
#include <QString>

#include <array>

namespace inventory {

struct PolozkaCeniku {
    qint64 Pocitadlo = 0;
    int sklad = 0;
    int mat_sk = 0;
    QString Nomenklatura;
    QString Nazev;
    QString MJ;
    double proc_DPH = 0;
    double mnozstvi = 0;
    double cena_skladova = 0;
    double Kcs_celkem = 0;
    // price level A: markup percent, markup per unit, selling price without VAT, VAT, with VAT
    double proc_skl_prir_A = 0, skladova_prirazka_A = 0, prodejni_cena_bez_DPH_A = 0, DPH_A = 0,
           prodejni_cena_s_DPH_A = 0;
    // price level B: markup percent, markup per unit, selling price without VAT, VAT, with VAT
    double proc_skl_prir_B = 0, skladova_prirazka_B = 0, prodejni_cena_bez_DPH_B = 0, DPH_B = 0,
           prodejni_cena_s_DPH_B = 0;
    // price level C: markup percent, markup per unit, selling price without VAT, VAT, with VAT
    double proc_skl_prir_C = 0, skladova_prirazka_C = 0, prodejni_cena_bez_DPH_C = 0, DPH_C = 0,
           prodejni_cena_s_DPH_C = 0;
    QDate posl_prijem_datum;
    qint32 posl_prijem_doklad = 0;
    qint32 posl_prijem_pohyb = 0;
    QDate posl_vydej_datum;
    qint32 posl_vydej_doklad = 0;
    qint32 posl_vydej_pohyb = 0;
};

QString tabulkaCenik(); // "cenik"

// The 31 fields in their order.
const db::Fields<PolozkaCeniku> &cenik();
db::TableDef cenikDef(); // with Index1 and By_tr1 .. By_tr6

// Rewrites every field of the item's row, found by its Pocitadlo; false when the row is gone.
bool prepis_polozku(db::Database &zasoby, const PolozkaCeniku &p);

// Creates the empty table when it is missing; true when created.
bool zaloz_cenik(db::Database &zasoby);

} // namespace inventory
