#pragma once
// An amount in Czech words, as a cash voucher states it: korunas and haléře written together.
#include <QString>

namespace ledger {

// Word of a hundreds digit ("jednosto" .. "devětset"; 0 empty).
QString cislice1(int stovky);
// Word of a tens digit with the units digit after it: the teens for 1 ("deset" .. "devatenáct").
QString cislice2(int desitky, int jednotky);
// Word of a units digit; empty after a tens digit 1. Masculine forms serve the thousands only.
QString cislice3(int jednotky, int desitky, bool muzsky);

// "jedentisícdvěstatřicetčtyřikorun padesáthaléřů"; empty for a million or more and for a
// negative amount (the user types the words).
QString cislo_slovy(double castka);

} // namespace ledger
