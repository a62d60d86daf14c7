#pragma once
// Payroll amounts fixed by the law of each year.
namespace framework {

// Monthly disability tax credits (income tax act, credits since 2008 and still in force).
constexpr int SlevaNaDani_Mesicni_CastecneInvalidni = 210; // invalidity of the 1st or 2nd degree
constexpr int SlevaNaDani_Mesicni_PlneInvalidni = 420;     // invalidity of the 3rd degree
constexpr int SlevaNaDani_Mesicni_ZTPP = 1345;             // holder of the ZTP/P card

// Monthly child tax credit in whole crowns; order 1, 2, any other = third and further.
int sleva_na_dite(int poradi, int mesic, int rok);
int zaklad_solidarni_dane(int rok, int prijem);
int solidarni_zvyseni(int rok, int prijem);
// 1 partial, 2 full invalidity, 3 ZTP/P, 4 full invalidity and ZTP/P, 0 none, -1 unknown amount.
int typ_slevy_invalidita(double castka);

} // namespace framework
