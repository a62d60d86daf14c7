/*
 * Picks postcode, town, street and house number out of free-form address lines, checks e-mails and
 * company numbers, and makes identifiers. psc_z_textu and obec_z_textu both try the town-first
 * form before the postcode-first one, so the two agree on how a line is split.
 */
#include "framework/base/input_checks.h"

#include "framework/base/texts.h"

#include <QRegularExpression>
#include <QUuid>

namespace framework {

namespace {
bool jeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

namespace {
// "Lhota 123 45": the town first, the postcode after it.
QRegularExpressionMatch pscZaObci(const QString &text)
{
    // The town starts with a non-digit and may contain numbers: "Lhota 5, 123 45" gives "Lhota 5",
    // "123" and "45".
    static const QRegularExpression vzor(QStringLiteral("^\\s*(\\D.*[^\\s,])[\\s,]+(\\d{3}) ?(\\d{2})\\s*$"));
    return vzor.match(text);
}
} // namespace

QString psc_z_textu(const QString &text)
{
    if (const QRegularExpressionMatch m = pscZaObci(text); m.hasMatch())
        return m.captured(2) + m.captured(3);
    // Postcode first: "123 45 Lhota" collects 12345 over the space and stops at "L".
    QString psc;
    for (QChar c : text) {
        if (jeCislice(c))
            psc += c;
        else if (c != QLatin1Char(' '))
            break;
    }
    return psc.left(5);
}

QString obec_z_textu(const QString &text)
{
    if (const QRegularExpressionMatch m = pscZaObci(text); m.hasMatch())
        return m.captured(1).trimmed();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) != QLatin1Char(' ') && !jeCislice(text.at(i)))
            return text.mid(i);
    return {};
}

QString cislo_domu(const QString &ulice)
{
    // The number must end the text, apart from one dot: "Dlouhá 12/3a" gives "12/3a".
    static const QRegularExpression vzor(
        QStringLiteral("(?i)(?:^|\\s|[cč]\\.?p\\.?|[cč]\\.|číslo|cislo)\\s*(\\d+[a-zA-Z0-9/-]*)\\.?$"));
    const QRegularExpressionMatch m = vzor.match(ulice.trimmed());
    return m.hasMatch() ? m.captured(1) : QString();
}

QString ulice_z_adresy(const QString &ulice)
{
    qsizetype konec = ulice.size();
    // Starting at 1 keeps a street that begins with a number: "28. října 12" is cut before the 12.
    for (qsizetype i = 1; i < ulice.size(); ++i) {
        if (jeCislice(ulice.at(i)) && !jeCislice(ulice.at(i - 1))) {
            konec = i;
            break;
        }
    }
    return ulice.left(konec).trimmed().left(30);
}

bool platny_email(const QString &text)
{
    if (!neprazdny(text))
        return false;
    static const QRegularExpression vzor(QStringLiteral("^[a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\\.[a-zA-Z]{2,}$"));
    if (!vzor.isValid())
        return false;
    return vzor.match(text.trimmed()).hasMatch();
}

bool kontrola_ico(const QString &text)
{
    if (text.size() != 8)
        return false;
    for (QChar c : text)
        if (!jeCislice(c))
            return false;
    int soucet = 0;
    for (int i = 0; i < 7; ++i)
        soucet += (8 - i) * text.at(i).digitValue();
    // The weights run from 8 down to 2. For 12345679 the sum is 112, the remainder 2 and c is 9,
    // the last digit. The final % 10 turns 10 into 0 and 11 into 1.
    const int c = 11 - soucet % 11;
    return c % 10 == text.at(7).digitValue();
}

QString nove_guid()
{
    const QUuid id = QUuid::createUuid();
    // Id128 gives 32 hex digits without braces or hyphens.
    return id.isNull() ? QString() : id.toString(QUuid::Id128).toUpper();
}

QString nove_guid_registru()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace framework
