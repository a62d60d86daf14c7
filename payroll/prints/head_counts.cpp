/*
 * Works out the head-count figures of each selected worker and keeps them in a work table.
 * nacti_stavy sums the payslip rows by month and worker, reads the cards, and gives each card with
 * its months to stav_pracovnika, which sets days and hours against the calendar of the period;
 * cti_stavy reads the stored rows back in print order. Month arrays have 13 places so that the
 * month number is the index and place 0 stays unused. The work table has to exist before
 * nacti_stavy runs, which only adds rows to it.
 */
#include "payroll/prints/head_counts.h"

#include "framework/base/calendar.h"
#include "payroll/payslip/rounding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace payroll::tisky {

namespace {

// Packs a date into an integer that sorts like the calendar, 15 March 2004 giving 20040315. A
// blank date becomes `prazdne`, so the caller decides on which side of every real date it falls.
int jako_cislo(const QDate &d, int prazdne)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : prazdne;
}

bool vsedni(const QDate &d)
{
    return d.dayOfWeek() <= 5;
}

// The period within the year's months; an empty one when it holds none.
std::pair<int, int> v_roce(int od, int do_)
{
    // A period of 13 to 14 becomes {13, 12}: the first month then exceeds the last and the month
    // loops run zero times.
    return {std::max(od, 1), std::min(do_, 12)};
}

} // namespace

// Tests the month day by day on packed dates. A blank start counts as 1 and a blank end as
// 99999999, so an open side shuts out no day. A start on 10 March with no end gives 22 days for
// March with `druh` 1.
double Kolik_dni_trval_pracovni_pomer_v_mesici(const KartaStavu &k, int rok, int mesic, int druh)
{
    const int od = jako_cislo(k.pomer_od, 1);
    const int do_ = jako_cislo(k.pomer_do, 99999999);
    int dni = 0;
    for (int d = 1, n = framework::dni_v_mesici(mesic, rok); d <= n; ++d) {
        const int c = rok * 10000 + mesic * 100 + d;
        if (c < od || c > do_)
            continue;
        if (druh == 2 && !vsedni(QDate(rok, mesic, d)))
            continue;
        ++dni;
    }
    return dni;
}

// Compares year, then month, then day, so the end day matters only when the employment ends in
// `mesic_do` itself: for April, an end on the 30th still counts as lasting, one on the 29th does
// not. A blank end lasts without limit.
bool pracovni_pomer_trva(const KartaStavu &k, int rok, int mesic_do)
{
    if (k.pomer_od.isValid()) {
        if (k.pomer_od.year() > rok)
            return false;
        if (k.pomer_od.year() == rok && k.pomer_od.month() > mesic_do)
            return false;
    }
    if (!k.pomer_do.isValid())
        return true;
    const QDate &d = k.pomer_do;
    if (d.year() != rok)
        return d.year() > rok;
    if (d.month() != mesic_do)
        return d.month() > mesic_do;
    return d.day() >= framework::dni_v_mesici(mesic_do, rok);
}

int Volitelna_pro_ucitele(const KartaStavu &k, int hledisko)
{
    return hledisko >= 1 && hledisko <= 10 ? k.volit[hledisko - 1] : 0;
}

QString kontrola_hlediska_ucitelu(const QString &edit)
{
    const QString t = edit.trimmed();
    // toInt would refuse blank text as well; testing it first gives it its own, longer message.
    if (t.isEmpty())
        return QStringLiteral("Nezadali jste volitelné hledisko, kde je kódování\npro \"učitele\" a \"učitele "
                              "praktického výcviku\".\n\nJste-li neškolské zařízení, zadejte nulu.");
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0 || n > 10)
        return QStringLiteral("Údaj o volitelném hledisko musí být v intervalu 0 až 10.");
    return {};
}

// Only the day of the week decides, so a public holiday from Monday to Friday counts as a working
// day here.
std::array<double, 13> pracovni_dny_mesice(int rok, int od, int do_)
{
    std::array<double, 13> dny{};
    std::tie(od, do_) = v_roce(od, do_);
    for (int m = od; m <= do_; ++m)
        for (int d = 1, n = framework::dni_v_mesici(m, rok); d <= n; ++d)
            if (vsedni(QDate(rok, m, d)))
                ++dny[m];
    return dny;
}

void pricti_radek(MesicStavu &m, int modul, double hodnota)
{
    switch (modul) {
    case 51: case 52: m.dny += hodnota; break;
    case 53: case 54: case 55: m.hod += hodnota; break;
    // Assigned where the others add: a later row of module 66 replaces an earlier one, so the
    // result depends on the order of the calls.
    case 66: m.sleva = hodnota; break;
    default: break;
    }
}

// Adds up one share per month and divides by the number of months, except for `prumerny`, which
// divides all hours by all full-time hours. A month without employment adds nothing but still
// counts, so one full month out of two gives 0.5.
StavPracovnika stav_pracovnika(const KartaStavu &k, int hledisko, int rok, int od, int do_,
                               const std::array<MesicStavu, 13> &mesice)
{
    std::tie(od, do_) = v_roce(od, do_);
    const auto pdm = pracovni_dny_mesice(rok, od, do_);
    StavPracovnika s;
    s.cislo = k.cislo;
    s.prijmeni = k.prijmeni;
    s.jmeno = k.jmeno;
    s.ucitel = Volitelna_pro_ucitele(k, hledisko);
    if (od > do_)
        return s; // no month: nothing to count, nothing to divide by
    // Both conditions are needed: a worker still employed at the end of the period but without
    // days in its last month counts as 0.
    s.fyzicky = pracovni_pomer_trva(k, rok, do_) && std::abs(mesice[do_].dny) > 0.001 ? 1 : 0;

    double evidencni = 0, prepocteny = 0, hodiny = 0, plne = 0;
    for (int m = od; m <= do_; ++m) {
        const MesicStavu &x = mesice[m];
        const double cd = Kolik_dni_trval_pracovni_pomer_v_mesici(k, rok, m, 1);
        const double wd = Kolik_dni_trval_pracovni_pomer_v_mesici(k, rok, m, 2);
        const int dnu = framework::dni_v_mesici(m, rok);
        // With both a credit and days, the month counts by calendar days of employment, 15 of 30
        // giving 0.5. Otherwise the summed days are set against the Monday-to-Friday days, 11 of
        // 22 also giving 0.5.
        if (std::abs(x.sleva) > 0.001 && std::abs(x.dny) > 0.001)
            evidencni += cd / dnu;
        else
            evidencni += x.dny / pdm[m];
        // Teachers are measured against `tpd` and the weekdays within their own employment, not
        // against 8 hours a day. With value 1, 84 hours, `tpd` 40 and 20 weekdays: 84 * 5 *
        // 1.90476 / 800, about 1.00.
        if (s.ucitel == 1 || s.ucitel == 2) {
            const double koef = s.ucitel == 1 ? 1.90476 : 1.6;
            const double jmenovatel = k.tpd * wd;
            // A zero `tpd`, or a month with no weekday in the employment, would mean dividing by
            // zero; such a month adds nothing.
            if (std::abs(jmenovatel) > 0.001)
                prepocteny += x.hod * 5 * koef / jmenovatel;
        } else if (std::abs(x.sleva) > 0.001 && std::abs(cd - dnu) < 0.1 && std::abs(x.hod) > 0.001) {
            // Employed for the whole month, with a credit and some hours: the month counts as
            // exactly 1, however few the hours. Both day counts are whole numbers, so the 0.1
            // tolerance amounts to a test for equality.
            prepocteny += 1;
        } else {
            // 88 hours in a month of 22 weekdays give 88 / 176 = 0.5.
            prepocteny += x.hod / (pdm[m] * 8);
        }
        hodiny += x.hod;
        plne += pdm[m] * 8;
    }
    // At least 1, because an empty period has already returned above.
    const int n = do_ - od + 1;
    s.evidencni = zaokrouhleni::na_desetiny(evidencni / n, 2);
    s.prepocteny = zaokrouhleni::na_desetiny(prepocteny / n, 2);
    s.prumerny = zaokrouhleni::na_desetiny(std::abs(plne) > 0.001 ? hodiny / plne : 0, 2);
    return s;
}

} // namespace payroll::tisky

namespace payroll::tisky {

std::vector<db::FieldDef> poleStavu()
{
    return {db::autoinc("Pocitadlo"),          db::integer("Cislo_pracovnika"),
            db::alpha("Prijmeni", 30),         db::alpha("Jmeno", 20),
            db::smallint("Fyzicky_stav"),      db::money("Evidencni_pocet_fyzicky"),
            db::money("Evidencni_stav_prepocteny"), db::money("Prumerny_prepocteny_pocet"),
            db::smallint("Ucitel")};
}

std::vector<db::IndexDef> indexyStavu()
{
    return {db::IndexDef{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true},
            db::IndexDef{QStringLiteral("By_cislo"), {QStringLiteral("Cislo_pracovnika"), QStringLiteral("Pocitadlo")}},
            db::IndexDef{QStringLiteral("By_jmeno"),
                         {QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"), QStringLiteral("Pocitadlo")}}};
}

bool nacti_stavy(db::Database &mzdy, const QString &tabulka, const VyberStatistiky &v, int hledisko, int rok,
                 const std::function<bool(int, int)> &pokracovat)
{
    // Each month's sums of every worker, read once; the rows in their order so the last credit wins.
    std::array<std::map<int, MesicStavu>, 13> mesice;
    const auto [od, do_] = v_roce(v.mesic_od, v.mesic_do);
    for (int m = od; m <= do_; ++m) {
        const QString t = listina(m);
        if (!mzdy.tableExists(t))
            continue;
        for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota FROM %1 "
                                                              "WHERE Modul IN (51,52,53,54,55,66) ORDER BY rowid")
                                                   .arg(t)))
            pricti_radek(mesice[m][r.value(0).toInt()], r.value(1).toInt(), r.value(2).toDouble());
    }

    Podminka p = maska(v.meze);
    p.params.insert(QStringLiteral("od"), v.meze.cislo_od);
    p.params.insert(QStringLiteral("do"), v.meze.cislo_do);
    // The loop over the cards reads these columns by position: 0 to 5 as listed, then Volit_1 to
    // Volit_10 as 6 to 15. A column added in between shifts all that follow.
    QString sloupce = QStringLiteral("Cislo, Prijmeni, Jmeno, pomer_od, pomer_do, tpd");
    for (int i = 1; i <= 10; ++i)
        sloupce += QStringLiteral(", Volit_%1").arg(i);
    // `p.sql` is placed straight after the bracket, so it has to be empty or start with its own
    // AND.
    const auto karty = mzdy.select(QStringLiteral("SELECT %1 FROM Os_karty WHERE (Cislo BETWEEN :od AND :do)%2 ORDER BY rowid")
                                       .arg(sloupce, p.sql),
                                   p.params);
    // One transaction spans all the inserts, and both returns below commit it.
    db::Transaction tr(mzdy);
    int hotovo = 0;
    for (const db::Record &r : karty) {
        // Asked before each worker with the number already finished: three cards give (0, 3), (1,
        // 3) and (2, 3), never (3, 3).
        if (pokracovat && !pokracovat(hotovo, int(karty.size()))) {
            tr.commit();
            return false;
        }
        ++hotovo;
        KartaStavu k;
        k.cislo = r.value(0).toInt();
        k.prijmeni = r.value(1).toString();
        k.jmeno = r.value(2).toString();
        k.pomer_od = r.value(3).toDate();
        k.pomer_do = r.value(4).toDate();
        k.tpd = r.value(5).toDouble();
        for (int i = 0; i < 10; ++i)
            k.volit[size_t(i)] = r.value(6 + i).toInt();
        std::array<MesicStavu, 13> m{};
        for (int x = od; x <= do_; ++x) {
            const auto f = mesice[x].find(k.cislo);
            // A month without a single day of employment stays at zeros even if the payslip has
            // rows for it, so amounts booked after a worker left do not enter the figures.
            if (f != mesice[x].end() && Kolik_dni_trval_pracovni_pomer_v_mesici(k, rok, x, 1) > 0)
                m[x] = f->second;
        }
        const StavPracovnika s = stav_pracovnika(k, hledisko, rok, od, do_, m);
        // The names are cut to the 30 and 20 characters that poleStavu gives their columns.
        mzdy.exec(QStringLiteral("INSERT INTO %1 (Cislo_pracovnika, Prijmeni, Jmeno, Fyzicky_stav, Evidencni_pocet_fyzicky, "
                                 "Evidencni_stav_prepocteny, Prumerny_prepocteny_pocet, Ucitel) "
                                 "VALUES (:c, :p, :j, :f, :e, :s, :r, :u)")
                      .arg(tabulka),
                  {{QStringLiteral("c"), s.cislo}, {QStringLiteral("p"), s.prijmeni.left(30)},
                   {QStringLiteral("j"), s.jmeno.left(20)}, {QStringLiteral("f"), s.fyzicky},
                   {QStringLiteral("e"), s.evidencni}, {QStringLiteral("s"), s.prepocteny},
                   {QStringLiteral("r"), s.prumerny}, {QStringLiteral("u"), s.ucitel}});
    }
    tr.commit();
    return true;
}

std::vector<StavPracovnika> cti_stavy(db::Database &mzdy, const QString &tabulka, Trideni t)
{
    // Both orders end with Pocitadlo, so rows with equal names or numbers keep the order in which
    // they were inserted.
    const QString poradi = t == Trideni::Abecedne ? QStringLiteral("Prijmeni COLLATE NOCASE, Jmeno COLLATE NOCASE, Pocitadlo")
                                                  : QStringLiteral("Cislo_pracovnika, Pocitadlo");
    std::vector<StavPracovnika> out;
    for (const db::Record &z : mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Fyzicky_stav, "
                                                          "Evidencni_pocet_fyzicky, Evidencni_stav_prepocteny, "
                                                          "Prumerny_prepocteny_pocet, Ucitel FROM %1 ORDER BY %2")
                                               .arg(tabulka, poradi))) {
        StavPracovnika s;
        s.cislo = z.value(0).toInt();
        s.prijmeni = z.value(1).toString();
        s.jmeno = z.value(2).toString();
        s.fyzicky = z.value(3).toInt();
        s.evidencni = z.value(4).toDouble();
        s.prepocteny = z.value(5).toDouble();
        s.prumerny = z.value(6).toDouble();
        s.ucitel = z.value(7).toInt();
        out.push_back(s);
    }
    return out;
}

} // namespace payroll::tisky
