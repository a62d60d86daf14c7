/*
 * Tells cells that are blank or zero from filled ones and writes amounts in the form those cells
 * use.
 */
#include "ledger/posting/cell_predicates.h"

namespace ledger {

bool je_udaj(const QString &text)
{
    for (QChar c : text)
        if (c != u' ' && c != u'0')
            return true;
    return false;
}

bool jsou_koruny(const QString &text)
{
    // Without a comma this is -1, which equals no position, so nothing is skipped.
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

QString dve_desetiny(double castka)
{
    QString s = QString::number(castka, 'f', 2);
    // -0.004 rounds to "-0.00"; the sign is dropped.
    if (s == QLatin1String("-0.00"))
        s = QStringLiteral("0.00");
    return s.replace(u'.', u',');
}

} // namespace ledger
