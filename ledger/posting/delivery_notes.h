#pragma once
// Delivery notes of the inventory's stock movements, posted as material in transit before their
// invoice arrives. Reads the Zasoby folder only.
#include "inventory/data/stock_movements.h"
#include "ledger/posting/document.h"

#include <vector>

namespace ledger {

// Soubor "<ZASOBY>POHYBY.DB" nebyl nalezen.\nDodací listy proto nelze vyhledat.
QString hlaskaChybiPohyby(const QString &zasobyFolder);
// Pohyby exists in the folder (no database is created to find out).
bool maPohyby(const QString &zasobyFolder);

// The movements of one note: dod_list above 0.5 and within 0.05 of the number.
std::vector<inventory::Pohyb> polozky_dodaciho_listu(db::Database &zasoby, double cislo);
double soucet_dodaciho_listu(db::Database &zasoby, double cislo);

struct DodaciList {
    double Dodaci_list = 0;
    int Pocet_polozek = 0;
    double Soucet = 0;
};
// Every note above 0.1 with its count and sum, by number.
std::vector<DodaciList> seznam_dodacich_listu(db::Database &zasoby);

// The delivery-note window's hand-back.
struct VyberDodacihoListu {
    bool vybrano = false;
    double soucet = 0;
};
// Into the first of lines 1-20 with empty amount, debit and credit SU: the sum and the account
// "Materiál na cestě" on the debit side. The line used, 0 when none was free.
int dosad_dodaci_list(Mrizka &radky, double soucet, int materialNaCeste);

} // namespace ledger
