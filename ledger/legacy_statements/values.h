#pragma once
// The value arrays of the legacy statements and what turns the journal's debit-minus-credit
// amounts into printed values: crossed lines, signs, sum lines, rounding and the adjustment
// that keeps rounded lines adding up to their rounded totals.
#include "ledger/legacy_statements/parameters.h"

#include <array>
#include <vector>

namespace ledger::legacy {

// Lines and columns count from 1. Business balance sheet: gross, correction, previous net;
// subsidised: start of the year, end of the month. Profit and loss: current and previous year, or
// main and economic activity. Annex: start of the year, end of the month.
struct Hodnoty {
    static constexpr int kRozvaha = 202, kVysledovka = 63, kPriloha = 54;
    std::array<std::array<double, 3>, kRozvaha + 1> rozvaha{};
    std::array<std::array<double, 2>, kVysledovka + 1> vysledovka{};
    std::array<std::array<double, 2>, kPriloha + 1> priloha{};

    double &r(int radek, int sloupec) { return rozvaha.at(radek).at(sloupec - 1); }
    double &v(int radek, int sloupec) { return vysledovka.at(radek).at(sloupec - 1); }
    double &p(int radek, int sloupec) { return priloha.at(radek).at(sloupec - 1); }
    double r(int radek, int sloupec) const { return rozvaha.at(radek).at(sloupec - 1); }
    double v(int radek, int sloupec) const { return vysledovka.at(radek).at(sloupec - 1); }
    double p(int radek, int sloupec) const { return priloha.at(radek).at(sloupec - 1); }
    // The line of a statement letter, 0 for a line outside its array.
    double hodnota(QChar pismeno, int radek, int sloupec) const;
};

// The rounding choice, in the order of the window's list.
enum class Zaokrouhleni { Ne = 0, Koruny = 1, Tisice = 2, Tisice1 = 3, Tisice2 = 4 };
bool vTisicich(Zaokrouhleni z);

// Rounding to the nearest whole number, halves to the even neighbour.
double R(double x);

void nulovat_radky_s_krizkem(Hodnoty &h);                     // subsidised only
void uprava_vysledku(Hodnoty &h, Tabulka druh);                // signs, then every sum
void souctove_radky_vysledovka(Hodnoty &h, Tabulka druh);      // and the result into the balance sheet
void souctove_radky_rozvaha(Hodnoty &h, Tabulka druh);
void zaokrouhlit_vysledky(Hodnoty &h, Tabulka druh, Zaokrouhleni z);
void matematicka_uprava(Hodnoty &h, Tabulka druh);

// The whole step after the journal passes, in the order of a run.
void upravHodnoty(Hodnoty &h, Tabulka druh, Zaokrouhleni z);

// One total against its signed lines: the largest unprotected line above 0.001 takes the
// difference (the first of equal ones), so that the signed sum equals the total.
struct RadekUpravy {
    double *hodnota;
    int znamenko;  // +1 added, -1 subtracted
    bool chraneny; // never changed
};
void uprava_souctu(const std::vector<RadekUpravy> &radky, double soucet);

} // namespace ledger::legacy
