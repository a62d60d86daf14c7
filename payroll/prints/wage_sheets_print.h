#pragma once
// The prints of the wage-sheet window: the wage sheet's two pages (TForm80, TForm81), the four
// worker lists (TForm82 in two columns, TForm83, TForm84, TForm115), and the credit sheet of a
// leaving employee (TForm102).
#include "framework/base/company_context.h"
#include "payroll/prints/credit_sheet.h"
#include "payroll/prints/wage_sheets.h"
#include "platform/report/report.h"

#include <functional>
#include <memory>

namespace payroll::tisky {

struct ZahlaviListu {
    framework::FiremniUdaje firma;
    int rok = 0;
};

std::unique_ptr<report::Report> tisk_mzdoveho_listu_1(const std::vector<VetaListu> &vety, const ZahlaviListu &z);

struct NastaveniListu2 {
    int penzePlnem = 0, penzeSrazkou = 0; // the organisation's pension columns, 0 none
    std::array<QString, 5> ohodnoceni;   // the names of the personal evaluations 1-5
};
// `radky` ordered by employee, Mod_sl, month.
std::unique_ptr<report::Report> tisk_mzdoveho_listu_2(const std::vector<RadekListiny> &radky, const NastaveniListu2 &n,
                                                      const ZahlaviListu &z);

enum class Seznam { Jmenny, Podpisovy, OsobniData, Sazby };
struct VolbySeznamu {
    Seznam druh = Seznam::Jmenny;
    QString nadpis;               // blank: the list's own heading
    bool cislo = false;           // "Uvádět číslo pracovníka"
    bool mesicUkonceni = false;   // "Uvádět měsíc ukončení prac. poměru"
    std::array<QString, 3> uvod; // the signature list's introduction
};
QString vychozi_nadpis(Seznam s);
std::unique_ptr<report::Report> tisk_seznamu(const std::vector<KartaSeznamu> &karty, const VolbySeznamu &v,
                                             const ZahlaviListu &z);

struct ZapoctovyList {
    PracovnikZapoctu pracovnik;
    std::array<QString, 2> sdeleni;
    QString duvod;
    bool zmenenaSchopnost = false;
    QString prumerHruby, prumerCisty;
    bool duchod = false;
    QString duchodText, duchodCastka;
    bool pojisteni = false;
    std::array<QString, 2> smlouvy, smlouvyCastky;
    QString pojistovnaU, misto, naposledy;
    bool sporeni = false;
    QString bod4, bod5;
    std::array<QString, 2> poznamkyNemoci;
    QStringList neschopnosti;
};
std::unique_ptr<report::Report> tisk_zapoctoveho_listu(const ZapoctovyList &l, const framework::FiremniUdaje &firma);

} // namespace payroll::tisky
