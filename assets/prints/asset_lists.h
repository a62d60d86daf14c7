#pragma once
// The three lists of the print centre's work table: wide (TForm8, one line per asset), narrow
// (TForm11, a block per asset) and summary (TForm9, subtotal lines only), each with up to three
// nested subtotal levels and a grand total summed by the hooks.
#include "assets/prints/list_bands.h"
#include "assets/prints/print_selection.h"

namespace assets {

class TForm8 : public tisky::Sestava {
public:
    TForm8(const framework::FiremniUdaje &firma, const tisky::TextyVystupu &texty);

private:
    tisky::Urovne<5> m_soucty;
};

class TForm11 : public tisky::Sestava {
public:
    TForm11(const framework::FiremniUdaje &firma, const tisky::TextyVystupu &texty);

private:
    tisky::Urovne<5> m_soucty;
};

class TForm9 : public tisky::Sestava {
public:
    // sloupce: the level shown in the first, second and third key column.
    TForm9(const framework::FiremniUdaje &firma, const tisky::TextyVystupu &texty, std::array<int, 3> sloupce);

private:
    tisky::Urovne<4> m_soucty;
};

} // namespace assets
