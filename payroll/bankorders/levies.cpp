/*
 * Works out what the firm pays for a month from the wage table: tax, social insurance and health
 * insurance, with ready texts for display. Tax and social insurance are plain sums over modules,
 * while health insurance is computed employee by employee and gathered per insurer. The grand
 * total celkovyOdvod grows in three steps, one after each part, so each part must be complete
 * before it is added. Problems with an employee's insurer become lines in the same list as the
 * insurers.
 */
#include "payroll/bankorders/levies.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "payroll/legislation/health_premium.h"
#include "payroll/tables/month_tables.h"

#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace payroll {

namespace {

// Fixed width keeps the amounts in columns under each other, in the insurer lines and in their
// total line.
QString sloupec12(double c)
{
    return framework::cislo_na_text(12, 2, c);
}

} // namespace

OdvodyZMezd spocitej_odvody(db::Database &mzdy, const VstupOdvodu &v)
{
    OdvodyZMezd o;
    const QString t = listina(v.mesic);
    // The condition is pasted into the SQL as text, so it must be built from constants and
    // numbers. TOTAL yields 0 when no row matches.
    const auto suma = [&](const QString &kde) {
        return mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE %2").arg(t, kde)).toDouble();
    };

    // Tax: a blank note counts in neither.
    o.zalohova = suma(QStringLiteral("Modul = 9 AND upper(substr(trim(IFNULL(Poznamka, '')), 1, 1)) = 'Z'"));
    // Takes each note that is not blank and does not start with Z, so no row falls into both sums.
    o.srazkova = suma(QStringLiteral("Modul = 9 AND trim(IFNULL(Poznamka, '')) <> '' "
                                     "AND upper(substr(trim(Poznamka), 1, 1)) <> 'Z'"));
    o.danCelkem = o.zalohova + o.srazkova;
    o.celkovyOdvod = o.danCelkem;

    // Social insurance.
    o.druhyPilir = suma(QStringLiteral("Modul = 90"));
    o.zakladySoc = suma(QStringLiteral("Modul = 61"));
    o.zamestnanci = suma(QStringLiteral("Modul = 7"));
    // The rate changes with July 2019: month 6 of 2019 still uses procSocOrganizace, month 7 uses
    // procSoc2, and from 2020 on the year alone decides.
    const bool odCervence2019 = v.rok > 2019 || (v.rok == 2019 && v.mesic > 6);
    const double sazba = odCervence2019 ? v.procSoc2 : v.procSocOrganizace;
    // Rounds up to whole Kč: a base of 10001 at 24.8 % is 2480.248, plus 0.9999 is 2481.2479, cut
    // to 2481. An exact 2480 stays 2480, and so does an excess below 0.0001, which absorbs
    // floating-point noise.
    o.organizace = std::trunc(o.zakladySoc * sazba / 100 + 0.9999);
    const double davky = suma(QStringLiteral("Modul = 4"));
    const NastaveniFirmy &n = v.nastaveni;
    // The columns come from the settings because each firm places its compensations in its own
    // ones.
    double polovina = suma(QStringLiteral("Modul = 5 AND Sloupec IN (%1, %2, %3, %4)")
                               .arg(n.NahradaNemocSloupec)
                               .arg(n.NahradaKarantenaSloupec)
                               .arg(n.NahradaOCRSloupec)
                               .arg(n.NahradaPPMSloupec));
    // Half of the compensation is deducted, 2000 giving 1000, except after 2010 with rate code 1,
    // when nothing is.
    polovina = (v.rok > 2010 && n.KodSazbyPojistneho == 1) ? 0 : framework::zaokrouhli_dle_typu(2, polovina / 2);
    o.karantena = framework::zaokrouhli_dle_typu(2, davky + polovina);
    // Without a result the discount keeps its initial value and the computation goes on.
    if (const auto s = sleva_socpoj5(mzdy, v.mesic, v.slevaZamestnavatele))
        o.sleva = s.value();
    o.socialniCelkem = o.zamestnanci + o.organizace;
    o.vysledek = o.zamestnanci + o.organizace - o.karantena - o.sleva.sleva;
    // The tolerance treats a floating-point remainder as zero. Premiums of 7100 and 24800 less
    // 1000 of benefits and no discount leave 30900, a payment; a negative result means money back
    // to the firm.
    if (o.vysledek > 0.001)
        o.textVysledku = QStringLiteral("Organizace odvede sociální pojištění ve výši");
    else if (o.vysledek < -0.001)
        o.textVysledku = QStringLiteral("Organizace vystaví dobropis na inkaso ve výši");
    else
        o.textVysledku = QStringLiteral("Organizace neodvede žádné sociální pojištění");
    // A negative result lowers the grand total. The module 90 sum is added separately, as it is
    // not part of vysledek.
    o.celkovyOdvod += o.vysledek + o.druhyPilir;

    // Health insurance per insurer; each module-62 row is rounded by itself and the employer pays
    // what the employee's deduction leaves of the premium, as the pay run and the posting count it.
    struct Soucty {
        double zamestnanec = 0, organizace = 0, celkem = 0;
    };
    // Keyed by insurer number, so the lines come out in ascending order; the first access creates
    // zeroed sums.
    std::map<int, Soucty> pojistovny;
    const auto radky = mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota, Poznamka FROM %1 "
                                                  "WHERE Modul IN (8, 62, 87) ORDER BY Cislo_pracovnika, Pocitadlo")
                                       .arg(t));
    const double sazbaZdrav = v.procZdrav + v.procZdrav2;
    size_t i = 0;
    // The inner loop consumes one employee's rows and leaves the index at the next employee. This
    // relies on the query's ordering by employee number; otherwise one person would be split into
    // several groups.
    while (i < radky.size()) {
        const int cislo = radky[i].value(0).toInt();
        std::optional<int> pojistovna;
        std::vector<double> zaklady;
        // Stays empty when there is no module 8 row, which keeps a missing deduction apart from a
        // deduction of zero.
        std::optional<double> zamestnanec;
        for (; i < radky.size() && radky[i].value(0).toInt() == cislo; ++i) {
            const db::Record &r = radky[i];
            if (r.value(1).toInt() == 62) {
                zaklady.push_back(r.value(2).toDouble());
            } else if (r.value(1).toInt() == 8) {
                zamestnanec = zamestnanec.value_or(0) + r.value(2).toDouble();
            } else if (r.value(1).toInt() == 87) {
                bool ok = false;
                // The insurer's number is the first two characters of the note, so "5 " reads as
                // 5. If there are several module 87 rows, the last readable one wins.
                const int c = r.value(3).toString().left(2).trimmed().toInt(&ok);
                if (ok)
                    pojistovna = c;
                else
                    o.pojistovny << QStringLiteral("Chyba osobních dat u pracovníka č. %1").arg(cislo);
            }
        }
        // An employee without a usable number is reported and left out of the health sums, though
        // the tax and social sums above still include him. The range matches the two digits
        // printed for an insurer.
        if (!pojistovna || *pojistovna < 0 || *pojistovna > 99) {
            o.pojistovny << QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. %1.").arg(cislo);
            continue;
        }
        Soucty &s = pojistovny[*pojistovna];
        const PojistneZdravotni p = zdravotni_pojistne(zaklady, zamestnanec, sazbaZdrav);
        s.zamestnanec += double(p.zamestnanec);
        s.organizace += double(p.zamestnavatel);
        s.celkem += double(p.celkem);
    }
    for (const auto &[cislo, s] : pojistovny) {
        if (std::abs(s.zamestnanec) <= 0.001 && std::abs(s.organizace) <= 0.001 && std::abs(s.celkem) <= 0.001)
            continue;
        const QVariant nazev = mzdy.scalar(QStringLiteral("SELECT Nazev FROM Zdr_poj WHERE Cislo = :c ORDER BY Pocitadlo"),
                                           {{QStringLiteral("c"), cislo}});
        // Cut or padded to exactly 30 characters, so a long or unknown name does not move the
        // amounts.
        const QString jmeno = nazev.isValid() ? nazev.toString().left(30).leftJustified(30, QLatin1Char(' '))
                                              : QStringLiteral("neznámá pojišťovna").leftJustified(30, QLatin1Char(' '));
        // The four texts go in with a single arg call, so a percent sign followed by a digit in a
        // name is not taken for a placeholder.
        o.pojistovny << QStringLiteral("%1 - %2%3%4%5")
                            .arg(cislo, 2, 10, QLatin1Char('0'))
                            .arg(jmeno, sloupec12(s.zamestnanec), sloupec12(s.organizace), sloupec12(s.celkem));
        o.zdravZamestnanci += s.zamestnanec;
        o.zdravOrganizace += s.organizace;
        o.zdravCelkem += s.celkem;
    }
    o.radekCelkemZdrav = QStringLiteral("Celkem:") + sloupec12(o.zdravZamestnanci) + sloupec12(o.zdravOrganizace) +
                         sloupec12(o.zdravCelkem);
    o.celkovyOdvod += o.zdravCelkem;
    return o;
}

QString zprava_chybi_listina(int mesic)
{
    return QStringLiteral("Čisté mzdy za %1 nenalezeny.").arg(framework::nazev_mesice(mesic, 0));
}

} // namespace payroll
