/*
 * Converts performances between Vykony rows and PovolenyVykon, and writes or deletes them by
 * Pocitadlo through the shared row functions. An empty centre is -1 in both directions.
 */
#include "ledger/registers/performances.h"

#include "ledger/registers/register_rows.h"

namespace ledger {

namespace {
const QString &tabulka()
{
    static const QString t = QStringLiteral("Vykony");
    return t;
}

// The default lets a null centre be read as -1; toInt on a null would give 0, which is a valid
// centre number.
int cislo(const db::Record &r, const QString &pole, int vychozi)
{
    const QVariant v = r.value(pole);
    return v.isNull() ? vychozi : v.toInt();
}

// Pocitadlo is left out because zapis_vykon passes the key separately. Array index 0 belongs to
// St1 and index 9 to St10, as in zeZaznamu.
QVariantMap hodnoty(const PovolenyVykon &v)
{
    QVariantMap m{{QStringLiteral("Vykon"), v.vykon}, {QStringLiteral("Text"), v.text},
                  {QStringLiteral("Stod"), v.stod}, {QStringLiteral("Stdo"), v.stdo}};
    for (int i = 0; i < 10; ++i)
        m.insert(QStringLiteral("St%1").arg(i + 1), v.st[size_t(i)]);
    return m;
}
} // namespace

PovolenyVykon PovolenyVykon::zeZaznamu(const db::Record &r)
{
    PovolenyVykon v;
    v.pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    v.vykon = cislo(r, QStringLiteral("Vykon"), 0);
    v.text = r.value(QStringLiteral("Text")).toString();
    for (int i = 0; i < 10; ++i)
        v.st[size_t(i)] = cislo(r, QStringLiteral("St%1").arg(i + 1), -1);
    v.stod = cislo(r, QStringLiteral("Stod"), -1);
    v.stdo = cislo(r, QStringLiteral("Stdo"), -1);
    return v;
}

// Compares texts, with -1 as the mark of an empty end. Both ends must be empty or neither: 5 with
// -1 is refused, 3 with 9 passes.
io::Status kontrola_intervalu(const QString &od, const QString &doStrediska)
{
    const bool odPrazdne = od.trimmed() == QLatin1String("-1");
    const bool doPrazdne = doStrediska.trimmed() == QLatin1String("-1");
    if (odPrazdne != doPrazdne)
        return io::Status::failure(QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem - opravte."));
    return {};
}

qint64 zapis_vykon(db::Database &ucet, const PovolenyVykon &v)
{
    return zapis_radek(ucet, tabulka(), v.pocitadlo, hodnoty(v), QStringLiteral("Výkon již v registru není."));
}

void smaz_vykon(db::Database &ucet, qint64 pocitadlo)
{
    smaz_radek(ucet, tabulka(), pocitadlo);
}

} // namespace ledger
