#pragma once
// The depreciation plan of the animals kept as assets: the animal rows gathered from the item
// records (evidence kind 3, consecutive records of one category and inventory number merged, the
// transfers between categories counting as neither entry nor retirement) and their sums per
// accounting or tax group. Widget-free.
#include <array>
#include <vector>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::plan_odpisu {

// Receipt and issue side of a transfer between categories.
inline constexpr int kPrevodPrijem = 48, kPrevodVydej = 98;

struct RadekPlanu {
    int ucetni_skupina = 0, danova_skupina = 0;
    std::array<double, 13> odpis{}; // months 1..12, summed over the records of the animal
    double rocni_danovy_odpis = 0;  // after the rule of the year of retirement
};

// Every animal row of the plan, in the order of inventory number, category and counter.
std::vector<RadekPlanu> radky_planu(db::Database &zvirata, const Ciselniky &c);

// Fifteen amounts: months 1..12, their total, the tax depreciation and total minus tax.
struct SouctyPlanu {
    int skupina = 0;
    std::array<double, 13> odpis{};
    double celkem = 0, danove = 0, rozdil = 0;
};

struct Plan {
    std::vector<SouctyPlanu> skupiny; // by group number
    SouctyPlanu celkem;
};
Plan sumarizuj(const std::vector<RadekPlanu> &radky, bool podleDanovych);

} // namespace livestock::plan_odpisu
