#pragma once
// The accounting state with the partners' first two address lines (second "sestava Š"): one debit
// and one credit column, side-aware balances, and the recapitulation by due date.
#include "ledger/saldokonto/print_parts.h"

namespace ledger::saldokonto {

class TForm98 : public TiskSalda {
public:
    explicit TForm98(Podklady p);
    const Rekapitulace &rekapitulace() const { return m_rek; }

private:
    struct Soucty {
        double md = 0, dal = 0;
    };
    enum Uroven { Partner, Analytika, Synteticky };
    void stavba();
    void soucty(report::Context &c, Uroven u, bool zustatek);

    std::array<Soucty, 3> m_soucty{};
    FakturaVRekapitulaci m_faktura;
    Rekapitulace m_rek;
    int m_m = 0, m_y = 0;
};

} // namespace ledger::saldokonto
