#pragma once
// The accounting state at a month's end ("sestava Ú") and its variant with the partners' first two
// address lines and the dates (second "sestava Š"): one debit and one credit column, side-aware
// balances, and the recapitulation by due date.
#include "ledger/saldokonto/print_parts.h"

namespace ledger::saldokonto {

class StavUctu : public TiskSalda {
public:
    const Rekapitulace &rekapitulace() const { return m_rek; }

protected:
    StavUctu(Podklady p, bool adresni);

private:
    struct Soucty {
        double md = 0, dal = 0;
    };
    enum Uroven { Partner, Analytika, Synteticky };
    void stavba();
    void soucty(report::Context &c, Uroven u, bool zustatek);

    bool m_adresni;
    std::array<Soucty, 3> m_soucty{};
    FakturaVRekapitulaci m_faktura;
    Rekapitulace m_rek;
    int m_m = 0, m_y = 0;
};

// "saldokonto účetní stav"
class TForm35 : public StavUctu {
public:
    explicit TForm35(Podklady p) : StavUctu(std::move(p), false) {}
};

// "saldokonto účetní stav B"
class TForm98 : public StavUctu {
public:
    explicit TForm98(Podklady p) : StavUctu(std::move(p), true) {}
};

} // namespace ledger::saldokonto
