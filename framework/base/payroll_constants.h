#pragma once
// Payroll rules over the amounts of the year's legislation row, which the caller passes.
#include <array>

namespace framework {

// Monthly child tax credits of a year by order: first, second, third and further. A credit changed
// within the year applies from month odMesice; the months before take `drive`.
struct SlevyNaDite {
    std::array<int, 3> castky{};
    int odMesice = 1;
    std::array<int, 3> drive{};
};
// Monthly child tax credit in whole crowns; order 1, 2, any other = third and further.
int sleva_na_dite(int poradi, int mesic, const SlevyNaDite &slevy);

// Monthly disability tax credits of a year.
struct SlevyInvalidita {
    int castecna = 0; // invalidity of the 1st or 2nd degree
    int plna = 0;     // invalidity of the 3rd degree
    int ztpp = 0;     // holder of the ZTP/P card
};
// 1 partial, 2 full invalidity, 3 ZTP/P, 4 full invalidity and ZTP/P, 0 none, -1 unknown amount.
int typ_slevy_invalidita(double castka, const SlevyInvalidita &slevy);

int zaklad_solidarni_dane(int rok, int prijem);
int solidarni_zvyseni(int rok, int prijem);

} // namespace framework
