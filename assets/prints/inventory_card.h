#pragma once
// The inventory card of many assets for one year (TForm31): one card per row of the print centre's
// card work table, read through its index By_tr1.
#include "assets/prints/list_bands.h"

namespace assets {

class TForm31 : public tisky::Sestava {
public:
    TForm31(const framework::FiremniUdaje &firma, int rok);
};

// An amount of the card: two decimals without leading blanks, ".." within 0.001 of zero.
QString castkaInventarniKarty(double v);

} // namespace assets
