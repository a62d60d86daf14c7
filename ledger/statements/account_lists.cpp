/*
 * Parses the small text language of the statement definitions into account ranges and signed row
 * numbers, and rounds balances. polozkySeznamu cuts a list into the items that rozeberPolozku
 * understands, while a row formula goes straight to rozeberVzorec.
 */
#include "ledger/statements/account_lists.h"

#include <cmath>

namespace ledger::statements {

QStringList polozkySeznamu(const QString &seznam)
{
    QStringList polozky;
    if (seznam.trimmed().isEmpty())
        return polozky;
    // Empty items between commas stay, so 501,,502 gives three.
    for (const QString &p : seznam.split(QLatin1Char(',')))
        polozky << p.trimmed();
    return polozky;
}

namespace {
// Widens an item to a six-digit bound: 5011* becomes 501100 with zeros and 501199 with nines;
// signs are dropped.
QString meze(const QString &polozka, QChar hvezdicka, QChar vypln)
{
    QString cislice;
    for (QChar c : polozka) {
        if (c.isDigit())
            cislice += c;
        else if (c == QLatin1Char('*'))
            cislice += hvezdicka;
    }
    return cislice.left(6).leftJustified(6, vypln);
}
} // namespace

PolozkaUctu rozeberPolozku(const QString &text)
{
    PolozkaUctu p;
    const QString t = text.trimmed();
    p.prazdna = std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() || c == QLatin1Char('*'); });
    if (p.prazdna)
        return p;
    p.odecist = t.startsWith(QLatin1Char('-'));
    if (t.endsWith(QLatin1Char('+')) || (t.endsWith(QLatin1Char('-')) && t.size() > 1))
        p.strana = t.back();
    const QString od = meze(t, QLatin1Char('0'), QLatin1Char('0'));
    const QString do_ = meze(t, QLatin1Char('9'), QLatin1Char('9'));
    p.suOd = od.left(3).toInt();
    p.auOd = od.mid(3).toInt();
    p.suDo = do_.left(3).toInt();
    p.auDo = do_.mid(3).toInt();
    return p;
}

std::vector<ClenVzorce> rozeberVzorec(const QString &vzorec)
{
    std::vector<ClenVzorce> cleny;
    QString cislo;
    int znamenko = 1;
    auto pridej = [&] {
        if (!cislo.isEmpty())
            cleny.push_back({cislo.toInt(), znamenko});
        cislo.clear();
    };
    for (QChar c : vzorec.left(100)) {
        if (c.isSpace())
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            cislo += c;
            continue;
        }
        // The finished number must be stored under its own sign before znamenko changes for the
        // next.
        pridej();
        znamenko = c == QLatin1Char('+') ? 1 : -1;
    }
    pridej();
    return cleny;
}

double zaokrouhliPolozku(double zustatek, bool tisice)
{
    // nearbyint follows the default rounding mode, which takes halves to the even neighbour.
    const double setiny = std::nearbyint(zustatek * 100.0) / 100.0;
    // Rounding twice matters: 2500.004 becomes 2500.00 and then 2, where one step would give 3.
    return tisice ? std::nearbyint(setiny / 1000.0) : setiny;
}

} // namespace ledger::statements
