#pragma once
// The price editor's rounding: to the nearest whole number with exact halves to the even
// neighbour, judged on the binary long double value (the processor's default, unlike the
// framework's decimal rounding of halves away from zero).
namespace inventory {

long double nejblizsi(long double x);
// R(zaklad, procento): the percentage in CZK, to hundredths.
long double procento_kc(long double zaklad, long double procento);
// x to hundredths by the same rule.
long double na_halere(long double x);

} // namespace inventory
