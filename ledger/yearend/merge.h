#pragma once
// The merge of postings typed on another computer into a copy of the company: its journal rows
// are appended to this journal, each month's rows as one new batch, and then deleted there.
// A pending-merge record written with the appended rows lets the next merge finish a deletion
// that was cut short, so nothing is merged twice.
#include "platform/io/result.h"

#include <QString>

#include <functional>

namespace ledger::yearend {

struct ParametryDohrani {
    QString slozkaFirmy;        // this company-year folder
    int rok = 0;                // its accounting year
    QString vzdalenaSlozka;     // the other computer's company folder (holding Ucet)
    bool pocatecniStavy = false; // take every row, not only the year's months 1 to 12
};

struct PrubehDohrani {
    std::function<bool(const QString &otazka)> dotaz; // a question; false without it
    std::function<void(int radku)> poRadku;          // tests: after each appended row
    std::function<void()> poPotvrzeni;               // tests: between the commit and the deletion
};

struct VysledekDohrani {
    int pocet = 0;              // rows merged
    double md = 0;
    double dal = 0;
    qint64 zustalo = 0;         // rows left in the other journal
    int dokonceno = 0;          // rows of an earlier merge whose deletion was finished first
    bool zruseno = false;       // the user declined
};

io::Result<VysledekDohrani> dohraj(const ParametryDohrani &p, const PrubehDohrani &prubeh = {});

// The message of rows left behind, or an empty text.
QString textZustalo(qint64 zustalo);

} // namespace ledger::yearend
