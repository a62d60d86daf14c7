#pragma once
// The accounting state with the opening state and the month's turnovers (first "sestava Š"), ending
// with the recapitulation by due date.
#include "ledger/saldokonto/print_parts.h"

namespace ledger::saldokonto {

class TForm90 : public TiskSalda {
public:
    explicit TForm90(Podklady p);
    const Rekapitulace &rekapitulace() const { return m_rek; }

private:
    struct Soucty {
        double pm = 0, pd = 0, om = 0, od = 0; // opening debit, credit; turnover debit, credit
        double zustatek() const { return pm - pd + om - od; }
    };
    enum Uroven { Faktura, Partner, Analytika, Synteticky };
    void stavba();
    void castky(report::Context &c, Uroven u, bool tecky) const;

    std::array<Soucty, 4> m_soucty{};
    double m_zustatekAu = 0;
    FakturaVRekapitulaci m_faktura;
    Rekapitulace m_rek;
    int m_m = 0, m_y = 0;
};

} // namespace ledger::saldokonto
