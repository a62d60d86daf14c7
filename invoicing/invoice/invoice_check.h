#pragma once
// The issued invoice's form rules without widgets: the six kinds, the check and its texts,
// the row buttons of the item grid, the kind change, the due date and the stock link.
#include "invoicing/invoice/invoice_totals.h"
#include "platform/io/result.h"

#include <QDate>
#include <QStringList>

namespace invoicing {

// Order numbers 1 to 6 of the kind choice.
enum class DruhFaktury { DanovyDoklad = 1, ZalohovaFaktura, Faktura, Opravny, Insolvence, Dobropis };
QStringList druhy_faktur();
// Orders 1, 4 and 5: the VAT column and the taxable-supply date are in use.
bool danovy_doklad(int druh);

// The header fields the check reads.
struct HlavickaFaktury {
    bool zpusob_uhrady = false;   // a payment method is chosen
    QString cislo;
    QString radek1, radek2, radek3, radek4;   // customer lines Edit7 to Edit10
    QString kod_statu;
    QString kod_banky;
    QString cislo_uctu;
    QString banka_slovy;
    QString ks;
    QString mena;
};

bool DPH_souhlasi(long double procento, const SazbyDph &sazby);
bool zaloha_ok(const RadekZalohy &radek);
bool DPH_ok(const RadekZalohy &radek, const SazbyDph &sazby);
// The error list in the order the bookkeeper reads it; empty enables "Náhled".
QStringList udelej_kontrolu_udaju(const HlavickaFaktury &h, const Polozky &polozky, const Zalohy &zalohy,
                                  const SazbyDph &sazby);

// Kind change: VAT column and advance grid as the kind allows.
void zmena_druhu(int druh, Polozky &polozky, Zalohy &zalohy);
// "Řádek vložit" / "Řádek smazat" at row 1..20.
void radek_vlozit(Polozky &polozky, int radek);
void radek_smazat(Polozky &polozky, int radek);

// Issue date raised by the days of "Splatnost dní" (0 when empty).
QDate Dosad_datum_splatnosti(const QDate &vystaveni, const QString &dni);

// The fields of the price-list lookup that go into the 45-digit stock link.
struct SkladovaIndikace {
    long long pocitadlo = 0;
    QString pohyb, prodejka, stredisko, vykon;
    QString indikace[4];
};
// Refused when the counter does not fit the link's six digits.
io::Result<QString> skladova_indikace(const SkladovaIndikace &s);

} // namespace invoicing
