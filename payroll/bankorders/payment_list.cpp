/*
 * Collects payments into a list ordered by one fixed-width key and turns amounts, symbols and
 * codes into text. Platba::z pads the bank data so that klic can simply join the fields, and both
 * inserting methods search by that key. They rely on the list being in key order, so seradCastkou,
 * which breaks it, belongs after the last insertion.
 */
#include "payroll/bankorders/payment_list.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

QString pole(const QString &t, int n)
{
    return t.left(n).leftJustified(n, QLatin1Char(' '));
}

double naHalire(double c)
{
    return std::round(c * 100) / 100;
}

void nahradPrvni(QString &s, const QString &co, const QString &cim, Qt::CaseSensitivity cs)
{
    const int i = s.indexOf(co, 0, cs);
    if (i >= 0)
        s.replace(i, co.size(), cim);
}

} // namespace

Platba Platba::z(const QString &ucet, const QString &kodBanky, const QString &variabilni, const QString &konstantni,
                 const QString &specificky, double castka)
{
    return {pole(kodBanky, 4), pole(ucet, 20), pole(variabilni, 10), pole(konstantni, 4), pole(specificky, 10), castka};
}

QString Platba::klic() const
{
    // Without the fixed widths, "12" + "3" and "1" + "23" would give the same key.
    return kodBanky + ucet + variabilni + konstantni + specificky;
}

QString mezera15(double castka)
{
    return QString::number(naHalire(castka), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')).rightJustified(15, QLatin1Char(' '));
}

void SeznamPlateb::pridej(const Platba &p)
{
    if (std::abs(p.castka) < 0.001)
        return;
    const QString klic = p.klic();
    // The first key not smaller is either the entry to merge into or the place to insert.
    auto it = std::find_if(m_polozky.begin(), m_polozky.end(), [&](const Platba &x) { return x.klic() >= klic; });
    if (it == m_polozky.end() || it->klic() != klic) {
        Platba nova = p;
        nova.castka = 0;
        it = m_polozky.insert(it, nova);
    }
    // Rounding after each addition keeps binary fractions from piling up; amounts that cancel out
    // leave an entry of 0.
    it->castka = naHalire(it->castka + p.castka);
}

void SeznamPlateb::pridejPolozkove(const Platba &p)
{
    const QString klic = p.klic();
    // Strictly greater, so equal keys stay in order of arrival.
    const auto it = std::find_if(m_polozky.begin(), m_polozky.end(), [&](const Platba &x) { return x.klic() > klic; });
    Platba nova = p;
    nova.castka = naHalire(p.castka);
    m_polozky.insert(it, nova);
}

void SeznamPlateb::seradCastkou()
{
    // Right alignment makes text order match numeric order for non-negative amounts that fit in 15
    // characters.
    std::stable_sort(m_polozky.begin(), m_polozky.end(),
                     [](const Platba &a, const Platba &b) { return mezera15(a.castka) < mezera15(b.castka); });
}

double SeznamPlateb::celkem() const
{
    double s = 0;
    for (const Platba &p : m_polozky)
        s += p.castka;
    return naHalire(s);
}

QString dosad_symbol(const QString &symbol, const ParametrySymbolu &p)
{
    if (symbol.toUpper().contains(QStringLiteral("IČO")))
        return p.ico;
    const auto dve = [](int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); };
    QString s = symbol;
    nahradPrvni(s, QStringLiteral("DD"), dve(p.dnes.day()), Qt::CaseInsensitive);
    nahradPrvni(s, QStringLiteral("mm"), dve(p.mesic), Qt::CaseSensitive);
    // December wraps: 12 % 12 + 1 gives "01".
    nahradPrvni(s, QStringLiteral("MM"), dve(p.mesic % 12 + 1), Qt::CaseSensitive);
    // RRRR goes first, because RR would match its first half and turn 2024 into "24RR".
    if (s.contains(QStringLiteral("RRRR"), Qt::CaseInsensitive))
        nahradPrvni(s, QStringLiteral("RRRR"), QString::number(p.rok), Qt::CaseInsensitive);
    else
        nahradPrvni(s, QStringLiteral("RR"), dve(p.rok), Qt::CaseInsensitive);
    return s;
}

QString ctyri_cislice(const QVariant &cislo)
{
    bool ok = false;
    const int n = cislo.toString().trimmed().toInt(&ok);
    // -1 is how old data says "none": never "-001" in a file.
    return ok && n >= 0 ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QStringLiteral("0000");
}

} // namespace payroll
