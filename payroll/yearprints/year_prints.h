#pragma once
// The year prints of an employee computed from the year's payslips (Listin01 .. Listin12): the tax
// certificates, the taxpayer's declaration and the settlement request, the summary of payroll
// ledgers and the selection of sickness compensations. Widget-free: the forms hand the values
// over to their templates.
#include "payroll/legislation/legislation.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace payroll {

// Report variables in the order they are set.
using Promenne = std::vector<std::pair<QString, QVariant>>;

inline QString zadneMzdy() { return QStringLiteral("Neexistují zatím žádné zpracované mzdy"); }

// One payslip row of the year.
struct RadekRoku {
    int cislo = 0;
    QString prijmeni;
    int mesic = 0; // the month of its table
    int modul = 0;
    double hodnota = 0;
    QString poznamka;
};

// The rows of the months whose table exists, of one employee (cislo > 0) or of all, limited to
// `moduly` when given; ordered by month (one employee) or by employee, month and module (all and
// `podlePracovniku`). None without any month table.
std::optional<std::vector<RadekRoku>> radky_roku(db::Database &mzdy, int cislo, const std::vector<int> &moduly = {},
                                                 bool podlePracovniku = false);

// The certificate of taxable income (months at the special rate left out).
struct DiteVPotvrzeni {
    QString cele_jmeno, rc;
    std::array<QString, 3> vyse; // month lists by the credit's order
};
struct Potvrzeni {
    double prijmy = 0, pojistne = 0, zaklad = 0, dan_kladna = 0, dan_zaporna = 0;
    QString zuctovano, solidarni, sleva_poplatnik;
    std::vector<std::pair<QString, QString>> invalidita; // slots: month list, degree
    QString skola_od_do, skola;
    std::vector<DiteVPotvrzeni> deti; // in birth-number order
};
Potvrzeni spocitej_potvrzeni(const std::vector<RadekRoku> &radky, int rok, const Legislativa &l);
QString sablona_potvrzeni(int rok);
// "123456  Kč": the plain number text of the amount.
QString castka_kc(double castka);
// The resets, then the computed values (the form's own boxes are the caller's).
Promenne promenne_potvrzeni(const Potvrzeni &p);

// The certificate of income taxed at the special rate.
struct PotvrzeniZvl {
    double prijmy = 0, dan = 0, socialni = 0, zdravotni = 0, pojistne = 0;
};
PotvrzeniZvl spocitej_potvrzeni_zvl(const std::vector<RadekRoku> &radky, double procSoc2, double procZdrav2);
Promenne promenne_potvrzeni_zvl(const PotvrzeniZvl &p, int rok, bool drCr, bool drEu);

// The taxpayer's declaration: the five child slots and the other taxpayer.
struct SlotDitete {
    QString jmeno, prijmeni, rc, poradi, zletile;
};
std::vector<SlotDitete> sloty_deti(db::Database &mzdy, int cislo);
struct JinyPoplatnik {
    bool ano = false;
    QString jmeno, prijmeni, rc, bydliste, nazev, adresa;
    bool zvyhodneni = false, zamestnani = false;
};
struct Prohlaseni {
    int rok = 0;
    double odpPoplatnik = 0, odpInvalidita = 0;
    Legislativa legislativa;
    std::vector<SlotDitete> deti;
    QDate datum;
    JinyPoplatnik jiny;
};
// The value the template asks for by name; an invalid variant for names left to the report.
QVariant hodnota_prohlaseni(const QString &jmeno, const Prohlaseni &p);

// The settlement request's birth number: of the card, without dashes.
QString rc_bez_pomlcek(db::Database &mzdy, int cislo);

// The summary of payroll ledgers: twelve month rows.
enum class TypDane { BezIdentifikace, Zalohova, Srazkova };
struct RadekSumare {
    int mesic = 0;
    qint64 hruba_mzda = 0, socialni_zaklad = 0, socialni_koruny = 0, zdravotni_zaklad = 0, zdravotni_koruny = 0,
           dilci_zaklad = 0, odp_poplatnik = 0, odp_invalidita = 0, odp_ostatni = 0, odp_celkem = 0,
           mzda_vypoctena = 0, mzda_zaokrouhlena = 0, zaloha_na_dan = 0, danove_zvyhodneni = 0, sleva_na_dani = 0,
           danovy_bonus = 0, zaloha_po_sleve = 0;
};
using Sumar = std::array<RadekSumare, 12>;
std::vector<int> modulySumare();
// Rows ordered by employee, month and module.
Sumar spocitej_sumar(const std::vector<RadekRoku> &radky, TypDane typ);
QString textTypuDane(TypDane typ);
QStringList poleSumare();
QVariantList hodnotyRadku(const RadekSumare &r);

// The sickness compensations of months od to do, of one employee or of all (cislo 0); an empty
// month box counts 1 ("od") or 12 ("do").
struct VyberNahrad {
    QString sql;
    QVariantMap params;
};
VyberNahrad vyber_nahrad(const QString &od, const QString &do_, bool vse, int cislo);

} // namespace payroll
