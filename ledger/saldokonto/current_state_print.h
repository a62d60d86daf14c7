#pragma once
// The current state of the subledger to a day ("Tisk" of the current panel): invoices and payments
// by side, partner and invoice, with the days each invoice is overdue.
#include "ledger/saldokonto/print_parts.h"

namespace ledger::saldokonto {

class TForm34 : public TiskSalda {
public:
    explicit TForm34(Podklady p);

private:
    struct Castky {
        double fakturovano = 0, zaplaceno = 0;
    };
    void stavba();
    void castky(report::Context &c, Castky &s) const;

    Castky m_strana, m_partner;
    double m_zbyva = 0; // of the invoice
    int m_radku = 0;
};

} // namespace ledger::saldokonto
