#pragma once
// The invoicing folder's own registers that other programs read: the organisation's bank accounts
// (Banka, read by payroll for its bank orders) and the customers' delivery places (Odb_mist, read
// by the inventory's stock documents).
#include "platform/db/fields.h"

#include <QString>
#include <QVariant>

namespace invoicing {

struct BankovniUcet {
    qint64 Pocitadlo = 0;
    QString Banka;     // bank name in words
    QString Ucet;
    int Kod_banky = 0; // four-digit bank code
    QString Kod_Statu;
};

struct OdberneMisto {
    qint64 Pocitadlo = 0;
    int Odberatel = 0; // address-book number
    int Odb_misto = 0; // the place's number for that customer
    QString Slovy;
};

const db::Fields<BankovniUcet> &bankovniUcty();
const db::Fields<OdberneMisto> &odberneMista();
db::TableDef bankaDef();   // Index1, By_ucet
db::TableDef odbMistDef(); // Index1, By_tr1

// Each creates its empty table when missing (true then); an existing table is never altered.
bool zaloz_bankovni_ucty(db::Database &faktury);
bool zaloz_odberni_mista(db::Database &faktury);

// A bank code as the invoices show it: four digits (100 is "0100").
QString kod_banky_text(int kod);

// The entry limits of the registers' grids: the Czech refusal of a value typed into a field, or
// an empty text when the value may be stored. Fields without limits accept anything.
QString chyba_hodnoty(const QString &tabulka, const QString &pole, const QVariant &hodnota);

} // namespace invoicing
