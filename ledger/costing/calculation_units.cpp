/*
 * Reads, checks and stores calculation units. The number 0 stands for an unusable one:
 * cisloJednotky returns it for bad input, and kontrolaJednotky then asks for the number.
 */
#include "ledger/costing/calculation_units.h"

#include "ledger/registers/register_rows.h"

namespace ledger::costing {

namespace {
const QString kTabulka = QStringLiteral("Kalk_jed");
}

KalkulacniJednotka KalkulacniJednotka::zeZaznamu(const db::Record &r)
{
    return {r.value(QStringLiteral("Pocitadlo")).toLongLong(), r.value(QStringLiteral("Cislo")).toInt(),
            r.value(QStringLiteral("Text")).toString()};
}

qint32 cisloJednotky(const QString &text)
{
    const QString t = text.trimmed();
    // A sign, a decimal point or a blank between digits makes the whole text unusable, not just
    // the part after it.
    for (const QChar c : t)
        if (!c.isDigit())
            return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // Reading into 64 bits first lets the limit be tested before narrowing: "99999999" passes,
    // "100000000" gives 0. An empty text fails the conversion and also gives 0.
    return ok && v <= 99999999 ? qint32(v) : 0;
}

QStringList kontrolaJednotky(const QString &cislo, const QString &text)
{
    QStringList chyby;
    if (cisloJednotky(cislo) == 0)
        chyby << QStringLiteral("Zadejte Číslo");
    if (text.trimmed().isEmpty())
        chyby << QStringLiteral("Zadejte Text");
    return chyby;
}

qint64 zapis_jednotku(db::Database &ucet, const KalkulacniJednotka &j)
{
    return zapis_radek(ucet, kTabulka, j.pocitadlo, {{QStringLiteral("Cislo"), j.cislo}, {QStringLiteral("Text"), j.text}},
                       QStringLiteral("Kalkulační jednotka již v registru není."));
}

void smaz_jednotku(db::Database &ucet, qint64 pocitadlo)
{
    smaz_radek(ucet, kTabulka, pocitadlo);
}

} // namespace ledger::costing
