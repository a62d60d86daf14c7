#pragma once
// Saving the invoice posting dialog: its lines appended to the provisional journal of the Faktury
// folder in one transaction, the VAT data on the first row appended.
#include "invoicing/posting/posting_grid.h"
#include "platform/io/result.h"

#include <functional>
#include <vector>

namespace invoicing {

// The invoice's values that the rows carry.
struct FakturaProZapis {
    QString dic;                          // the customer's VAT number
    QDate datum_plneni;                   // the invoice's first date: posting date
    QDate vystaveno, splatno;
    QString odberatel;                    // customer number as typed
    std::array<QString, 4> adresa;        // lines 1-3 and the town
    int rok = 0;                          // the company year
    // Rows of this invoice's earlier posting (counters), replaced by this one: a repeated issue
    // after a refused stock issue must not post the invoice twice.
    std::vector<qint64> nahradit;
};

struct VysledekZapisu {
    qint64 puvodni_delka = 0; // rows the table held before: the print starts after them
    int radku = 0;
    std::vector<qint64> pocitadla; // the appended rows
    int nahrazeno = 0;             // earlier rows removed
};

// Writes the lines (cells without a value in columns 1-9 of a written line become "0"); on
// success the panel's VAT document, codes, taxes and bases are cleared. `poRadku` runs after each
// appended row (tests fail it there); a failure leaves no row and the dialog's data as they were.
// The rows in `f.nahradit` still waiting in the journal go in the same transaction.
io::Result<VysledekZapisu> zapis_do_provizorniho_souboru(const QString &dirFaktury, UctovaniFaktury &u,
                                                         const FakturaProZapis &f, const ledger::TridyUctu &tridy,
                                                         const std::function<void(int)> &poRadku = {});

// Takes back the rows a save appended (this program's rows only), in one transaction: an invoice
// whose stock issue is refused leaves no posting behind.
io::Status odvolej_zapis(const QString &dirFaktury, const std::vector<qint64> &pocitadla);

} // namespace invoicing
