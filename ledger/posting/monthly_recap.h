#pragma once
// What the journal holds by month before posting: batches, rows, control sums, last entry time;
// and the statistics per batch of one month.
#include "platform/db/db.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace ledger {

struct MesicRekapitulace {
    int davek = 0;          // highest batch among rows with an account
    int polozek = 0;
    int bezOprav = 0;       // rows with an account
    long double md = 0;
    long double dal = 0;
    QString posledniDatum;  // of the last row with an account, at most 20 characters

    // The marker "<<<": debit and credit differ by 0.001 or more.
    bool nepodvojny() const;
};

struct RekapitulaceMesicu {
    std::array<MesicRekapitulace, 13> mesice; // 0 opening state and earlier years, 1..12 the months
    QDateTime vytvoreno;
    QDateTime posledniZapis;
    bool prazdny = true;
};

// One pass over the journal in the order of writing. `preruseno` is asked every 25 rows.
RekapitulaceMesicu rekapitulaceMesicu(db::Database &ucet, int ucetniRok,
                                        const std::function<bool()> &preruseno = {});

// Text of the grid cells of a month row, columns 1..6 (empty where the Part leaves them empty).
std::array<QString, 6> bunkyRekapitulace(const MesicRekapitulace &m);
// day.month.year hour:minutes, minutes in two digits.
QString casSouboru(const QDateTime &t);

struct StatistikaDavky {
    int davka = 0;
    int polozek = 0;
    int bezOprav = 0;
    double md = 0;
    double dal = 0;
    QString puvod; // of the batch's last row
};
struct StatistikaMesice {
    std::vector<StatistikaDavky> davky;
    StatistikaDavky celkem;
};
// Rows of month m of the accounting year, by batch.
StatistikaMesice statistikaMesice(db::Database &ucet, int rok, int mesic);

} // namespace ledger
