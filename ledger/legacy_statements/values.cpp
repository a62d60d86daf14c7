/*
 * Turns the debit-minus-credit amounts held in Hodnoty into the values to print. The sum formulas
 * are kept as text; vzorce() parses them into signed line lists, which secti() uses to compute
 * totals and upravSeznam() uses to fit rounded lines to rounded totals. upravHodnoty() drives the
 * run on one shared Hodnoty, changed in place: crossed lines for the subsidised table, signs and
 * sums, then rounding and adjustment if a rounding is chosen. Profit and loss is summed before the
 * balance sheet, because it writes its result into a balance sheet line that the sums there
 * include.
 */
#include "ledger/legacy_statements/values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ledger::legacy {

namespace {

// Lines as the lists write them: "1,5,34-37".
std::vector<int> radky(const char *seznam)
{
    std::vector<int> v;
    for (const QString &cast : QString::fromLatin1(seznam).split(QLatin1Char(','))) {
        const QStringList meze = cast.split(QLatin1Char('-'));
        // A single number is a range of one, and both ends are included: "34-37" gives 34, 35, 36
        // and 37.
        const int od = meze.at(0).toInt(), po = meze.size() > 1 ? meze.at(1).toInt() : od;
        for (int r = od; r <= po; ++r)
            v.push_back(r);
    }
    return v;
}

// "total:line,-line,a-b;...": a leading minus subtracts a line, a-b adds a range.
struct Vzorec {
    int soucet;
    std::vector<std::pair<int, int>> cleny; // line, sign
};

std::vector<Vzorec> vzorce(const char *text)
{
    std::vector<Vzorec> v;
    for (const QString &polozka : QString::fromLatin1(text).split(QLatin1Char(';'))) {
        const QStringList casti = polozka.split(QLatin1Char(':'));
        Vzorec f{casti.at(0).trimmed().toInt(), {}};
        for (QString c : casti.at(1).split(QLatin1Char(','))) {
            c = c.trimmed();
            const int znamenko = c.startsWith(QLatin1Char('-')) ? -1 : 1;
            // The minus has to go before radky() sees the term: it splits at "-", so "-8" would be
            // read as the range 0 to 8. In front of a range, the minus subtracts every line of
            // that range.
            if (znamenko < 0)
                c.remove(0, 1);
            for (int r : radky(c.toLatin1().constData()))
                f.cleny.emplace_back(r, znamenko);
        }
        v.push_back(std::move(f));
    }
    return v;
}

// The formulas, in the order they are computed.
const char *kVysledovka2 =
    "3:1,-2;4:5,6,7;8:9,10;11:3,4,-8;12:13-16;19:20,21;22:23,24;30:11,-12,-17,-18,19,-22,-25,26,-27,28,-29;"
    "33:34,35,36;48:31,-32,33,37,-38,39,-40,41,42,-43,44,-45,46,-47;49:50,51;52:30,48,-49;55:56,57;"
    "58:53,-54,-55;60:52,58,-59;61:30,48,53,-54";
// The order matters, because a total is read as soon as a later formula names it: 31 and 58 must
// be there before 59, and 59 before 62.
const char *kVysledovka3 = "31:1-30;58:32-57;59:58,-31;62:59,-60,-61";
// Inner totals come before the totals that use them: 85, 90, 101 and 113, then 84, and only then
// 66. A new formula must keep to this, or the outer total picks up a stale value.
const char *kRozvaha2 =
    "4:5-12;13:14-22;23:24-30;32:33-38;39:40-46;47:48-56;57:58-61;62:63-65;68:69-71;72:73-76;77:78,79;80:81,82;"
    "85:86-89;90:91-100;101:102-112;113:114-116;117:118,119;84:85,90,101,113;67:68,72,77,80,83;66:67,84,117;"
    "31:32,39,47,57;3:4,13,23;1:2,3,31,62";
const char *kRozvaha3 =
    "9:2-8;15:10-14;26:16-25;33:27-32;41:34-40;51:43-50;58:52-57;66:61-64;69:67,68;74:70-73;"
    "75:58,59,60,65,66,69,74;79:76-78;83:80-82;88:84-87;89:79,83,88;96:90-95;103:97-102;109:104-108;"
    "118:112-117;119:96,103,109,110,111,118;124:120-123;131:127-129;138:132-137;141:139,140;151:142-150;"
    "158:152-157;166:161-165;172:167-171;175:173,174;178:176,177;184:180-183;187:185,186;"
    "189:172,175,178,179,184,187,188;195:193,194;196:190,191,192,195;201:197-200;1:9,15,26,33,41;"
    "42:51,75,89,119,124;126:130,131,138,141,151,158;159:160,166,189,196,201;202:126,159;125:1,42";

// The adjustment entries, in the order they are applied.
const char *kUpravaVysledovky2 =
    "61:30,48,53,-54;60:52,58,-59;58:53,-54,-55;55:56,57;52:30,48,-49;49:50,51;"
    "48:31,-32,33,37,-38,39,-40,41,42,-43,44,-45,46,-47;33:34,35,36;30:11,-12,-17,-18,19,-22,-25,26,-27,28,-29;"
    "22:23,24;19:20,21;12:13-16;11:3,4,-8;8:9,10;4:5,6,7;3:1,-2";
const char *kUpravaRozvahy2 =
    "1:2,3,31,62;3:4,13,23;31:32,39,47,57;4:5-12;13:14-22;23:24-30;32:33-38;39:40-46;47:48-56;57:58-61;"
    "62:63,64,65;66:67,84,117;67:68,72,77,80,83;84:85,90,101,113;68:69-71;72:73-76;77:78,79;80:81,82;"
    "85:86-89;90:91-100;101:102-112;113:114-116;117:118,119";
const char *kUpravaVysledovky3 = "31:1-30;58:32-57";
const char *kUpravaRozvahy3 =
    "125:1,42;202:126,159;159:160,166,189,196,201;126:130,131,138,141,151,158;42:51,75,89,119,124;"
    "1:9,15,26,33,41;9:2-8;15:10-14;26:16-25;33:27-32;41:34-40;51:43-50;75:58,59,60,65,66,69,74;58:52-57;"
    "66:61-64;69:67,68;74:70-73;89:79,83,88;79:76-78;83:80-82;88:84-87;119:96,103,109,110,111,118;96:90-95;"
    "103:97-102;109:104-108;118:112-117;124:120-123;131:127-129;138:132-137;141:139,140;151:142-150;"
    "158:152-157;166:161-165;172:167-171;175:173,174;178:176,177;184:180-183;189:172,175,178,179,184,187,188;"
    "187:185,186;196:190,191,192,195;195:193,194;201:197-200";

template <size_t N, size_t M>
void secti(std::array<std::array<double, M>, N> &pole, int sloupcu, const char *text)
{
    for (const Vzorec &f : vzorce(text))
        for (int s = 0; s < sloupcu; ++s) {
            double v = 0;
            for (auto [r, z] : f.cleny)
                v += z * pole[r][s];
            pole[f.soucet][s] = v;
        }
}

template <size_t N, size_t M>
void neguj(std::array<std::array<double, M>, N> &pole, int sloupcu, const char *seznam)
{
    for (int r : radky(seznam))
        for (int s = 0; s < sloupcu; ++s)
            pole[r][s] = -pole[r][s];
}

template <size_t N, size_t M>
void upravSeznam(std::array<std::array<double, M>, N> &pole, int sloupcu, const char *text, QChar pismeno, Tabulka druh)
{
    // Lines R 83 and R 152 receive the profit and loss result, so changing them here would make
    // the two statements disagree. The key is the table's enum value times 1000 plus the line, so
    // renumbering Tabulka would silently lift the protection.
    auto chraneny = [&](int r) {
        const int klic = int(druh) * 1000 + r;
        return (pismeno == QLatin1Char('R') && (klic == 2083 || klic == 3152))
               || (pismeno == QLatin1Char('V') && klic == 3059);
    };
    for (const Vzorec &f : vzorce(text))
        for (int s = 0; s < sloupcu; ++s) {
            // The entries point into the array itself, so a changed line is at once the value that
            // later formulas see, including the one where this line is the total.
            std::vector<RadekUpravy> v;
            for (auto [r, z] : f.cleny)
                v.push_back({&pole[r][s], z, chraneny(r)});
            uprava_souctu(v, pole[f.soucet][s]);
        }
}

int sloupcuRozvahy(Tabulka druh)
{
    return druh == Tabulka::Hospodarska ? 3 : 2;
}

} // namespace

double Hodnoty::hodnota(QChar pismeno, int radek, int sloupec) const
{
    // The limits are checked here because the accessors use at(), which throws outside the array.
    // Only the balance sheet has a third column; for the other two, column 3 reads as 0. The
    // column must be at least 1.
    if (radek < 1)
        return 0;
    if (pismeno == QLatin1Char('R'))
        return radek <= kRozvaha ? r(radek, sloupec) : 0;
    if (pismeno == QLatin1Char('V'))
        return radek <= kVysledovka && sloupec <= 2 ? v(radek, sloupec) : 0;
    return radek <= kPriloha && sloupec <= 2 ? p(radek, sloupec) : 0;
}

bool vTisicich(Zaokrouhleni z)
{
    return z == Zaokrouhleni::Tisice || z == Zaokrouhleni::Tisice1 || z == Zaokrouhleni::Tisice2;
}

double R(double x)
{
    // Read at 15 significant digits first, so a sum that should be 2.5 but is 2.4999999999999996
    // rounds as the decimal number it stands for.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    const double y = std::nearbyint(std::strtod(buf, nullptr));
    // Turns a negative zero into a plain one: -0.4 rounds to -0, which would otherwise keep its
    // sign.
    return y == 0 ? 0 : y;
}

void nulovat_radky_s_krizkem(Hodnoty &h)
{
    // The amount of a crossed cell moves to the second column, so it still counts in the sums
    // computed afterwards.
    for (int r : radky("91,92,97-103,110-118,142-149,152")) {
        h.r(r, 2) += h.r(r, 1);
        h.r(r, 1) = 0;
    }
    h.r(153, 2) += h.r(154, 2);
    h.r(154, 2) = 0;
    // Unlike the lines above, the first column of these annex lines is dropped and not carried
    // over.
    for (int r = 1; r <= 19; ++r)
        h.p(r, 1) = 0;
}

void souctove_radky_vysledovka(Hodnoty &h, Tabulka druh)
{
    if (druh == Tabulka::Hospodarska) {
        secti(h.vysledovka, 2, kVysledovka2);
        h.r(83, 1) = h.v(60, 1);
        h.r(83, 3) = h.v(60, 2);
    } else {
        secti(h.vysledovka, 2, kVysledovka3);
        // The columns here are main and economic activity, so the balance sheet takes their sum.
        h.r(152, 2) = h.v(62, 1) + h.v(62, 2);
    }
}

void souctove_radky_rozvaha(Hodnoty &h, Tabulka druh)
{
    secti(h.rozvaha, sloupcuRozvahy(druh), druh == Tabulka::Hospodarska ? kRozvaha2 : kRozvaha3);
}

void uprava_vysledku(Hodnoty &h, Tabulka druh)
{
    if (druh == Tabulka::Hospodarska) {
        // Lines with a credit balance arrive negative and are flipped to print as positive
        // amounts. This has to happen before the sums, whose formulas expect printed signs.
        // Calling the function twice would flip the signs back.
        neguj(h.vysledovka, 2, "1,5,6,7,20,21,26,31,34-37,39,42,44,46,48,53");
        souctove_radky_vysledovka(h, druh);
        neguj(h.rozvaha, 3, "69-71,73-76,78,79,81,82,86-89,91-100,102-112,114-116,118,119");
        // Corrections become amounts to subtract, so that net is column 1 minus column 2.
        for (int r = 1; r <= 112; ++r)
            h.r(r, 2) = -h.r(r, 2);
        souctove_radky_rozvaha(h, druh);
    } else {
        neguj(h.vysledovka, 2, "32-57");
        souctove_radky_vysledovka(h, druh);
        neguj(h.rozvaha, 2,
              "127-130,132-137,139,140,142-150,153-157,160-165,167-171,173,174,176,177,179-183,185,186,188,190-194,"
              "197-200");
        souctove_radky_rozvaha(h, druh);
        neguj(h.priloha, 2, "1-54");
    }
}

void zaokrouhlit_vysledky(Hodnoty &h, Tabulka druh, Zaokrouhleni z)
{
    auto zaokrouhli = [z](double &x) {
        switch (z) {
        case Zaokrouhleni::Ne:
            break;
        case Zaokrouhleni::Koruny:
            x = R(x);
            break;
        case Zaokrouhleni::Tisice:
            x = R(x / 1000);
            break;
        case Zaokrouhleni::Tisice1:
            // Rounds in the last printed place, then scales: 12345.67 gives 123 and so 12.3 here,
            // and 1235 and so 12.35 with two decimals.
            x = R(x / 100) / 10;
            break;
        case Zaokrouhleni::Tisice2:
            x = R(x / 10) / 100;
            break;
        }
    };
    for (auto &radek : h.rozvaha)
        for (double &x : radek)
            zaokrouhli(x);
    for (auto &radek : h.vysledovka)
        for (double &x : radek)
            zaokrouhli(x);
    for (auto &radek : h.priloha)
        for (double &x : radek)
            zaokrouhli(x);
    if (druh == Tabulka::Hospodarska && z != Zaokrouhleni::Ne) {
        // Gross, correction and liabilities were rounded separately and may no longer balance. The
        // correction total takes the difference: 101 - 20 against 80 leaves 1, so the correction
        // becomes 21. matematicka_uprava() then passes it down to the lines, so this must come
        // first.
        const double b = h.r(1, 1) - h.r(1, 2) - h.r(66, 1);
        if (b > 0.001 || b < -0.001)
            h.r(1, 2) += b;
    }
}

void uprava_souctu(const std::vector<RadekUpravy> &radky, double soucet)
{
    double s = 0;
    const RadekUpravy *menit = nullptr;
    // Protected lines count in the sum but cannot be chosen to change. If no line qualifies, the
    // difference stays.
    for (const RadekUpravy &r : radky) {
        s += r.znamenko * *r.hodnota;
        if (!r.chraneny && std::fabs(*r.hodnota) > 0.001 && (!menit || std::fabs(*r.hodnota) > std::fabs(*menit->hodnota)))
            menit = &r;
    }
    const double d = s - soucet;
    // Rounded values of a tenth or a hundredth carry binary noise; below it nothing is off.
    if (!menit || std::fabs(d) < 1e-9)
        return;
    *menit->hodnota = menit->znamenko > 0 ? *menit->hodnota - d : *menit->hodnota + d;
}

void matematicka_uprava(Hodnoty &h, Tabulka druh)
{
    if (druh == Tabulka::Hospodarska) {
        upravSeznam(h.vysledovka, 2, kUpravaVysledovky2, QLatin1Char('V'), druh);
        upravSeznam(h.rozvaha, 3, kUpravaRozvahy2, QLatin1Char('R'), druh);
    } else {
        upravSeznam(h.vysledovka, 2, kUpravaVysledovky3, QLatin1Char('V'), druh);
        upravSeznam(h.rozvaha, 2, kUpravaRozvahy3, QLatin1Char('R'), druh);
    }
}

void upravHodnoty(Hodnoty &h, Tabulka druh, Zaokrouhleni z)
{
    if (druh == Tabulka::Prispevkova)
        nulovat_radky_s_krizkem(h);
    uprava_vysledku(h, druh);
    // Unrounded sums already agree with their lines, so there is nothing to adjust.
    if (z == Zaokrouhleni::Ne)
        return;
    zaokrouhlit_vysledky(h, druh, z);
    matematicka_uprava(h, druh);
}

} // namespace ledger::legacy
