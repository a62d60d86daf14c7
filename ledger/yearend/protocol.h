#pragma once
// The closing protocol of the annual transfer: table Protokol of the old year's Ucet folder,
// the prescriptions each balance gets, and the label its last write gives.
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QString>

#include <vector>

namespace ledger::yearend {

db::TableDef protokolDef(); // Protokol: Pocitadlo, Blok, Odstavec, Kcs, Uctovy_predpis (A33)

struct RadekProtokolu {
    int blok = 1;         // 1 closing of the year, 2 opening of the next
    int odstavec = 1;     // 1 costs, 2 revenues, 3 result, 4 other accounts, 5 opening entries
    double kcs = 0;       // never negative
    QString predpis;      // debit account, five blanks, credit account
    bool operator==(const RadekProtokolu &) const = default;
};

struct VolbyProtokolu {
    bool majetkoveDleStredisek = false;  // paragraphs 3 and 4 show the cost centre
    bool nakladoveDleStredisek = false;  // paragraphs 1 and 2 show the cost centre
};

// The result's account in calls of Protokol::zapis.
constexpr int kVysledek = -1;

class Protokol {
public:
    Protokol(const RidUcet &rid, const VolbyProtokolu &volby);

    // One balance of the old account su/au (kVysledek for the result) with cost centre st;
    // noveSu/noveAu: the account after the change, for the opening entry of paragraph 4.
    void zapis(int su, int au, double castka, int st, int noveSu, int noveAu);
    int odstavec(int su) const;
    const std::vector<RadekProtokolu> &radky() const { return m_radky; }

private:
    QString cast(int su, int au, int st) const;
    RidUcet m_rid;
    VolbyProtokolu m_volby;
    QString m_710, m_702, m_701;
    std::vector<RadekProtokolu> m_radky;
};

// Replaces the table with the rows, in one transaction.
void zapisProtokol(db::Database &ucet, const std::vector<RadekProtokolu> &radky);

// "Roční převod byl proveden dne d.m.yyyy v hh.mm hod." from the table's last write, or
// "Roční převod dosud nebyl proveden."; jeProtokol tells whether the print has anything.
QString textVysledku(db::Database &ucet, bool *jeProtokol = nullptr);

} // namespace ledger::yearend
