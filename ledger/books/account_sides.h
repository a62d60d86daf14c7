#pragma once
// Account kinds, the side a balance lies on, and the chart lookup that the book and
// trial-balance prints share.
#include "platform/db/db.h"

#include <QString>

#include <map>
#include <utility>

namespace ledger::books {

enum class DruhUctu { Aktivni = 1, Pasivni = 2, Zustatkovy = 3 };

// A debit/credit pair; sums are kept unrounded in extended precision.
struct Par {
    long double md = 0;
    long double dal = 0;

    void pricti(double m, double d) { md += m; dal += d; }
    void pricti(const Par &p) { md += p.md; dal += p.dal; }
    void vynuluj() { md = 0; dal = 0; }
    bool nenulovy() const; // either side above 0.001 in size
};

inline Par operator+(Par a, const Par &b) { a.pricti(b); return a; }

// Places a pair on one side by the kind of the account (uprav_stavy).
Par uprav_stavy(DruhUctu druh, Par p);

// "leden" .. "prosinec", "???" for anything else.
QString obdobi_slovy(int mesic);

inline int obdobi(int rok, int mesic) { return rok * 100 + mesic; }

// The name given to an account that has no row in the chart.
QString uctuNeniVOsnove();

// The chart's kinds and names, read once for a run (najdi_ucet).
class Osnova {
public:
    struct Ucet {
        DruhUctu druh = DruhUctu::Aktivni;
        QString nazev;
    };

    Osnova() = default;
    // An empty chart when the table is missing: every account then counts as active.
    explicit Osnova(db::Database &ucet);

    // Rows come in the chart's order; the first row of an account wins.
    void pridej(int su, int au, const QString &aktivni, const QString &nazev);

    // au -1: the first row of the synthetic account. Missing: active, "účet není v osnově".
    Ucet najdi_ucet(int su, int au) const;
    Par uprav_stavy(int su, int au, const Par &p) const { return books::uprav_stavy(najdi_ucet(su, au).druh, p); }

private:
    std::map<std::pair<int, int>, Ucet> m_ucty;
};

} // namespace ledger::books
