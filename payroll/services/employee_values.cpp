/*
 * Reads and stores single values of an employee or insurer in the payroll database. Sickness days
 * until 2008 are worked out from period texts in the monthly gross-wage tables, later ones summed
 * from Nahrady. The other functions are single-row lookups in which a missing row gives 0 or an
 * empty string, and UlozHodnotu with ZjistiHodnotu forms a small store keyed by employee and id.
 */
#include "payroll/services/employee_values.h"

#include "payroll/tables/month_tables.h"

#include <QStringList>

#include <cmath>

namespace payroll {

// Text "....." followed by "28120301" for 2008 runs from 28 December 2007 to 3 January 2008: the
// first month is greater than the last, so the start falls in the previous year. A row of month 1
// then counts 3 days, a row of month 12 counts 4.
int dny_obdobi_nemoci_2008(const QString &text, int mesic, int rokMezd)
{
    // The last month sits in characters 12 and 13, so a shorter text can't hold the period.
    if (text.size() <= 12)
        return 0;
    const auto cislo = [&](int znak) { return text.mid(znak - 1, 2).toInt(); };
    const int d1 = cislo(6), m1 = cislo(8), d2 = cislo(10), m2 = cislo(12);
    const QDate prvni(m1 <= m2 ? rokMezd : rokMezd - 1, m1, d1);
    const QDate posledni(rokMezd, m2, d2);
    // Characters that aren't digits convert to 0 and end here as an invalid date, as does a period
    // running backwards within one month.
    if (!prvni.isValid() || !posledni.isValid() || posledni < prvni)
        return 0;
    int dny = 0;
    for (QDate d = prvni; d <= posledni; d = d.addDays(1))
        if (d.month() == mesic)
            ++dny;
    return dny;
}

int kalendarni_dny_nemoci_2008(db::Database &mzdy, int cislo, int rokMezd)
{
    QStringList casti;
    // A UNION ALL over a missing table would fail, so just the months that exist are joined; the
    // one parameter :c serves all parts.
    for (int m = 1; m <= 12; ++m)
        if (mzdy.tableExists(hrube(m)))
            casti << QStringLiteral("SELECT Mesic, Text FROM %1 WHERE Cislo_pracovnika = :c AND Modul = 4").arg(hrube(m));
    if (casti.isEmpty())
        return 0;
    int dny = 0;
    for (const db::Record &r : mzdy.select(casti.join(QStringLiteral(" UNION ALL ")), {{QStringLiteral("c"), cislo}}))
        dny += dny_obdobi_nemoci_2008(r.value(1).toString(), r.value(0).toInt(), rokMezd);
    return dny;
}

int kalendarni_dny_nemoci(db::Database &mzdy, int cislo)
{
    if (!mzdy.tableExists(QStringLiteral("Nahrady")))
        return 0;
    // TOTAL gives 0.0 where SUM would give NULL, so an employee without records needs no special
    // case.
    const QVariant v = mzdy.scalar(QStringLiteral("SELECT TOTAL(Dnu_kalendarnich) FROM Nahrady WHERE Cislo_pracovnika = :c"),
                                   {{QStringLiteral("c"), cislo}});
    return int(std::lround(v.toDouble()));
}

double prumer_na_dovolenou(db::Database &mzdy, int cislo, int druh, int mesic)
{
    if ((druh != 1 && druh != 2) || mesic < 1 || mesic > 12)
        return -1;
    // A column name can't be bound, so it is put together from fixed pieces after the range check.
    // Month 5 gives index 1, hence PdovD1akt for the daily average.
    static const char *const ctvrtleti[] = {"4min", "1akt", "2akt", "3akt"};
    const QString sloupec = QStringLiteral("Pdov%1%2")
                                .arg(druh == 1 ? QLatin1Char('D') : QLatin1Char('H'))
                                .arg(QLatin1String(ctvrtleti[(mesic - 1) / 3]));
    try {
        const auto radky = mzdy.select(QStringLiteral("SELECT %1 AS Vysledek FROM Os_karty WHERE Cislo = :c").arg(sloupec),
                                       {{QStringLiteral("c"), cislo}});
        return radky.empty() ? 0.0 : radky.front().value(0).toDouble();
    } catch (const db::Error &e) {
        qWarning("prumer_na_dovolenou: %s", qPrintable(e.detail()));
        return -1;
    }
}

double zjisti_tpd(db::Database &mzdy, int cislo)
{
    const auto radky = mzdy.select(QStringLiteral("SELECT tpd FROM Os_karty WHERE Cislo = :c"), {{QStringLiteral("c"), cislo}});
    return radky.empty() ? 0.0 : radky.front().value(0).toDouble();
}

void UlozHodnotu(db::Database &mzdy, int cislo, const QString &id, const QString &hodnota)
{
    const QVariantMap klic{{QStringLiteral("c"), cislo}, {QStringLiteral("i"), id}};
    if (hodnota.isEmpty()) {
        mzdy.exec(QStringLiteral("DELETE FROM karty WHERE cislo = :c AND id = :i"), klic);
        return;
    }
    QVariantMap p = klic;
    p.insert(QStringLiteral("h"), hodnota);
    // The update and the possible insert belong to one transaction.
    db::Transaction t(mzdy);
    db::Query zmena = mzdy.query(QStringLiteral("UPDATE karty SET hodnota = :h WHERE cislo = :c AND id = :i"));
    zmena.bindAll(p);
    zmena.exec();
    // Nothing changed means that the key has no row yet; inserting without this test would add a
    // second row for it.
    if (zmena.changes() == 0)
        mzdy.exec(QStringLiteral("INSERT INTO karty (cislo, id, hodnota) VALUES (:c, :i, :h)"), p);
    t.commit();
}

QString ZjistiHodnotu(db::Database &mzdy, int cislo, const QString &id)
{
    const auto radky = mzdy.select(QStringLiteral("SELECT hodnota FROM karty WHERE cislo = :c AND id = :i"),
                                   {{QStringLiteral("c"), cislo}, {QStringLiteral("i"), id}});
    return radky.empty() ? QString() : radky.front().value(0).toString().trimmed();
}

QString zp_kod(db::Database &mzdy, int cisloZP)
{
    const auto radky = mzdy.select(QStringLiteral("SELECT Kod_zp FROM Zdr_poj WHERE Cislo = :c ORDER BY Pocitadlo"), {{QStringLiteral("c"), cisloZP}});
    return radky.empty() ? QString() : radky.front().value(0).toString().trimmed();
}

} // namespace payroll
