#pragma once
// The writing half of the monthly livestock posting: the month's lines are netted against what
// earlier runs posted, and the differences go into the journal as one new batch, so the month's
// livestock rows always add up to the current computation.
#include "livestock/posting/posting_lines.h"
#include "ledger/journal/control.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace livestock::zuctovani {

// The journal text of a block (1..6), "?????" for any other.
QString cojeto(int blok);
QString zprava_uzavreno(int mesic, int rok);
QString zprava_pouzivano();

// One side of a netting line: amount and the natural units that came with it.
struct Strana {
    double kcs = 0, nj1 = 0, nj2 = 0;
};
struct Sumy {
    Strana md, dal;
};

// The netting list by its 12-character key (block, SU, AU, centre, performance), in key order.
// Every number is rounded to 2 decimals after each addition. Natural units stay with the side
// they came with, so a rerun subtracts each earlier row from its own side.
class SeznamSouctu {
public:
    static std::string klic(int blok, int su, int au, int st, int vykon);
    void pridejMd(const std::string &klic, double kcs, double nj1, double nj2);
    void pridejDal(const std::string &klic, double kcs, double nj1, double nj2);
    const std::map<std::string, Sumy> &radky() const { return m_radky; }

private:
    std::map<std::string, Sumy> m_radky;
};

struct ZadaniZapisu {
    QString dirUcetnictvi; // the ledger folder posted into
    int mesic = 0;
    int rok = 0;
    qint32 doklad = 0;
};

struct VysledekZapisu {
    int davka = 0;
    QDate datum;                    // last day of the month
    qint64 posledniPred = 0;        // the journal's highest counter before the batch
    std::vector<qint64> pocitadla;  // rows this run appended, in order
};

struct PrubehZapisu {
    std::function<void(const QString &)> etapa;
    std::function<void(int radku)> poRadku; // after each appended row (tests fail the write with it)
};

// Reads the month's earlier livestock rows, chooses the batch and appends the differences in one
// write transaction under the journal's lock, the month's closed flag read again from the
// posting folder inside it: all rows or none, and no other batch between reading and writing.
// A closed month or a journal held by another program come back as their message.
io::Result<VysledekZapisu> zapis_do_ucetnictvi(const ZadaniZapisu &z, const std::vector<RadekZuctovani> &radky,
                                               const PrubehZapisu &prubeh = {});

} // namespace livestock::zuctovani
