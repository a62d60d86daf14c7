/*
 * Gathers the data of a leaving employee's credit sheet. The card gives the leaving date,
 * mesic_vystupu takes the month from it, and kalendar_zapoctu turns that into twelve months, each
 * with its folder and year. chybejici_hrube and neschopnosti both walk that calendar, the first to
 * report months without a table, the second to collect sickness lines from the others.
 */
#include "payroll/prints/credit_sheet.h"

#include "framework/base/texts.h"
#include "payroll/tables/month_tables.h"

namespace payroll::tisky {

std::optional<PracovnikZapoctu> najdi_pracovnika_zapoctu(db::Database &mzdy, int cislo, const SeznamyMezd &seznamy)
{
    db::Query q(mzdy, QStringLiteral("SELECT Prijmeni, Jmeno, Titul, Ulice, Bydliste, PSC, narozen, rc, pomer_od, pomer_do, "
                                     "Cislo_min_rok, Cislo_zdrav_poj FROM Os_karty WHERE Cislo = :c"));
    q.bind(QStringLiteral("c"), cislo);
    if (!q.next())
        return std::nullopt;
    PracovnikZapoctu p;
    p.cislo = cislo;
    p.jmeno = q.text(0) + QLatin1Char(' ') + q.text(1);
    if (!q.text(2).trimmed().isEmpty())
        p.jmeno += QStringLiteral(", ") + q.text(2);
    p.ulice = q.text(3);
    p.bydliste = q.text(4);
    p.psc = q.text(5);
    // An unset date becomes an empty text, by which the form recognises a missing leaving date.
    // mesic_vystupu depends on this day.month.year order.
    const auto kratke = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    p.narozen = kratke(q.date(6));
    p.rc = q.text(7);
    p.od = kratke(q.date(8));
    p.do_ = kratke(q.date(9));
    p.cisloMinulyRok = int(q.integer(10));
    // The name comes from the lists in seznamy, so the insurers have to be loaded before the
    // search.
    p.pojistovna = seznamy.Jmeno_pojistovny(int(q.integer(11)));
    return p;
}

QString cislo_minuly_rok_text(int cislo)
{
    return cislo == 0 ? QStringLiteral("není") : QString::number(cislo);
}

// For month 3 of 2026, m runs from 4 to 15: 4 to 12 are April to December 2025, and 13 to 15
// become January to March 2026. With month 12 all twelve fall in this year.
std::array<MesicZapoctu, 12> kalendar_zapoctu(int mesicKonce, int rok, const QString &slozka, const QString &slozkaMinuly)
{
    std::array<MesicZapoctu, 12> k;
    for (int i = 0; i < 12; ++i) {
        int m = mesicKonce + 1 + i; // 12 months ending with the end month
        MesicZapoctu &z = k[size_t(i)];
        if (m <= 12) {
            z = {m, rok - 1, slozkaMinuly, true};
        } else {
            z = {m - 12, rok, slozka, false};
        }
    }
    return k;
}

int mesic_vystupu(const QString &datum)
{
    const QStringList c = datum.trimmed().split(QLatin1Char('.'));
    if (c.size() < 2)
        return 0;
    const int m = c[1].toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

bool ma_hrube(const MesicZapoctu &m)
{
    if (!db::Database::existsIn(m.slozka))
        return false;
    db::Database d(m.slozka);
    return d.tableExists(hrube(m.mesic));
}

QString chybejici_hrube(const std::array<MesicZapoctu, 12> &kalendar)
{
    QString t;
    for (const MesicZapoctu &m : kalendar)
        if (!ma_hrube(m))
            t += QStringLiteral("\nNebyl nalezen soubor \"HRUBE%1.DB\" v adresáři %2.").arg(framework::ZeroPad(m.mesic, 2), m.slozka);
    return t;
}

// Cuts the record by fixed positions; blank day counts read as 0. Counts of 10 and 2 with the
// dates 0304 and 1404 in 2025 give "2025:  03.04.-14.04.   12".
std::optional<QString> radek_neschopnosti(const QString &text, int rok)
{
    if (!text.startsWith(QLatin1Char('N')))
        return std::nullopt;
    int dny = text.mid(22, 3).trimmed().toInt() + text.mid(25, 3).trimmed().toInt();
    // From 2004 on a third day count at position 40 belongs to the sum.
    if (rok >= 2004)
        dny += text.mid(40, 3).trimmed().toInt();
    return QStringLiteral("%1:  %2.%3.-%4.%5.%6")
        .arg(rok, 4, 10, QLatin1Char('0'))
        .arg(text.mid(5, 2), text.mid(7, 2), text.mid(9, 2), text.mid(11, 2))
        .arg(dny, 5);
}

std::array<QString, 3> sloupce_neschopnosti(const QStringList &radky)
{
    std::array<QStringList, 3> s;
    for (int i = 0; i < radky.size(); ++i)
        s[size_t(i % 3)] << radky[i];
    return {s[0].join(QLatin1Char('\n')), s[1].join(QLatin1Char('\n')), s[2].join(QLatin1Char('\n'))};
}

QStringList neschopnosti(const std::array<MesicZapoctu, 12> &kalendar, int cislo, int cisloMinulyRok)
{
    QStringList out;
    for (const MesicZapoctu &m : kalendar) {
        if (!ma_hrube(m))
            continue;
        db::Database d(m.slozka);
        // An employee may have had another number last year; 0 means none is recorded and the
        // present one is used.
        const int c = m.minulyRok && cisloMinulyRok > 0 ? cisloMinulyRok : cislo;
        db::Query q(d, QStringLiteral("SELECT Text FROM %1 WHERE modul = 4 AND Cislo_pracovnika = :c ORDER BY Pocitadlo")
                           .arg(hrube(m.mesic)));
        q.bind(QStringLiteral("c"), c);
        while (q.next())
            if (const auto r = radek_neschopnosti(q.text(0), m.rok))
                out << *r;
    }
    return out;
}

} // namespace payroll::tisky
