/*
 * Tests and converts the text of amount and number fields, with a comma as the decimal sign. Text
 * that is no number reads as zero, so callers that must tell the two apart ask the predicates
 * first.
 */
#include "ledger/posting/predikaty.h"

#include <cmath>

namespace ledger {

// A comma counts as data here: "0 0" gives false, "0,00" gives true.
bool je_udaj(const QString &text)
{
    for (QChar c : text)
        if (c != u' ' && c != u'0')
            return true;
    return false;
}

bool jsou_koruny(const QString &text)
{
    // Only the first comma is skipped, so "0,00" gives false but "0,0,0" true.
    const int carka = text.indexOf(u',');
    for (int i = 0; i < text.size(); ++i)
        if (i != carka && text[i] != u' ' && text[i] != u'0')
            return true;
    return false;
}

bool udaj_zadan(const QString &text)
{
    for (QChar c : text)
        if (c != u' ')
            return true;
    return false;
}

double cislo(const QString &text)
{
    QString t = text.trimmed();
    t.remove(u' ');
    t.remove(QChar(0x00A0));
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

qint64 cele(const QString &text)
{
    bool ok = false;
    // Whole numbers are read directly, because a double would round those above 2^53. Other text
    // goes through cislo and loses its fraction: "12,9" gives 12.
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (ok)
        return n;
    const double d = cislo(text);
    // The limit lies just under the qint64 maximum, beyond which the cast is undefined.
    return std::abs(d) < 9.2e18 ? qint64(d) : 0;
}

QString dve_desetiny(double castka)
{
    QString s = QString::number(castka, 'f', 2);
    // A small negative such as -0.004 rounds to this text.
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s.replace(u'.', u',');
}

} // namespace ledger
