#pragma once
// Paying wages in cash, widget-free: the advance list from the fixed items, the pay receipt
// list from the month's "k výplatě" rows, and the notes and coins the cashier needs.
#include "payroll/prints/selection.h"
#include "platform/db/db.h"

#include <array>
#include <optional>
#include <vector>

namespace payroll::tisky {

struct RadekPrevzeti {
    int cislo = 0;
    QString prijmeni, jmeno;
    double castka = 0;
};

struct ListinaPrevzeti {
    std::vector<RadekPrevzeti> radky; // only amounts beyond 0.001
    double celkem = 0;
};

// Cards in the selection; each card's advance is Kcs of its last Fixni row of `sloupecZalohy`.
ListinaPrevzeti seznam_zaloh(db::Database &mzdy, const Meze &meze, Trideni trideni, int sloupecZalohy);
// Module 14 of Listin<mm> in the selection.
ListinaPrevzeti seznam_k_vyplate(db::Database &mzdy, int mesic, const Meze &meze, Trideni trideni);

inline constexpr std::array<int, 12> HodnotyPlatidel{5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1};
using Kusy = std::array<int, 12>;

struct NastaveniVycetky {
    int limit5000 = 0;    // 0: 5000 notes without a limit
    bool bez2000 = false;
    int hledisko = 0;     // dimension 1-10 to group by, 0 for one group
    QString nazevHlediska;
};

// The amount to the whole crown (halves to even), broken from 5000 down; a 5000 note only while
// the remaining amount reaches the limit.
Kusy rozloz_castku(double castka, const NastaveniVycetky &n);

struct SkupinaVycetky {
    QString podtitul; // the dimension's name, two blanks and the value; "sumář" without a dimension
    Kusy kusy{};
};

struct Vycetka {
    std::vector<SkupinaVycetky> skupiny;
    Kusy celkem{};
    bool souhrn = false; // printed only with a dimension
};

Vycetka vycetka_platidel(db::Database &mzdy, int mesic, const Meze &meze, const NastaveniVycetky &n);

// "Pokud zadáváte volitelné hledisko, …" for a filled edit outside 1..10; the number (0 = empty) otherwise.
io::Result<int> hledisko_vycetky(const QString &text);

} // namespace payroll::tisky
