/*
 * Reads the fixed-width text lines of categories and movements and turns them into the choices of
 * the entry screen. A category line yields its stables, its permitted movements, its prices and
 * the kind of records; a movement line tells whether pieces and kilograms are entered and which
 * price is offered. From both lines panel_pro_zadani picks the panel number. The running states
 * are summed into starting values, whose average price can in turn become the offered price. The
 * functions keep no state between calls.
 */
#include "livestock/movements/entry_selection.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace livestock {

namespace {

// Positions count from 1 while mid counts from 0, so position 34 is index 33. Beyond the end of
// the line the result is empty, not an error.
QString usek(const QString &radek, int od, int delka)
{
    return radek.mid(od - 1, delka);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double sude(double x)
{
    return std::nearbyint(x);
}

} // namespace

// The key is padded to three digits, so 7 looks for "007". Without a match the result is an empty
// line, from which the readers below get empty fields.
QString radek_kategorie_cislem(const Ciselniky &c, int kategorie)
{
    const QString klic = framework::ZeroPad(kategorie, 3);
    for (const QString &z : c.seznamKategorii())
        if (z.left(3) == klic)
            return z;
    return {};
}

// Returns 0 for an empty line or one that does not start with a number.
int cislo_kategorie(const QString &radek_kategorie)
{
    return radek_kategorie.left(3).trimmed().toInt();
}

// Anything but "1", including a line that is too short, means a price per kilogram.
bool cena_za_kus(const QString &radek_kategorie)
{
    return usek(radek_kategorie, 34, 1) == QLatin1String("1");
}

// A short line gives a null character, which equals none of the kinds 1, 2 and 3.
QChar evidence(const QString &radek_kategorie)
{
    const QString e = usek(radek_kategorie, 35, 1);
    return e.isEmpty() ? QChar() : e.at(0);
}

bool je_UE(const QString &radek_kategorie)
{
    return usek(radek_kategorie, 410, 1) == QLatin1String("A");
}

// The two prices and the flag of je_UE lie side by side: 386 + 12 = 398 and 398 + 12 = 410.
// Widening one field shifts the next.
double cena_prichovku(const QString &radek_kategorie)
{
    return framework::na_realne_cislo(usek(radek_kategorie, 386, 12));
}

double cena_prirustku(const QString &radek_kategorie)
{
    return framework::na_realne_cislo(usek(radek_kategorie, 398, 12));
}

int cislo_pohybu(const QString &radek_pohybu)
{
    return radek_pohybu.left(2).trimmed().toInt();
}

bool kusy_zadavat(const QString &radek_pohybu)
{
    return usek(radek_pohybu, 35, 1) == QLatin1String("A");
}

bool kilogramy_zadavat(const QString &radek_pohybu)
{
    return usek(radek_pohybu, 36, 1) == QLatin1String("A");
}

// The flag chybna is only ever set to true here, so the caller must clear it first; null is
// allowed. Wrong items are left out and the rest are still returned.
std::vector<int> seznam_staji(const QString &radek_kategorie, bool *chybna)
{
    std::vector<int> staje;
    const QString seznam = framework::orez_mezery(2, usek(radek_kategorie, 286, 100));
    if (seznam.trimmed().isEmpty())
        return staje;
    for (const QString &polozka : seznam.split(QLatin1Char(','))) {
        if (polozka.size() == 2) {
            staje.push_back(polozka.toInt());
        } else if (polozka.size() == 5) {
            // Five characters are a range with both ends included: "05-08" gives 5, 6, 7 and 8. A
            // range written backwards adds nothing.
            const int od = polozka.left(2).toInt(), po = polozka.mid(3, 2).toInt();
            for (int s = od; s <= po; ++s)
                staje.push_back(s);
        } else if (chybna) {
            *chybna = true;
        }
    }
    return staje;
}

// Gives one line per stable, so a category without stables does not appear at all.
QStringList radky_kategorii_a_staji(const Ciselniky &c, const QString &skupina,
                                    const std::function<int(const QString &)> &sirka, bool *chybna)
{
    QStringList radky;
    if (skupina.isEmpty())
        return radky;
    for (const QString &k : c.seznamKategorii()) {
        // The first digit is the group. Codes ending in 00 are skipped: in group 1, "100" is left
        // out and "101" is kept.
        if (k.at(0) != skupina.at(0) || k.mid(1, 2) == QLatin1String("00"))
            continue;
        QString zacatek = k.left(3) + QStringLiteral(" - ") + framework::orez_mezery(2, k.mid(3, 30))
            + QStringLiteral("   ");
        // Dots fill up the name to a measured width so the stables line up. sirka must grow with
        // the text, or this loop does not end.
        while (sirka(zacatek) < 220)
            zacatek += QLatin1Char('.');
        for (int s : seznam_staji(k, chybna))
            radky << zacatek + QStringLiteral("   stáj ") + framework::ZeroPad(s, 2) + QStringLiteral(" - ")
                    + c.staj_slovy(s);
    }
    return radky;
}

// Reverses the lines built above: the marker is six characters long and the two digits follow it,
// so "stáj 07" gives 7.
std::optional<int> Vybrana_staj(const QString &radek)
{
    const int p = radek.indexOf(QStringLiteral(" stáj "));
    if (p < 0)
        return std::nullopt;
    return radek.mid(p + 6, 2).trimmed().toInt();
}

QStringList radky_pohybu(const Ciselniky &c, const QString &radek_kategorie)
{
    QStringList radky;
    const QString pole = usek(radek_kategorie, 36, 150);
    // Two digits and one separator make a step of 3, so 150 characters hold up to 50 movements.
    // The first blank or incomplete number ends the list, while 48 and 49 are merely passed over.
    for (int i = 0; i + 2 <= pole.size(); i += 3) {
        const QString cislo = pole.mid(i, 2);
        if (cislo.trimmed().size() < 2)
            break;
        const int n = cislo.toInt();
        if (n == 48 || n == 49)
            continue;
        radky << cislo + QStringLiteral(" - ") + c.pohyb_slovy(n);
    }
    return radky;
}

QString radek_pohybu_cislem(const Ciselniky &c, int pohyb)
{
    const QString klic = framework::ZeroPad(pohyb, 2);
    for (const QString &z : c.seznamPohybu())
        if (z.left(2) == klic)
            return z;
    return {};
}

std::optional<int> panel_pro_zadani(const QString &radek_pohybu, const QString &radek_kategorie, int prirustek,
                                    int povyseni)
{
    const int n = cislo_pohybu(radek_pohybu);
    const QChar e = evidence(radek_kategorie);
    // 48, 49, 50, 98 and 99 fall in neither range; 98 and 99 have tests of their own below.
    const bool prijem = n >= 1 && n <= 47, vydej = n >= 51 && n <= 97;
    const bool nic = !kusy_zadavat(radek_pohybu) && !kilogramy_zadavat(radek_pohybu);
    const bool skupinova = e == QLatin1Char('1'), polozkova = e == QLatin1Char('2'), him = e == QLatin1Char('3');
    // Group records with neither pieces nor kilograms to enter go to panel 12, otherwise to 11.
    if (skupinova && (prijem || vydej))
        return nic ? 12 : 11;
    if (skupinova && n == 99)
        return 13;
    if (skupinova && n == 98)
        return 14;
    // Ordinary receipts for all but group records end here. The movements prirustek and povyseni
    // are held back for the tests further down, so for kind 2 the number prirustek reaches panel
    // 23.
    if (!skupinova && prijem && n != prirustek && n != povyseni)
        return 21;
    if (polozkova && vydej)
        return 29;
    if (him && vydej)
        return 22;
    if (polozkova && prijem && n == prirustek)
        return 23;
    if (polozkova && n == 98)
        return 27;
    if (him && n == 98)
        return 24;
    if (polozkova && n == 99)
        return 28;
    if (him && n == 99)
        return 25;
    if (him && prijem && n == povyseni)
        return 26;
    if (polozkova && n == povyseni)
        return 30;
    // No panel fits, for example movement 48 with group records; the caller must handle the empty
    // result.
    return std::nullopt;
}

VychoziHodnoty Zobrazit_vychozi_hodnoty(const BeziciStavy &stavy, int kategorie, int staj,
                                        const QString &radek_kategorie)
{
    VychoziHodnoty v;
    for (const StavKategorie &s : stavy.radky()) {
        if (s.kategorie != kategorie || s.staj != staj)
            continue;
        v.kusy += s.kusy;
        v.kg += s.kg;
        v.kc += s.kc;
        v.opravky += s.opravky;
    }
    // The divisor is tested first: pieces against zero, kilograms with a tolerance of 0.001
    // because they are summed as fractions. The price is rounded to two places: 1000 for 3 pieces
    // gives 333.33.
    if (cena_za_kus(radek_kategorie))
        v.prumerna_cena = v.kusy != 0 ? sude(v.kc / v.kusy * 100) / 100 : 0;
    else
        v.prumerna_cena = std::fabs(v.kg) > 0.001 ? sude(v.kc / v.kg * 100) / 100 : 0;
    return v;
}

TextyVychozich texty_vychozich(const VychoziHodnoty &v, const QString &radek_kategorie)
{
    TextyVychozich t;
    t.kusy = QString::number(v.kusy);
    // Categories priced by the piece show two dots instead of a weight.
    t.kg = cena_za_kus(radek_kategorie) ? QStringLiteral("..") : framework::desetinny_text(v.kg);
    t.kc = framework::cislo_na_text(0, 2, v.kc);
    t.opravky = framework::cislo_na_text(0, 2, v.opravky);
    t.zustatek = framework::cislo_na_text(0, 2, v.kc - v.opravky);
    t.prumer = std::fabs(v.prumerna_cena) > 0.001
        ? framework::cislo_na_text(0, 2, v.prumerna_cena) + QStringLiteral("  Kč")
        : QStringLiteral("..");
    return t;
}

// Rule 1 offers the average, 2 and 3 a price from the category line if that field is filled. Any
// other rule, or a price of practically zero, returns an empty text instead of "0".
QString predsazena_cena(const QString &radek_pohybu, const QString &radek_kategorie, double prumerna_cena)
{
    const QString pravidlo = usek(radek_pohybu, 37, 1);
    double cena = 0;
    if (pravidlo == QLatin1String("1"))
        cena = prumerna_cena;
    else if (pravidlo == QLatin1String("2") && framework::neprazdny(usek(radek_kategorie, 386, 12)))
        cena = cena_prichovku(radek_kategorie);
    else if (pravidlo == QLatin1String("3") && framework::neprazdny(usek(radek_kategorie, 398, 12)))
        cena = cena_prirustku(radek_kategorie);
    return std::fabs(cena) > 0.001 ? framework::desetinny_text(cena) : QString();
}

} // namespace livestock
