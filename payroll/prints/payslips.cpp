/*
 * Builds the payslips from the sorted rows of January to the run month. `vyplatni_pasky` cuts the
 * rows into runs of one employee and hands each run to `Pasky`, which has read the cards and
 * overtime hours once beforehand. There a first pass collects sums and decides whether the
 * employee gets a payslip, and a second pass turns each group of equal `Mod_sl` into printed
 * lines. Both passes rely on the sort order of the input. In the pairs of amounts, index 0 is the
 * run month and index 1 the total from January.
 */
#include "payroll/prints/payslips.h"

#include "framework/base/numbers.h"
#include "payroll/payslip/rounding.h"
#include "payroll/prints/notes.h"
#include "payroll/services/employee_values.h"

#include <QHash>

#include <cmath>

namespace payroll::tisky {

namespace {

// Sums of doubles rarely come out at an exact zero, so anything up to 0.001 either way counts as
// none: 0.0004 is zero, -0.01 is not.
bool nenulove(double v)
{
    return std::abs(v) > 0.001;
}

int volit(const RadekListiny &r, int n)
{
    const int v[] = {r.Volit_1, r.Volit_2, r.Volit_3, r.Volit_4, r.Volit_5,
                     r.Volit_6, r.Volit_7, r.Volit_8, r.Volit_9, r.Volit_10};
    return n >= 1 && n <= 10 ? v[n - 1] : 0;
}

// The net wage's share of a row.
double cista_cast(const RadekListiny &r, int nemocSloupec)
{
    // For example, 30000 in module 2, 4000 in module 7 and 500 in module 9 give 30000 - 4000 - 500
    // = 25500. Module 5 counts only in the sickness column, and a negative value in module 9
    // counts as 0 instead of raising the net wage.
    switch (r.Modul) {
    case 2:
    case 3:
    case 4: return r.Hodnota;
    case 5: return r.Sloupec == nemocSloupec ? r.Hodnota : 0;
    case 7:
    case 8: return -r.Hodnota;
    case 9: return r.Hodnota > 0 ? -r.Hodnota : 0;
    default: return 0;
    }
}

struct Karta {
    double nevycerpano = 0, narok = 0, nevycerpanoHod = 0, tpd = 0;
    std::array<double, 12> benefit{};
};

// A column the table does not have reads as 0, so a card table without it still loads.
double pole(const db::Record &r, const QString &jmeno)
{
    const int i = r.indexOf(jmeno);
    return i >= 0 ? r.value(i).toDouble() : 0;
}

QHash<int, Karta> nacti_karty(db::Database &mzdy)
{
    QHash<int, Karta> out;
    db::Query q(mzdy, QStringLiteral("select * from Os_karty"));
    while (q.next()) {
        const db::Record r = q.record();
        Karta k;
        k.nevycerpano = pole(r, QStringLiteral("Dovolena_nevycerpano"));
        k.narok = pole(r, QStringLiteral("Dovolena_narok"));
        k.nevycerpanoHod = pole(r, QStringLiteral("Dovolena_nevycerpano_hod"));
        k.tpd = pole(r, QStringLiteral("tpd"));
        for (int m = 1; m <= 12; ++m)
            k.benefit[size_t(m - 1)] = pole(r, QStringLiteral("Benefit%1").arg(m));
        // Should a number occur twice, the card read later replaces the earlier one.
        out.insert(int(pole(r, QStringLiteral("Cislo"))), k);
    }
    return out;
}

// Overtime hours per employee and month from the gross wages; a month without its table has none.
std::vector<QHash<int, double>> hodiny_prescasu(db::Database &mzdy, const NastaveniPasek &n)
{
    // Indexed directly by month, so element 0 stays unused. The month has been checked to be 1 to
    // 12 by `vyplatni_pasky`.
    std::vector<QHash<int, double>> out(size_t(n.mesic) + 1);
    if (n.prescasySloupec <= 0 || n.prescasyKc < 1 || n.prescasyKc > 4)
        return out;
    for (int m = 1; m <= n.mesic; ++m) {
        if (!mzdy.tableExists(hrube(m)))
            continue;
        // The column and table names cannot be bound as parameters and are put into the text; the
        // check above keeps the column within Kc1 to Kc4.
        db::Query q(mzdy, QStringLiteral("select Cislo_pracovnika, sum(Kc%1) from %2 where Sloupec=:s group by Cislo_pracovnika")
                              .arg(n.prescasyKc)
                              .arg(hrube(m)));
        q.bind(QStringLiteral("s"), n.prescasySloupec);
        while (q.next())
            out[size_t(m)].insert(int(q.integer(0)), q.number(1));
    }
    return out;
}

RadekPasky radek_pasky(RadekPasky::Druh druh, const QString &text, double mesic, double celkem)
{
    RadekPasky r;
    r.druh = druh;
    r.text = text;
    r.mesic = mesic;
    r.celkem = celkem;
    return r;
}

QString v_zavorce(double h)
{
    return QStringLiteral("(%1)").arg(framework::desetinny_text(h));
}

// Keeps references to the database and the settings, so both must outlive it.
class Pasky {
public:
    Pasky(db::Database &mzdy, const NastaveniPasek &n)
        : m_mzdy(mzdy), m_n(n), m_karty(nacti_karty(mzdy)), m_prescasy(hodiny_prescasu(mzdy, n))
    {
    }

    // One employee's rows [b, e).
    void pracovnik(const RadekListiny *b, const RadekListiny *e, std::vector<Paska> &out)
    {
        const int M = m_n.mesic;
        const RadekListiny *prvni14 = nullptr, *prvni6 = nullptr;
        bool udaj = false;
        std::array<double, 2> m90{}, cista{}, soc{}, zdrav{}, pens{};
        double dny = 0, hod = 0, denni = 0, druhy = 0;
        for (const RadekListiny *r = b; r != e; ++r) {
            const bool tento = r->Mesic == M;
            const double c = cista_cast(*r, m_n.nemocSloupec);
            cista[1] += c;
            if (r->Modul == 90)
                m90[1] += r->Hodnota;
            if (r->Modul == 61)
                soc[1] += r->Hodnota;
            if (r->Modul == 62)
                zdrav[1] += r->Hodnota;
            const bool penzijni = m_n.pf[0] != 0 && r->Sloupec == m_n.pf[0];
            if (penzijni)
                pens[1] += r->Hodnota;
            if (r->Modul == 71)
                dny += r->Hodnota;
            if (r->Modul == 72)
                hod += r->Hodnota;
            // Above this line the sums run from January; below it only the run month's rows count.
            if (!tento)
                continue;
            cista[0] += c;
            if (r->Modul == 90)
                m90[0] += r->Hodnota;
            // Assigned, not added: of several such rows in the month the last one read stays.
            if (r->Modul == 61)
                soc[0] = r->Hodnota;
            if (r->Modul == 62)
                zdrav[0] = r->Hodnota;
            if (penzijni)
                pens[0] = r->Hodnota;
            if (r->Modul == 89) {
                denni = denni_prumer(r->Poznamka);
                druhy = druhy_prumer(r->Poznamka);
            }
            if (r->Modul == 14 && !prvni14)
                prvni14 = r;
            if (r->Modul == 6 && !prvni6)
                prvni6 = r;
            udaj = udaj || r->Modul <= 14;
        }
        // Returning here adds nothing to `out`, so the employee gets no payslip. A negative amount
        // passes the tests as well, because they ask only for a value other than zero.
        switch (m_n.vyber) {
        case VyberPasek::KVyplate:
            if (!prvni14 || !nenulove(prvni14->Hodnota))
                return;
            break;
        case VyberPasek::Prijem:
            if (!prvni6 || !nenulove(prvni6->Hodnota))
                return;
            break;
        case VyberPasek::Udaj:
            if (!udaj)
                return;
            break;
        case VyberPasek::Vsichni: break;
        }

        Paska p;
        // The caller passes runs of at least one row, so `e - 1` exists. The dimensions at the end
        // are read from this row.
        const RadekListiny &posledni = *(e - 1);
        p.cislo = b->Cislo_pracovnika;
        p.prijmeni = b->Prijmeni;
        p.jmeno = b->Jmeno;
        const bool sPrescasy = m_n.prescasySloupec > 0 && m_n.prescasyKc > 0;
        for (const RadekListiny *g = b; g != e;) {
            const RadekListiny *k = g;
            std::array<double, 2> suma{};
            // Rows of one `Mod_sl` must stand together. With run month 3 and values 1000, 1200 and
            // 1100 for months 1 to 3, `suma` becomes {1100, 3300}.
            while (k != e && k->Mod_sl == g->Mod_sl) {
                suma[1] += k->Hodnota;
                if (k->Mesic == M)
                    suma[0] += k->Hodnota;
                ++k;
            }
            // Within a group the rows go by month, so the wording and note come from the latest
            // month that has the item.
            const RadekListiny &r = *(k - 1);
            g = k;
            // The organisation's pension columns are not listed as items; the amounts of the first
            // one appear among the employer's payments.
            const bool pfSloupec = r.Sloupec != 0 && (r.Sloupec == m_n.pf[0] || r.Sloupec == m_n.pf[1]);
            if (r.Modul == 14) {
                p.radky.push_back(radek_pasky(RadekPasky::Vyplata, r.Co_je_to, suma[0], suma[1]));
                // The net wage was summed in the first pass, as it draws on rows of many modules;
                // module 90 is taken off here.
                p.radky.push_back(radek_pasky(RadekPasky::CistaMzda, QStringLiteral("čistá mzda"), cista[0] - m90[0],
                                              cista[1] - m90[1]));
            } else if (!pfSloupec && r.Modul <= 86) {
                RadekPasky radek = radek_pasky(RadekPasky::Polozka, text_polozky(r.Co_je_to, r.Poznamka), suma[0], suma[1]);
                if (sPrescasy && r.Sloupec == m_n.prescasySloupec) {
                    // Months without overtime give 0, since `value` returns the default for a
                    // number it does not hold.
                    double h = 0;
                    for (int m = 1; m <= M; ++m)
                        h += m_prescasy[size_t(m)].value(p.cislo);
                    radek.text2 = QStringLiteral("přesčasových hodin");
                    radek.mesic2 = v_zavorce(m_prescasy[size_t(M)].value(p.cislo));
                    radek.celkem2 = v_zavorce(h);
                } else if (sPrescasy && r.Modul == 9 && m90[0] > 0) {
                    radek.text2 = QStringLiteral("2. pilíř penzijní reformy");
                    radek.mesic2 = framework::desetinny_text(m90[0]);
                    radek.celkem2 = framework::desetinny_text(m90[1]);
                }
                p.radky.push_back(radek);
            } else {
                // Modules above 86 feed only the sums and averages; skipping them here also avoids
                // a rule after them.
                continue;
            }
            if (r.Modul == 2 || r.Modul == 6 || r.Modul == 12 || r.Modul == 14)
                p.radky.push_back(radek_pasky(RadekPasky::Cara, {}, 0, 0));
        }

        // An employee without a card gets one of zeros.
        const Karta karta = m_karty.value(p.cislo);
        std::array<double, 2> benefity{karta.benefit[size_t(M - 1)], 0};
        for (int m = 1; m <= M; ++m)
            benefity[1] += karta.benefit[size_t(m - 1)];
        // The total from January is tested too, so an employee with payments only in earlier
        // months still gets the block.
        for (int i = 0; i < 2; ++i)
            p.zamestnavatel = p.zamestnavatel || nenulove(soc[i]) || nenulove(zdrav[i]) || nenulove(pens[i]) ||
                              nenulove(benefity[i]);
        for (size_t i = 0; i < 2; ++i) {
            // The total is worked out from the summed base, not from monthly results. At 25 % two
            // bases of 1001 give 251 each, 502 together, while the base 2002 gives 501.
            p.socialni[i] = socialni_organizace(soc[i], m_n.procSoc2);
            p.zdravotni[i] = zdravotni_organizace(zdrav[i], m_n.zdravPrac, m_n.zdravPod);
            p.penzijni[i] = pens[i];
            p.benefity[i] = benefity[i];
        }
        p.dnyDovolene = dny_dovolene_zbyva(karta.nevycerpano, dny, karta.narok, karta.nevycerpanoHod, hod, karta.tpd);
        p.hodinDovolene = karta.narok + karta.nevycerpanoHod - hod;
        p.prumery = nenulove(denni) || nenulove(druhy);
        if (p.prumery) {
            p.denniPrumer = denni;
            p.hodinovyPrumer = prumer_na_dovolenou(m_mzdy, p.cislo, 2, M);
        }
        // An empty box is 0 and is skipped, as is a dimension whose value is 0.
        for (int h : m_n.hlediska) {
            if (h < 1 || h > 10)
                continue;
            if (const int v = volit(posledni, h); v != 0)
                p.hlediska << m_n.volitText[size_t(h - 1)] + QStringLiteral(": ") + QString::number(v);
        }
        out.push_back(std::move(p));
    }

private:
    db::Database &m_mzdy;
    const NastaveniPasek &m_n;
    QHash<int, Karta> m_karty;
    std::vector<QHash<int, double>> m_prescasy;
};

} // namespace

// With 120 hours left and 40 a week this gives 120 * 5 / 40 = 15 days; 100 hours at 37.5 a week
// give 13.33. Days are used only when all three hour figures are zero.
std::optional<double> dny_dovolene_zbyva(double nevycerpanoDny, double dnyCerpano, double narokHod,
                                         double nevycerpanoHod, double hodinCerpano, double tydneHodin)
{
    const bool vHodinach = nenulove(narokHod) || nenulove(nevycerpanoHod) || nenulove(hodinCerpano);
    if (!vHodinach)
        return nevycerpanoDny - dnyCerpano;
    // Guards the division below; the result without a value tells the print to omit the line.
    if (tydneHodin <= 0)
        return std::nullopt;
    return std::round((narokHod + nevycerpanoHod - hodinCerpano) * 5 / tydneHodin * 100) / 100;
}

qint64 socialni_organizace(double zaklad, double procSoc2)
{
    return zaokrouhleni::procento_nahoru(zaklad, procSoc2);
}

qint64 zdravotni_organizace(double zaklad, double procPrac, double procPod)
{
    // A total of 2701 splits into 901 for the employee and 1800 for the employer. For a negative
    // total, integer division cuts towards zero, which is also upwards: -2701 splits into -900 and
    // -1801.
    const qint64 t = zaokrouhleni::procento_nahoru(zaklad, procPrac + procPod);
    // The employee's third, rounded up, stays with the employee.
    const qint64 tretina = t >= 0 ? (t + 2) / 3 : -((-t) / 3);
    return t - tretina;
}

std::vector<Paska> vyplatni_pasky(db::Database &mzdy, const std::vector<RadekListiny> &radky, const NastaveniPasek &n)
{
    std::vector<Paska> out;
    if (n.mesic < 1 || n.mesic > 12)
        return out;
    Pasky pasky(mzdy, n);
    const RadekListiny *zacatek = radky.data();
    const RadekListiny *konec = zacatek + radky.size();
    for (const RadekListiny *b = zacatek; b != konec;) {
        const RadekListiny *e = b;
        // Only neighbouring rows are joined, so an employee whose rows were scattered would get
        // several payslips.
        while (e != konec && e->Cislo_pracovnika == b->Cislo_pracovnika)
            ++e;
        pasky.pracovnik(b, e, out);
        b = e;
    }
    return out;
}

} // namespace payroll::tisky
