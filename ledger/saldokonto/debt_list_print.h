#pragma once
// The lists of debts and receivables: every unpaid invoice to a day by partner (current list) and
// the partners' balances at a month's end (accounting list).
#include "ledger/saldokonto/print_parts.h"

namespace ledger::saldokonto {

// "Aktuální soupis pohledávek a dluhů": the SA table in partner, side and invoice order.
class TForm94 : public TiskSalda {
public:
    explicit TForm94(Podklady p);

private:
    struct Castky {
        double fakturovano = 0, zaplaceno = 0;
        double zbyva() const { return fakturovano - zaplaceno; }
    };
    void stavba();
    bool posledniFakturaPartnera(const report::Context &c) const;

    // the invoice
    QDate m_vystaveno, m_splatnost;
    bool m_maFakturu = false;
    Castky m_faktura;
    // the side group, the partner
    Castky m_strana, m_partner;
    int m_fakturStrany = 0, m_prijatych = 0, m_vydanych = 0;
    bool m_prvni = true;
};

// "účetní soupis pohledávek a dluhů": partner lines per account with the opening state netted.
class TForm95 : public TiskSalda {
public:
    explicit TForm95(Podklady p);

private:
    struct Soucty {
        double pm = 0, pd = 0, om = 0, od = 0;
    };
    void stavba();
    void radek(report::Context &c, Soucty &s) const;

    Soucty m_partner, m_ucet;
    int m_m = 0, m_y = 0;
};

} // namespace ledger::saldokonto
