/*
 * Finds the employees whose health base is below or barely above the minimum and writes them to a
 * work table, and builds the query of the holiday used in a month. For each selected card the test
 * counts the days of employment, scales the minimum wage to them, reads the employee's payslip
 * rows and inserts a row when the base is too low. The work table must exist beforehand. Rows
 * already inserted aren't removed here when the callback stops the run.
 */
#include "payroll/prints/levy_test.h"

#include "framework/base/calendar.h"
#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace payroll::tisky {

namespace Z = zaokrouhleni;

// Dates are compared as numbers of the form yyyymmdd, with 0 and 99999999 standing in for a
// missing bound. A start on 10 March without an end gives 22 days in March; an end before the
// start gives 0.
int Kolik_dni_trval_pracovni_pomer_v_mesici(const QDate &od, const QDate &do_, int mesic, int rok)
{
    const int zacatek = od.isValid() ? od.year() * 10000 + od.month() * 100 + od.day() : 0;
    const int konec = do_.isValid() ? do_.year() * 10000 + do_.month() * 100 + do_.day() : 99999999;
    int dni = 0;
    for (int d = 1; d <= framework::dni_v_mesici(mesic, rok); ++d) {
        const int k = rok * 10000 + mesic * 100 + d;
        if (k >= zacatek && k <= konec)
            ++dni;
    }
    return dni;
}

std::vector<db::FieldDef> pole_testu_zp()
{
    using namespace db;
    return {autoinc("Pocitadlo"), integer("Cislo_pracovnika"), alpha("Prijmeni", 30), alpha("Jmeno", 20),
            smallint("Kal_dny_prac_pom"), smallint("Kal_dny_nemoci"), amount("Min_platba_na_jeden_den"),
            amount("Min_platba_za_mesic"), amount("Zaklad")};
}

bool test_minimalniho_odvodu(db::Database &mzdy, const QString &tabulka, const ZadaniTestuZP &z, const Prubeh &prubeh)
{
    const Podminka p = podminka_vyberu(z.meze, QStringLiteral("Cislo"));
    db::Query karty = mzdy.query(
        QStringLiteral("SELECT Pocitadlo, Cislo, Prijmeni, Jmeno, pomer_od, pomer_do, Duchodce FROM Os_karty WHERE %1%2")
            .arg(p.sql, z.trideni == Trideni::Cislem ? QStringLiteral(" ORDER BY Cislo") : QStringLiteral(" ORDER BY Prijmeni, Jmeno, Cislo")));
    karty.bindAll(p.params);
    const int d = framework::dni_v_mesici(z.mesic, z.rok);
    // The minimum for one day, kept in hellers: a wage of 18600 in a month of 31 days gives 60000,
    // which is stored as 600.00.
    const double e = Z::na_desetiny(double(z.minimalniMzda) / d * 100, 0);
    db::Query radky = mzdy.query(QStringLiteral("SELECT Modul, Hodnota FROM %1 WHERE Cislo_pracovnika = :c ORDER BY Pocitadlo")
                                     .arg(listina(z.mesic)));
    db::Query vloz = mzdy.query(
        QStringLiteral("INSERT INTO %1 (Cislo_pracovnika, Prijmeni, Jmeno, Kal_dny_prac_pom, Kal_dny_nemoci, "
                       "Min_platba_na_jeden_den, Min_platba_za_mesic, Zaklad) VALUES (?, ?, ?, ?, 0, ?, ?, ?)")
            .arg(tabulka));
    int pozice = 0;
    while (karty.next()) {
        // Cards are counted before any is skipped, so the callback also comes round in a long run
        // of cards that don't qualify. The total isn't known yet, hence the 0.
        ++pozice;
        if (prubeh && pozice % 25 == 0 && !prubeh(pozice, 0))
            return false;
        const int h = Kolik_dni_trval_pracovni_pomer_v_mesici(karty.date(4), karty.date(5), z.mesic, z.rok);
        if (h == 0 || karty.integer(6) != 0)
            continue;
        const int cislo = int(karty.integer(1));
        double s = 0, v = 0;
        radky.bind(QStringLiteral("c"), cislo);
        while (radky.next()) {
            const int modul = int(radky.integer(0));
            // Modules 51 and 52 are added up and only show that there was something to count. The
            // base comes from module 62, where the last row read is the one that holds.
            if (modul == 51 || modul == 52)
                s += radky.number(1);
            else if (modul == 62)
                v = Z::na_desetiny(radky.number(1), 0);
        }
        // The statement is shared by all the cards and has to be reset before the next number is
        // bound.
        radky.reset();
        // A full month takes the wage itself, free of the rounding of the daily amount. Part of a
        // month multiplies the daily amount: 600.00 for 10 days gives 6000, which the added 0.499
        // leaves unchanged.
        const double b = h == d ? double(z.minimalniMzda) : Z::na_desetiny(e / 100 * h + 0.499, 0);
        // Against a minimum of 6000 a base of 6009 is still written and 6010 isn't.
        if (std::abs(s) > 0.01 && v - b < 10 && std::abs(b) > 0.001) {
            vloz.bindInteger(1, cislo);
            vloz.bindText(2, karty.text(2));
            vloz.bindText(3, karty.text(3));
            vloz.bindInteger(4, h);
            vloz.bindNumber(5, e / 100);
            vloz.bindNumber(6, b);
            vloz.bindNumber(7, v);
            vloz.exec();
        }
    }
    return !prubeh || prubeh(pozice, pozice);
}

DotazCerpani dotaz_cerpani_dovolene(int mesic, const Meze &meze)
{
    // The range and the dimensions enter as bound values.
    const Podminka p = podminka_vyberu(meze);
    const QString t = listina(mesic);
    DotazCerpani d;
    // Each half fills its own column and puts 0 in the other, so an employee with both modules
    // gets two rows. The table name goes in as text because it can't be bound.
    d.sql = QStringLiteral("SELECT CISLO_PRACOVNIKA, JMENO, PRIJMENI, SUM(HODNOTA) M71, 0 M72 FROM %1 "
                           "WHERE MODUL=71 AND MESIC=:m AND %2 GROUP BY CISLO_PRACOVNIKA, JMENO, PRIJMENI "
                           "UNION "
                           "SELECT CISLO_PRACOVNIKA, JMENO, PRIJMENI, 0 M71, SUM(HODNOTA) M72 FROM %1 "
                           "WHERE MODUL=72 AND MESIC=:m AND %2 GROUP BY CISLO_PRACOVNIKA, JMENO, PRIJMENI "
                           "ORDER BY CISLO_PRACOVNIKA")
                .arg(t, p.sql);
    d.params = p.params;
    // Both halves share the one value m, so the selection must not use that name for a value of
    // its own.
    d.params.insert(QStringLiteral("m"), mesic);
    return d;
}

} // namespace payroll::tisky
