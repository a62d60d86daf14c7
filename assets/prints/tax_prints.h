#pragma once
// The list of tax depreciation at 31.12. (TForm20: two lines per asset in four categories, blocks per
// group and for the register) and the depreciation plan (TForm21: a line of monthly depreciation per
// group). Both read Him itself, in the index of the chosen grouping.
#include "assets/prints/list_bands.h"

namespace assets {

class TForm20 : public tisky::Sestava {
public:
    enum class Trideni { Danova, Ucetni };
    TForm20(const framework::FiremniUdaje &firma, int rok, Trideni trideni);
    static QString index(Trideni t) { return t == Trideni::Danova ? QStringLiteral("by_dan") : QStringLiteral("by_ucet"); }

private:
    // [level 1..2][category 1..4]: accounting entry, annual, accumulated; tax the same.
    std::array<std::array<std::array<double, 6>, 5>, 3> m_soucty{};
    std::array<std::array<int, 5>, 3> m_pocty{};
    int m_rok;
};

class TForm21 : public tisky::Sestava {
public:
    enum class Skupina { Ucetni, Danova, Odpisova };
    TForm21(const framework::FiremniUdaje &firma, int rok, Skupina skupina);
    static QString index(Skupina s);

private:
    std::array<std::array<double, 16>, 3> m_hodnoty{};  // [level 1..2][value 1..15]
};

} // namespace assets
