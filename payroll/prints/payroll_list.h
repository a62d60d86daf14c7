#pragma once
// The payroll list of a run month, widget-free: sixteen figures per employee for the month and
// for January..month, and the totals over every employee read.
#include "payroll/tables/month_tables.h"

#include <QString>

#include <array>
#include <vector>

namespace payroll::tisky {

constexpr int SlotuListiny = 16;
using Sloty = std::array<double, SlotuListiny>;

// The slot (0-15) a module feeds, -1 when it feeds none: 51-55 days and hours, 2 gross, 4, 5,
// 6 income, 7, 8, 9, 10 and 11 other deductions, 12, 13 advance, 14 to pay.
int slot_modulu(int modul);

// Who gets a block, by the employee's month figures.
enum class VyberListiny { KVyplate = 1, SPrijmem = 2, Udaj = 3, Vsichni = 4 };

struct BlokListiny {
    int cislo = 0;
    QString prijmeni, jmeno;
    Sloty mesic{}, celkem{};
};

struct VyplatniListina {
    std::vector<BlokListiny> bloky; // the employees the selection accepts
    Sloty mesic{}, celkem{};        // every employee read, printed or not
};

// `radky` sorted by employee, then month and counter.
VyplatniListina vyplatni_listina(const std::vector<RadekListiny> &radky, int mesic, VyberListiny vyber);

// The shortest decimal form with the decimal comma, or ".." within 0.001 of zero.
QString cislo_nebo_tecky(double v);

} // namespace payroll::tisky
