#include "payroll/prints/head_counts.h"

#include "framework/base/calendar.h"
#include "payroll/payslip/rounding.h"

#include <cmath>

namespace payroll::tisky {

namespace {

int jako_cislo(const QDate &d, int prazdne)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : prazdne;
}

bool vsedni(const QDate &d)
{
    return d.dayOfWeek() <= 5;
}

} // namespace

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
    if (t.isEmpty())
        return QStringLiteral("Nezadali jste volitelné hledisko, kde je kódování\npro \"učitele\" a \"učitele "
                              "praktického výcviku\".\n\nJste-li neškolské zařízení, zadejte nulu.");
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0 || n > 10)
        return QStringLiteral("Údaj o volitelném hledisko musí být v intervalu 0 až 10.");
    return {};
}

std::array<double, 13> pracovni_dny_mesice(int rok, int od, int do_)
{
    std::array<double, 13> dny{};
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
    case 66: m.sleva = hodnota; break;
    default: break;
    }
}

StavPracovnika stav_pracovnika(const KartaStavu &k, int hledisko, int rok, int od, int do_,
                               const std::array<MesicStavu, 13> &mesice)
{
    const auto pdm = pracovni_dny_mesice(rok, od, do_);
    StavPracovnika s;
    s.cislo = k.cislo;
    s.prijmeni = k.prijmeni;
    s.jmeno = k.jmeno;
    s.ucitel = Volitelna_pro_ucitele(k, hledisko);
    s.fyzicky = pracovni_pomer_trva(k, rok, do_) && std::abs(mesice[do_].dny) > 0.001 ? 1 : 0;

    double evidencni = 0, prepocteny = 0, hodiny = 0, plne = 0;
    for (int m = od; m <= do_; ++m) {
        const MesicStavu &x = mesice[m];
        const double cd = Kolik_dni_trval_pracovni_pomer_v_mesici(k, rok, m, 1);
        const double wd = Kolik_dni_trval_pracovni_pomer_v_mesici(k, rok, m, 2);
        const int dnu = framework::dni_v_mesici(m, rok);
        if (std::abs(x.sleva) > 0.001 && std::abs(x.dny) > 0.001)
            evidencni += cd / dnu;
        else
            evidencni += x.dny / pdm[m];
        if (s.ucitel == 1 || s.ucitel == 2) {
            const double koef = s.ucitel == 1 ? 1.90476 : 1.6;
            const double jmenovatel = k.tpd * wd;
            if (std::abs(jmenovatel) > 0.001)
                prepocteny += x.hod * 5 * koef / jmenovatel;
        } else if (std::abs(x.sleva) > 0.001 && std::abs(cd - dnu) < 0.1 && std::abs(x.hod) > 0.001) {
            prepocteny += 1;
        } else {
            prepocteny += x.hod / (pdm[m] * 8);
        }
        hodiny += x.hod;
        plne += pdm[m] * 8;
    }
    const int n = do_ - od + 1;
    s.evidencni = zaokrouhleni::na_desetiny(evidencni / n, 2);
    s.prepocteny = zaokrouhleni::na_desetiny(prepocteny / n, 2);
    s.prumerny = zaokrouhleni::na_desetiny(std::abs(plne) > 0.001 ? hodiny / plne : 0, 2);
    return s;
}

} // namespace payroll::tisky
