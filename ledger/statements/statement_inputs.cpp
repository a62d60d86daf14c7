/*
 * Turns typed text into checked numbers and supplies the rounding and calendar helpers of the
 * statements. The two parsers return a Result whose failure carries the message for the user.
 */
#include "ledger/statements/statement_inputs.h"

#include <cmath>

namespace ledger::statements {

io::Result<int> mesicPole(const QString &text, const QString &pole)
{
    bool ok = false;
    // toInt clears ok for an empty text too, so the one test below covers empty, non-numeric and
    // out-of-range input.
    const int m = text.trimmed().toInt(&ok);
    if (!ok || m < 1 || m > 12)
        return io::Result<int>::failure(QStringLiteral("Pole „%1“ musí obsahovat měsíc 1 až 12.").arg(pole));
    return m;
}

io::Result<int> ucetSablony(const QString &text, const QString &radek)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    // Read in base ten, so leading zeros are dropped: "021" gives 21.
    const int u = t.toInt(&ok);
    if (!ok || u < 0)
        return io::Result<int>::failure(
            QStringLiteral("Účet „%1“ na řádku „%2“ šablony výkazu není celé číslo.").arg(t, radek));
    return u;
}

double zaokrouhliSude(double cislo, int desetin)
{
    // With two places, 1.015 times 100 is stored as 101.49999999999999; fifteen digits make it
    // 101.5, which rounds to 102 and returns 1.02.
    const double meritko = std::pow(10.0, desetin);
    // Fifteen significant digits first: the decimal the user reads, without the binary tail.
    const double posunute = std::stod(QString::number(cislo * meritko, 'g', 15).toStdString());
    return std::nearbyint(posunute) / meritko; // the default mode takes halves to even
}

int dnyMesice(int rok, int mesic)
{
    if (mesic == 2)
        return rok % 4 == 0 ? 29 : 28;
    return mesic == 4 || mesic == 6 || mesic == 9 || mesic == 11 ? 30 : 31;
}

QString posledniDen(int rok, int mesic)
{
    return QStringLiteral("%1.%2.%3")
        .arg(dnyMesice(rok, mesic), 2, 10, QLatin1Char('0'))
        .arg(mesic, 2, 10, QLatin1Char('0'))
        .arg(rok);
}

} // namespace ledger::statements
