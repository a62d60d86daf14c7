#pragma once
// The annual transfer: the next year's journal built from the open year's (opening states,
// open invoices carried unchanged, the result on 431, each with a counter row on the opening
// balance account), the closing protocol, and the next year's folder around it.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/yearend/account_change.h"
#include "ledger/yearend/next_year.h"
#include "ledger/yearend/protocol.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

namespace ledger::yearend {

// Opening balance account: 701 in a business organisation, 491 otherwise.
int ucetPocatecnihoStavu(const RidUcet &rid);
// A synthetic account in one of the four cost and revenue intervals.
bool jeVysledkovy(const RidUcet &rid, int su);
// The refusal naming the cost or revenue intervals the control record lacks; empty when both are there.
QString chybejiciIntervaly(const RidUcet &rid);
// A customer or supplier subledger account (never 0).
bool je_to_saldo(const RidUcet &rid, int su);

// What the old year's journal gives the next year.
struct OtevreniRoku {
    std::vector<UcetniZaznam> radky;        // in the old journal's Su, Au, St, Vykon order; the result last
    std::vector<RadekProtokolu> protokol;
    double vysledek = 0;                    // debit minus credit of the cost and revenue accounts
};

// Reads the old year's journal: balances of the balance accounts by Su, Au, St, the rows of
// every open invoice (without "(X)"), and the result, each row counted once.
OtevreniRoku sestavOtevreni(db::Database &stary, const RidUcet &rid, const ZmenyUctu &zmeny, const QDate &datumPoc,
                            const VolbyProtokolu &volby);

// The next year's journal: in one transaction, the rows in a fresh work table of the journal's
// layout, the next year's rows of months 1 to 12 taken from the journal there, and the work table
// swapped for that journal; work tables of killed runs are dropped first. The journal must be
// held by the caller (db::ExclusiveLock).
// poPlneni: called after the rows are written, before the swap (tests fail it there).
void nahradDenik(db::Database &novy, int rok, const std::vector<UcetniZaznam> &radky,
                 const std::function<void()> &poPlneni = {});

struct ParametryPrevodu {
    QString slozkaFirmy;        // the open company-year folder
    int rok = 0;                // its accounting year
    QDate datumPoc;             // opening date; its year is the year of every row written
    QStringList zmenyUctu;      // the memo's lines
    VolbyProtokolu protokol;
    SazbyRoku sazby;
};

struct PrubehPrevodu {
    // Sets progress line i (0-based); i equal to the number of lines shown appends one.
    std::function<void(int i, const QString &text)> radek;
    PrubehKopie kopie;
    std::function<void()> predVymenou; // tests: between the filled work table and the swap
};

struct VysledekPrevodu {
    VysledekKopie kopie;
    QString varovani;           // a step after the new journal that failed (control record, harvest marks)
};

// The whole run. Nothing is created when the account-change list is faulty; a journal of the
// next year held by another program refuses the run and stays as it was.
io::Result<VysledekPrevodu> rocni_prevod(const ParametryPrevodu &p, const PrubehPrevodu &prubeh = {});

} // namespace ledger::yearend
