#include "payroll/posting/payroll_posting_parts.h"

#include "payroll/legislation/health_premium.h"
#include "payroll/payslip/rounding.h"
#include "payroll/tables/month_tables.h"

#include <algorithm>

namespace payroll::zuctovani_mezd {

// The employer's insurance spread over the cost lines and paid out per centre (codes 401, 402, 501,
// 502), and the halves of the wage compensations and older discounts written whole (901-904).

// The employer's levy spread over the cost lines by their debit sums (the first largest share
// takes the rounding); with no posted gross wage it goes whole on the prescription's cost account.
void Beh::rozpocti(int kodNaklad, const Predpis4 &p, double celkem, const QString &predpis)
{
    struct Podil {
        int st, vykon;
        double castka;
    };
    std::vector<Podil> podily;
    if (nula(m_g)) {
        podily.push_back({0, 0, celkem});
    } else {
        for (const auto &[k, s] : m_polozky.radky()) {
            if (k.compare(0, 3, "101") != 0)
                continue;
            podily.push_back({std::stoi(k.substr(9, 2)), std::stoi(k.substr(11, 3)), setiny(celkem / m_g * s.md)});
        }
        double soucet = 0;
        std::size_t nejvetsi = 0;
        for (std::size_t i = 0; i < podily.size(); ++i) {
            soucet += podily[i].castka;
            if (podily[i].castka > podily[nejvetsi].castka)
                nejvetsi = i;
        }
        if (!podily.empty() && std::fabs(celkem - soucet) > 0.001)
            podily[nejvetsi].castka = setiny(podily[nejvetsi].castka + celkem - soucet);
    }
    for (const Podil &d : podily)
        pridej(kodNaklad, p[0], p[1], d.st, d.vykon, d.castka, 0, predpis);
}

void Beh::socialniPodniku()
{
    const Predpis4 p = pojistne(m_z.ridici, P::soc_pod);
    const double sazba = m_z.procSoc2;
    // Act 589/1992 § 7(1): the employer's premium is the rate of the month's summed bases rounded up
    // once, as the levies, the bank order and the premium overview owe it; each centre's line takes
    // the premium of its own bases and the largest the remainder, so the payable lines add up to it.
    std::vector<std::pair<int, double>> zaklady; // centre, summed bases, in first-seen order
    double celkem = 0;
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Hodnota FROM %1 WHERE Modul = 61 "
                                              "ORDER BY Cislo_pracovnika, Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    while (q.next()) {
        const double zaklad = q.number(1);
        const int st = rozvah() ? domovske(int(q.integer(0))) : 0;
        auto it = std::find_if(zaklady.begin(), zaklady.end(), [st](const auto &o) { return o.first == st; });
        if (it == zaklady.end())
            zaklady.push_back({st, zaklad});
        else
            it->second += zaklad;
        celkem += zaklad;
    }
    const double e = double(zaokrouhleni::procento_nahoru(celkem, sazba));
    if (std::fabs(e) < 0.001)
        return;
    const QString predpis = jednaStrana(p[0], p[2], QStringLiteral("\"sociální pojištění-podnik\""));
    std::vector<std::pair<int, double>> odvody;
    double soucet = 0;
    std::size_t nejvetsi = 0;
    for (const auto &[st, zaklad] : zaklady) {
        odvody.push_back({st, double(zaokrouhleni::procento_nahoru(zaklad, sazba))});
        soucet += odvody.back().second;
        if (odvody.back().second > odvody[nejvetsi].second)
            nejvetsi = odvody.size() - 1;
    }
    if (!odvody.empty() && std::fabs(e - soucet) > 0.001)
        odvody[nejvetsi].second += e - soucet;
    rozpocti(401, p, e, predpis);
    for (const auto &[st, castka] : odvody)
        pridej(402, p[2], p[3], st, 0, 0, castka, predpis);
}

void Beh::zdravotniPodniku()
{
    const Predpis4 p = pojistne(m_z.ridici, P::zdrav_pod);
    const double sazba = m_z.ridici.procZdrav(0) + m_z.ridici.procZdrav(1);
    std::vector<std::pair<std::array<int, 2>, double>> odvody; // (centre, AU)
    double h = 0;
    // One employee at a time: the employer's share follows the employee's deduction (health_premium.h).
    db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota FROM %1 WHERE Modul IN (8, 62) "
                                              "ORDER BY Cislo_pracovnika, Pocitadlo")
                                   .arg(listina(m_z.mesic)));
    bool dalsi = q.next();
    while (dalsi) {
        const int cislo = int(q.integer(0));
        std::vector<double> zaklady;
        std::optional<double> zamestnanec;
        for (; dalsi && int(q.integer(0)) == cislo; dalsi = q.next())
            if (q.integer(1) == 62)
                zaklady.push_back(q.number(2));
            else
                zamestnanec = zamestnanec.value_or(0) + q.number(2);
        const double castka = double(zdravotni_pojistne(zaklady, zamestnanec, sazba).zamestnavatel);
        const int st = rozvah() ? domovske(cislo) : 0;
        const int au = p[3] + (auDlePojistovny() ? pojistovna(cislo) : 0);
        auto it = std::find_if(odvody.begin(), odvody.end(),
                               [&](const auto &o) { return o.first[0] == st && o.first[1] == au; });
        if (it == odvody.end())
            odvody.push_back({{st, au}, castka});
        else
            it->second += castka;
        h += castka;
    }
    if (std::fabs(h) < 0.001)
        return;
    const QString predpis = jednaStrana(p[0], p[2], QStringLiteral("\"zdravotní pojištění-podnik\""));
    rozpocti(501, p, h, predpis);
    for (const auto &[k, castka] : odvody)
        pridej(502, p[2], k[1], k[0], 0, 0, castka, predpis);
}

// Half of the wage compensations and the discounts of older years: written whole by every run.
void Beh::primeRadky()
{
    const NastaveniFirmy &n = m_z.nastaveni;
    const Predpis4 p = pojistne(m_z.ridici, P::soc_pod);
    QStringList sloupce;
    for (int s : {n.NahradaNemocSloupec, n.NahradaKarantenaSloupec, n.NahradaOCRSloupec, n.NahradaPPMSloupec})
        if (s > 0)
            sloupce << QString::number(s);
    double polovina = 0;
    if (!sloupce.isEmpty() && !(m_z.rok > 2010 && n.KodSazbyPojistneho == 1)) {
        const double s = m_mzdy.scalar(QStringLiteral("SELECT COALESCE(SUM(Hodnota), 0) FROM %1 WHERE Modul = 5 AND Sloupec IN (%2)")
                                           .arg(listina(m_z.mesic), sloupce.join(QLatin1Char(','))))
                             .toDouble();
        polovina = std::ceil(s / 2 - 1e-9);
    }
    int st = 0, vykon = 0;
    if (const auto it = m_ci.find(n.NahradaNemocSloupec); it != m_ci.end()) {
        st = std::max(0, it->second[2]);
        vykon = std::max(0, it->second[3]);
    }
    auto prime = [&](int kodMd, int kodDal, double castka) {
        if (nula(castka))
            return;
        m_prime.push_back({kodMd, p[2], p[3], 0, 0, castka, 0});
        m_prime.push_back({kodDal, p[0], p[1], st, vykon, 0, castka});
        if ((p[0] == 0) != (p[2] == 0))
            m_jednostrannyPrimy = QStringLiteral("\"sociální pojištění-podnik\"");
    };
    prime(902, 901, polovina);
    if (m_z.rok < 2010 && m_mzdy.tableExists(QStringLiteral("SlevySocPoj"))) {
        db::Query q = m_mzdy.query(QStringLiteral("SELECT COALESCE(SUM(Sleva), 0) FROM SlevySocPoj WHERE mesic = ?1"));
        q.bindInteger(1, m_z.mesic);
        prime(904, 903, q.next() ? q.number(0) : 0);
    }
}

} // namespace payroll::zuctovani_mezd
