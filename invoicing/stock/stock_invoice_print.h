#pragma once
// "faktura skladová" (TForm16): the run's invoices as computed, one per customer from a new page,
// lines grouped by delivery place, the tax recap, the rounding and the five footer lines. The
// invoice header prints on an invoice's first page only; later pages carry a continuation line,
// and a page footer announces the next page while the invoice goes on.
#include "invoicing/stock/stock_invoices.h"
#include "ledger/adresar/address_book.h"

#include <QImage>
#include <QMap>

#include <memory>

namespace report {
class Report;
}

namespace invoicing {

// What the run's dialog sets into the header and footer before the preview.
struct ZahlaviSkladoveFaktury {
    ledger::Adresa vlastni;                // the organisation's own entry, number -1
    QString banka_slovy, ucet, kod_banky, iban, ks;
    QDate plneni, vystaveno, splatno;
    std::array<QString, 3> evidence;       // register lines of the ledger's control record
    double sazba1 = 21, sazba2 = 12;
    std::array<QString, 5> texty_paty;
    QImage logo_sir, logo_vys;             // null when the company has none
    QMap<QPair<int, int>, QString> mista;  // (customer, place) -> Slovy of Odb_mist
};

// The footer lines as printed: a trailing empty line, and each empty one above it up to the
// first filled one, becomes "@" (not printed).
std::array<QString, 5> texty_paty(std::array<QString, 5> texty);

std::unique_ptr<report::Report> faktura_skladova(const BehFakturace &beh, const ZahlaviSkladoveFaktury &z);

} // namespace invoicing
