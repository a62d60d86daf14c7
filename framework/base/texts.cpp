/*
 * Pads, trims, splits and reads short texts, and turns loosely typed values into small bounded
 * numbers. Nothing is remembered between calls. One blank test, jePrazdnyZnak, lies under
 * neprazdny, on which orez_mezery and cislo_nebo_nula build. Padding to a width with a chosen
 * character ends in dopln_text, and dve_hodnoty_na_klic depends on the range that cislo_0_999
 * keeps.
 */
#include "framework/base/texts.h"

#include "framework/base/numbers.h"

#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace framework {

namespace {
// Tab, line breaks and other control characters below 32 count as blank too; a non-breaking space
// does not.
bool jePrazdnyZnak(QChar c)
{
    return c == QLatin1Char(' ') || c.unicode() < 32;
}
} // namespace

QString ZeroPad(int cislo, int sirka)
{
    QString s = QString::number(cislo);
    // A number already longer than the width is returned whole, never cut: 7 at width 3 gives
    // "007", 1234 gives "1234".
    while (s.size() < sirka)
        s.prepend(QLatin1Char('0'));
    return s;
}

QString ZeroPad2(int cislo, int sirka) { return ZeroPad(cislo, sirka); }
QString ZeroPad3(int cislo, int sirka) { return ZeroPad(cislo, sirka); }
QString ZeroPad4(int cislo, int sirka) { return ZeroPad(cislo, sirka); }
QString ZeroPad5(int cislo, int sirka) { return ZeroPad(cislo, sirka); }

QString opakuj_znak(QChar znak, int pocet)
{
    return pocet > 0 ? QString(pocet, znak) : QString();
}

QString mezery(int pocet)
{
    return opakuj_znak(QLatin1Char(' '), pocet);
}

bool neprazdny(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !jePrazdnyZnak(c); });
}

bool neprazdny2(const QString &text) { return neprazdny(text); }
bool prazdny(const QString &text) { return !neprazdny(text); }

QString orez_mezery(int rezim, const QString &text)
{
    // This test also bounds the loops below: with one non-blank character present, neither can run
    // past an end of the text. A mode other than 1 or 2 returns a non-blank text unchanged.
    if (!neprazdny(text))
        return {};
    qsizetype a = 0;
    qsizetype b = text.size();
    if (rezim == 1)
        while (jePrazdnyZnak(text.at(a)))
            ++a;
    else if (rezim == 2)
        while (jePrazdnyZnak(text.at(b - 1)))
            --b;
    return text.mid(a, b - a);
}

QString jen_cislice(const QString &text)
{
    QString s;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    return s;
}

QString jen_cislice2(const QString &text) { return jen_cislice(text); }

// The n-th digit from the right, counted from 1: for 1234 and n = 2 one division leaves 123, and
// the remainder is 3. The value -1 is handed back as it is instead of being split.
int cifra(long long cislo, int n)
{
    if (cislo == -1)
        return -1;
    for (int i = 1; i < n; ++i)
        cislo /= 10;
    return int(cislo % 10);
}

QStringList rozdel_text(const QString &text, QChar oddelovac)
{
    QStringList casti = text.split(oddelovac);
    // Only one empty piece at the end goes, and before trimming: "a;b;" gives two pieces, "a;;"
    // gives "a" and an empty one. An empty text gives an empty list.
    if (casti.last().isEmpty())
        casti.removeLast();
    for (QString &c : casti)
        c = c.trimmed();
    return casti;
}

std::pair<QString, QString> rozdel_posledni_mezera(const QString &text)
{
    const qsizetype p = text.lastIndexOf(QLatin1Char(' '));
    if (p < 0)
        return {QString(), text};
    return {text.left(p), text.mid(p + 1)};
}

QString obsah_zavorek(const QString &text)
{
    const qsizetype p = text.indexOf(QLatin1Char('('));
    if (p < 0)
        return {};
    // The text must end with the closing bracket, since the last character is left out without a
    // look at it. For "Ab (12)" p is 3 and n is 7 - 3 - 2 = 2, which gives "12".
    const qsizetype n = text.size() - p - 2;
    return n > 0 ? text.mid(p + 1, n) : QString();
}

QString cast_pred_lomitkem(const QString &text)
{
    const qsizetype p = text.indexOf(QLatin1Char('/'));
    return p < 0 ? text : text.left(p);
}

QString cast_za_lomitkem(const QString &text)
{
    const qsizetype p = text.indexOf(QLatin1Char('/'));
    // With nothing behind the slash the result is empty, not "0000". Otherwise "12/34" gives
    // "0034".
    if (p < 0 || p == text.size() - 1)
        return {};
    return dopln_text(text.mid(p + 1), 4, QLatin1Char('0'), true);
}

QString dopln_text(const QString &text, int sirka, QChar znak, bool zleva)
{
    if (text.size() >= sirka)
        return text;
    const QString vypln(sirka - text.size(), znak);
    return zleva ? vypln + text : text + vypln;
}

QString dopln_znaky(const QString &text, QChar znak, int sirka, bool zleva)
{
    return dopln_text(text, sirka, znak, zleva);
}

QString dopln_hvezdicky(const QString &text, int sirka)
{
    return dopln_text(text, sirka, QLatin1Char('*'), true);
}

QString cislo_nebo_nula(const QString &text)
{
    return neprazdny(text) ? text : QStringLiteral("0");
}

// Reduces a value to 0 to 999: -5 becomes 0, 12.9 becomes 12 and 1234 becomes 999.
int cislo_0_999(const QVariant &hodnota)
{
    if (hodnota.isNull())
        return 0;
    long long n = 0;
    switch (hodnota.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        n = hodnota.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = std::trunc(hodnota.toDouble());
        // The clamp comes before the cast because converting a double outside the integer's range
        // is undefined. NaN and infinity become 0.
        n = std::isfinite(d) ? (long long)std::clamp(d, -1e15, 1e15) : 0;
        break;
    }
    default:
        n = na_cele_cislo(hodnota.toString().trimmed());
    }
    return int(std::clamp<long long>(n, 0, 999));
}

int dve_hodnoty_na_klic(const QVariant &prvni, const QVariant &druha)
{
    // The second value never exceeds 999, so it cannot spill into the first and different pairs
    // get different keys: 12 and 34 give 12034.
    return cislo_0_999(prvni) * 1000 + cislo_0_999(druha);
}

double sazba_z_dane(double dan, double zaklad)
{
    if (zaklad == 0)
        return 0;
    const double sazba = std::nearbyint(dan * 100 / zaklad); // the default rounding mode: ties to even
    // A quotient that is not finite, such as one from a NaN tax, counts as 0.
    return std::isfinite(sazba) ? sazba : 0;
}

QString bez_kodu_0345(const QString &kod)
{
    static const QStringList vynechat{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    // The whole text must match: "3" is dropped, "03" stays.
    return vynechat.contains(kod) ? QString() : kod;
}

double castka_od_pracovnika(const QString &radek)
{
    if (!radek.contains(QStringLiteral("(od pracovníka")))
        return 0.0;
    // Characters 25 to 39 and 68 to 82 of the line (1-based).
    return castka_z_textu(radek.mid(24, 15)) + castka_z_textu(radek.mid(67, 15));
}

} // namespace framework
