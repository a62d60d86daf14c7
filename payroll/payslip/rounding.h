#pragma once
// The payslip's rounding rules, each one function. Crown amounts and rates are turned into exact
// integers first (hellers, rate x 10 000), so that "rounded up" never adds a crown to an exact
// product: 30000 x 24.8 % is 7440, not 7441.
#include <QtGlobal>

namespace payroll::zaokrouhleni {

// Hellers of an amount (nearest).
qint64 halire(double castka);
// A rate in per cent or a fraction as an integer of ten-thousandths (7.1 -> 71000).
qint64 sazba(double s);

// Nearest with ties to even, to `desetin` decimals (0 or 2): 2.5 -> 2, 3.5 -> 4, 1.375 -> 1.38.
double na_desetiny(double castka, int desetin);
// A payslip amount: hundredths for modules 51-55 and 71-73, whole crowns otherwise.
double hodnota_radku(int modul, double castka);
// A gross-wage column: + 0.499, then to the nearest crown (150.30 -> 151, 150.00 -> 150).
double koruny_sloupce(double castka);
// Half up to whole crowns with an exact half counting up (salary share: 28571.43 -> 28571).
double pul_nahoru(double castka);

// base x rate % rounded up to whole crowns (social insurance).
qint64 procento_nahoru(double zaklad, double procent);
// base x rate % + 0.4999, then to the nearest crown (health insurance: 20001 x 4.5 % -> 901).
qint64 procento_zdravotni(double zaklad, double procent);
// base x rate % rounded half up to whole crowns (the two parts of the advance shown apart).
qint64 procento_pul_nahoru(double zaklad, double procent);
// base x rate % cut to whole crowns (withholding tax).
qint64 procento_dolu(double zaklad, double procent);
// base x fraction cut toward zero (union dues: 25432 x 0.01 -> 254).
qint64 podil_oriznuty(double zaklad, double podil);
// base x fraction rounded to hellers, ties to even (pension contribution: 30000 x 0.05 -> 1500).
double podil_na_halire(double zaklad, double podil);

// The advance's base (Income Tax Act § 38h(2)), hellers and all: up to 100 rounded up to whole
// crowns, above it rounded up to whole hundreds (30000.50 -> 30100, 99.20 -> 100).
qint64 zaokrouhleny_zaklad(double dilciZaklad);
// The advance: (base15 x rate1 + base23 x rate2) / 100 rounded up to whole crowns as one total.
qint64 zaloha_celkem(qint64 zaklad15, double sazba1, qint64 zaklad23, double sazba2);

} // namespace payroll::zaokrouhleni
