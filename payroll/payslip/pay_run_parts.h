#pragma once
// The pay run's state and its steps, shared by the files of its module families: the inputs read
// once, the incomes, the insurance, the tax and the deductions with the net pay.
#include "framework/base/calendar.h"
#include "payroll/payslip/pay_run.h"
#include "payroll/payslip/health.h"
#include "payroll/payslip/rounding.h"
#include "payroll/registers/calendars.h"
#include "payroll/services/lookups.h"

#include <QDate>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace payroll::vypocet {

namespace z = zaokrouhleni;
namespace P = veta_ridici_mzdy;

// The card as the computation reads it.
struct Karta {
    int cislo = 0;
    QString prijmeni, jmeno, titul, ulice, bydliste, rc;
    QDate od, do_;
    int kdoPlatiDan = 0, jakaDan = 1, jakeSocialni = 1, jakeZdravotni = 1;
    bool duchodce = false, student = false, zamestnanec = true;
    int odpPoplatnik = 0, odpInvalidita = 0, odpOstatni = 0;
    bool podepsalProhlaseni = false; // the declaration covers the month computed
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

// `mesic`: the month computed, which the declaration must cover.
Karta karta(const db::Record &r, int mesic);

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
inline QString obecne(double x) { return QString::number(x, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

inline QString doplnene(const QString &t, int sirka) { return t.leftJustified(sirka, QLatin1Char(' '), true); }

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
    std::set<int> m_sloupceNemoci; // the settings' columns of sickness and quarantine compensation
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

} // namespace payroll::vypocet
