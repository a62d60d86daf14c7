/*
 * Spells an amount by cutting it into thousands, the rest below a thousand, and haléře, and
 * passing each group through the same three-digit speller. The noun after each group is chosen
 * from the group's value: one form for 1, one for 2 to 4, another for the rest. The digit
 * functions return empty text for digits with no word, so the pieces can be joined without tests.
 */
#include "ledger/vouchers/amount_in_words.h"

#include <cmath>

namespace ledger {

namespace {

QString slovo(const char *const (&slova)[10], int cislice)
{
    return cislice >= 0 && cislice <= 9 ? QString::fromUtf8(slova[cislice]) : QString();
}

// Three digits as words: the thousands group takes the masculine units.
QString trojice(int cislo, bool muzsky)
{
    // 234 splits into 2, 3 and 4 and gives "dvěsta", "třicet", "čtyři".
    const int s = cislo / 100, d = cislo / 10 % 10, j = cislo % 10;
    return cislice1(s) + cislice2(d, j) + cislice3(j, d, muzsky);
}

} // namespace

QString cislice1(int stovky)
{
    static const char *const slova[10] = {"",       "jednosto", "dvěsta",  "třista",  "čtyřista",
                                          "pětset", "šestset",  "sedmset", "osmset", "devětset"};
    return slovo(slova, stovky);
}

QString cislice2(int desitky, int jednotky)
{
    static const char *const nact[10] = {"deset",    "jedenáct",  "dvanáct",  "třináct",  "čtrnáct",
                                         "patnáct",  "šestnáct",  "sedmnáct", "osmnáct", "devatenáct"};
    static const char *const cet[10] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát",
                                        "osmdesát", "devadesát"};
    // A teen word already contains the units digit, which is why cislice3 stays silent after a
    // tens digit of 1.
    return desitky == 1 ? slovo(nact, jednotky) : slovo(cet, desitky);
}

QString cislice3(int jednotky, int desitky, bool muzsky)
{
    static const char *const muzske[10] = {"", "jeden", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};
    static const char *const zenske[10] = {"", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět"};
    if (desitky == 1)
        return {};
    return muzsky ? slovo(muzske, jednotky) : slovo(zenske, jednotky);
}

QString cislo_slovy(double castka)
{
    // The negated comparison also turns away NaN, for which castka < 0 would be false.
    if (!(castka >= 0) || castka >= 1000000)
        return {};
    const double cele = std::floor(castka);
    const int koruny = int(cele);
    // The small addition makes up for binary fractions: 0.29 * 100 comes out just under 29 and
    // would be floored to 28. Real parts of a haléř are still dropped, so 0.125 gives 12.
    const int halere = int(std::floor((castka - cele) * 100 + 0.001));
    const int tisice = koruny / 1000, zbytek = koruny % 1000;

    QString s = trojice(tisice, true);
    if (tisice >= 2 && tisice <= 4)
        s += QStringLiteral("tisíce");
    else if (tisice != 0)
        s += QStringLiteral("tisíc");
    s += trojice(zbytek, false);
    // The noun follows the whole rest, not its last digit: 21 gives "dvacetjednakorun". 5000
    // leaves a rest of 0 and ends in "pěttisíckorun". The space parts korunas from haléře and
    // stays when there are none.
    s += zbytek == 1 ? QStringLiteral("koruna ")
         : zbytek >= 2 && zbytek <= 4 ? QStringLiteral("koruny ")
                                      : QStringLiteral("korun ");
    s += trojice(halere, false);
    if (halere == 1)
        s += QStringLiteral("haléř");
    else if (halere >= 2 && halere <= 4)
        s += QStringLiteral("haléře");
    else if (halere != 0)
        s += QStringLiteral("haléřů");
    return s;
}

} // namespace ledger
