/*
 * Checks, stores, deletes and looks up rows of Vstup_ex. The typed texts pass through
 * kontrola_vstupu first, for messages the user can act on; uloz_vstup then converts them to
 * numbers itself and applies the range. The lookup takes no part in editing.
 */
#include "payroll/registers/external_inputs.h"

namespace payroll {

namespace {
// Compares text, not value: a blank entry passes here and is refused by the conversion in
// uloz_vstup.
bool jeNula(const QString &t)
{
    return t.trimmed() == QLatin1String("0");
}
} // namespace

QStringList kontrola_vstupu(const ZadaniVstupu &z)
{
    QStringList chyby;
    if (jeNula(z.cislo))
        chyby << QStringLiteral("Číslo práce musí být vyplněno.");
    if (jeNula(z.sazba))
        chyby << QStringLiteral("Sazba musí být vyplněna.");
    if (z.text.trimmed().isEmpty())
        chyby << QStringLiteral("Text musí být vyplněn.");
    return chyby;
}

io::Result<qint64> uloz_vstup(db::Database &mzdy, qint64 pocitadlo, const ZadaniVstupu &z,
                              const std::function<void()> &predPotvrzenim)
{
    return zapisRadek(mzdy, QStringLiteral("Vstup_ex"), pocitadlo, [&] {
        // Converted inside the callback, so a bad number leaves it as db::Error before there are
        // any fields to write.
        bool okCislo = false;
        bool okSazba = false;
        const int cislo = z.cislo.trimmed().toInt(&okCislo);
        const int sazba = z.sazba.trimmed().toInt(&okSazba);
        if (!okCislo || cislo < 1 || cislo > 999999 || !okSazba)
            throw db::Error(chybaUlozeni());
        return QVariantMap{{QStringLiteral("Cislo_prace"), cislo},
                           {QStringLiteral("Sazba"), sazba},
                           {QStringLiteral("Text"), z.text}};
    }, predPotvrzenim);
}

io::Status smaz_vstup(db::Database &mzdy, qint64 pocitadlo, const std::function<void()> &predPotvrzenim)
{
    return smazRadek(mzdy, QStringLiteral("Vstup_ex"), pocitadlo, predPotvrzenim);
}

std::optional<ExterniVstup> hledej_externi_vstup(db::Database &mzdy, int cislo)
{
    if (!mzdy.tableExists(QStringLiteral("Vstup_ex")))
        return std::nullopt;
    // With rows 5 and 9 both holding the number, Pocitadlo decides and row 5 is returned.
    const auto r = mzdy.select(
        QStringLiteral("SELECT Cislo_prace, Sazba, Text FROM Vstup_ex WHERE Cislo_prace = :C ORDER BY Cislo_prace, Pocitadlo LIMIT 1"),
        {{QStringLiteral("C"), cislo}});
    if (r.empty())
        return std::nullopt;
    return ExterniVstup{r.front().value(0).toInt(), r.front().value(1).toDouble(), r.front().value(2).toString()};
}

} // namespace payroll
