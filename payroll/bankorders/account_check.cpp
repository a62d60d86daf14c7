/*
 * Checks a bank account number typed as prefix-number/bank code and returns the first fault as a
 * Czech message, or an empty text when there is none. The checks run from form to content: slash,
 * bank code, dash, digits, lengths, then the weighted sums, which need text already known to be
 * digits of limited length.
 */
#include "payroll/bankorders/account_check.h"

#include <array>

namespace payroll {

namespace {

// An empty text passes, which is how an account without a prefix gets through.
bool jenCislice(const QString &t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The digits right-aligned under the weights; the sum of their products is divisible by 11.
template <std::size_t N>
bool projdeVahami(const QString &cislice, const std::array<int, N> &vahy)
{
    // rightJustified does not cut longer text, so the caller checks the length first. The number
    // "19" puts 1 under weight 2 and 9 under weight 1: 2 + 9 = 11, which passes.
    const QString t = cislice.rightJustified(int(N), QLatin1Char('0'));
    int soucet = 0;
    for (std::size_t i = 0; i < N; ++i)
        soucet += t.at(int(i)).digitValue() * vahy[i];
    return soucet % 11 == 0;
}

const std::array<int, 6> kVahyPredcisli{10, 5, 8, 4, 2, 1};
const std::array<int, 10> kVahyCisla{6, 3, 7, 9, 10, 5, 8, 4, 2, 1};

} // namespace

QString ucet_bez_kodu(const QString &ucet)
{
    return ucet.section(QLatin1Char('/'), 0, 0).trimmed();
}

QString chyba_uctu(const QString &ucet, const QString &kodBanky)
{
    const QString t = ucet.trimmed();
    if (t.count(QLatin1Char('/')) > 1)
        return QStringLiteral("za číslem účtu smí být jen jedno lomítko s kódem banky");
    // The code after the slash is optional, but when given it has to equal `kodBanky`.
    if (t.contains(QLatin1Char('/'))) {
        const QString kod = t.section(QLatin1Char('/'), 1).trimmed();
        if (kod.size() != 4 || !jenCislice(kod))
            return QStringLiteral("kód banky za lomítkem musí mít čtyři číslice");
        if (kod != kodBanky.trimmed())
            return QStringLiteral("kód banky %1 za lomítkem se liší od kódu banky %2").arg(kod, kodBanky.trimmed());
    }
    const QString bezKodu = ucet_bez_kodu(t);
    const QStringList casti = bezKodu.split(QLatin1Char('-'));
    if (casti.size() > 2)
        return QStringLiteral("účet smí mít jen jednu pomlčku, mezi předčíslím a číslem");
    const QString predcisli = casti.size() == 2 ? casti.first().trimmed() : QString();
    const QString cislo = casti.last().trimmed();
    if (!jenCislice(predcisli) || !jenCislice(cislo))
        return QStringLiteral("účet smí obsahovat jen číslice, pomlčku za předčíslím a kód banky za lomítkem");
    if (cislo.isEmpty() || cislo.toLongLong() == 0)
        return QStringLiteral("číslo účtu není vyplněno");
    if (predcisli.size() > 6)
        return QStringLiteral("předčíslí má víc než 6 číslic");
    if (cislo.size() > 10)
        return QStringLiteral("číslo účtu má víc než 10 číslic");
    // A missing prefix is padded to zeros, sums to 0 and passes.
    if (!projdeVahami(predcisli, kVahyPredcisli))
        return QStringLiteral("předčíslí neprošlo kontrolou čísla účtu (vážený součet číslic není dělitelný 11)");
    if (!projdeVahami(cislo, kVahyCisla))
        return QStringLiteral("číslo účtu neprošlo kontrolou čísla účtu (vážený součet číslic není dělitelný 11)");
    return {};
}

} // namespace payroll
