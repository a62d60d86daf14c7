#pragma once
// Pohyby of the Zasoby folder: the inventory's stock movements (receipts positive, issues
// negative). The ledger reads them to post delivery notes as material in transit; invoicing
// appends issues and marks invoiced ones.
#include "platform/db/fields.h"

#include <QDate>
#include <QString>

namespace inventory {

struct Pohyb {
    qint64 Pocitadlo = 0;
    int ucetni_obdobi = 0;
    int pohyb = 0;
    QDate datum;
    int sklad = 0;
    int mat_sk = 0;
    QString Nomenklatura;
    QString Nazev;
    QString MJ;
    qint32 doklad = 0;
    double mnozstvi = 0, cena = 0, celkem_Kc = 0;
    int Stredisko = 0, Vykon = 0;
    QString Text;
    double stav_mno = 0, stav_Kc = 0;
    qint32 ind_1 = 0, ind_2 = 0, ind_3 = 0, ind_4 = 0;
    double dod_list = 0; // delivery note the movement came with, 0 when none
    qint32 odberatel = 0;
    int odb_misto = 0;
    QString adr1, adr2, adr3, adr4;
    double prodejni_cena_bez_DPH = 0, procento_DPH = 0, cis_fa = 0;
    qint32 polozka_ucetnictvi = 0;
};

QString tabulkaPohyby(); // "Pohyby"

const db::Fields<Pohyb> &pohyby();
db::TableDef pohybyDef(); // with Index1 and By_tr1 .. By_tr10

// Creates the empty table when it is missing; true when created.
bool zaloz_pohyby(db::Database &zasoby);

} // namespace inventory
