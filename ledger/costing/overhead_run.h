#pragma once
// The overhead allocation over the journal of the open year: the overheads posted on the
// overhead performances, the cost bases, the shares, and the table Rezie that holds them for
// every cumulative period January to m.
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace ledger::costing {

inline constexpr int kBezStrediska = -1; // the "xx" of a row allocated over all centres

// One cell of the computation: overhead row, last month of the period, performance, centre.
struct Klic {
    int radek = 0;
    int mesic = 0;
    int vykon = 0;
    int stredisko = 0; // kBezStrediska for "xx"
    auto operator<=>(const Klic &) const = default;
    // "ř.01: měs.01-03: 961-01: " (25 characters)
    QString text() const;
};

struct Polozka {
    Klic klic;
    double castka = 0;
    std::optional<double> podil; // the allocated overhead (base list only)
};

// An amount as the lists hold it: 15 characters, two decimals, decimal comma.
QString mezera15(double castka);
// An amount after it passed through such a text.
double naDveDesetiny(double castka);

struct VysledekRezii {
    enum class Stav { Hotovo, Preruseno, ZadnaRezie };
    Stav stav = Stav::Hotovo;
    std::vector<Polozka> rezie;         // "ZÚČTOVANÉ REŽIE"
    std::vector<Polozka> zakladna;      // "ROZVRHOVÁ ZÁKLADNA"
    std::vector<Polozka> nerozpustene;  // "NEROZPUŠTĚNÉ  POLOŽKY"
    std::vector<Polozka> rozpis;        // "ROZPIS  SUMARIZOVANÝCH  ZÁKLADŮ"
    double md = 0;                      // control numbers
    double dal = 0;
};

// Called at every 25th journal row with the row's number; false stops the run.
using Prubeh = std::function<bool(qint64 pozice, qint64 celkem)>;

struct ParametryBehu {
    int rok = 0;
    RidUcet ridUcet;
    RidRez1 rid;
    QStringList pomery; // the fixed-ratio lines
};

// The whole run. Rezie is replaced in one transaction only when the run completes and found
// overheads; an interrupted run or one without overheads leaves it as it was.
VysledekRezii rozpust_rezie(db::Database &ucet, const ParametryBehu &p, const Prubeh &prubeh = {});

// "má dáti" / "dal" texts of the control numbers.
QString kontrolniMd(double md);
QString kontrolniDal(double dal);

} // namespace ledger::costing
