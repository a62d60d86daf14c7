/*
 * Sums social-insurance bases, premiums and discounts from one month's table for a range of
 * employee numbers. Each sum picks its rows by module number and sometimes by the note, then
 * rounds to whole Kč. Whether rounding happens per row or once on the total differs between the
 * sums and decides the result, so moving it changes the amounts. The queries only read, and the
 * functions share no state beyond the database.
 */
#include "payroll/bankorders/insurance_sums.h"

#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"

namespace payroll {

namespace Z = zaokrouhleni;

namespace {

// Rounds to no decimal places first; the conversion to an integer alone would cut the fraction
// off.
qint64 celeKoruny(double hodnota)
{
    return qint64(Z::na_desetiny(hodnota, 0));
}

// Bindings for :od and :do; a query using them must name its parameters exactly so.
QVariantMap rozsah(int od, int do_)
{
    return {{QStringLiteral("od"), od}, {QStringLiteral("do"), do_}};
}

} // namespace

SouctySocialnihoPojisteni Soucty_socialniho_pojisteni(db::Database &mzdy, int mesic, int od, int do_,
                                                      double sazbaZamestnance, double sazbaZamestnavatele)
{
    SouctySocialnihoPojisteni s;
    const auto radky = mzdy.select(QStringLiteral("SELECT Mesic, Cislo_pracovnika, Hodnota FROM %1 WHERE Modul = 61 "
                                                  "AND Cislo_pracovnika BETWEEN :od AND :do ORDER BY Pocitadlo")
                                       .arg(listina(mesic)),
                                   rozsah(od, do_));
    for (const db::Record &r : radky) {
        const double hodnota = r.value(2).toDouble();
        // A row may belong to another month than the table it is stored in; one without a month
        // counts as the month asked for. The check below then looks into the table of the row's
        // own month.
        const int mesicRadku = r.value(0).toInt() > 0 ? r.value(0).toInt() : mesic;
        // Affects the head count only: the base and the premium of the row are added either way.
        if (Nezdanuje_jiny_pracovnik(mzdy, mesicRadku, r.value(1).toInt()))
            ++s.pojistencu;
        s.zaklad += celeKoruny(hodnota);
        s.zamestnanec += Z::procento_nahoru(hodnota, sazbaZamestnance);
    }
    // The employer's premium is taken once from the summed, already rounded base, unlike the
    // employee's, which is worked out from each unrounded row and then added up.
    s.zamestnavatel = Z::procento_nahoru(double(s.zaklad), sazbaZamestnavatele);
    return s;
}

// Looks for a module 63 note that begins with the fixed words; the rest of the note is not
// compared. The length is bound from the same constant, so the text can change without touching
// the query. No such row means true.
bool Nezdanuje_jiny_pracovnik(db::Database &mzdy, int mesic, int cislo)
{
    static const QString zacatek = QStringLiteral("zdaňuje pracovník číslo");
    return mzdy
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Modul = 63 AND Cislo_pracovnika = :c "
                                      "AND substr(Poznamka, 1, :n) = :z")
                           .arg(listina(mesic)),
                       {{QStringLiteral("c"), cislo}, {QStringLiteral("n"), zacatek.size()}, {QStringLiteral("z"), zacatek}})
               .toInt() == 0;
}

// The pay computation writes the kind followed by a blank; the blank carries no meaning.
SouctySlevy Soucty_slevy_zamestnavatele(db::Database &mzdy, int mesic, int od, int do_, double procentoSlevy)
{
    const auto r = mzdy.select(QStringLiteral("SELECT COUNT(*), TOTAL(Hodnota) FROM %1 WHERE Modul = 70 "
                                              "AND Cislo_pracovnika BETWEEN :od AND :do "
                                              "AND trim(Poznamka) IN ('a', 'b', 'c', 'd', 'e', 'f', 'g')")
                                   .arg(listina(mesic)),
                               rozsah(od, do_));
    SouctySlevy s;
    // An aggregate query without grouping returns one row even when nothing matches, so front()
    // has a record to read, and TOTAL then gives 0 rather than null.
    s.pocet = r.front().value(0).toInt();
    s.zaklad = celeKoruny(r.front().value(1).toDouble());
    s.sleva = Z::procento_nahoru(double(s.zaklad), procentoSlevy);
    return s;
}

// The discount is what the full premium exceeds the deduction by: a computed premium of 2130 with
// 180 actually deducted gives 1950. Only rows whose note is '5' take part.
SouctySlevy Soucty_slevy_zamestnancu(db::Database &mzdy, int mesic, int od, int do_, double sazbaZamestnance)
{
    SouctySlevy s;
    const auto radky = mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Hodnota FROM %1 WHERE Modul = 61 "
                                                  "AND trim(Poznamka) = '5' AND Cislo_pracovnika BETWEEN :od AND :do "
                                                  "ORDER BY Pocitadlo")
                                       .arg(listina(mesic)),
                                   rozsah(od, do_));
    for (const db::Record &r : radky) {
        const double hodnota = r.value(1).toDouble();
        // Adds up the employee's module 7 rows; with none the total is 0 and the whole computed
        // premium counts as the discount.
        const double srazeno = mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Modul = 7 "
                                                          "AND Cislo_pracovnika = :c")
                                               .arg(listina(mesic)),
                                           {{QStringLiteral("c"), r.value(0)}})
                                   .toDouble();
        ++s.pocet;
        s.zaklad += celeKoruny(hodnota);
        s.sleva += Z::procento_nahoru(hodnota, sazbaZamestnance) - celeKoruny(srazeno);
    }
    return s;
}

} // namespace payroll
