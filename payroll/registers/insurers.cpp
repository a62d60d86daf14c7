/*
 * Holds the rule that tells insurers from pension funds by number, and writes rows of Zdr_poj. The
 * editor fits the number with cislo_pro_typ when the type changes and tests it with
 * cislo_v_rozsahu when the field is left. Saving converts the typed texts and writes the row in
 * one transaction.
 */
#include "payroll/registers/insurers.h"

#include "payroll/registers/register_writes.h"

namespace payroll {

namespace {
// Throws instead of returning a default, so that an unreadable number stops the whole save.
int celeCislo(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("Není platné celé číslo"));
    return n;
}

int celeNeboNula(const QString &t)
{
    return t.trimmed().isEmpty() ? 0 : celeCislo(t);
}
} // namespace

bool je_fond(int cislo)
{
    return cislo > 50;
}

// Text that is no number counts as 0, so a blank fund becomes "51" while a blank insurer stays
// blank. "60" for an insurer gives "0"; a number that fits comes back as typed.
QString cislo_pro_typ(bool fond, const QString &cislo)
{
    const int n = cislo.trimmed().toInt();
    if (!fond && n > 50)
        return QStringLiteral("0");
    if (fond && n < 51)
        return QStringLiteral("51");
    return cislo;
}

QString poznamka_rozsahu(bool fond)
{
    return fond ? QStringLiteral("Číslo penzijního fondu musí být v intervalu 51 až 99.")
                : QStringLiteral("Číslo zdravotní pojišťovny musí být v intervalu 0 až 50.");
}

bool cislo_v_rozsahu(bool fond, const QString &cislo)
{
    const int n = cislo.trimmed().toInt();
    return fond ? n > 50 : n <= 50;
}

QString zpravaRozsahu()
{
    return QStringLiteral("Číslo není v platném rozsahu.");
}

io::Result<qint64> uloz_pojistovnu(db::Database &mzdy, qint64 pocitadlo, const ZadaniPojistovny &z)
{
    // Asked before the write so that a deleted row gets its own message and not the general one. A
    // new row, 0, skips the question.
    if (pocitadlo != 0
        && mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Zdr_poj WHERE Pocitadlo = :P"), {{QStringLiteral("P"), pocitadlo}})
                   .toInt()
               == 0)
        return io::Result<qint64>::failure(QStringLiteral("Záznam byl pravděpodobně již smazán."));
    // Errors of the conversion and of the database both end in the one general message; either way
    // commit is not reached.
    try {
        db::Transaction t(mzdy);
        const QVariantMap pole{{QStringLiteral("Cislo"), celeNeboNula(z.cislo)},
                               {QStringLiteral("Nazev"), z.nazev},
                               {QStringLiteral("Ucet"), z.ucet},
                               {QStringLiteral("Kod_banky"), celeNeboNula(z.kodBanky)},
                               {QStringLiteral("Variabilni"), z.variabilni},
                               {QStringLiteral("Konstantni"), celeNeboNula(z.konstantni)},
                               {QStringLiteral("Specificky"), z.specificky},
                               {QStringLiteral("Kod_zp"), z.kodZp}};
        const qint64 radek = zapisPole(mzdy, QStringLiteral("Zdr_poj"), pocitadlo, pole);
        t.commit();
        return radek;
    } catch (const std::exception &) {
        return io::Result<qint64>::failure(QStringLiteral("Údaje se nepodařilo uložit"));
    }
}

io::Status smaz_pojistovnu(db::Database &mzdy, qint64 pocitadlo)
{
    return smazRadek(mzdy, QStringLiteral("Zdr_poj"), pocitadlo, {});
}

} // namespace payroll
