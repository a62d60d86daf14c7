#include "payroll/posting/payroll_posting.h"

#include "framework/base/calendar.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/ledger_files.h"
#include "payroll/legislation/health_premium.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QtDebug>

#include <array>
#include <cfenv>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace payroll::zuctovani_mezd {

namespace {

namespace P = veta_ridici_mzdy;

double setiny(double x) { return std::nearbyint(x * 100) / 100; } // ties to even under the default mode
bool nula(double x) { return std::fabs(x) <= 0.001; }
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// One of the four insurance prescriptions: debit SU, debit AU, credit SU, credit AU.
using Predpis4 = std::array<int, 4>;

Predpis4 pojistne(const VetaRidiciMzdy &v, int offset)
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

io::Result<Vysledek> konec(Konec k, const QString &zprava, Vysledek v = {})
{
    v.konec = k;
    v.zprava = zprava;
    return v;
}

QString nevyvazeno(const QString &predpis)
{
    return QStringLiteral("Účetní předpis %1 nemá účet MD nebo DAL - zúčtování by nebylo vyvážené.").arg(predpis);
}

class Beh {
public:
    Beh(const Zadani &z, const Prubeh &p, Vysledek &v) : m_z(z), m_p(p), m_v(v), m_mzdy(z.dirMzdy) {}

    void sestav()
    {
        kontrolaPojistneho();
        nactiOsoby();
        nactiPredpisy();
        etapa("Načítám  hrubé  mzdy  -  čekejte  prosím.");
        hrubeMzdy(1, 101, true);
        etapa("Načítám  stálé měsíční platy  -  čekejte  prosím.");
        stalePlaty();
        if (!m_polozky.radky().empty()) {
            etapa("Účtuji  haléřové dorovnání  -  čekejte  prosím.");
            dorovnani();
        }
        etapa("Načítám  naturální  mzdu  -  čekejte  prosím.");
        hrubeMzdy(3, 103, false);
        etapa("Načítám  dávky  a  srážky  -  čekejte  prosím.");
        davkyASrazky();
        etapa("Načítám  zdravotní a sociální pojištění  -  čekejte  prosím.");
        pojisteniPracovniku();
        etapa("Načítám zdravotní a sociální pojištění druhého pilíře - čekejte..");
        druhyPilir();
        etapa("Načítám  daň  -  čekejte  prosím.");
        dan();
        for (int s : m_bezPredpisu)
            m_v.nalezy << QStringLiteral("Nebyl nelezen účtovací předpis pro sloupec %1").arg(s);
        etapa("Počítám  odvod  na  sociální  pojištění  -  čekejte  prosím.");
        socialniPodniku();
        etapa("Počítám  odvod  na  zdravotní  pojištění  -  čekejte  prosím.");
        zdravotniPodniku();
        primeRadky();
        etapa({});
    }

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
    void kontrolaPojistneho()
    {
        const std::pair<int, const char *> predpisy[] = {{P::soc_prac, "sociální pojištění-pracovník"},
                                                         {P::soc_pod, "sociální pojištění-podnik"},
                                                         {P::zdrav_prac, "zdravotní pojištění-pracovník"},
                                                         {P::zdrav_pod, "zdravotní pojištění-podnik"}};
        for (const auto &[offset, nazev] : predpisy) {
            const Predpis4 p = pojistne(m_z.ridici, offset);
            if (p[0] == 0)
                m_v.nalezy << QStringLiteral("Není zadaný účet MD pro \"%1\".").arg(QString::fromUtf8(nazev));
            if (p[2] == 0)
                m_v.nalezy << QStringLiteral("Není zadaný účet DAL pro \"%1\".").arg(QString::fromUtf8(nazev));
        }
    }

    void nactiOsoby()
    {
        for (const db::Record &r : m_mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Poznamka FROM %1 WHERE Modul = 89 "
                                                                "ORDER BY Cislo_pracovnika, Pocitadlo")
                                                     .arg(listina(m_z.mesic)))) {
            const int cislo = r.value(0).toInt();
            if (m_osoby.count(cislo))
                continue;
            const QString u = r.value(1).toString().mid(79, 10).leftJustified(10, QLatin1Char(' '));
            bool ok = false;
            Osoba o;
            if (const int st = u.mid(0, 2).toInt(&ok); ok)
                o.st = st;
            if (const int uc = u.mid(2, 3).toInt(&ok); ok)
                o.ucet = uc;
            if (const int poj = u.mid(5, 2).toInt(&ok); ok)
                o.pojistovna = poj;
            o.clen = u.at(7) != QLatin1Char('0');
            m_osoby[cislo] = o;
        }
    }

    // One lookup of the worker data; a worker without an indication row is a finding per kind.
    const Osoba &osoba(int cislo, int hvezdicek)
    {
        static const Osoba nahradni;
        const auto it = m_osoby.find(cislo);
        if (it != m_osoby.end())
            return it->second;
        const QString nalez = QString(hvezdicek, QLatin1Char('*'))
                              + QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. %1.").arg(cislo);
        if (!m_v.nalezy.contains(nalez))
            m_v.nalezy << nalez;
        return nahradni;
    }
    bool clen(int cislo) { return osoba(cislo, 1).clen; }
    int domovske(int cislo) { return osoba(cislo, 2).st; }
    int osobniUcet(int cislo) { return osoba(cislo, 3).ucet; }
    int pojistovna(int cislo) { return osoba(cislo, 4).pojistovna; }

    void nactiPredpisy()
    {
        auto nacti = [this](const char *tabulka, int poli, std::map<int, std::array<int, 8>> &cil) {
            if (!m_mzdy.tableExists(QString::fromLatin1(tabulka)))
                return;
            QString sql = QStringLiteral("SELECT Sloupec");
            for (int i = 0; i < 8; ++i)
                sql += poli == 8 ? QStringLiteral(", U%1").arg(i + 1)
                                 : QStringLiteral(", U%1%2").arg(i % 4 + 1).arg(i < 4 ? QLatin1Char('z') : QLatin1Char('c'));
            sql += QStringLiteral(" FROM %1 ORDER BY Pocitadlo").arg(QString::fromLatin1(tabulka));
            for (const db::Record &r : m_mzdy.select(sql)) {
                const int s = r.value(0).toInt();
                if (cil.count(s))
                    continue; // the column's row with the lowest counter holds
                std::array<int, 8> u{};
                for (int i = 0; i < 8; ++i)
                    u[i] = r.value(i + 1).toInt();
                cil[s] = u;
            }
        };
        nacti("Uctuj_hr", 4, m_hr);
        nacti("Uctuj_ci", 8, m_ci);
        if (m_mzdy.tableExists(QStringLiteral("Stroje")))
            for (const db::Record &r : m_mzdy.select(QStringLiteral("SELECT Stroj, St, Vykon FROM Stroje ORDER BY Pocitadlo")))
                m_stroje[r.value(0).toInt()].push_back({r.value(1).toInt(), r.value(2).toInt()});
    }

    void pridej(int kod, int su, int au, int st, int vykon, double md, double dal, const QString &predpis)
    {
        m_polozky.pridej(kod, su, au, st, vykon, md, dal);
        if (su == 0 && !predpis.isEmpty() && !nula(md + dal))
            m_jednostranne.emplace(PolozkyZuctovani::klic(kod, su, au, st, vykon), predpis);
    }
    // A posting whose one side has SU 0 and the other not leaves the batch unbalanced.
    static QString jednaStrana(int suMd, int suDal, const QString &predpis)
    {
        return (suMd == 0) != (suDal == 0) ? predpis : QString();
    }

    // Gross or in-kind amount of one employee and column on the cost line and the payable line.
    void hruba(int kod, int cislo, int sloupec, int st, int vykon, int stroj, double castka, bool doG, bool zNoty)
    {
        const auto it = m_hr.find(sloupec);
        if (it == m_hr.end()) {
            m_bezPredpisu.insert(sloupec);
            return;
        }
        const bool jeClen = clen(cislo);
        const int o = jeClen ? 4 : 0;
        const std::array<int, 8> &u = it->second;
        int stMd = m_z.ridici.zaznam().u8(P::nakl_u_podle_st) ? st : 0;
        int vykonMd = vykon;
        if (!zNoty) {
            if (stroj != 0) {
                const auto s = m_stroje.find(stroj);
                if (s == m_stroje.end() || s->second.empty()) {
                    nalez(QStringLiteral("V souboru \"STROJE.DB\" není stroj číslo %1.").arg(stroj));
                } else if (s->second.size() > 1) {
                    nalez(QStringLiteral("Stroj číslo %1 nelze v souboru \"STROJE.DB\"").arg(stroj));
                    nalez(QStringLiteral("   jednoznačně nalézt."));
                } else {
                    stMd = s->second.front().first;
                    vykonMd = s->second.front().second;
                }
            }
            if (!jeClen && stMd == 99)
                stMd = domovske(cislo);
        }
        const int stDal = rozvah() ? domovske(cislo) : 0;
        const QString predpis = jednaStrana(u[o], u[o + 2], QString::number(sloupec));
        pridej(kod, u[o], u[o + 1], stMd, vykonMd, castka, 0, predpis);
        pridej(kod, u[o + 2], u[o + 3], stDal, 0, 0, castka, predpis);
        if (doG)
            m_g = setiny(m_g + castka);
    }

    void nalez(const QString &text)
    {
        if (!m_v.nalezy.contains(text))
            m_v.nalezy << text;
    }
    bool rozvah() const { return m_z.ridici.zaznam().u8(P::rozvah_u_podle_st) != 0; }
    bool auDlePojistovny() const { return m_z.ridici.zaznam().u8(P::au_zdrav_poj_modifikovat) != 0; }
    std::pair<int, int> rozsah(int modul) const
    {
        static constexpr int od[15] = {0, 0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17};
        static constexpr int do_[15] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
        return {m_z.ridici.modul(od[modul]), m_z.ridici.modul(do_[modul])};
    }

    void hrubeMzdy(int modul, int kod, bool doG)
    {
        const auto [od, do_] = rozsah(modul);
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Stredisko, Vykon, Stroj, SUM(Kc_cel) FROM %1 "
                                                  "WHERE Sloupec BETWEEN ?1 AND ?2 GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5")
                                       .arg(hrube(m_z.mesic)));
        q.bindInteger(1, od);
        q.bindInteger(2, do_);
        while (q.next()) {
            const double castka = q.number(5);
            if (kod == 101 && nula(castka))
                continue;
            hruba(kod, int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), int(q.integer(4)),
                  castka, doG, false);
        }
    }

    void stalePlaty()
    {
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Poznamka, Hodnota FROM %1 "
                                                  "WHERE Poznamka LIKE 'ST PLAT%' OR Poznamka LIKE 'OS OH%' ORDER BY Pocitadlo")
                                       .arg(listina(m_z.mesic)));
        while (q.next()) {
            const int cislo = int(q.integer(0));
            const QString nota = q.text(1);
            int sloupec = 0;
            QString nalezText;
            if (nota.startsWith(QLatin1String("ST PLAT"))) {
                sloupec = m_z.ridici.stalyPlatSl();
                nalezText = QStringLiteral("Nepřípustný sloupec pro stálý plat u pracovníka č. %1.").arg(cislo);
            } else {
                const int n = nota.mid(6, 1).toInt();
                if (!nota.startsWith(QLatin1String("OS OH ")) || n < 1 || n > 5)
                    continue;
                sloupec = m_z.ridici.osOhSl(n);
                nalezText = QStringLiteral("Nepřípustný sloupec pro OS OH %1 u pracovníka č. %2.").arg(n).arg(cislo);
            }
            if (sloupec == 0 || !m_z.ridici.sloupecVModulu(sloupec, 1)) {
                m_v.nalezy << nalezText;
                continue;
            }
            hruba(101, cislo, sloupec, nota.mid(9, 2).toInt(), nota.mid(12, 3).toInt(), 0, q.number(2), true, true);
        }
    }

    void dorovnani()
    {
        const double hrubeCelkem = m_mzdy.scalar(QStringLiteral("SELECT COALESCE(SUM(Hodnota), 0) FROM %1 WHERE Modul = 2")
                                                     .arg(listina(m_z.mesic)))
                                       .toDouble();
        const double d = setiny(hrubeCelkem - m_g);
        const std::string *md = nullptr, *dal = nullptr;
        double maxMd = 0, maxDal = 0;
        for (const auto &[k, s] : m_polozky.radky()) {
            if (!md || s.md > maxMd)
                md = &k, maxMd = s.md;
            if (!dal || s.dal > maxDal)
                dal = &k, maxDal = s.dal;
        }
        auto cast = [](const std::string &k, int od, int n) { return std::stoi(k.substr(od, n)); };
        const std::string kMd = *md, kDal = *dal;
        m_polozky.pridej(102, cast(kMd, 3, 3), cast(kMd, 6, 3), cast(kMd, 9, 2), cast(kMd, 11, 3), d, 0);
        m_polozky.pridej(102, cast(kDal, 3, 3), cast(kDal, 6, 3), cast(kDal, 9, 2), cast(kDal, 11, 3), 0, d);
    }

    // A net prescription's side: SU, AU (−1 personal account), centre (−1 home centre), performance.
    struct Strana {
        int su, au, st, vykon;
    };
    Strana strana(int cislo, const std::array<int, 8> &u, int o)
    {
        Strana s{u[o], u[o + 1], 0, u[o + 3]};
        if (s.au == -1)
            s.au = osobniUcet(cislo);
        if (rozvah())
            s.st = u[o + 2] == -1 ? domovske(cislo) : u[o + 2];
        return s;
    }
    void cista(int kod, int cislo, int sloupec, double castka, bool srazkova = false)
    {
        const auto it = m_ci.find(sloupec);
        if (it == m_ci.end()) {
            m_bezPredpisu.insert(sloupec);
            return;
        }
        const Strana md = strana(cislo, it->second, 0);
        Strana dal = strana(cislo, it->second, 4);
        if (srazkova)
            dal.au += 1;
        const QString predpis = jednaStrana(md.su, dal.su, QString::number(sloupec));
        pridej(kod, md.su, md.au, md.st, md.vykon, castka, 0, predpis);
        pridej(kod, dal.su, dal.au, dal.st, dal.vykon, 0, castka, predpis);
    }

    void davkyASrazky()
    {
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, SUM(Hodnota) FROM %1 "
                                                  "WHERE Modul IN (4, 5, 10, 11, 13, 14) GROUP BY 1, 2 ORDER BY 1, 2")
                                       .arg(listina(m_z.mesic)));
        const VetaRidiciMzdy &r = m_z.ridici;
        while (q.next()) {
            const int sloupec = int(q.integer(1));
            int kod = 999;
            if (r.sloupecVModulu(sloupec, 4))
                kod = 201;
            else if (r.sloupecVModulu(sloupec, 5))
                kod = sloupec + 200;
            else if (r.sloupecVModulu(sloupec, 10))
                kod = sloupec + 300;
            else if (r.sloupecVModulu(sloupec, 11))
                kod = 397;
            else if (r.sloupecVModulu(sloupec, 13))
                kod = 398;
            else if (r.sloupecVModulu(sloupec, 14))
                kod = 399;
            else
                m_v.nalezy << QStringLiteral("Nebyl nalezen kód pro sl. %1.").arg(sloupec);
            cista(kod, int(q.integer(0)), sloupec, q.number(2));
        }
    }

    void pojisteniPracovniku()
    {
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Hodnota FROM %1 WHERE Modul IN (7, 8) "
                                                  "ORDER BY Cislo_pracovnika, Pocitadlo")
                                       .arg(listina(m_z.mesic)));
        const Predpis4 soc = pojistne(m_z.ridici, P::soc_prac), zdr = pojistne(m_z.ridici, P::zdrav_prac);
        while (q.next()) {
            const int cislo = int(q.integer(0)), sloupec = int(q.integer(1));
            const double castka = q.number(2);
            const int st = rozvah() ? domovske(cislo) : 0;
            if (m_z.ridici.sloupecVModulu(sloupec, 7)) {
                const QString predpis = jednaStrana(soc[0], soc[2], QStringLiteral("\"sociální pojištění-pracovník\""));
                pridej(301, soc[0], soc[1], st, 0, castka, 0, predpis);
                pridej(301, soc[2], soc[3], st, 0, 0, castka, predpis);
            } else if (m_z.ridici.sloupecVModulu(sloupec, 8)) {
                const QString predpis = jednaStrana(zdr[0], zdr[2], QStringLiteral("\"zdravotní pojištění-pracovník\""));
                const int au = zdr[3] + (auDlePojistovny() ? pojistovna(cislo) : 0);
                pridej(302, zdr[0], zdr[1], st, 0, castka, 0, predpis);
                pridej(302, zdr[2], au, st, 0, 0, castka, predpis);
            } else {
                m_bezPredpisu.insert(sloupec);
            }
        }
    }

    void druhyPilir()
    {
        const io::IniFile ini(io::resolvePath(io::joinPath(m_z.dirMzdy, QStringLiteral("Nastaveni.ini"))));
        std::array<int, 4> u{};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            const int x = ini.readString(QStringLiteral("DruhyPilir"), QStringLiteral("SocPilir%1").arg(i + 1), QStringLiteral("0"))
                              .trimmed()
                              .toInt(&ok);
            u[i] = ok ? x : 0;
        }
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Hodnota FROM %1 WHERE Modul = 90 ORDER BY Pocitadlo")
                                       .arg(listina(m_z.mesic)));
        while (q.next()) {
            const int cislo = int(q.integer(0));
            const int st = rozvah() ? domovske(cislo) : 0;
            const QString predpis = jednaStrana(u[0], u[2], QStringLiteral("\"II. pilíř\""));
            pridej(396, u[0], u[1], st, 0, q.number(1), 0, predpis);
            pridej(396, u[2], u[3], st, 0, 0, q.number(1), predpis);
        }
    }

    void dan()
    {
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, Hodnota, Poznamka FROM %1 WHERE Modul = 9 "
                                                  "ORDER BY Cislo_pracovnika, Pocitadlo")
                                       .arg(listina(m_z.mesic)));
        const bool oddelene = m_z.ridici.zaznam().u8(P::srazkova_dan_oddelene) != 0;
        while (q.next()) {
            if (nula(q.number(2)))
                continue;
            const bool srazkova = oddelene && q.text(3).startsWith(QLatin1Char('S'), Qt::CaseInsensitive);
            cista(303, int(q.integer(0)), int(q.integer(1)), q.number(2), srazkova);
        }
    }

    // The employer's levy spread over the cost lines by their debit sums (the first largest share
    // takes the rounding); with no posted gross wage it goes whole on the prescription's cost account.
    void rozpocti(int kodNaklad, const Predpis4 &p, double celkem, const QString &predpis)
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

    void socialniPodniku()
    {
        const Predpis4 p = pojistne(m_z.ridici, P::soc_pod);
        const double sazba = m_z.procSoc2;
        std::vector<std::pair<std::array<int, 2>, double>> odvody; // (centre, 0), amount, in first-seen order
        double a = 0, b = 0;
        db::Query q = m_mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Hodnota, Poznamka FROM %1 WHERE Modul = 61 "
                                                  "ORDER BY Cislo_pracovnika, Pocitadlo")
                                       .arg(listina(m_z.mesic)));
        while (q.next()) {
            const double zaklad = q.number(1);
            const double odvod = std::trunc(zaklad * sazba / 100 + 0.9999);
            const int st = rozvah() ? domovske(int(q.integer(0))) : 0;
            auto it = std::find_if(odvody.begin(), odvody.end(), [st](const auto &o) { return o.first[0] == st; });
            if (it == odvody.end())
                odvody.push_back({{st, 0}, odvod});
            else
                it->second += odvod;
            // The pay computation stores the kind of insurance and a blank; the table drops the blank.
            (q.text(2).trimmed() == QLatin1String("3") ? b : a) += zaklad;
        }
        const double e = std::trunc(sazba * a / 100 + 0.9999) + std::trunc(sazba * b / 100 + 0.9999);
        if (std::fabs(e) < 0.001)
            return;
        const QString predpis = jednaStrana(p[0], p[2], QStringLiteral("\"sociální pojištění-podnik\""));
        double soucet = 0;
        std::size_t nejvetsi = 0;
        for (std::size_t i = 0; i < odvody.size(); ++i) {
            soucet += odvody[i].second;
            if (odvody[i].second > odvody[nejvetsi].second)
                nejvetsi = i;
        }
        if (!odvody.empty() && std::fabs(e - soucet) > 0.001)
            odvody[nejvetsi].second += e - soucet;
        rozpocti(401, p, e, predpis);
        for (const auto &[k, castka] : odvody)
            pridej(402, p[2], p[3], k[0], 0, 0, castka, predpis);
    }

    void zdravotniPodniku()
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
    void primeRadky()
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

// Texts of the codes read from the payroll's registers.
class TextyRadku {
public:
    TextyRadku(db::Database &mzdy, const Predpis4 &zdravPrac, const Predpis4 &zdravPod, bool auDlePojistovny)
        : m_zdravPrac(zdravPrac), m_zdravPod(zdravPod), m_au(auDlePojistovny)
    {
        if (mzdy.tableExists(QStringLiteral("Ridici")))
            for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Sloupec, text FROM Ridici ORDER BY Pocitadlo")))
                m_sloupce.emplace(r.value(0).toInt(), r.value(1).toString());
        if (mzdy.tableExists(QStringLiteral("Zdr_poj")))
            for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo, Nazev FROM Zdr_poj ORDER BY Pocitadlo")))
                m_pojistovny.emplace(r.value(0).toInt(), r.value(1).toString());
    }

    QString text(int kod, int au, bool dal) const
    {
        if (kod >= 202 && kod <= 299)
            return sloupec(kod - 200);
        if (kod >= 304 && kod <= 395)
            return sloupec(kod - 300);
        if (m_au && kod == 302 && dal)
            return pojistovna(au - m_zdravPrac[3]);
        if (m_au && kod == 502)
            return pojistovna(au - m_zdravPod[3]);
        return text_kodu(kod);
    }

private:
    QString sloupec(int s) const
    {
        const auto it = m_sloupce.find(s);
        return it == m_sloupce.end() ? QStringLiteral("neznámý sloupec") : it->second;
    }
    QString pojistovna(int cislo) const
    {
        const auto it = m_pojistovny.find(cislo);
        return it == m_pojistovny.end() ? QStringLiteral("%1  -  ústav  nenalezen").arg(cislo)
                                        : QStringLiteral("%1 - %2").arg(cislo).arg(it->second);
    }

    Predpis4 m_zdravPrac, m_zdravPod;
    bool m_au;
    std::map<int, QString> m_sloupce;
    std::map<int, QString> m_pojistovny;
};

} // namespace

std::string PolozkyZuctovani::klic(int kod, int su, int au, int st, int vykon)
{
    return (cislice(kod, 3) + cislice(su, 3) + cislice(au, 3) + cislice(st, 2) + cislice(vykon, 3)).toStdString();
}

void PolozkyZuctovani::pridej(int kod, int su, int au, int st, int vykon, double md, double dal)
{
    Strany &s = m_radky[klic(kod, su, au, st, vykon)];
    s.md = setiny(s.md + md);
    s.dal = setiny(s.dal + dal);
}

QString text_kodu(int kod)
{
    switch (kod) {
    case 101: return QStringLiteral("nákladové mzdy");
    case 102: return QStringLiteral("haléřové dorovnání");
    case 103: return QStringLiteral("naturální mzda");
    case 201: return QStringLiteral("sociální dávky");
    case 301: return QStringLiteral("sociální pojištění pracovník");
    case 302: return QStringLiteral("zdravotní pojištění pracovník");
    case 303: return QStringLiteral("daň z příjmu");
    case 396: return QStringLiteral("II. pilíř");
    case 397: return QStringLiteral("příspěvek odborový svaz");
    case 398: return QStringLiteral("záloha");
    case 399: return QStringLiteral("k výplatě");
    case 401: return QStringLiteral("sociální pojištění nákladové");
    case 402: return QStringLiteral("sociální pojištění odvod");
    case 501: return QStringLiteral("zdravotní pojištění nákladové");
    case 502: return QStringLiteral("zdravotní pojištění odvod");
    case 901: return QStringLiteral("1/2 náhrad (soc. poj. nákl.)");
    case 902: return QStringLiteral("1/2 náhrad (soc. poj. odvod)");
    case 903: return QStringLiteral("slevy soc. poj. (náklady)");
    case 904: return QStringLiteral("slevy soc. poj. (odvody)");
    case 999: return QStringLiteral("oprava s protokolem");
    default: return QStringLiteral("neidentifikovaná položka");
    }
}

QString zprava_uzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\r\nproto nelze zúčtování mezd spustit.")
        .arg(cislice(mesic, 2))
        .arg(rok);
}

io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh)
{
    using R = io::Result<Vysledek>;
    Vysledek v;
    v.datumZuctovani = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));
    {
        db::Database mzdy(z.dirMzdy);
        QString chybi;
        for (const QString &t : {hrube(z.mesic), listina(z.mesic)})
            if (!mzdy.tableExists(t))
                chybi += QStringLiteral("\r\n- nebyl nalezen soubor \"%1.DB\"").arg(t.toUpper());
        if (!chybi.isEmpty())
            return konec(Konec::ChybiTabulky, QStringLiteral("Chod nelze spustit, protože:") + chybi);
    }
    const io::Result<ledger::PripravaZuctovani> priprava = ledger::priprav_ucetnictvi_pro_zuctovani(z.dirUcet, z.dirUcetnictvi);
    if (!priprava)
        return konec(Konec::ChybiSoubory, priprava.error());
    if (priprava->rid_ucet.jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok));

    Beh beh(z, prubeh, v);
    try {
        beh.sestav();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        return R::failure(e.message());
    }

    // From the read-back to the commit the journal is ours alone.
    db::Database ucet(z.dirUcetnictvi);
    std::unique_ptr<db::ExclusiveLock> zamek;
    std::unique_ptr<db::Transaction> transakce;
    try {
        if (!ucet.tableExists(ledger::tabulkaUctovano()))
            throw db::Error(QStringLiteral("Uctovano chybí."));
        zamek = std::make_unique<db::ExclusiveLock>(ucet, ledger::tabulkaUctovano());
        transakce = std::make_unique<db::Transaction>(ucet);
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        return konec(Konec::Pouzivano, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."), v);
    }
    // The posting folder's record under the lock: the ledger may have closed the month since.
    const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(z.dirUcetnictvi);
    if (!rid)
        return R::failure(rid.error());
    if (rid->jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok), v);

    beh.etapa("Čtu soubor \"UCTOVANO.DB\".");
    PolozkyZuctovani &polozky = beh.polozky();
    {
        db::Query q = ucet.query(QStringLiteral("SELECT Puvod, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal FROM Uctovano "
                                                "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND UPPER(Puvod) LIKE '%MZDY%' "
                                                "ORDER BY Pocitadlo"));
        q.bindInteger(1, z.rok);
        q.bindInteger(2, z.mesic);
        while (q.next()) {
            bool ok = false;
            int kod = q.text(0).mid(5, 3).toInt(&ok);
            if (!ok)
                kod = 999;
            const double md = q.number(5), dal = q.number(6);
            polozky.pridej(kod, int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), int(q.integer(4)),
                           std::fabs(md) > 0.001 ? -md : 0, std::fabs(dal) > 0.001 ? -dal : 0);
        }
        db::Query mx = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
        mx.bindInteger(1, z.rok);
        mx.bindInteger(2, z.mesic);
        v.davka = mx.next() ? int(mx.integer(0)) + 1 : 1;
        db::Query pc = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
        v.posledniPred = pc.next() ? pc.integer(0) : 0;
    }

    // A one-sided prescription would leave the books unbalanced: nothing is written then.
    double md = 0, dal = 0;
    QString pricina;
    for (const auto &[k, s] : polozky.radky()) {
        if (std::stoi(k.substr(3, 3)) == 0) {
            const auto it = beh.jednostranne().find(k);
            if (it != beh.jednostranne().end() && pricina.isEmpty() && !(nula(s.md) && nula(s.dal)))
                pricina = it->second;
            continue;
        }
        if (std::fabs(s.md) > 0.001)
            md += s.md;
        if (std::fabs(s.dal) > 0.001)
            dal += s.dal;
    }
    for (const auto &r : beh.prime())
        if (r.su != 0)
            md += r.md, dal += r.dal;
    if (pricina.isEmpty())
        pricina = beh.jednostrannyPrimy();
    if (std::fabs(md - dal) > 0.005 && !pricina.isEmpty())
        return konec(Konec::Nevyvazeno, nevyvazeno(pricina.startsWith(QLatin1Char('"')) ? pricina
                                                                                      : QStringLiteral("sloupce ") + pricina),
                     v);

    beh.etapa("Zapisuji data do účetnictví.");
    const Predpis4 zdravPrac = pojistne(z.ridici, P::zdrav_prac), zdravPod = pojistne(z.ridici, P::zdrav_pod);
    const TextyRadku texty(beh.mzdy(), zdravPrac, zdravPod, z.ridici.zaznam().u8(P::au_zdrav_poj_modifikovat) != 0);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    ledger::UcetniZaznam zaklad;
    zaklad.Mesic_zuctovani = z.mesic;
    zaklad.Rok_zuctovani = z.rok;
    zaklad.Davka = v.davka;
    zaklad.Datum_Zuctovani = v.datumZuctovani;
    zaklad.Doklad = z.doklad;
    zaklad.Datum_Zapisu = io::Clock::now();
    const QDate splatnost = v.datumZuctovani.addDays(15);
    auto zapis = [&](int kod, int su, int au, int st, int vykon, double castka, bool naDal) {
        ledger::UcetniZaznam r = zaklad;
        r.Su = su;
        r.Au = au;
        r.St = st;
        r.Vykon = vykon;
        (naDal ? r.Kcs_Dal : r.Kcs_MD) = castka;
        r.Kcs = castka;
        r.Text = texty.text(kod, au, naDal).left(30);
        r.Puvod = QStringLiteral("mzdy ") + cislice(kod, 3);
        const bool faktura = naDal ? rid->fa_prijata(su) : rid->fa_vydana(su);
        const bool platba = naDal ? rid->fa_vydana(su) : rid->fa_prijata(su);
        if (faktura || platba)
            r.Cfa = z.mesic * 10000 + z.rok;
        if (faktura) {
            r.Datum_vystaveni = v.datumZuctovani;
            r.Datum_splatnosti = splatnost;
        }
        v.pocitadla.push_back(pripoj.pripoj(r));
        if (prubeh.poRadku)
            prubeh.poRadku(int(v.pocitadla.size()));
    };
    try {
        for (const auto &[k, s] : polozky.radky()) {
            const int kod = std::stoi(k.substr(0, 3)), su = std::stoi(k.substr(3, 3)), au = std::stoi(k.substr(6, 3)),
                      st = std::stoi(k.substr(9, 2)), vykon = std::stoi(k.substr(11, 3));
            if (su == 0)
                continue;
            if (std::fabs(s.md) > 0.001)
                zapis(kod, su, au, st, vykon, s.md, false);
            if (std::fabs(s.dal) > 0.001)
                zapis(kod, su, au, st, vykon, s.dal, true);
        }
        for (const auto &r : beh.prime())
            if (r.su != 0)
                zapis(r.kod, r.su, r.au, r.st, r.vykon, nula(r.md) ? r.dal : r.md, nula(r.md));
        transakce->commit();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        v.pocitadla.clear();
        return R::failure(e.message());
    }
    transakce.reset();
    zamek.reset();

    // The month counts as posted only once its rows are in the journal.
    const io::Result<VetaRidiciMzdy> veta =
        zmen_ridici_soubor_mzdy(z.dirMzdy, z.ridici, [&](VetaRidiciMzdy &r) {
            r.setDatumZuctovani(z.mesic, io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
        });
    if (!veta)
        return R::failure(veta.error());
    v.ridici = *veta;
    beh.etapa({});
    return v;
}

} // namespace payroll::zuctovani_mezd
