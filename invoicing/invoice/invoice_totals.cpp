/*
 * Turns the typed cells of items and advances into numbers and sums them for the invoice. The line
 * functions read a cell with text_na_real and write tax and total back as text; the recap then
 * sums the items by VAT rate, and Sumarizuj_udaje_o_dani does the same for the advances.
 * spocitej_k_uhrade finally takes the invoice total less the advances and rounds it. Discount and
 * tax are derived from column 5, so that cell has to be up to date before they are computed.
 */
#include "invoicing/invoice/invoice_totals.h"

#include "framework/base/numbers.h"
#include "inventory/data/rounding.h"

#include <cmath>

namespace invoicing {

// Spaces and thousands separators are dropped first. "-1 234,5" becomes 12345 with one decimal, so
// -1234.5. A second decimal mark, any other character or a text without digits gives 0, so a
// caller cannot tell bad input from a typed zero.
long double text_na_real(const QString &text)
{
    // Digits are gathered into a whole number and divided once, so the value does not depend
    // on the process locale and "10,05" reads the same everywhere.
    long double cele = 0;
    int desetin = 0;
    bool carka = false;
    bool cislice = false;
    bool minus = false;
    int i = 0;
    QString s;
    for (QChar c : text)
        if (!c.isSpace() && c != framework::oddelovac_tisicu())
            s += c;
    if (s.startsWith(QLatin1Char('-'))) {
        minus = true;
        i = 1;
    }
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit()) {
            cele = cele * 10 + c.digitValue();
            cislice = true;
            if (carka)
                ++desetin;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !carka) {
            carka = true;
        } else {
            return 0;
        }
    }
    if (!cislice)
        return 0;
    const long double v = cele / std::pow(10.0L, desetin);
    return minus ? -v : v;
}

int text_na_int(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString castka_text(long double castka)
{
    return framework::desetinny_text(static_cast<double>(zaokrouhli_sude(castka * 100) / 100));
}

long double orizni(long double x)
{
    return std::trunc(x);
}

long double zaokrouhli_sude(long double x)
{
    return inventory::nejblizsi(x);
}

// Rounds the tax up to a hundredth, on the absolute value, so a credit gets the same tax with a
// minus. Adding 0.9999 instead of 1 keeps an exact result, or one off by a tiny binary error, from
// moving up. At 21 % a base of 10,05 gives 211.05, cut from 212.0499 to 212, so 2,12; a price of
// 100 with VAT gives 17,36.
long double dan_z_pridane_hodnoty(long double zaklad, long double procento, RezimCen rezim)
{
    if (std::fabs(zaklad) < 0.001L || std::fabs(procento) < 0.001L)
        return 0;
    const long double znamenko = zaklad > 0.001L ? 1 : -1;
    const long double b = std::fabs(zaklad);
    if (rezim == RezimCen::BezDph)
        return znamenko * orizni(b * procento + 0.9999L) / 100;
    return znamenko * orizni(procento * (b / (procento + 100)) * 100 + 0.9999L) / 100;
}

long double sleva_v_korunach(const RadekPolozky &radek)
{
    if (radek.sloupec(5).trimmed().isEmpty() || radek.sloupec(6).trimmed().isEmpty())
        return 0;
    const long double d = text_na_real(radek.sloupec(6));
    // Below 0.99999 the cell is a share of the amount, otherwise a sum in crowns, so 1 means one
    // crown and not the whole price. A share of 0,1 from 250,55 is 25.055; adding 0.49 before the
    // cut makes the half go down to 25,05.
    if (d < 0.99999L)
        return orizni(d * text_na_real(radek.sloupec(5)) * 100 + 0.49L) / 100;
    return d;
}

long double koruny_beze_slevy(const RadekPolozky &radek)
{
    return text_na_real(radek.sloupec(5)) - sleva_v_korunach(radek);
}

namespace {

QString castka_nebo_prazdno(long double x)
{
    return std::fabs(x) > 0.001L ? castka_text(x) : QString();
}

// Column 9 holds the counterpart of the typed amount. Without VAT, 100 at 21 % gives tax 21 and
// 121 with tax; with VAT, 121 gives tax 21 and the base 100.
void dan_a_celkem(RadekPolozky &radek, long double c, RezimCen rezim)
{
    const long double sleva = sleva_v_korunach(radek);
    const long double procento = text_na_real(radek.sloupec(7));
    long double dan = 0;
    long double celkem = 0;
    if (rezim == RezimCen::BezDph) {
        c -= sleva;
        dan = dan_z_pridane_hodnoty(c, procento, rezim);
        celkem = c + dan;
    } else {
        dan = dan_z_pridane_hodnoty(c - sleva, procento, rezim);
        celkem = c - dan - sleva;
    }
    radek.sloupec(8) = castka_nebo_prazdno(dan);
    radek.sloupec(9) = castka_nebo_prazdno(celkem);
}

} // namespace

void prepocitej_radek(RadekPolozky &radek, RezimCen rezim)
{
    const long double q = text_na_real(radek.sloupec(3));
    const long double p = text_na_real(radek.sloupec(4));
    long double c = 0;
    // With neither quantity nor price the typed amount stands. With just one of them the amount is
    // cleared, and the tax and total cells then come out empty too.
    if (q == 0 && p == 0) {
        c = text_na_real(radek.sloupec(5));
    } else if (q == 0 || p == 0) {
        radek.sloupec(5).clear();
    } else {
        c = zaokrouhli_sude(q * p * 100) / 100;
        // Must be written before dan_a_celkem, which reads column 5 again to work out the
        // discount.
        radek.sloupec(5) = castka_text(c);
    }
    dan_a_celkem(radek, c, rezim);
}

void Uprav_udaje_na_radku(RadekPolozky &radek, RezimCen rezim)
{
    if (radek.sloupec(5).trimmed().isEmpty())
        return;
    dan_a_celkem(radek, text_na_real(radek.sloupec(5)), rezim);
}

// Rates are compared with a tolerance because they are parsed decimals. Zero is tested first, so a
// rate set to 0 falls into the column without tax, and of two equal rates the first wins. -1 means
// no match, and the recap leaves such an item out.
int sloupec_sazby(long double procento, const SazbyDph &sazby)
{
    if (std::fabs(procento) < 0.001L)
        return Bez;
    if (std::fabs(procento - sazby.sazba_dph1) < 0.001L)
        return Sazba1;
    if (std::fabs(procento - sazby.sazba_dph2) < 0.001L)
        return Sazba2;
    if (std::fabs(procento - sazby.sazba_dph3) < 0.001L)
        return Sazba3;
    return -1;
}

Rekapitulace spocitej_koruny_do_rekapitulace(const Polozky &polozky, RezimCen rezim, const SazbyDph &sazby)
{
    Rekapitulace r;
    // Amounts typed without VAT sum into the bases, amounts typed with VAT into the totals.
    const int radek = rezim == RezimCen::BezDph ? Zaklad : Spolu;
    for (const RadekPolozky &p : polozky) {
        if (p.sloupec(5).trimmed().isEmpty())
            continue;
        const int s = sloupec_sazby(text_na_real(p.sloupec(7)), sazby);
        if (s < 0)
            continue;
        r.castky[radek][s] += koruny_beze_slevy(p);
        r.sleva_celkem += sleva_v_korunach(p);
    }
    const long double procenta[4] = {0, sazby.sazba_dph1, sazby.sazba_dph2, sazby.sazba_dph3};
    for (int s = Bez; s <= Sazba3; ++s) {
        // Tax is taken from the sum of the column, not added up from the lines, so the result can
        // differ from the line taxes. Two lines of 10,02 at 21 % carry 2,11 each, but their sum of
        // 20,04 gives 4,21.
        r.castky[Dan][s] = s == Bez ? 0 : dan_z_pridane_hodnoty(r.castky[radek][s], procenta[s], rezim);
        r.castky[radek][Celkem] += r.castky[radek][s];
        r.castky[Dan][Celkem] += r.castky[Dan][s];
    }
    // Runs on to Celkem, which the loop above has just filled for the typed row and the tax, so
    // the missing row gets its total in the same way.
    for (int s = Bez; s <= Celkem; ++s) {
        if (rezim == RezimCen::BezDph)
            r.castky[Spolu][s] = r.castky[Zaklad][s] + r.castky[Dan][s];
        else
            r.castky[Zaklad][s] = r.castky[Spolu][s] - r.castky[Dan][s];
    }
    return r;
}

QString tec(long double castka)
{
    if (std::fabs(castka) <= 0.0001L)
        return QStringLiteral("...   ");
    return framework::cislo_na_text(0, 2, static_cast<double>(castka));
}

bool Mame_cislo(long double a, long double b, long double c)
{
    return std::fabs(a) > 0.001L || std::fabs(b) > 0.001L || std::fabs(c) > 0.001L;
}

ZalohyDleSazeb Sumarizuj_udaje_o_dani(const Zalohy &zalohy, const SazbyDph &sazby)
{
    ZalohyDleSazeb z;
    for (const RadekZalohy &r : zalohy) {
        // An advance with a blank first column does not count in the tax sums.
        if (r.sloupec(1).trimmed().isEmpty())
            continue;
        const int procento = text_na_int(r.sloupec(2));
        int s = -1;
        if (procento == 0)
            s = 0;
        else if (procento == sazby.sazba_dph1)
            s = 1;
        else if (procento == sazby.sazba_dph2)
            s = 2;
        else if (procento == sazby.sazba_dph3)
            s = 3;
        if (s < 0)
            continue;
        z.castky[Zaklad][s] += text_na_real(r.sloupec(3));
        z.castky[Dan][s] += text_na_real(r.sloupec(4));
        z.castky[Spolu][s] += text_na_real(r.sloupec(5));
    }
    for (auto &radek : z.castky)
        radek[3] += radek[0] + radek[1] + radek[2];
    return z;
}

long double zalohy_celkem(const Zalohy &zalohy)
{
    long double s = 0;
    for (const RadekZalohy &r : zalohy)
        s += text_na_real(r.sloupec(5));
    return s;
}

KUhrade spocitej_k_uhrade(long double celkem_faktury, long double zalohy, Zaokrouhleni zp)
{
    const long double x = celkem_faktury - zalohy;
    KUhrade k;
    switch (zp) {
    // Rounds towards the higher number, so 710,40 becomes 711 and a refund of -10,40 becomes -10.
    case Zaokrouhleni::NaKorunyNahoru: k.k_uhrade = std::ceil(x); break;
    case Zaokrouhleni::NaKorunyMatematicky: k.k_uhrade = zaokrouhli_sude(x); break;
    case Zaokrouhleni::Nezaokrouhlovat: k.k_uhrade = x; break;
    }
    // What rounding added: 711 - 1210,40 + 500 = 0,60. Rounding to hundredths removes binary
    // noise, so an unrounded invoice shows no difference.
    k.zaokrouhlovaci_rozdil = zaokrouhli_sude((k.k_uhrade - celkem_faktury + zalohy) * 100) / 100;
    return k;
}

QString uprav(const QString &text)
{
    if (text.isEmpty())
        return text;
    const qsizetype carka = text.indexOf(QLatin1Char(','));
    if (carka < 0)
        return text + QStringLiteral(",00");
    const qsizetype desetin = text.size() - carka - 1;
    // Extra decimals are cut, not rounded: "12,345" becomes "12,34", while "12,5" is filled up to
    // "12,50".
    if (desetin >= 2)
        return text.left(carka + 3);
    return text + QString(int(2 - desetin), QLatin1Char('0'));
}

} // namespace invoicing
