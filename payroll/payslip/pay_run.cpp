#include "payroll/payslip/pay_run.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/legislation/health_premium.h"
#include "payroll/payslip/health.h"
#include "payroll/payslip/rounding.h"
#include "payroll/registers/calendars.h"
#include "payroll/services/employee_values.h"
#include "payroll/services/lookups.h"
#include "payroll/tables/month_tables.h"

#include <QDate>

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace payroll {

namespace z = zaokrouhleni;
namespace P = veta_ridici_mzdy;

namespace {

const QString Zaporna = QStringLiteral("Zaporna");

// The card as the computation reads it.
struct Karta {
    int cislo = 0;
    QString prijmeni, jmeno, titul, ulice, bydliste, rc;
    QDate od, do_;
    int kdoPlatiDan = 0, jakaDan = 1, jakeSocialni = 1, jakeZdravotni = 1;
    bool duchodce = false, student = false, zamestnanec = true;
    int odpPoplatnik = 0, odpInvalidita = 0, odpOstatni = 0;
    int stalyPlat = 0;
    std::array<int, 5> osOh{};
    bool kratitPlat = false;
    double tpd = 0;
    int idRpd = 0, stredisko = 0, vykon = 0;
    int cisloPenzFondu = 0;
    double pfSazba = 0, pfSmlouva = 0;
    int celyPlatSporit = 0;
    bool clenstviOS = false;
    QString typSlevySoc;
    int cisloZdravPoj = 0, osobniUcet = 0;
    std::array<double, 12> prumNemoc{};
    std::array<int, 10> volit{};
};

Karta karta(const db::Record &r)
{
    auto i = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toInt(); };
    auto d = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toDouble(); };
    auto t = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toString(); };
    auto b = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toBool(); };
    Karta k;
    k.cislo = i("Cislo");
    k.prijmeni = t("Prijmeni");
    k.jmeno = t("Jmeno");
    k.titul = t("Titul");
    k.ulice = t("Ulice");
    k.bydliste = t("Bydliste");
    k.rc = t("rc");
    k.od = r.value(QStringLiteral("pomer_od")).toDate();
    k.do_ = r.value(QStringLiteral("pomer_do")).toDate();
    k.kdoPlatiDan = i("Kdo_plati_dan");
    k.jakaDan = i("Jaka_dan");
    k.jakeSocialni = i("Jake_socialni");
    k.jakeZdravotni = i("Jake_zdravotni");
    k.duchodce = b("Duchodce");
    k.student = b("Student");
    k.zamestnanec = b("Zamestnanec");
    k.odpPoplatnik = i("Odp_poplatnik");
    k.odpInvalidita = i("Odp_invalidita");
    k.odpOstatni = i("Odp_ostatni");
    k.stalyPlat = i("Staly_plat");
    for (int n = 0; n < 5; ++n)
        k.osOh[size_t(n)] = r.value(QStringLiteral("Os_oh_%1").arg(n + 1)).toInt();
    k.kratitPlat = b("KratitPlat");
    k.tpd = d("tpd");
    k.idRpd = i("Id_rpd");
    k.stredisko = i("Stredisko");
    k.vykon = i("Vykon");
    k.cisloPenzFondu = i("Cislo_penz_fondu");
    k.pfSazba = d("penz_fond_podnik_sazba");
    k.pfSmlouva = d("penz_fond_podnik_smlouva");
    k.celyPlatSporit = i("Cely_plat_sporit");
    k.clenstviOS = b("Clenstvi_OS");
    k.typSlevySoc = t("TYP_SLEVY_SOC");
    k.cisloZdravPoj = i("Cislo_zdrav_poj");
    k.osobniUcet = i("Osobni_ucet");
    for (int m = 0; m < 12; ++m)
        k.prumNemoc[size_t(m)] = r.value(QStringLiteral("Prum_nemoc_%1").arg(m + 1)).toDouble();
    for (int n = 0; n < 10; ++n)
        k.volit[size_t(n)] = r.value(QStringLiteral("Volit_%1").arg(n + 1)).toInt();
    return k;
}

struct Hruby {
    int pocitadlo = 0, modul = 0, sloupec = 0;
    QString sloupecSlovy, text;
    double dnyOd = 0, dnyNeod = 0, hodOd = 0, hodNeod = 0, hodVedl = 0, kc1 = 0, kcCel = 0;
};

struct Dite {
    QString prijmeni, jmeno, bydliste, rc;
    int odpocitatelna = 0;
};

// Absolute and difference of one blocked value.
struct Par {
    qint64 abs = 0, dif = 0;
};
enum Blok { SocZaklad, Soc, ZdrZaklad, Zdr, DanZaklad, Dan, PocetBloku };

// General number with a decimal comma, as the messages show amounts.
QString obecne(double x) { return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString doplnene(const QString &t, int sirka) { return t.leftJustified(sirka, QLatin1Char(' '), true); }

class Beh {
public:
    Beh(db::Database &mzdy, const VstupVypoctu &v, const RizeniVypoctu &r) : m_db(mzdy), m_v(v), m_r(r)
    {
        m_rok = v.kontext.rok;
        m_mesic = v.kontext.aktivniMesic;
    }

    VysledekVypoctu proved();

private:
    // Reading once for the whole run.
    void nacti();
    QString fond(int idRpd);

    void zpracuj(bool pruchod2);
    void zapis(int modul, int sloupec, const QString &text, double castka, const QString &poznamka = {});
    std::pair<double, QString> vyber(Blok b, double vypocteno) const;
    int sloupecModulu(int modul) const;
    bool jde(int seznam, int sloupec) const;
    bool vMesici(int rezim) const { return framework::obdobi_v_mesici(rezim, m_rok, m_mesic, m_k->od, m_k->do_); }
    std::map<int, double> fixni(int od, int do_) const;

    void socialniDavky();
    void davkyZHrubych();
    void hrubeMzdy();
    void naturalniMzda();
    void ostatniDavky();
    void socZdrav();
    void dan(bool pruchod2);
    void ostatniSrazky();
    void kVyplate();
    void indikace();

    double hodinyFondu(const QDate &od, const QDate &do_, bool dny);
    double penzijniPrispevek() const;
    double odborovyPrispevek() const;
    double strop(double x, bool socialni) const;
    double minimalniZdravotniZaklad() const;
    bool budouOdpocitatelne();
    QString seznamSlev() const;
    QString stupenInvalidity() const;

    db::Database &m_db;
    const VstupVypoctu &m_v;
    const RizeniVypoctu &m_r;
    int m_rok = 0, m_mesic = 0;
    int m_vsedniDny = 0;
    VysledekVypoctu m_vysledek;

    const std::vector<Hruby> &hrubeRadky() const
    {
        static const std::vector<Hruby> zadne;
        const auto it = m_hrube.find(m_k->cislo);
        return it == m_hrube.end() ? zadne : it->second;
    }

    std::vector<Karta> m_karty;
    std::map<int, std::vector<Hruby>> m_hrube;
    std::map<int, std::map<int, double>> m_fixni;
    std::map<int, std::vector<Dite>> m_deti;
    std::map<int, std::array<Par, PocetBloku>> m_bloky;
    std::map<int, std::array<double, 2>> m_drivejsiZaklady; // social, health
    std::map<int, QString> m_fondy;
    NahradyMesice m_nahrady;
    SeznamyMezd m_seznamy;
    std::optional<db::Query> m_zapis;
    QStringList m_kombinace;

    // The current employee.
    const Karta *m_k = nullptr;
    bool m_zapsano = false;
    std::array<Par, PocetBloku> m_blok{};
    double m_hruba = 0, m_naturalni = 0, m_davky = 0, m_davky4 = 0, m_srazky = 0;
    double m_soc = 0, m_zdr = 0, m_dan = 0;
    double m_socSuma = 0, m_zdrSuma = 0, m_danSuma = 0;
    double m_dnyOd = 0, m_dnyNeod = 0, m_hodOd = 0, m_hodNeod = 0, m_hodVedl = 0;
    double m_nemocDan = 0;      // sick pay: taxed, not insured
    double m_neplaceneDny = 0;  // days of the unpaid-leave column
};

void Beh::nacti()
{
    for (const db::Record &r : m_db.select(QStringLiteral("SELECT * FROM Os_karty ORDER BY Cislo, Pocitadlo")))
        m_karty.push_back(karta(r));
    if (m_db.tableExists(hrube(m_mesic))) {
        db::Query q = m_db.query(QStringLiteral("SELECT Pocitadlo, Cislo_pracovnika, Modul, Sloupec, Sloupec_slovy, Text, Dny_od, "
                                                "Dny_neod, Hod_od, Hod_neod, Hod_vedl, Kc1, Kc_cel FROM %1 ORDER BY Pocitadlo")
                                     .arg(hrube(m_mesic)));
        while (q.next()) {
            Hruby h{int(q.integer(0)), int(q.integer(2)), int(q.integer(3)), q.text(4), q.text(5), q.number(6),
                    q.number(7), q.number(8), q.number(9), q.number(10), q.number(11), q.number(12)};
            m_hrube[int(q.integer(1))].push_back(h);
        }
    }
    {
        db::Query q = m_db.query(QStringLiteral("SELECT Cislo_pracovnika, Sloupec, SUM(Kcs) FROM Fixni GROUP BY Cislo_pracovnika, Sloupec"));
        while (q.next())
            m_fixni[int(q.integer(0))][int(q.integer(1))] += q.number(2);
    }
    {
        db::Query q = m_db.query(QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, Jmeno, Bydliste, rc, Odpocitatelna_dan FROM Deti "
                                                "ORDER BY Cislo_pracovnika, rc"));
        while (q.next())
            m_deti[int(q.integer(0))].push_back({q.text(1), q.text(2), q.text(3), q.text(4), int(q.integer(5))});
    }
    if (m_db.tableExists(blok(m_mesic))) {
        db::Query q = m_db.query(QStringLiteral("SELECT * FROM %1 ORDER BY Pocitadlo").arg(blok(m_mesic)));
        while (q.next()) {
            const int cislo = int(q.integer(q.column(QStringLiteral("Cislo_pracovnika"))));
            if (m_bloky.count(cislo))
                continue; // the first row of the employee counts
            std::array<Par, PocetBloku> p{};
            const char *nazvy[] = {"socialni_zaklad", "socialni", "zdravotni_zaklad", "zdravotni", "dan_zaklad", "dan"};
            for (int b = 0; b < PocetBloku; ++b) {
                p[size_t(b)].abs = q.integer(q.column(QString::fromLatin1(nazvy[b]) + QStringLiteral("_abs")));
                p[size_t(b)].dif = q.integer(q.column(QString::fromLatin1(nazvy[b]) + QStringLiteral("_dif")));
            }
            m_bloky[cislo] = p;
        }
    }
    // The year's earlier bases of every employee in one grouped statement.
    QStringList casti;
    for (int m = 1; m < m_mesic; ++m)
        if (m_db.tableExists(listina(m)))
            casti << QStringLiteral("SELECT Cislo_pracovnika, Modul, SUM(Hodnota) FROM %1 WHERE Modul IN (61, 62) "
                                    "GROUP BY Cislo_pracovnika, Modul")
                         .arg(listina(m));
    if (!casti.isEmpty()) {
        db::Query q = m_db.query(casti.join(QStringLiteral(" UNION ALL ")));
        while (q.next())
            m_drivejsiZaklady[int(q.integer(0))][q.integer(1) == 61 ? 0 : 1] += q.number(2);
    }
    m_nahrady = nahrady_mesice(m_db, m_mesic);
    m_seznamy.Nacti_sloupce_slovy(m_db);
    m_seznamy.Nacti_pojistovny(m_db);
    for (int d = 1; d <= framework::dni_mesice(m_mesic, m_rok); ++d)
        if (QDate(m_rok, m_mesic, d).dayOfWeek() <= 5)
            ++m_vsedniDny;
}

QString Beh::fond(int idRpd)
{
    auto it = m_fondy.find(idRpd);
    if (it != m_fondy.end())
        return it->second;
    if (!m_db.tableExists(QStringLiteral("Rpd")))
        return m_fondy[idRpd] = QStringLiteral("-");
    const auto r = m_db.select(QStringLiteral("SELECT Fond%1 FROM Rpd WHERE Pocitadlo = :p AND Rok = :r").arg(m_mesic),
                               {{QStringLiteral("p"), idRpd}, {QStringLiteral("r"), m_rok}});
    QString t = r.empty() ? QString() : r.front().value(0).toString();
    if (r.empty())
        t = QStringLiteral("-"); // no calendar row: marks the empty fund
    m_fondy[idRpd] = t;
    return t;
}

int Beh::sloupecModulu(int modul) const
{
    // Index of the module's (last) bound in the control record.
    static constexpr int index[15] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17};
    return m_v.ridici.modul(index[modul]);
}

bool Beh::jde(int seznam, int sloupec) const
{
    for (int s : m_v.nejde[size_t(seznam)])
        if (s != 0 && s == sloupec)
            return false;
    return true;
}

std::map<int, double> Beh::fixni(int od, int do_) const
{
    std::map<int, double> out;
    auto it = m_fixni.find(m_k->cislo);
    if (it == m_fixni.end())
        return out;
    for (const auto &[sloupec, suma] : it->second)
        if (sloupec >= od && sloupec <= do_)
            out[sloupec] = suma;
    return out;
}

std::pair<double, QString> Beh::vyber(Blok b, double vypocteno) const
{
    const Par &p = m_blok[size_t(b)];
    const double v = p.abs != 0 ? double(p.abs + p.dif) : vypocteno + double(p.dif);
    return {v, p.abs != 0 || p.dif != 0 ? QStringLiteral("blok") : QString()};
}

void Beh::zapis(int modul, int sloupec, const QString &text, double castka, const QString &poznamka)
{
    const bool vzdy = modul == 4 || modul == 9 || modul == 14 || (modul >= 87 && modul <= 94);
    if (std::fabs(castka) <= 0.01 && !vzdy)
        return;
    if (modul >= 1 && modul <= 14 && sloupec == 0) {
        m_vysledek.chyby << QStringLiteral("Pracovník %1 : v parametrech není zadán").arg(m_k->cislo)
                         << QStringLiteral("     sloupec pro modul %1.").arg(modul);
        return;
    }
    const double hodnota = z::hodnota_radku(modul, castka);
    db::Query &q = *m_zapis;
    int i = 1;
    q.bindInteger(i++, m_mesic);
    q.bindInteger(i++, m_k->cislo);
    // Cut to the table's widths: several taken-over bases make a longer note.
    q.bindText(i++, m_k->prijmeni.left(30));
    q.bindText(i++, (m_k->titul.trimmed().isEmpty() ? m_k->jmeno : m_k->jmeno + QStringLiteral(", ") + m_k->titul).left(20));
    modul != 0 ? q.bindInteger(i++, modul) : q.bindNull(i++);
    sloupec != 0 ? q.bindInteger(i++, sloupec) : q.bindNull(i++);
    q.bindText(i++, text.left(30));
    std::fabs(castka) < 0.001 ? q.bindNull(i++) : q.bindNumber(i++, hodnota);
    q.bindText(i++, poznamka.left(100));
    for (int v : m_k->volit)
        q.bindInteger(i++, v);
    q.bindInteger(i++, modul * 100 + sloupec);
    q.exec();
    m_zapsano = true;
    SouhrnVypoctu &s = m_vysledek.souhrn;
    switch (modul) {
    case 2: s.hrube += hodnota; break;
    case 3: s.naturalni += hodnota; break;
    case 4: s.davky += hodnota; break;
    case 61: s.socialniZaklady += hodnota; break;
    case 62: s.zdravotniZaklady += hodnota; break;
    default: break;
    }
}

void Beh::socialniDavky()
{
    m_davky = m_davky4 = m_nemocDan = 0;
    m_dnyOd = m_dnyNeod = m_hodOd = m_hodNeod = m_hodVedl = 0;
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 4)
            continue;
        zapis(4, h.sloupec, QStringLiteral("karanténa příspěvek"), h.kcCel, h.text);
        m_davky += h.kcCel;
        m_davky4 += h.kcCel;
        m_dnyNeod += h.dnyNeod;
        m_hodNeod += h.hodNeod;
    }
}

void Beh::davkyZHrubych()
{
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 5)
            continue;
        zapis(5, h.sloupec, h.sloupecSlovy, h.kcCel, QString::number(h.pocitadlo));
        m_davky += h.kcCel;
        // Income Tax Act § 6: the compensation of sickness and quarantine is taxable income.
        if (m_nahrady.nemocRadky.count(h.pocitadlo))
            m_nemocDan += h.kcCel;
        m_dnyNeod += h.dnyNeod;
        m_hodNeod += h.hodNeod;
    }
}

double Beh::hodinyFondu(const QDate &od, const QDate &do_, bool dny)
{
    const QString t = fond(m_k->idRpd);
    if (t == QStringLiteral("-"))
        return 0;
    const DnyFondu hodnoty = rozdel_fond(t);
    auto vMesici = [this](const QDate &d) { return d.isValid() && d.year() == m_rok && d.month() == m_mesic; };
    const int prvni = vMesici(od) ? od.day() : 1;
    const int posledni = vMesici(do_) ? do_.day() : framework::dni_mesice(m_mesic, m_rok);
    double minut = 0;
    int pocet = 0;
    for (int d = prvni; d <= posledni; ++d) {
        // A month text shorter than the month counts the missing days as free. Labour Code § 115(3):
        // a holiday at 0:00 keeps its shift, so the salary is not docked for it.
        const int m = minuty_dne_se_svatkem(hodnoty, QDate(m_rok, m_mesic, d));
        minut += m;
        if (m > 0)
            ++pocet;
    }
    return dny ? pocet : minut / 60.0;
}

void Beh::hrubeMzdy()
{
    m_hruba = m_socSuma = m_zdrSuma = m_danSuma = m_neplaceneDny = 0;
    auto pridej = [this](int sloupec, double castka) {
        m_hruba += castka;
        if (jde(0, sloupec))
            m_socSuma += castka;
        if (jde(1, sloupec))
            m_zdrSuma += castka;
        if (jde(2, sloupec))
            m_danSuma += castka;
    };
    std::map<int, Hruby> sloupce;
    for (const Hruby &h : hrubeRadky()) {
        if (h.modul != 1)
            continue;
        Hruby &s = sloupce[h.sloupec];
        s.dnyOd += h.dnyOd;
        s.dnyNeod += h.dnyNeod;
        s.hodOd += h.hodOd;
        s.hodNeod += h.hodNeod;
        s.hodVedl += h.hodVedl;
        s.kc1 += h.kc1;
        s.kcCel += h.kcCel;
    }
    const io::BinRecord &rid = m_v.ridici.zaznam();
    for (const auto &[sloupec, s] : sloupce) {
        m_dnyOd += s.dnyOd;
        m_dnyNeod += s.dnyNeod;
        m_hodOd += s.hodOd;
        m_hodNeod += s.hodNeod;
        m_hodVedl += s.hodVedl;
        const double castka = z::koruny_sloupce(s.kcCel);
        pridej(sloupec, castka);
        zapis(1, sloupec, m_seznamy.sloupec_slovy(sloupec), castka);
        if (sloupec == rid.i16(P::sledovany_sloupec))
            zapis(71, 0, QStringLiteral("čerpaná dovolená"), s.dnyNeod);
        else if (sloupec == rid.i16(P::sledovany_sloupec + 2))
            zapis(72, 0, QStringLiteral("hodiny vyčerpané dovolené"), s.hodNeod);
        else if (sloupec == rid.i16(P::sledovany_sloupec + 4)) {
            zapis(73, 0, QStringLiteral("neplacené volno"), s.kc1);
            m_neplaceneDny += s.dnyNeod;
        }
    }

    bool fondy = m_k->stalyPlat >= 1;
    for (int v : m_k->osOh)
        fondy = fondy || v >= 1;
    if (fondy && m_k->tpd == 0) {
        // Without weekly hours there is no fund to share the salary by.
        m_vysledek.chyby << QStringLiteral("Pracovník %1 : týdenní pracovní doba je 0.").arg(m_k->cislo);
        fondy = false;
    }
    if (fondy) {
        const double w = framework::pracovni_dny(m_mesic, m_rok, m_k->od, m_k->do_);
        const double e = w * m_k->tpd / 5;
        const double f = m_vsedniDny * m_k->tpd / 5;
        const double p = e - m_hodNeod;
        const QDate predMesicem(m_rok, m_mesic, 1), poMesici = QDate(m_rok, m_mesic, 1).addMonths(1);
        const double cMesic = hodinyFondu(predMesicem.addDays(-1), poMesici, false);
        const QDate konec = m_k->do_.isValid() ? m_k->do_ : poMesici;
        const double cPomer = hodinyFondu(m_k->od, konec, false);
        const QString misto = framework::ZeroPad(m_k->stredisko, 2) + QLatin1Char(' ') + framework::ZeroPad(m_k->vykon, 3);
        auto podil = [&](double castka) {
            if (m_k->kratitPlat)
                return cMesic == 0 ? 0.0 : z::pul_nahoru(castka * (cPomer - m_hodNeod) / cMesic);
            return z::pul_nahoru(castka * p / f);
        };
        if (m_k->stalyPlat > 0) {
            const double l = e - m_hodNeod;
            const double d = z::na_desetiny(l * 5 / m_k->tpd, 2);
            if (m_k->kratitPlat) {
                m_dnyOd += hodinyFondu(m_k->od, konec, true) - m_dnyNeod;
                m_hodOd += cPomer - m_hodNeod;
            } else {
                m_dnyOd += d;
                m_hodOd += l;
            }
            const double castka = podil(m_k->stalyPlat);
            const QString pozn = QStringLiteral("ST PLAT: ") + misto + framework::cislo_carka(10, 2, d)
                                 + framework::cislo_carka(10, 2, l) + QStringLiteral(" *%1*").arg(m_k->stalyPlat);
            const int sl = m_v.ridici.stalyPlatSl();
            zapis(1, sl, QStringLiteral("stálý plat"), castka, pozn);
            pridej(sl, castka);
        }
        for (int n = 1; n <= 5; ++n) {
            const int v = m_k->osOh[size_t(n - 1)];
            if (v <= 0)
                continue;
            const double castka = podil(v);
            const QString pozn = QStringLiteral("OS OH %1: ").arg(n) + misto + QLatin1Char(' ')
                                 + doplnene(m_v.ridici.osOhText(n), 20) + QStringLiteral(" *%1*").arg(v);
            const int sl = m_v.ridici.osOhSl(n);
            zapis(1, sl, QStringLiteral("osobní ohodnocení %1").arg(n), castka, pozn);
            pridej(sl, castka);
        }
    }
    zapis(2, sloupecModulu(2), QStringLiteral("hrubá celkem"), m_hruba);
    zapis(51, 0, QStringLiteral("dny odpracované"), m_dnyOd);
    zapis(52, 0, QStringLiteral("dny neodpracované"), m_dnyNeod);
    zapis(53, 0, QStringLiteral("hodiny odpracované"), m_hodOd);
    zapis(54, 0, QStringLiteral("hodiny neodpracované"), m_hodNeod);
    zapis(55, 0, QStringLiteral("hodiny vedlejší poměr"), m_hodVedl);
}

void Beh::naturalniMzda()
{
    m_naturalni = 0;
    std::map<int, double> sloupce;
    for (const Hruby &h : hrubeRadky())
        if (h.modul == 3)
            sloupce[h.sloupec] += h.kcCel;
    for (const auto &[sloupec, suma] : sloupce) {
        m_naturalni += suma;
        zapis(3, sloupec, m_seznamy.sloupec_slovy(sloupec), suma);
        const double zaklad = z::koruny_sloupce(suma);
        if (jde(0, sloupec))
            m_socSuma += zaklad;
        if (jde(1, sloupec))
            m_zdrSuma += zaklad;
    }
}

double Beh::penzijniPrispevek() const
{
    const double s = m_k->pfSazba;
    return s >= 1 - 0.001 ? s : z::podil_na_halire(m_hruba, s);
}

void Beh::ostatniDavky()
{
    const int pf = m_v.ridici.pfPodnik(0);
    for (const auto &[sloupec, suma] : fixni(m_v.ridici.modul(6), m_v.ridici.modul(7))) {
        m_davky += suma;
        zapis(5, sloupec, m_seznamy.sloupec_slovy(sloupec), suma);
        if (sloupec == pf && std::fabs(suma) > 0.001)
            m_vysledek.chyby << QStringLiteral("Pracovník %1 : fixní, sl. %2 nesmí mít").arg(m_k->cislo).arg(sloupec)
                             << QStringLiteral("   zadné koruny (jde o PF organizace).");
    }
    if (m_k->cisloPenzFondu != 0)
        zapis(5, pf, m_seznamy.sloupec_slovy(pf), penzijniPrispevek(),
              QStringLiteral("PF org: ") + framework::ZeroPad(m_k->cisloPenzFondu, 2) + QStringLiteral(" - ") + obecne(m_k->pfSmlouva));
    zapis(6, sloupecModulu(6), QStringLiteral("příjem celkem"), m_hruba + m_davky);
}

double Beh::strop(double x, bool socialni) const
{
    auto it = m_drivejsiZaklady.find(m_k->cislo);
    const double y = it == m_drivejsiZaklady.end() ? 0 : it->second[socialni ? 0 : 1];
    const double s = x + y - (socialni ? m_v.legislativa.max_vz_soc : m_v.legislativa.max_vz_zdr);
    if (x <= s)
        return 0;
    return s > 0 ? x - s : x;
}

double Beh::minimalniZdravotniZaklad() const
{
    // Act 592/1992 § 3(5): days outside the employment, of sickness, quarantine and unpaid leave
    // take their share off the minimum base.
    const int dnu = framework::dni_mesice(m_mesic, m_rok);
    auto it = m_nahrady.vylouceneDny.find(m_k->cislo);
    const int nemoc = it == m_nahrady.vylouceneDny.end() ? 0 : it->second;
    const int vylouceno = dny_mimo_pomer(m_rok, m_mesic, m_k->od, m_k->do_) + nemoc + int(std::lround(m_neplaceneDny));
    return double(minimalni_zaklad_mesice(m_v.legislativa.MinimalniMzda, dnu, vylouceno));
}

void Beh::socZdrav()
{
    const Legislativa &l = m_v.legislativa;
    m_srazky = m_soc = m_zdr = 0;
    const int ks = m_k->jakeSocialni, kz = m_k->jakeZdravotni;

    double x = std::fabs(m_socSuma - m_hruba) < 0.999 ? m_hruba : m_socSuma;
    if ((ks == 2 && x < l.limit_pojisteni) || (ks == 3 && x < l.limit_dpp) || ks == 4)
        x = 0;
    const auto [socZaklad, slovoSz] = vyber(SocZaklad, strop(x, true));
    zapis(61, 0, QStringLiteral("sociální pojištění základ"), socZaklad, QString::number(ks) + QLatin1Char(' ') + slovoSz);

    const double sazba = m_v.ridici.procSoc(0);
    double soc = 0;
    if ((ks == 2 && socZaklad < l.limit_pojisteni) || (ks == 3 && socZaklad < l.limit_dpp) || ks == 4)
        soc = 0;
    else if (ks == 5)
        soc = double(z::procento_nahoru(socZaklad, sazba) - z::procento_nahoru(socZaklad, l.proc_soc_duchodce));
    else
        soc = double(z::procento_nahoru(socZaklad, sazba));
    const auto [socKc, slovoS] = vyber(Soc, soc);
    m_soc = socKc;
    m_srazky += socKc;
    zapis(7, sloupecModulu(7), QStringLiteral("sociální pojištění Kč"), socKc, QString::number(ks) + QLatin1Char(' ') + slovoS);
    if ((m_rok > 2023 || (m_rok == 2023 && m_mesic > 1)) && !m_k->typSlevySoc.trimmed().isEmpty())
        zapis(70, 0, QStringLiteral("zákl. slevy soc. poj. zamtele"), socZaklad, m_k->typSlevySoc + QLatin1Char(' ') + slovoS);

    double y = std::fabs(m_zdrSuma - m_hruba) < 0.999 ? m_hruba : m_zdrSuma;
    const double vydelek = y;
    switch (kz) {
    case 2: y = std::max(y, minimalniZdravotniZaklad()); break;
    case 3: y = y < l.limit_pojisteni ? 0 : y; break;
    case 4: y = y >= l.limit_dpp ? y : 0; break;
    case 5: y = 0; break;
    default:
        if (m_k->duchodce || m_k->student)
            y = std::max(0.0, y - m_v.ridici.zaznam().i32(P::duchodce_neplati));
        break;
    }
    const auto [zdrZaklad, slovoZz] = vyber(ZdrZaklad, strop(y, false));
    zapis(62, 0, QStringLiteral("zdravotní pojištění základ"), zdrZaklad, QString::number(kz) + QLatin1Char(' ') + slovoZz);
    double zdr = 0;
    const double sazbaZdr = m_v.ridici.procZdrav(0) + m_v.ridici.procZdrav(1);
    if (kz == 2 && zdrZaklad > vydelek + 0.001)
        zdr = double(zdravotni_zamestnance_na_minimu(vydelek, zdrZaklad, sazbaZdr));
    else if (!((kz == 3 && zdrZaklad < l.limit_pojisteni) || kz == 5))
        zdr = double(z::procento_zdravotni(zdrZaklad, m_v.ridici.procZdrav(0)));
    const auto [zdrKc, slovoZ] = vyber(Zdr, zdr);
    m_zdr = zdrKc;
    m_srazky += zdrKc;
    zapis(8, sloupecModulu(8), QStringLiteral("zdravotní pojíštění Kč"), zdrKc, slovoZ);
    // The employer's share as the levies and the posting read it back from the rows just written.
    std::vector<double> zaklady;
    if (std::fabs(zdrZaklad) > 0.01)
        zaklady.push_back(z::hodnota_radku(62, zdrZaklad));
    m_vysledek.souhrn.zdravotniOrganizace +=
        double(zdravotni_pojistne(zaklady, z::hodnota_radku(8, zdrKc), sazbaZdr).zamestnavatel);
    if (std::fabs(zdrKc) > 0.001 || std::fabs(m_zdrSuma) > 0.001)
        zapis(87, 0, QStringLiteral("jméno zdravotní pojišťovny"), zdrZaklad,
              framework::ZeroPad(m_k->cisloZdravPoj, 2) + QStringLiteral(" - ") + m_seznamy.Jmeno_pojistovny(m_k->cisloZdravPoj));
}

QString Beh::seznamSlev() const
{
    QString t;
    auto radek = [&t](double castka, const char *text) {
        t += QStringLiteral("\r\n-  ") + obecne(castka) + QString::fromUtf8(text);
    };
    if (m_k->odpPoplatnik > 0)
        radek(m_k->odpPoplatnik, "  Kč  na poplatníka");
    if (m_k->odpInvalidita > 0)
        radek(m_k->odpInvalidita, "  Kč  na invaliditu");
    double deti = 0;
    auto it = m_deti.find(m_k->cislo);
    if (it != m_deti.end())
        for (const Dite &d : it->second)
            deti += d.odpocitatelna;
    if (std::fabs(deti) > 0.001)
        radek(deti, "  Kč  na děti");
    if (m_k->odpOstatni > 0)
        radek(m_k->odpOstatni, "  Kč  odpočitatelné ostatní");
    return t;
}

bool Beh::budouOdpocitatelne()
{
    if (vMesici(1))
        return true;
    const QString slevy = seznamSlev();
    if (vMesici(0) && !slevy.isEmpty())
        // Income Tax Act § 35ba, § 38k: a signed declaration gives the month's credits in full, even for
        // a part month; the clerk may still say No.
        return !m_r.dotaz || m_r.dotaz(otazka_slev(m_k->cislo, m_k->prijmeni, m_k->jmeno, slevy));
    return false;
}

QString Beh::stupenInvalidity() const
{
    if (m_k->odpInvalidita == 0)
        return {};
    for (int s = 0; s < 3; ++s)
        if (m_v.ridici.zaznam().i16(P::odpoc + 2 * (2 + s)) == m_k->odpInvalidita)
            return QString::number(s + 1);
    return QStringLiteral("3");
}

void Beh::dan(bool pruchod2)
{
    const Legislativa &l = m_v.legislativa;
    m_dan = 0;
    double prijem = m_danSuma + m_naturalni + m_nemocDan;
    auto [zakladBlok, slovoZaklad] = vyber(DanZaklad, prijem);
    // Income Tax Act § 38h(2): the advance's base is rounded up whole, hellers included.
    double dilci = zakladBlok;

    if (!pruchod2) {
        zapis(63, 0, QStringLiteral("dílčí základ"), dilci,
              QStringLiteral("zdaňuje pracovník číslo %1 ").arg(m_k->kdoPlatiDan) + slovoZaklad);
        m_kombinace << framework::ZeroPad(m_k->cislo, 6) + framework::ZeroPad(m_k->kdoPlatiDan, 6)
                           + framework::cislo_carka(15, 2, dilci) + framework::cislo_carka(15, 2, prijem);
        return;
    }
    if (!m_zapsano)
        return;

    QString poznamky;
    const QString ja = framework::ZeroPad(m_k->cislo, 6);
    for (QString &r : m_kombinace) {
        if (r.size() < 42 || r.mid(6, 6) != ja)
            continue;
        auto cislo = [](const QString &t) { return t.trimmed().remove(framework::oddelovac_tisicu()).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        dilci += cislo(r.mid(12, 15));
        prijem += cislo(r.mid(27, 15));
        poznamky += QStringLiteral("  (od pracovníka ") + r.left(6) + r.mid(12, 15) + QStringLiteral("  Kč)");
        r = QStringLiteral("@");
    }

    // The withholding tax's base is rounded down to whole crowns (§ 36(7)).
    const qint64 zaklad = qint64(std::floor(dilci + 1e-9));
    const qint64 zaokrouhleny = z::zaokrouhleny_zaklad(dilci);
    qint64 zaklad15 = 0, zaklad23 = 0, dan15 = 0, dan23 = 0;
    bool zaloha = false;
    double danPred = 0;
    QString text;
    const int k = m_k->jakaDan;
    const bool srazkova = (k == 4 && prijem <= l.limit_vydelku_srazkova) || (k == 2 && prijem < l.limit_dpp)
                          || (k == 3 && (prijem < l.limit_srazkova_autori || std::fabs(prijem - l.limit_srazkova_autori) < 0.001));
    if (zaklad < 0 || k == 5) {
    } else if (srazkova) {
        danPred = double(z::procento_dolu(double(zaklad), l.sazba_dane_1));
        text = QStringLiteral("srážková") + framework::cislo_na_text(10, 0, double(zaklad)) + framework::cislo_na_text(10, 0, double(zaklad));
    } else if (k == 3) {
        text = QStringLiteral("srážková") + framework::cislo_na_text(10, 0, double(zaklad)) + framework::cislo_na_text(10, 0, double(zaklad));
    } else if (k == 1 || k == 2 || k == 4) {
        const qint64 hranice = l.hranice_23_mesicni;
        zaklad15 = std::min(zaokrouhleny, hranice);
        zaklad23 = std::max<qint64>(0, zaokrouhleny - hranice);
        dan15 = z::procento_pul_nahoru(double(zaklad15), l.sazba_dane_1);
        dan23 = z::procento_pul_nahoru(double(zaklad23), l.sazba_dane_2);
        danPred = double(z::zaloha_celkem(zaklad15, l.sazba_dane_1, zaklad23, l.sazba_dane_2));
        zaloha = true;
        text = QStringLiteral("zálohová") + framework::cislo_na_text2(10, 0, double(zaklad))
               + framework::cislo_na_text2(10, 0, double(zaokrouhleny));
    }
    const auto [danBlok, slovoDan] = vyber(Dan, danPred);
    m_dan = danBlok;
    // § 38h(1): the advance is rounded up as one figure; its two parts add up to it.
    if (zaloha) {
        if (zaklad23 == 0)
            dan15 = qint64(std::llround(m_dan));
        else
            dan23 = qint64(std::llround(m_dan)) - dan15;
    }
    zapis(63, 0, QStringLiteral("dílčí základ"), dilci,
          QString::number(k) + poznamky + QLatin1Char(' ') + slovoDan);
    zapis(64, 0, QStringLiteral("daň před slevou"), m_dan);
    zapis(91, 0, QStringLiteral("dílčí základ 15%"), double(zaklad15));
    zapis(92, 0, QStringLiteral("dílčí základ 23%"), double(zaklad23));
    zapis(93, 0, QStringLiteral("daň před slevou ze základu 15%"), double(dan15));
    zapis(94, 0, QStringLiteral("daň před slevou ze základu 23%"), double(dan23));

    double deti = 0;
    if (budouOdpocitatelne()) {
        zapis(66, 0, QStringLiteral("sleva na poplatníka"), m_k->odpPoplatnik);
        zapis(67, 0, QStringLiteral("sleva na invaliditu"), m_k->odpInvalidita, stupenInvalidity());
        zapis(68, 0, QStringLiteral("sleva na studenta"), m_k->odpOstatni);
        m_dan = std::max(0.0, m_dan - m_k->odpPoplatnik - m_k->odpInvalidita - m_k->odpOstatni);
        auto it = m_deti.find(m_k->cislo);
        if (it != m_deti.end())
            for (const Dite &d : it->second) {
                zapis(88, 0, QStringLiteral("dítě pro daňové zvýhodnění"), 0,
                      doplnene(d.prijmeni, 30) + doplnene(d.jmeno, 20) + doplnene(d.bydliste, 30) + doplnene(d.rc, 13)
                          + framework::cislo_na_text(7, 0, d.odpocitatelna));
                deti += d.odpocitatelna;
            }
    }
    if (deti != 0)
        zapis(65, 0, QStringLiteral("sleva na děti"), deti);
    m_dan -= deti;
    if (m_dan < -0.001 && m_hruba + m_naturalni + 0.001 < double(l.MinimalniMzda / 2))
        m_dan = 0;
    if (m_dan < -0.001 && m_dan > -double(l.bonus_minimalni_mesicni))
        m_dan = 0;
    if (m_dan < -double(l.BonusMaximalni_Mesicni))
        m_dan = -double(l.BonusMaximalni_Mesicni);
    m_srazky += m_dan;
    zapis(9, sloupecModulu(9), m_dan < -0.001 ? QStringLiteral("daň - bonus") : QStringLiteral("daň"), m_dan,
          text + QLatin1Char(' ') + slovoDan);
}

double Beh::odborovyPrispevek() const
{
    const io::BinRecord &rid = m_v.ridici.zaznam();
    const double zaklad = m_hruba - m_zdr - m_soc - m_dan + m_davky4;
    const int c = m_k->cislo;
    double sazba;
    if (c >= rid.i32(P::os1_od) && c <= rid.i32(P::os1_do))
        sazba = rid.f64(P::sazba_OS1);
    else if (c >= rid.i32(P::os2_od) && c <= rid.i32(P::os2_do))
        sazba = rid.f64(P::sazba_OS2);
    else
        return 0;
    if (std::fabs(sazba) < 0.001)
        return 0;
    return sazba < 1 ? double(z::podil_oriznuty(zaklad, sazba)) : sazba;
}

void Beh::ostatniSrazky()
{
    if (!(m_zapsano || m_v.zaporneDovoleny) || !vMesici(0))
        return;
    const int pf = m_v.ridici.pfPodnik(1);
    const QString fond = framework::ZeroPad(m_k->cisloPenzFondu, 2) + QStringLiteral(" - ") + obecne(m_k->pfSmlouva);
    for (const auto &[sloupec, suma] : fixni(m_v.ridici.modul(12), m_v.ridici.modul(13))) {
        if (m_k->celyPlatSporit != 0 && m_k->celyPlatSporit == sloupec)
            continue; // the net-pay writer saves the whole pay there
        m_srazky += suma;
        const QString nazev = m_seznamy.sloupec_slovy(sloupec);
        zapis(10, sloupec, nazev, suma,
              db::upperCzech(nazev).contains(QStringLiteral("*PF*")) ? QStringLiteral("PF pra: ") + fond : QString());
        if (sloupec == pf && std::fabs(suma) > 0.001)
            m_vysledek.chyby << QStringLiteral("Pracovník %1 : fixní, sl. %2 nesmí mít").arg(m_k->cislo).arg(sloupec)
                             << QStringLiteral("   zadné koruny (jde o PF organizace).");
    }
    if (m_k->cisloPenzFondu != 0)
        zapis(10, pf, m_seznamy.sloupec_slovy(pf), penzijniPrispevek(), QStringLiteral("PF org: ") + fond);
    if (vMesici(1) && m_k->clenstviOS) {
        const double prispevek = odborovyPrispevek();
        m_srazky += prispevek;
        zapis(11, sloupecModulu(11), QStringLiteral("příspěvek odborový svaz"), prispevek);
    }
}

void Beh::kVyplate()
{
    const int sl13 = sloupecModulu(13);
    double zaloha = 0;
    for (const auto &[sloupec, suma] : fixni(sl13, sl13)) {
        zapis(13, sloupec, QStringLiteral("záloha"), suma);
        zaloha += suma;
    }
    const double vyplata = m_hruba + m_davky - m_srazky - zaloha;
    if (vyplata < -0.001 && !m_v.zaporneDovoleny) {
        m_vysledek.chyby << QStringLiteral("Pracovník  č.  %1:   %2  Kč").arg(m_k->cislo).arg(obecne(vyplata));
        m_vysledek.zaporne << framework::ZeroPad(m_k->cislo, 6);
    }
    if (m_k->celyPlatSporit != 0) {
        if (m_zapsano)
            zapis(14, sloupecModulu(14), QStringLiteral("k výplatě"), 0);
        zapis(10, m_k->celyPlatSporit, m_seznamy.sloupec_slovy(m_k->celyPlatSporit), vyplata);
        zapis(12, sloupecModulu(12), QStringLiteral("srážky celkem"), vyplata + m_srazky);
    } else {
        if (m_zapsano)
            zapis(14, sloupecModulu(14), QStringLiteral("k výplatě"), vyplata);
        zapis(12, sloupecModulu(12), QStringLiteral("srážky celkem"), m_srazky);
    }
}

void Beh::indikace()
{
    if (!m_zapsano)
        return;
    const double nemoc = m_mesic >= 1 && m_mesic <= 12 ? m_k->prumNemoc[size_t(m_mesic - 1)] : 0;
    const QString t = doplnene(m_k->ulice, 30) + doplnene(m_k->bydliste, 30) + doplnene(m_k->rc, 13)
                      + framework::ZeroPad(m_k->cislo, 6) + framework::ZeroPad(m_k->stredisko, 2)
                      + framework::ZeroPad(m_k->osobniUcet, 3) + framework::ZeroPad(m_k->cisloZdravPoj, 2)
                      + (m_k->zamestnanec ? QStringLiteral("0") : QStringLiteral("1"))
                      + (m_k->duchodce ? QStringLiteral("1") : QStringLiteral("0"))
                      + (m_k->student ? QStringLiteral("1") : QStringLiteral("0"))
                      + framework::cislo_na_text(5, 0, prumer_na_dovolenou(m_db, m_k->cislo, 1, m_mesic))
                      + framework::cislo_na_text(5, 0, nemoc);
    zapis(89, 0, QStringLiteral("indikace pracovníka"), 0, t);
}

void Beh::zpracuj(bool pruchod2)
{
    m_zapsano = false;
    auto b = m_bloky.find(m_k->cislo);
    m_blok = b == m_bloky.end() ? std::array<Par, PocetBloku>{} : b->second;
    socialniDavky();
    davkyZHrubych();
    hrubeMzdy();
    naturalniMzda();
    ostatniDavky();
    socZdrav();
    dan(pruchod2);
    ostatniSrazky();
    kVyplate();
    indikace();
}

VysledekVypoctu Beh::proved()
{
    m_db.dropTable(Zaporna);
    zaloz_vyplatni_listinu(m_db, m_mesic, 1);
    nacti();
    const QString tabulka = listina(m_mesic);
    try {
        db::Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM %1").arg(tabulka));
        m_zapis.emplace(m_db.query(QStringLiteral("INSERT INTO %1 (Mesic, Cislo_pracovnika, Prijmeni, Jmeno, Modul, Sloupec, "
                                                  "Co_je_to, Hodnota, Poznamka, Volit_1, Volit_2, Volit_3, Volit_4, Volit_5, "
                                                  "Volit_6, Volit_7, Volit_8, Volit_9, Volit_10, Mod_sl) VALUES (?, ?, ?, ?, ?, "
                                                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                       .arg(tabulka)));
        const int pocet = int(m_karty.size());
        for (int pruchod = 1; pruchod <= 2 && !m_vysledek.prerusen; ++pruchod) {
            for (int i = 0; i < pocet; ++i) {
                m_k = &m_karty[size_t(i)];
                const bool vlastni = (m_k->kdoPlatiDan != 0) == (pruchod == 1);
                const bool platit = vMesici(0) || m_hrube.count(m_k->cislo) > 0;
                if (vlastni && platit)
                    zpracuj(pruchod == 2);
                if (m_r.prubeh && !m_r.prubeh(pruchod == 1 ? QLatin1Char('A') : QLatin1Char('B'), m_k->cislo, i + 1, pocet)) {
                    m_vysledek.prerusen = true;
                    break;
                }
            }
        }
        m_zapis.reset();
        if (m_vysledek.prerusen) {
            m_vysledek.chyby.clear();
            m_vysledek.zaporne.clear();
            throw 0; // rolls back below
        }
        for (const QString &r : m_kombinace)
            if (!r.contains(QLatin1Char('@')))
                m_vysledek.chyby << QStringLiteral("Chybná kombinace pro zdanění:")
                                 << QStringLiteral("     ") + r.left(6) + QStringLiteral(" - ") + r.mid(6, 6);
        if (m_vysledek.chyby.isEmpty()) {
            SouhrnVypoctu &s = m_vysledek.souhrn;
            s.socialniOrganizace = double(z::podil_na_halire(s.socialniZaklady, m_v.legislativa.proc_soc2 / 100.0));
            t.commit();
            m_vysledek.listinaZapsana = true;
            return m_vysledek;
        }
        if (m_vysledek.zaporne.isEmpty())
            throw 0;
        // Only the negative payslips stay, under their own name, for the user to see.
        QStringList cisla;
        for (const QString &c : m_vysledek.zaporne)
            cisla << QString::number(c.toInt());
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE Cislo_pracovnika NOT IN (%2)").arg(tabulka, cisla.join(QLatin1Char(','))));
        t.commit();
    } catch (int) {
        m_db.dropTable(tabulka);
        return m_vysledek;
    } catch (...) {
        m_zapis.reset();
        m_db.dropTable(tabulka);
        throw;
    }
    m_db.renameTable(tabulka, Zaporna);
    m_vysledek.zapornaVytvorena = true;
    return m_vysledek;
}

} // namespace

QString otazka_slev(int cislo, const QString &prijmeni, const QString &jmeno, const QString &seznamSlev)
{
    return QStringLiteral("Pracovník č. %1 - %2 %3").arg(cislo).arg(prijmeni, jmeno) + QStringLiteral("\r\n")
           + QStringLiteral("pracovní poměr netrvá celý měsíc, ale pracovník má zadané slevy na dani:") + QStringLiteral("\r\n")
           + seznamSlev + QStringLiteral("\r\n\r\n") + QStringLiteral("Přiznáme mu tyto slevy na dani?") + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Zadáte-li \"ANO\", pak se pracovníkovi tyto slevy na dani přiznají.\r\n\r\n")
           + QStringLiteral("Zadáte-li \"NE\", pak se pracovníkovi slevy na dani nepřiznají,\r\ni když je v osobní kartě má zadané.\r\n");
}

VysledekVypoctu proved_vypocet_vyplat(db::Database &mzdy, const VstupVypoctu &vstup, const RizeniVypoctu &rizeni)
{
    Beh beh(mzdy, vstup, rizeni);
    return beh.proved();
}

void po_zavreni_vypoctu(db::Database &mzdy, int mesic, const VysledekVypoctu &v)
{
    if (!v.chyby.isEmpty() && v.chyby.size() != v.zaporne.size()) {
        mzdy.dropTable(listina(mesic));
        mzdy.dropTable(Zaporna);
    }
}

bool povoleny_zaporne_vyplaty(db::Database &mzdy)
{
    const auto r = mzdy.select(QStringLiteral("SELECT text FROM Ridici WHERE Modul = 14 ORDER BY Pocitadlo LIMIT 1"));
    return !r.empty() && r.front().value(0).toString().contains(QStringLiteral("---"));
}

} // namespace payroll
