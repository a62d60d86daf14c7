/*
 * Turns the values of a subsidised statement into fixed-width text records and writes them to a
 * chosen folder in one of two formats. Both start from bunkyKraj, which flattens the values into a
 * list of non-zero cells; radkyJasu and radkyAris format that list, textSouboru makes the bytes
 * and zapis stores them. The amounts are written without a sign, in hundredths, with the sign in a
 * position of its own. The outcome comes back as a flag and a message for the user.
 */
#include "ledger/legacy_statements/regional_files.h"

#include "framework/base/calendar.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>

namespace ledger::legacy {

namespace {
// The width is a minimum: a longer number is not cut and would shift the rest of the record.
QString nuly(qint64 n, int sirka)
{
    return QStringLiteral("%1").arg(n, sirka, 10, QLatin1Char('0'));
}

const char *kodFormulare(QChar pismeno)
{
    return pismeno == QLatin1Char('R') ? "99840040" : pismeno == QLatin1Char('V') ? "99860060" : "99870070";
}

QString nelzeZapsat(const QString &slozka)
{
    return QStringLiteral("Do složky %1 nelze zapisovat - soubor nelze nahrát.").arg(QDir::toNativeSeparators(slozka));
}

QString nahrano(const QString &slozka, qsizetype pocet)
{
    return QStringLiteral("Soubor je nahraný ve složce %1.\n\nPočet vět v souboru: %2").arg(QDir::toNativeSeparators(slozka)).arg(pocet);
}

// Whole or nothing: a file half written never replaces the old one.
bool zapis(const QString &slozka, const QString &jmeno, const QByteArray &obsah)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed open
    // or a short write leaves the previous file alone.
    QSaveFile f(io::resolvePath(io::joinPath(slozka, jmeno)));
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size() && f.commit();
}
} // namespace

QString cisloFirmyKraj(const QString &ico)
{
    QString c = ico;
    c.remove(QLatin1Char(' '));
    // "1234567" becomes "01234567"; a number longer than eight characters is not shortened.
    return c.rightJustified(8, QLatin1Char('0'));
}

qint64 vSetinach(double x)
{
    // The sign is lost here, so each record writer takes it from the original value.
    return qint64(R(std::fabs(x) * 100));
}

// Walks R, then V, then P, and within each letter by line and column. The ARIS writer picks its
// sections out of this list by letter, and the order of lines inside a section comes from here.
std::vector<BunkaKraj> bunkyKraj(const Hodnoty &h, bool sSoucty)
{
    std::vector<BunkaKraj> v;
    auto pridej = [&](QChar pismeno, int pocet, auto hodnota) {
        for (int r = 1; r <= pocet; ++r) {
            // Without sums the receiver gets just the lines filled from accounts. P has no sum
            // rows, so its lines stay in either way.
            if (!sSoucty && je_to_souctovy_radek(pismeno, Tabulka::Prispevkova, r))
                continue;
            for (int s = 1; s <= 2; ++s) {
                const double x = hodnota(r, s);
                if (std::fabs(x) > 0.001)
                    v.push_back({pismeno, r, pismeno == QLatin1Char('R') && r > 125 ? s + 2 : s, x});
            }
        }
    };
    pridej(QLatin1Char('R'), Hodnoty::kRozvaha, [&](int r, int s) { return h.r(r, s); });
    pridej(QLatin1Char('V'), 62, [&](int r, int s) { return h.v(r, s); });
    pridej(QLatin1Char('P'), Hodnoty::kPriloha, [&](int r, int s) { return h.p(r, s); });
    return v;
}

QStringList radkyJasu(const Hodnoty &h, const QString &ico, int rok, int mesic)
{
    // The start shared by all records: company number, marker, then day and month. The year enters
    // only through dni_v_mesici and is not written itself.
    const QString zacatek = cisloFirmyKraj(ico) + QStringLiteral("      N ") + nuly(framework::dni_v_mesici(mesic, rok), 2) + nuly(mesic, 2);
    QStringList radky;
    // With an eight-character company number a record has 75 characters. The sign precedes 13
    // digits: -12.5 is written as "-0000000001250".
    for (const BunkaKraj &b : bunkyKraj(h, false))
        radky << zacatek + QLatin1String(kodFormulare(b.pismeno)) + nuly(b.radek, 4) + nuly(b.sloupec, 2) + QString(10, QLatin1Char(' '))
                     + (b.hodnota < 0 ? QLatin1Char('-') : QLatin1Char('+')) + nuly(vSetinach(b.hodnota), 13) + QString(17, QLatin1Char(' '));
    return radky;
}

QStringList radkyAris(const Hodnoty &h, const QString &ico, int rok, int mesic)
{
    // The heading record. Like the 46 and 47 records below it has 28 characters when the company
    // number has eight, so a change in one field must be balanced by the blanks.
    QStringList radky{QStringLiteral("45/") + cisloFirmyKraj(ico) + QStringLiteral("700") + nuly(rok, 4) + nuly(mesic, 2)
                      + QStringLiteral("00") + QString(6, QLatin1Char(' '))};
    const std::vector<BunkaKraj> bunky = bunkyKraj(h, true);
    const std::pair<QChar, const char *> casti[] = {
        {QLatin1Char('R'), "46/065000001300000"}, {QLatin1Char('V'), "46/067000001300000"}, {QLatin1Char('P'), "46/068000001300000"}};
    for (const auto &[pismeno, hlavicka] : casti) {
        // The section heading is written even if no cell of that letter follows. Here the sign
        // stands after the 12 digits, as "-" or a blank.
        radky << QLatin1String(hlavicka) + QString(10, QLatin1Char(' '));
        for (const BunkaKraj &b : bunky)
            if (b.pismeno == pismeno)
                radky << QStringLiteral("47/0000") + nuly(b.radek, 4) + nuly(b.sloupec, 4) + nuly(vSetinach(b.hodnota), 12)
                             + (b.hodnota < 0 ? QLatin1Char('-') : QLatin1Char(' '));
    }
    return radky;
}

QByteArray textSouboru(const QStringList &radky)
{
    QByteArray b;
    for (const QString &r : radky)
        b += r.toLatin1() + "\r\n";
    return b;
}

VystupKraj zapisJasu(const QString &slozka, const Hodnoty &h, const QString &ico, int rok, int mesic)
{
    const QStringList radky = radkyJasu(h, ico, rok, mesic);
    const QString cislo = cisloFirmyKraj(ico);
    // The conditions run in order and stop at the first failure: folder, data file, then
    // jasuparm.fil, which holds the name of the data file. The parameter file is therefore not
    // written unless the file it names was.
    if (!QDir().mkpath(slozka) || !zapis(slozka, cislo + QStringLiteral(".10"), textSouboru(radky))
        || !zapis(slozka, QStringLiteral("jasuparm.fil"), textSouboru({cislo + QStringLiteral(".10")})))
        return {false, nelzeZapsat(slozka)};
    return {true, nahrano(slozka, radky.size())
                      + QStringLiteral("\n\nÚdaje rezortního výkazu nákladů a výnosů přihrajete k stávajícím datům\nvolbou v modulu OBSLUŽNÉ.")};
}

VystupKraj zapisAris(const QString &slozka, const Hodnoty &h, const QString &ico, int rok, int mesic, Zaokrouhleni z)
{
    // Tested before anything touches the disk. TForm61 relies on this when it calls with an empty
    // folder and company number just to get the message.
    if (z != Zaokrouhleni::Tisice2)
        return {false, QStringLiteral("Soubor nelze nahrát, protože výkaz není sestavený v tisících na 2 des.místa.")};
    const QStringList radky = radkyAris(h, ico, rok, mesic);
    if (!QDir().mkpath(slozka) || !zapis(slozka, cisloFirmyKraj(ico) + QStringLiteral(".001"), textSouboru(radky)))
        return {false, nelzeZapsat(slozka)};
    // The count covers every record, including the 45 heading and the three 46 headings, so a
    // statement without values reports 4.
    return {true, nahrano(slozka, radky.size())};
}

} // namespace ledger::legacy
