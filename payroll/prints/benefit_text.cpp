/*
 * Decodes the fixed-position text of a benefit row. The first letter chooses the layout, then the
 * character classes of the required part are checked as a whole before any field is cut out, so a
 * malformed text gives nothing rather than partial data. Positions are 1-based throughout, while
 * QString's own calls count from 0.
 */
#include "payroll/prints/benefit_text.h"

namespace payroll::tisky {

namespace {

// Characters od..do (1-based) all pass `ok`.
template <typename F>
bool vse(const QString &t, int od, int do_, F ok)
{
    // `at` needs a valid index, so callers must check the length first, as each condition below
    // does on its left side.
    for (int i = od; i <= do_; ++i)
        if (!ok(t.at(i - 1)))
            return false;
    return true;
}

bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool cisliceNeboMezera(QChar c)
{
    return cislice(c) || c == QLatin1Char(' ');
}

// The number in characters od..od+delka-1; missing or not all digits gives 0.
int cislo(const QString &t, int od, int delka)
{
    if (t.size() < od + delka - 1 || !vse(t, od, od + delka - 1, cislice))
        return 0;
    return t.mid(od - 1, delka).toInt();
}

} // namespace

std::optional<DavkaZTextu> dekoduj_davku(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar k = text.at(0);
    DavkaZTextu d;
    if (k == QLatin1Char('P')) {
        if (text.size() < 8 || !vse(text, 2, 5, cisliceNeboMezera) || !vse(text, 6, 8, cislice))
            return std::nullopt;
        d.druh = DruhDavky::Materska;
        d.doklad = text.mid(1, 4);
        d.dnyCelkem = cislo(text, 6, 3);
        return d;
    }
    if (k != QLatin1Char('N') && k != QLatin1Char('O'))
        return std::nullopt;
    const QChar tecka = text.size() >= 20 ? text.at(19) : QChar();
    if (text.size() < 40 || !vse(text, 2, 5, cisliceNeboMezera) || !vse(text, 6, 13, cislice)
        || !vse(text, 14, 18, cisliceNeboMezera) || !cislice(text.at(18))
        || (tecka != QLatin1Char(',') && tecka != QLatin1Char('.')) || !vse(text, 21, 40, cislice))
        return std::nullopt;
    d.druh = k == QLatin1Char('N') ? DruhDavky::Nemoc : DruhDavky::Ocr;
    d.doklad = text.mid(1, 4);
    d.obdobi = QStringLiteral("%1.%2. - %3.%4.").arg(text.mid(5, 2), text.mid(7, 2), text.mid(9, 2), text.mid(11, 2));
    d.prumer = text.mid(13, 9);
    // Bands 3 and 4 lie beyond the 40 checked characters. In a text of 52, the last days field
    // (50-52) is read, but its crowns (53-58) give 0.
    const int dnyOd[4] = {23, 26, 41, 50};
    const int kcOd[4] = {29, 35, 44, 53};
    for (size_t b = 0; b < 4; ++b) {
        d.dny[b] = cislo(text, dnyOd[b], 3);
        d.kcZaDen[b] = cislo(text, kcOd[b], 6);
        d.dnyCelkem += d.dny[b];
    }
    return d;
}

} // namespace payroll::tisky
