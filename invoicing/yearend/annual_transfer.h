#pragma once
// The invoicing agenda's annual transfer into the next year's Faktury folder: the received-invoice
// books with their open items, and the control files and small registers the next year lacks.
// The closing year is only read.
#include "ledger/yearend/next_year.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>

namespace invoicing::prevod {

struct Prubeh {
    ledger::yearend::PrubehKopie kopie;               // false stops the copy of the other files
    std::function<void(int kniha)> predPotvrzenim;    // tests fail a book's filling here
};

struct Vysledek {
    QList<int> knihy; // the books created in the next year
    ledger::yearend::VysledekKopie kopie;
    QString zaver() const; // the closing message
};

// "Složka neobsahuje účetnictví" when the next year has no company data (nothing written). Each
// book is created and filled in one transaction: a book there is a complete one.
io::Result<Vysledek> rocni_prevod(const QString &slozkaFirmy, const Prubeh &prubeh = {});

} // namespace invoicing::prevod
