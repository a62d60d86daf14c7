/*
 * Computes the texts and amounts that the invoice print lists in its tax summary, register lines
 * and advance table. The tax summary takes the invoice recap and the advances, both already summed
 * by rate, and sets them against each other column by column. The functions keep no state and draw
 * nothing; they return plain lists for the caller to place.
 */
#include "invoicing/invoice/invoice_print_lines.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace invoicing {

namespace {

QString sazba(long double s)
{
    return framework::desetinny_text(double(s));
}

} // namespace

std::vector<RadekSumarizace> dej_do_faktury_udaje_o_dani(bool inverzni, const Rekapitulace &rek,
                                                        const ZalohyDleSazeb &zalohy, const SazbyDph &sazby)
{
    const auto &k = rek.castky;
    const auto &z = zalohy.castky;
    // Indexed by the same column numbers as the recap, with 0 for the column without tax.
    const long double sazbaSloupce[4] = {0, sazby.sazba_dph1, sazby.sazba_dph2, sazby.sazba_dph3};
    std::vector<RadekSumarizace> r;
    bool skupiny[3] = {false, false, false}; // A no VAT, B rate 1, C rates 2 and 3
    const auto pridej = [&](const QString &text, long double a, long double b, long double c, int skupina) {
        if (!Mame_cislo(a, b, c))
            return;
        r.push_back({text, a, b, c});
        if (skupina >= 0)
            skupiny[skupina] = true;
    };
    const auto faktura = [&](int s, int skupina) {
        const QString text = s == Bez ? QStringLiteral("FAKTURA - bez daně:")
                                      : QStringLiteral("FAKTURA - DPH ") + sazba(sazbaSloupce[s]) + QStringLiteral(" %:");
        pridej(text, k[Zaklad][s], k[Dan][s], k[Spolu][s], skupina);
    };
    // The pair of an advance column: the advances negated, then what is left of the invoice.
    const auto zaloha = [&](int s, int skupina) {
        // Without an advance in this column there is nothing to settle and neither line is listed.
        if (!Mame_cislo(z[Zaklad][s], z[Dan][s], z[Spolu][s]))
            return;
        const bool bez = s == Bez;
        const QString t1 = bez ? QStringLiteral("ZÁLOHA bez daně:")
                               : QStringLiteral("ZÁLOHA DPH ") + sazba(sazbaSloupce[s]) + QStringLiteral(" %:");
        const QString t2 = bez ? QStringLiteral("CELKEM: bez daně:")
                               : QStringLiteral("VYÚČTOVÁNÍ PRO DPH ") + sazba(sazbaSloupce[s]) + QStringLiteral(" %:");
        // Pushed without the zero test of pridej, so the settled line stays even at zero: an
        // advance of 100 + 21 = 121 against an equal invoice gives -100, -21, -121 and then three
        // zeros.
        r.push_back({t1, -z[Zaklad][s], -z[Dan][s], -z[Spolu][s]});
        r.push_back({t2, k[Zaklad][s] - z[Zaklad][s], k[Dan][s] - z[Dan][s], k[Spolu][s] - z[Spolu][s]});
        skupiny[skupina] = true;
    };
    if (inverzni) {
        faktura(Sazba1, 1);
        zaloha(Sazba1, 1);
        faktura(Sazba2, 2);
        zaloha(Sazba2, 2);
        faktura(Bez, 0);
        zaloha(Bez, 0);
    } else {
        faktura(Bez, 0);
        faktura(Sazba1, 1);
        faktura(Sazba2, 2);
        faktura(Sazba3, 2);
        zaloha(Bez, 0);
        zaloha(Sazba1, 1);
        zaloha(Sazba2, 2);
    }
    // With one group its own lines already say everything. The advances keep their sum in column
    // 3, which is why index 3 stands beside Celkem of the invoice.
    if (int(skupiny[0]) + int(skupiny[1]) + int(skupiny[2]) >= 2)
        r.push_back({QStringLiteral("VYÚČTOVÁNÍ CELKEM:"), k[Zaklad][Celkem] - z[Zaklad][3], k[Dan][Celkem] - z[Dan][3],
                     k[Spolu][Celkem] - z[Spolu][3]});
    return r;
}

std::array<QString, 3> Najdi_zapis_v_evidenci(const QString &zkraceny_nazev)
{
    // Parts that are missing stay empty strings, so the caller can read three entries whatever the
    // name holds.
    std::array<QString, 3> r;
    if (zkraceny_nazev.isEmpty())
        return r;
    const QStringList casti = zkraceny_nazev.split(QLatin1Char('/'));
    for (int i = 0; i < 3 && i < int(casti.size()); ++i)
        r[size_t(i)] = casti[i];
    return r;
}

// Filled cells move up over empty ones, so the same index in two columns need not belong to the
// same advance.
std::array<QStringList, kSloupcuZaloh> sloupce_zaloh(const Zalohy &zalohy)
{
    std::array<QStringList, kSloupcuZaloh> s;
    for (const RadekZalohy &r : zalohy)
        for (int c = 1; c <= kSloupcuZaloh; ++c) {
            const QString &t = r.sloupec(c);
            if (t.trimmed().isEmpty())
                continue;
            // The first two columns are copied as typed; the amounts are parsed and formatted
            // anew.
            s[size_t(c - 1)] << (c <= 2 ? t : framework::format_castky(double(text_na_real(t))));
        }
    return s;
}

} // namespace invoicing
