#pragma once
// Numbers to the texts the suite shows and prints, typed texts back to numbers, rounding.
// Amounts are doubles; every rounding here works on the number's decimal digits (15 significant),
// so 0.29 truncates to 0.29 and 1.005 rounds to 1.01 as the user reads them.
#include <QString>

#include <stdexcept>

namespace framework {

// A text that had to be a whole number was not one (the caller's handler shows the message).
class ChybaPrevodu : public std::runtime_error {
public:
    explicit ChybaPrevodu(const QString &text);
};

// Reads a whole number or throws ChybaPrevodu.
int cele_cislo_nebo_chyba(const QString &text);

// The thousands separator of the Czech system formats (a no-break space).
QChar oddelovac_tisicu();

// Numbers to text.
QString cislo_na_text(int sirka, int desetin, double cislo);
QString cislo_na_text2(int sirka, int desetin, double cislo);
QString cislo_carka(int sirka, int desetin, double cislo);
QString int_nebo_tecky(int cislo);
QString castka_nebo_tecky(double castka);
QString format_castky(double cislo);
QString format_cisla(double cislo);
QString format_tecka(double cislo);
QString format_castky_bez_mezer(double cislo);
QString zaokrouhli_na_text(double cislo);
// Plain decimal text: decimal comma, no grouping, no trailing zeros, never an exponent
// (15 significant digits; zero is "0").
QString desetinny_text(double cislo);

// Amounts the journal stores exactly to the haléř: |amount| below 10^13 with two decimals.
inline constexpr double kMezCastky = 1e13;

// Text to numbers.
int na_cele_cislo(const QString &text);
int na_cele_cislo2(const QString &text);
int na_cele_cislo_minus1(const QString &text);
double na_realne_cislo(const QString &text);
bool platne_cislo(const QString &text);
double castka_z_textu(const QString &text);
int porovnej_cisla(double prvni, double druhe);

// Rounding: half away from zero to `desetin` places, or truncation towards zero with `oriznout`.
double zaokrouhli_na(int desetin, bool oriznout, double cislo);
// Rounding kinds 0 to 9 of the payroll settings; negative numbers are rounded by their magnitude.
double zaokrouhli_dle_typu(int typ, double cislo);

} // namespace framework
