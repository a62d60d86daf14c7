/*
 * Formats, reads and rounds numbers by way of their decimal digits. A double going to text or
 * being rounded is first split by rozloz into 15 digits and a point position, zaokrouhli then
 * works on those characters, and velikost or naDouble builds the result, so binary noise beyond
 * the 15th digit never decides a rounding. Signs are kept apart and put back at the end. In the
 * other direction a strict reader and a fast path for common amounts turn typed text into doubles,
 * with 0 or -1 for text that cannot be read, except where an exception is asked for.
 */
#include "framework/base/numbers.h"

#include <QByteArray>

#include <cmath>
#include <cstdio>

namespace framework {

namespace {

// A non-negative decimal 0.<cislice> x 10^tecka: the magnitude's 15 significant digits.
struct Desetinne {
    // 12.5 is held as "125000000000000" with tecka 2. Empty digits mean zero.
    QByteArray cislice;
    int tecka = 0;
};

// The sign is dropped, so callers must remember it. Infinity and NaN come out as zero; callers
// that must keep them test before calling.
Desetinne rozloz(double cislo)
{
    Desetinne d;
    if (!std::isfinite(cislo) || cislo == 0.0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(cislo));
    const QByteArray text(buf);
    const int e = text.indexOf('e');
    // 1.005 prints as "1.00500000000000e+00". Joining the first digit to those after the separator
    // gives "100500000000000", and exponent 0 plus 1 puts the point after one digit.
    d.cislice = text.left(1) + text.mid(2, e - 2);
    d.tecka = text.mid(e + 1).toInt() + 1;
    return d;
}

// Positions outside the stored digits read as zero, so the formatters can run past either end
// without checks of their own.
char cislice(const Desetinne &d, int i)
{
    return i >= 0 && i < d.cislice.size() ? d.cislice.at(i) : '0';
}

// True when a non-zero digit stands beyond the kept decimals; this is what makes Nahoru round up.
bool maZbytek(const Desetinne &d, int desetin)
{
    for (int i = std::max(0, d.tecka + desetin); i < d.cislice.size(); ++i)
        if (d.cislice.at(i) != '0')
            return true;
    return false;
}

enum class Smer { Orizni, Polovina, Nahoru };

Desetinne zaokrouhli(const Desetinne &d, int desetin, Smer smer)
{
    // Number of leading digits that stay. For 1.005 to two places it is 1 + 2 = 3; the digit at
    // index 3 is 5, so "100" becomes "101", that is 1.01.
    const int nechat = d.tecka + desetin;
    // No digit is cut off here. The return also keeps the index below inside the digits.
    if (nechat >= d.cislice.size())
        return d;
    bool pridat = false;
    if (smer == Smer::Polovina)
        pridat = nechat >= 0 && d.cislice.at(nechat) >= '5';
    else if (smer == Smer::Nahoru)
        pridat = maZbytek(d, desetin);
    Desetinne r;
    r.tecka = d.tecka;
    // The whole number lies below the last kept place, so the result is zero or one unit of that
    // place. 0.005 to two places has tecka -2, keeps 0 digits, and its first digit 5 gives "1"
    // with tecka -1, which is 0.01.
    if (nechat <= 0) {
        if (!pridat)
            return {};
        r.cislice = "1";
        r.tecka = 1 - desetin;
        return r;
    }
    r.cislice = d.cislice.left(nechat);
    if (pridat) {
        // The carry turns trailing nines into zeros. When it runs off the front, as with 9.995 to
        // two places, "999" becomes "1000" and the point moves one to the right, giving 10.00.
        int i = r.cislice.size() - 1;
        while (i >= 0 && r.cislice[i] == '9')
            r.cislice[i--] = '0';
        if (i < 0) {
            r.cislice.prepend('1');
            ++r.tecka;
        } else {
            r.cislice[i] = char(r.cislice[i] + 1);
        }
    }
    return r;
}

bool jeNula(const Desetinne &d)
{
    for (char c : d.cislice)
        if (c != '0')
            return false;
    return true;
}

QString celaCast(const Desetinne &d)
{
    QString s;
    for (int i = 0; i < d.tecka; ++i)
        s += QLatin1Char(cislice(d, i));
    // Zeros in front are removed but the last digit stays, so zero still prints as "0".
    while (s.size() > 1 && s.startsWith(QLatin1Char('0')))
        s.remove(0, 1);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

QString zlomek(const Desetinne &d, int desetin)
{
    QString s;
    // For 0.05 tecka is -1, so the first decimal reads index -1 as zero and the second reads the
    // 5.
    for (int i = 0; i < desetin; ++i)
        s += QLatin1Char(cislice(d, d.tecka + i));
    return s;
}

double naDouble(const Desetinne &d, bool zaporne)
{
    if (d.cislice.isEmpty())
        return 0.0;
    const double v = QByteArray("0." + d.cislice + "e" + QByteArray::number(d.tecka)).toDouble();
    // The test for zero keeps a rounded negative number from becoming minus zero.
    return zaporne && v != 0.0 ? -v : v;
}

// Magnitude with exactly `desetin` decimals, rounded half away from zero; `tecka` separates.
QString velikost(const Desetinne &d, int desetin, QChar tecka, QChar tisice = QChar())
{
    // Digits beyond `desetin` are left out here, so callers round first. Grouping is done before
    // the decimals are attached, as its positions are counted from the end of the integer part.
    QString cela = celaCast(d);
    if (!tisice.isNull())
        for (int i = cela.size() - 3; i > 0; i -= 3)
            cela.insert(i, tisice);
    return desetin > 0 ? cela + tecka + zlomek(d, desetin) : cela;
}

// The mask formats: sign only when something non-zero is left after rounding.
QString maska(double cislo, int desetin, QChar tecka, QChar tisice = QChar())
{
    // The sign is decided on the rounded digits: -0.004 to two places gives "0,00" without a
    // minus.
    const Desetinne r = zaokrouhli(rozloz(cislo), desetin, Smer::Polovina);
    const QString s = velikost(r, desetin, tecka, tisice);
    return cislo < 0 && !jeNula(r) ? QLatin1Char('-') + s : s;
}

// The plain shortest text of the 15 significant digits, with the given decimal separator.
QString prosty(double cislo, QChar tecka, int *desetin = nullptr)
{
    Desetinne d = rozloz(cislo);
    while (d.cislice.endsWith('0'))
        d.cislice.chop(1);
    // After the trailing zeros are gone, the digits beyond the point are the decimals: 1234.5 has
    // five digits and tecka 4, so one. For 1200 the difference is negative and no decimals are
    // shown.
    const int n = std::max(0, int(d.cislice.size()) - d.tecka);
    if (desetin)
        *desetin = n;
    const QString s = velikost(d, n, tecka);
    return cislo < 0 && !jeNula(d) ? QLatin1Char('-') + s : s;
}

// Blanks go in front, so the text is right-aligned. A text longer than the width is never cut.
QString doleva(QString s, int sirka)
{
    return s.size() < sirka ? QString(sirka - s.size(), QLatin1Char(' ')) + s : s;
}

QString naText(int sirka, int desetin, double cislo, bool mezeraBezTecky)
{
    desetin = std::max(0, desetin);
    QString s = velikost(zaokrouhli(rozloz(cislo), desetin, Smer::Polovina), desetin, QLatin1Char('.'));
    // Seven or more integer digits are grouped by three: one blank before the last six alone
    // read 987654321 as "987 654321".
    int p = s.indexOf(QLatin1Char('.'));
    // Without decimals there is no point to find; the flag then decides whether a whole number is
    // grouped too.
    if (p < 0 && mezeraBezTecky)
        p = s.size();
    if (p > 6)
        for (int i = p - 3; i > 0; i -= 3)
            s.insert(i, QLatin1Char(' '));
    // The minus comes after the grouping, which counts digits from the start of the text, and
    // before the padding, so it takes up part of the width.
    if (cislo < 0 && std::fabs(cislo) >= 0.0001)
        s.prepend(QLatin1Char('-'));
    return doleva(s, sirka);
}

} // namespace

ChybaPrevodu::ChybaPrevodu(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' není platné celé číslo.").arg(text).toStdString())
{
}

// Blanks around the number are allowed. Empty text and values outside int throw as well, and the
// message quotes the text as it was given.
int cele_cislo_nebo_chyba(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw ChybaPrevodu(text);
    return n;
}

QChar oddelovac_tisicu()
{
    return QChar(0x00A0);
}

QString cislo_na_text(int sirka, int desetin, double cislo)
{
    return naText(sirka, desetin, cislo, true);
}

// Differs from cislo_na_text only without decimals: 1234567 stays "1234567" here and becomes "1
// 234 567" there.
QString cislo_na_text2(int sirka, int desetin, double cislo)
{
    return naText(sirka, desetin, cislo, false);
}

QString cislo_carka(int sirka, int desetin, double cislo)
{
    return doleva(maska(cislo, std::max(0, desetin), QLatin1Char(',')), sirka);
}

QString int_nebo_tecky(int cislo)
{
    return cislo == 0 ? QStringLiteral("... ") : QString::number(cislo);
}

QString castka_nebo_tecky(double castka)
{
    // Amounts up to 0.001 either way count as zero.
    return std::fabs(castka) <= 0.001 ? QStringLiteral("...   ") : cislo_na_text(0, 2, castka);
}

QString format_castky(double cislo)
{
    return maska(cislo, 2, QLatin1Char(','), oddelovac_tisicu());
}

QString format_cisla(double cislo)
{
    int desetin = 0;
    const QString s = prosty(cislo, QLatin1Char(','), &desetin);
    // Numbers with three or more decimals keep them all and are not grouped, so 12.345 gives
    // "12,345". Others take the amount format, so 12.3 gives "12,30".
    return desetin >= 3 ? s : format_castky(cislo);
}

QString format_tecka(double cislo)
{
    return maska(cislo, 1, QLatin1Char('.'));
}

QString format_castky_bez_mezer(double cislo)
{
    return maska(cislo, 2, QLatin1Char(','));
}

QString zaokrouhli_na_text(double cislo)
{
    return prosty(zaokrouhli_na(2, false, cislo), QLatin1Char(','));
}

QString desetinny_text(double cislo)
{
    return prosty(cislo, QLatin1Char(','));
}

int na_cele_cislo(const QString &text)
{
    // Plain digits, the common cell, without a trimmed copy; ten digits fit a 64-bit sum, and
    // only up to nine are taken here, so the result fits an int.
    const qsizetype delka = text.size();
    if (delka > 0 && delka <= 10) {
        const bool minus = text.front() == u'-';
        qsizetype i = minus ? 1 : 0;
        qint64 v = 0;
        for (; i < delka; ++i) {
            const char16_t u = text.at(i).unicode();
            if (u < u'0' || u > u'9')
                break;
            v = v * 10 + (u - u'0');
        }
        const qsizetype cislic = delka - (minus ? 1 : 0);
        // Ten digits or a lone minus fall through to toInt, which detects overflow; failure there
        // returns 0.
        if (i == delka && cislic > 0 && cislic <= 9)
            return int(minus ? -v : v);
    }
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int na_cele_cislo2(const QString &text)
{
    return na_cele_cislo(text);
}

// For callers that must tell a typed 0 from unreadable text, though a typed -1 looks the same as a
// failure.
int na_cele_cislo_minus1(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -1;
}

namespace {
bool prectiCislo(const QString &text, double *cislo)
{
    QString s = text.trimmed();
    // A point is refused before the comma is turned into one, so "1,5" is a number and "1.5" is
    // not. On failure *cislo is left as it was.
    if (s.isEmpty() || s.contains(QLatin1Char('.')))
        return false;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *cislo = v;
    return true;
}
} // namespace

double na_realne_cislo(const QString &text)
{
    double v = 0.0;
    return prectiCislo(text, &v) ? v : 0.0;
}

bool platne_cislo(const QString &text)
{
    double v = 0.0;
    return prectiCislo(text, &v);
}

namespace {
// The common amount, digits with an optional minus and decimal comma, read without building a
// string: at most 15 digits make an exact integer, and one division by an exact power of ten is
// rounded once, so the result is the same double the general way gives. False: the general way.
bool prostaCastka(const QString &text, double *castka)
{
    static constexpr double mocniny[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qint64 cislice = 0;
    int pocet = 0, desetin = 0;
    bool minus = false, carka = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (++pocet > 15)
                return false;
            cislice = cislice * 10 + (u - u'0');
            desetin += carka ? 1 : 0;
        } else if (u == u'-' && pocet == 0 && !minus && !carka) {
            minus = true;
        } else if (u == u',' && pocet > 0 && !carka) {
            carka = true;
        } else if (!c.isSpace() && c != oddelovac_tisicu()) {
            return false;
        }
    }
    if (pocet == 0 || (carka && desetin == 0))
        return false;
    // There are at most 15 decimals, as many as digits, so the index stays within the 16 powers.
    const double v = double(cislice) / mocniny[desetin];
    *castka = minus ? -v : v;
    return true;
}
} // namespace

double castka_z_textu(const QString &text)
{
    double rychle = 0.0;
    if (prostaCastka(text, &rychle))
        return rychle;
    // Blanks are removed inside the number too, since the shown amounts carry thousands
    // separators.
    QString s;
    for (QChar c : text)
        if (!c.isSpace() && c != oddelovac_tisicu())
            s += c;
    return na_realne_cislo(s);
}

// Returns 0 for equal within 0.001, 1 when the first is greater, 2 when the second is.
int porovnej_cisla(double prvni, double druhe)
{
    if (std::fabs(prvni - druhe) < 0.001)
        return 0;
    return prvni > druhe ? 1 : 2;
}

double zaokrouhli_na(int desetin, bool oriznout, double cislo)
{
    // The digit form would turn infinity and NaN into zero.
    if (!std::isfinite(cislo))
        return cislo;
    return naDouble(zaokrouhli(rozloz(cislo), desetin, oriznout ? Smer::Orizni : Smer::Polovina), cislo < 0);
}

double zaokrouhli_dle_typu(int typ, double cislo)
{
    if (!std::isfinite(cislo))
        return typ == 0 ? cislo : 0.0;
    const Desetinne d = rozloz(cislo);
    const bool zaporne = cislo < 0;
    const double w = naDouble(zaokrouhli(d, 0, Smer::Orizni), false);
    // The fraction is read from the digits too, so 12.25 gives 0.25 and not a neighbour from
    // subtracting. A negative tecka needs its zeros put back: 0.05 has -1 and gives "0.0" followed
    // by the digits. From 1e15 on, all 15 digits belong to the integer part.
    const double f = std::fabs(cislo) >= 1e15 ? 0.0
        : QByteArray("0." + (d.tecka >= 0 ? d.cislice.mid(d.tecka) : QByteArray(-d.tecka, '0') + d.cislice)).toDouble();
    double r = 0.0;
    // Kinds 1 to 3 go to whole numbers (nearest, up, down), 4 to 6 to halves and 7 to 9 to tenths
    // in the same order. 12.25 gives 12.5 under kind 4, 12.01 gives 12.5 under kind 5, and 12.99
    // gives 12.5 under kind 6. An unknown kind gives 0.
    switch (typ) {
    case 0: return cislo;
    case 1: r = naDouble(zaokrouhli(d, 0, Smer::Polovina), false); break;
    case 2: r = naDouble(zaokrouhli(d, 0, Smer::Nahoru), false); break;
    case 3: r = w; break;
    case 4: r = f < 0.25 ? w : f < 0.75 ? w + 0.5 : w + 1; break;
    case 5: r = f == 0.0 ? w : f <= 0.5 ? w + 0.5 : w + 1; break;
    case 6: r = f < 0.5 ? w : w + 0.5; break;
    case 7: r = naDouble(zaokrouhli(d, 1, Smer::Polovina), false); break;
    case 8: r = naDouble(zaokrouhli(d, 1, Smer::Nahoru), false); break;
    case 9: r = naDouble(zaokrouhli(d, 1, Smer::Orizni), false); break;
    default: return 0.0;
    }
    return zaporne && r != 0.0 ? -r : r;
}

} // namespace framework
