/*
 * Turns plain card values into the texts the employee documents print; nothing is read from a
 * database or stored here.
 */
#include "service/payroll/documents.h"

#include "framework/base/numbers.h"

namespace service {

QString jmenoDoDokumentu(const QString &prijmeni, const QString &jmeno, const QString &titul)
{
    QString s = prijmeni + QLatin1Char(' ') + jmeno;
    if (!titul.trimmed().isEmpty())
        s += QStringLiteral(", ") + titul;
    return s;
}

// The street "Dlouhá 5", postcode "110 00" and town "Praha" give "Dlouhá 5, 110 00 Praha"; without
// the street the line starts with a blank.
QString adresaDoDokumentu(const QString &ulice, const QString &psc, const QString &bydliste)
{
    QString s;
    if (!ulice.trimmed().isEmpty())
        s += ulice;
    if (!psc.trimmed().isEmpty()) {
        if (!s.isEmpty())
            s += QLatin1Char(',');
        s += QLatin1Char(' ') + psc;
    }
    if (!bydliste.trimmed().isEmpty())
        s += QLatin1Char(' ') + bydliste;
    return s;
}

std::vector<RadekVymeru> radkyPlatovehoVymeru(long long stalyPlat, const std::array<long long, 5> &osOh,
                                               const NazvyHodnoceni &nazvy)
{
    std::vector<RadekVymeru> radky;
    // Amounts of 0 or less give no line, so a card without any amounts yields an empty list.
    const auto pridej = [&](const QString &nazev, long long castka) {
        if (castka > 0)
            radky.push_back({nazev, framework::cislo_na_text(10, 2, double(castka)) + QStringLiteral(" Kč")});
    };
    pridej(QStringLiteral("základní plat"), stalyPlat);
    for (size_t k = 0; k < osOh.size(); ++k)
        pridej(nazvy[k], osOh[k]);
    return radky;
}

QString carkaNaTecku(const QString &text)
{
    // replace() works in place, so the const argument is copied first.
    QString s = text;
    return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace service
