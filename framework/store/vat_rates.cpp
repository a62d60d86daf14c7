/*
 * Picks the three VAT rates for an accounting year by combining a fixed table of year ranges with
 * the texts a company keeps under three keys. Loading puts the table rate in place of a blank or
 * unparsable text, while the comparison lets a blank pass and counts an unparsable text as a
 * mismatch. The interactive check compares first, asks second and rewrites the three keys after a
 * yes. The index 0, 1 or 2 ties together key, struct member and table rate in every loop.
 */
#include "framework/store/vat_rates.h"

#include "framework/base/numbers.h"
#include "framework/store/value_store.h"

#include <QtDebug>

#include <array>

namespace framework {

namespace {
// Both years belong to the range.
struct Obdobi {
    int od, doRoku;
    SazbyDph sazby;
};

const std::array<Obdobi, 9> &obdobi()
{
    // The ranges join without gaps or overlaps, so a year has at most one match. A new rate means
    // ending the last row earlier, adding a row and raising the array size.
    static const std::array<Obdobi, 9> o{{
        {1993, 1994, {23, 5, 0}},
        {1995, 2003, {22, 5, 0}},
        {2004, 2007, {19, 5, 0}},
        {2008, 2009, {19, 9, 0}},
        {2010, 2011, {20, 10, 0}},
        {2012, 2012, {20, 14, 0}},
        {2013, 2014, {21, 15, 0}},
        {2015, 2023, {21, 15, 10}},
        {2024, 3000, {21, 12, 0}},
    }};
    return o;
}

// The index must be 0, 1 or 2, as in the loops below.
const QString &klic(int i)
{
    static const QString k[3] = {QStringLiteral("dphs1"), QStringLiteral("dphs2"), QStringLiteral("dphs3")};
    return k[i];
}

double sazba(const SazbyDph &s, int i)
{
    return i == 0 ? s.dphs1 : i == 1 ? s.dphs2 : s.dphs3;
}

void nastav(SazbyDph &s, int i, double v)
{
    (i == 0 ? s.dphs1 : i == 1 ? s.dphs2 : s.dphs3) = v;
}

// On refusal v keeps its old value, so test the result before using it.
bool precti(const QString &text, double &v)
{
    if (!framework::platne_cislo(text))
        return false;
    v = framework::na_realne_cislo(text);
    return true;
}
} // namespace

SazbyDph zakonne_sazby_dph(int rok)
{
    for (const Obdobi &o : obdobi())
        if (rok >= o.od && rok <= o.doRoku)
            return o.sazby;
    return {};
}

SazbyDph nacti_sazby_dph(framework::Hodnoty &hodnoty, int rok)
{
    const SazbyDph zakonne = zakonne_sazby_dph(rok);
    SazbyDph s;
    for (int i = 0; i < 3; ++i) {
        const QString text = hodnoty.cti(klic(i), QString());
        double v = 0;
        if (text.trimmed().isEmpty() || !precti(text, v)) {
            // A blank text falls back silently; the warning is for text that is there but cannot
            // be parsed.
            if (!text.trimmed().isEmpty())
                qWarning().noquote() << "VAT rate" << klic(i) << "is not a number:" << text;
            v = sazba(zakonne, i);
        }
        nastav(s, i, v);
    }
    return s;
}

bool sazby_odpovidaji(framework::Hodnoty &hodnoty, int rok)
{
    const SazbyDph zakonne = zakonne_sazby_dph(rok);
    for (int i = 0; i < 3; ++i) {
        const QString text = hodnoty.cti(klic(i), QString());
        if (text.trimmed().isEmpty())
            continue; // missing: the legal rate is used
        double v = 0;
        // Exact comparison of doubles works here because the table rates are whole numbers.
        if (!precti(text, v) || v != sazba(zakonne, i))
            return false;
    }
    return true;
}

void zapis_zakonne_sazby(framework::Hodnoty &hodnoty, int rok)
{
    const SazbyDph zakonne = zakonne_sazby_dph(rok);
    for (int i = 0; i < 3; ++i)
        hodnoty.zapis(klic(i), framework::format_castky(sazba(zakonne, i)));
}

bool platna_sazba(const QString &text)
{
    double v = 0;
    return precti(text, v) && v >= 0 && v <= 100;
}

bool kontroluj_sazby_dph(framework::Hodnoty &hodnoty, int rok,
                         const std::function<bool(const QString &otazka)> &zeptejSe)
{
    if (sazby_odpovidaji(hodnoty, rok))
        return false;
    const QString otazka = QStringLiteral("Pro rok %1 jsou nesprávně nastaveny sazby DPH.\r\rChcete nastavit správné hodnoty?")
                               .arg(rok);
    if (!zeptejSe(otazka))
        return false;
    zapis_zakonne_sazby(hodnoty, rok);
    return true;
}

} // namespace framework
