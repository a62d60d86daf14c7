#pragma once
// The posting run's lines and the pieces its files share: the steps that turn the month's payslips
// into lines (the cost side, the employees' side, the employer's insurance).
#include "payroll/posting/payroll_posting.h"
#include "platform/db/db.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace payroll::zuctovani_mezd {

namespace P = veta_ridici_mzdy;

inline double setiny(double x) { return std::nearbyint(x * 100) / 100; } // ties to even under the default mode
inline bool nula(double x) { return std::fabs(x) <= 0.001; }
inline QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// One of the four insurance prescriptions: debit SU, debit AU, credit SU, credit AU.
using Predpis4 = std::array<int, 4>;

inline Predpis4 pojistne(const VetaRidiciMzdy &v, int offset)
{
    Predpis4 p{};
    for (int i = 0; i < 4; ++i)
        p[i] = v.zaznam().i16(offset + 2 * i);
    return p;
}

// The worker data of the month's employee-indication row.
struct Osoba {
    int st = 99, ucet = 999, pojistovna = 99;
    bool clen = false;
};

// One run's lines: each step reads a month table and adds its lines; the rows written whole and what
// makes the batch one-sided are kept beside them.
class Beh {
public:
    Beh(const Zadani &z, const Prubeh &p, Vysledek &v) : m_z(z), m_p(p), m_v(v), m_mzdy(z.dirMzdy) {}

    // The steps in their order, each announced by its progress text.
    void sestav();

    PolozkyZuctovani &polozky() { return m_polozky; }
    db::Database &mzdy() { return m_mzdy; }
    // Rows written in full by every run, outside the netting: code, SU, AU, centre, performance, md, dal.
    struct PrimyRadek {
        int kod, su, au, st, vykon;
        double md, dal;
    };
    const std::vector<PrimyRadek> &prime() const { return m_prime; }
    // What makes the batch one-sided, by line key.
    const std::map<std::string, QString> &jednostranne() const { return m_jednostranne; }
    QString jednostrannyPrimy() const { return m_jednostrannyPrimy; }
    void etapa(const QString &text)
    {
        if (m_p.etapa)
            m_p.etapa(text);
    }
    void etapa(const char *text) { etapa(QString::fromUtf8(text)); }

private:
    // What the steps read and how they add a line.
    void kontrolaPojistneho();
    void nactiOsoby();
    const Osoba &osoba(int cislo, int hvezdicek);
    bool clen(int cislo) { return osoba(cislo, 1).clen; }
    int domovske(int cislo) { return osoba(cislo, 2).st; }
    int osobniUcet(int cislo) { return osoba(cislo, 3).ucet; }
    int pojistovna(int cislo) { return osoba(cislo, 4).pojistovna; }
    void nactiPredpisy();
    void pridej(int kod, int su, int au, int st, int vykon, double md, double dal, const QString &predpis);
    // A posting whose one side has SU 0 and the other not leaves the batch unbalanced.
    static QString jednaStrana(int suMd, int suDal, const QString &predpis)
    {
        return (suMd == 0) != (suDal == 0) ? predpis : QString();
    }
    void nalez(const QString &text);
    bool rozvah() const { return m_z.ridici.zaznam().u8(P::rozvah_u_podle_st) != 0; }
    bool auDlePojistovny() const { return m_z.ridici.zaznam().u8(P::au_zdrav_poj_modifikovat) != 0; }
    std::pair<int, int> rozsah(int modul) const
    {
        static constexpr int od[15] = {0, 0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17};
        static constexpr int do_[15] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
        return {m_z.ridici.modul(od[modul]), m_z.ridici.modul(do_[modul])};
    }

    // The cost side: gross wages, salaries, the rounding and the wage in kind.
    void hruba(int kod, int cislo, int sloupec, int st, int vykon, int stroj, double castka, bool doG, bool zNoty);
    void hrubeMzdy(int modul, int kod, bool doG);
    void stalePlaty();
    void dorovnani();

    // The employees' side: benefits, deductions, their insurance, the second pillar and the tax.
    // A net prescription's side: SU, AU (−1 personal account), centre (−1 home centre), performance.
    struct Strana {
        int su, au, st, vykon;
    };
    Strana strana(int cislo, const std::array<int, 8> &u, int o);
    void cista(int kod, int cislo, int sloupec, double castka, bool srazkova = false);
    void davkyASrazky();
    void pojisteniPracovniku();
    void druhyPilir();
    void dan();

    // The employer's insurance and the rows written whole.
    void rozpocti(int kodNaklad, const Predpis4 &p, double celkem, const QString &predpis);
    void socialniPodniku();
    void zdravotniPodniku();
    void primeRadky();

    const Zadani &m_z;
    const Prubeh &m_p;
    Vysledek &m_v;
    db::Database m_mzdy;
    PolozkyZuctovani m_polozky;
    std::map<int, Osoba> m_osoby;
    std::map<int, std::array<int, 8>> m_hr, m_ci;
    std::map<int, std::vector<std::pair<int, int>>> m_stroje; // machine: (centre, performance) per row
    std::set<int> m_bezPredpisu;
    std::vector<PrimyRadek> m_prime;
    std::map<std::string, QString> m_jednostranne;
    QString m_jednostrannyPrimy;
    double m_g = 0; // posted gross wage
};

} // namespace payroll::zuctovani_mezd
