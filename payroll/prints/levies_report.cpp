/*
 * Turns one month's payslip list into the figures of what is paid away: two kinds of tax, social
 * insurance with its discounts, health insurance per insurer, and the rows that claim a discount.
 * Each loader reads the month and, where it needs them, the rates from the public fields of
 * TForm172, so these must be set before spocitej runs. The loaders write to separate fields and
 * none reads another's result. Health insurance is worked out row by row and then grouped, so its
 * rounding happens per row and not on the insurer's total.
 */
#include "payroll/prints/levies_report.h"

#include "payroll/payslip/rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace payroll {

namespace Z = zaokrouhleni;

namespace {

// Goes through whole hellers before rounding up to whole crowns: 20000.10 is 2000010 hellers and
// gives 20001, while 20000.00 stays 20000.
qint64 nahoru(double castka)
{
    // The stored amount is in hellers: 20000.10 must not become 20000.1000001 and then 20002.
    return qint64(std::ceil(double(Z::halire(castka)) / 100.0));
}

// Blanks and control characters off both ends.
QString ocisti(const QString &t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && t[a].unicode() <= ' ')
        ++a;
    while (b > a && t[b - 1].unicode() <= ' ')
        --b;
    // A text of blanks alone ends with a equal to b, which gives an empty string.
    return t.mid(a, b - a);
}

// The health-insurance kind of every card.
std::map<int, int> druhy_zdravotniho(db::Database &mzdy)
{
    std::map<int, int> out;
    // Without the card table the map stays empty, and then nobody is left out of the insured count
    // because of their kind.
    if (!mzdy.tableExists(QStringLiteral("Os_karty")))
        return out;
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo, Jake_zdravotni FROM Os_karty")))
        out[r.value(0).toInt()] = r.value(1).toInt();
    return out;
}

// A small-scale employment (kind 3) or an agreement (4) under its limit has no base, and kind 5
// is insured elsewhere: the insurer's row is written for the income, yet nobody is insured.
bool bez_pojisteni(int druh, qint64 zaklad)
{
    return druh == 5 || ((druh == 3 || druh == 4) && zaklad <= 0);
}

} // namespace

void TForm172::nacti_dane(db::Database &mzdy)
{
    const QString sql = QStringLiteral("SELECT SUM(Hodnota) hodnota, COUNT(*) pocet FROM %1 WHERE (Modul = 9) AND upper(Poznamka) LIKE :druh")
                            .arg(listina(mmesic));
    // The sum and the count are zeroed first, so a run that gets no row leaves no figures of an
    // earlier month. The count is of rows, not of employees.
    const auto nacti = [&](const QString &druh, double &suma, int &pocet) {
        db::Query q = mzdy.query(sql);
        q.bind(QStringLiteral("druh"), druh);
        suma = 0;
        pocet = 0;
        if (q.next()) {
            suma = q.number(0);
            pocet = int(q.integer(1));
        }
    };
    nacti(QStringLiteral("Z%"), mdan_zalohova, mdan_zalohova_pocet);
    nacti(QStringLiteral("S%"), mdan_srazkova, mdan_srazkova_pocet);
}

void TForm172::nacti_socialni_pojisteni(db::Database &mzdy)
{
    soc = Soucty_socialniho_pojisteni(mzdy, mmesic, 0, INT_MAX, procSocZamestnance, procSoc2);
    slevaZamestnavatele = Soucty_slevy_zamestnavatele(mzdy, mmesic, 0, INT_MAX);
    slevaZamestnancu = Soucty_slevy_zamestnancu(mzdy, mmesic, 0, INT_MAX, procSocZamestnance);
}

void TForm172::nacti_zdravotni_pojisteni(db::Database &mzdy)
{
    odvody_zp.clear();
    const std::map<int, int> druhy = druhy_zdravotniho(mzdy);
    const auto radky = radkyListiny().select(
        mzdy, QStringLiteral("SELECT * FROM %1 WHERE Modul = 87 ORDER BY Pocitadlo").arg(listina(mmesic)));
    for (const RadekListiny &r : radky) {
        // The first two characters of the note are the insurer's number and the name starts at the
        // sixth. A note that doesn't start with a number gives 0, so such rows gather under number
        // 0.
        const int n = r.Poznamka.left(2).trimmed().toInt();
        const qint64 c = nahoru(r.Hodnota);
        // The employer's part is the total less the employee's part, so the two always add up.
        // With the default rates a base of 20000 gives 2700 in total, 900 for the employee and
        // 1800 for the employer.
        const qint64 e = Z::procento_nahoru(double(c), procZdrav + procZdrav2);
        const qint64 f = Z::procento_nahoru(double(c), procZdrav);
        const auto druh = druhy.find(r.Cislo_pracovnika);
        // This decides the head count only; base and amounts are added either way. An employee
        // without a card isn't excluded by kind.
        const bool pojisten = !(druh != druhy.end() && bez_pojisteni(druh->second, c))
                              && Nezdanuje_jiny_pracovnik(mzdy, r.Mesic, r.Cislo_pracovnika);
        // Searching by lower bound and inserting at that place keeps the list ordered by cislo,
        // which the next search relies on. The insertion may move the elements, hence the iterator
        // is taken anew from insert.
        auto it = std::lower_bound(odvody_zp.begin(), odvody_zp.end(), n,
                                   [](const PojistovnaOdvodu &p, int k) { return p.cislo < k; });
        if (it == odvody_zp.end() || it->cislo != n) {
            PojistovnaOdvodu p;
            p.cislo = n;
            p.nazev = ocisti(r.Poznamka.mid(5, 100));
            it = odvody_zp.insert(it, p);
        }
        it->pocet += pojisten ? 1 : 0;
        it->zaklad += c;
        it->celkem += e;
        it->zamestnanec += f;
        it->zamestnavatel += e - f;
    }
}

void TForm172::nacti_narok_na_slevu(db::Database &mzdy)
{
    // The discount's fixed rate, not the settings'.
    constexpr double Sazba = 6.5;
    narok_na_slevu.clear();
    const auto radky = radkyListiny().select(
        mzdy, QStringLiteral("SELECT * FROM %1 WHERE (Modul = 61) AND Poznamka LIKE :p ORDER BY Pocitadlo").arg(listina(mmesic)),
        {{QStringLiteral("p"), QStringLiteral("5%")}});
    // The discount is computed for each row from its own amount: 10000 at 6.5 per cent gives 650.
    for (const RadekListiny &r : radky)
        narok_na_slevu.push_back({r, Z::procento_nahoru(r.Hodnota, Sazba)});
}

void TForm172::spocitej(db::Database &mzdy)
{
    nacti_dane(mzdy);
    nacti_socialni_pojisteni(mzdy);
    nacti_zdravotni_pojisteni(mzdy);
    nacti_narok_na_slevu(mzdy);
}

} // namespace payroll
