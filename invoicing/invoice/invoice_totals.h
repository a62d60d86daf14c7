#pragma once
// The issued invoice's arithmetic on extended reals: VAT, discount, the line, the recap, the
// advances and the amount to pay. Print and posting take every amount from here.
#include <QString>

#include <array>

namespace invoicing {

enum class RezimCen { BezDph, VcetneDph };
enum class Zaokrouhleni { NaKorunyNahoru, NaKorunyMatematicky, Nezaokrouhlovat };

struct SazbyDph {
    long double sazba_dph1 = 0;
    long double sazba_dph2 = 0;
    long double sazba_dph3 = 0;
};

inline constexpr int kRadkuPolozek = 20;
inline constexpr int kSloupcuPolozek = 10;
inline constexpr int kRadkuZaloh = 3;
inline constexpr int kSloupcuZaloh = 5;

// Cells of the item grid (columns 1 to 10) and of the advance grid (columns 1 to 5), as typed.
struct RadekPolozky {
    std::array<QString, kSloupcuPolozek> bunky;
    QString &sloupec(int c) { return bunky[c - 1]; }
    const QString &sloupec(int c) const { return bunky[c - 1]; }
};
struct RadekZalohy {
    std::array<QString, kSloupcuZaloh> bunky;
    QString &sloupec(int c) { return bunky[c - 1]; }
    const QString &sloupec(int c) const { return bunky[c - 1]; }
};
using Polozky = std::array<RadekPolozky, kRadkuPolozek>;
using Zalohy = std::array<RadekZalohy, kRadkuZaloh>;

// Decimal-comma text to an extended real; empty or unreadable gives 0 (spaces ignored).
long double text_na_real(const QString &text);
// Whole number of a text; empty or unreadable gives 0.
int text_na_int(const QString &text);
// Plain decimal text with the decimal comma, no grouping, at most two decimals.
QString castka_text(long double castka);

long double orizni(long double x);            // Int: the fraction cut
long double zaokrouhli_sude(long double x);   // Round: ties to even on the binary value

long double dan_z_pridane_hodnoty(long double zaklad, long double procento, RezimCen rezim);
long double sleva_v_korunach(const RadekPolozky &radek);
long double koruny_beze_slevy(const RadekPolozky &radek);

// Leaving a cell of the item grid: the amount from quantity and price, then VAT and total.
void prepocitej_radek(RadekPolozky &radek, RezimCen rezim);
// After a change of the price mode: VAT and total of a row whose amount is filled.
void Uprav_udaje_na_radku(RadekPolozky &radek, RezimCen rezim);

// Columns of the recap and of the advance sums.
enum SloupecDph { Bez = 0, Sazba1 = 1, Sazba2 = 2, Sazba3 = 3, Celkem = 4 };
enum RadekRekapitulace { Zaklad = 0, Dan = 1, Spolu = 2 };

struct Rekapitulace {
    long double castky[3][5] = {};
    long double sleva_celkem = 0;
    long double celkem() const { return castky[Spolu][Celkem]; }
};
// Column of a line's rate: -1 when the rate matches none.
int sloupec_sazby(long double procento, const SazbyDph &sazby);
Rekapitulace spocitej_koruny_do_rekapitulace(const Polozky &polozky, RezimCen rezim, const SazbyDph &sazby);

// Display of a numeric cell: exactly two decimals after the comma, further ones cut; the cell
// keeps its full text.
QString uprav(const QString &text);

// "...   " for an amount not above 0.0001, else two decimals.
QString tec(long double castka);
bool Mame_cislo(long double a, long double b, long double c);

struct ZalohyDleSazeb {
    long double castky[3][4] = {};
};
ZalohyDleSazeb Sumarizuj_udaje_o_dani(const Zalohy &zalohy, const SazbyDph &sazby);
long double zalohy_celkem(const Zalohy &zalohy);

struct KUhrade {
    long double k_uhrade = 0;
    long double zaokrouhlovaci_rozdil = 0;
};
KUhrade spocitej_k_uhrade(long double celkem_faktury, long double zalohy, Zaokrouhleni zp);

} // namespace invoicing
