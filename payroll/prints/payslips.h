#pragma once
// The payslips of a run month, widget-free: per employee the printed items with their month and
// January..month totals, the net wage, what the organisation paid on top, the holiday left,
// the averages and the optional dimensions. The print lays them out.
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace payroll::tisky {

// Who gets a payslip, by the run month's rows.
enum class VyberPasek { KVyplate = 1, Prijem = 2, Udaj = 3, Vsichni = 4 };

struct NastaveniPasek {
    int mesic = 1;
    VyberPasek vyber = VyberPasek::KVyplate;
    std::array<int, 3> hlediska{};  // dimension numbers 1-10 of the three boxes, 0 when empty
    int prescasySloupec = 0;        // overtime column and the number 1-4 of its hours value Kc1-Kc4
    int prescasyKc = 0;
    double zdravPrac = 4.5, zdravPod = 9;
    std::array<int, 2> pf{};        // the organisation's pension columns, 0 = none
    std::array<QString, 10> volitText;
    double procSoc2 = 0;            // employer's social-insurance rate
    int nemocSloupec = 0;           // the sickness compensation's column
};

struct RadekPasky {
    enum Druh { Polozka, Vyplata, CistaMzda, Cara };
    Druh druh = Polozka;
    QString text;
    double mesic = 0, celkem = 0;
    // A second line: overtime hours or the second pension pillar; empty when none.
    QString text2, mesic2, celkem2;
};

struct Paska {
    int cislo = 0;
    QString prijmeni, jmeno;
    std::vector<RadekPasky> radky;
    bool zamestnavatel = false;     // "Organizace zaplatila za pracovníka:"
    std::array<qint64, 2> socialni{}, zdravotni{};
    std::array<double, 2> penzijni{}, benefity{};
    // Days left: from the hours left by the card's daily hours where the entitlement is kept in
    // hours; none where it is and the card has no weekly hours.
    std::optional<double> dnyDovolene;
    double hodinDovolene = 0;
    bool prumery = false;
    double denniPrumer = 0;
    double hodinovyPrumer = 0;      // not above 0: "???"
    QStringList hlediska;           // "Středisko: 4"
};

// Holiday days left on the payslip. In days (the old way) the carried days less the days taken;
// kept in hours, the hours left over the daily hours (weekly hours / 5), to hundredths.
std::optional<double> dny_dovolene_zbyva(double nevycerpanoDny, double dnyCerpano, double narokHod,
                                         double nevycerpanoHod, double hodinCerpano, double tydneHodin);

// Employer premiums of a base: social rounded up, health the employer's share of the total
// rounded up less the employee's third rounded up.
qint64 socialni_organizace(double zaklad, double procSoc2);
qint64 zdravotni_organizace(double zaklad, double procPrac, double procPod);

// `radky`: the union of months 1..mesic sorted by employee, Mod_sl, Mesic, Pocitadlo. Reads
// the cards, the hourly averages and the overtime hours of Hrube01..Hrube<mm> (a missing month
// counts none). Only the payslips that print are returned.
std::vector<Paska> vyplatni_pasky(db::Database &mzdy, const std::vector<RadekListiny> &radky, const NastaveniPasek &n);

} // namespace payroll::tisky
