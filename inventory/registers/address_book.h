#pragma once
// The inventory's own window over the ledger's address book (Adresy of the local Ucet folder):
// its query, the number rule of its dialog and what "Vybrat" hands to the document form.
#include "ledger/adresar/address_book.h"

#include <QStringList>

#include <array>

namespace inventory {

// The entries of "Třídění", in this order; each ends with pocitadlo.
const QStringList &trideni_adres();

// Addresses numbered above 0; a search text that is not blank must stand, in upper case, anywhere
// in one of the four lines. The text is a bound LIKE pattern, so a quote is only a quote.
ledger::DotazAdres dotaz_adres(const QString &hledat, int trideni);

// The dialog's refusal of a number 0 or below (those belong to invoicing); empty when it passes.
QString kontrola_cisla_adresy(int cislo);

enum class RezimAdres { Dodavatel = 1, Odberatel = 2 };

// What "Vybrat" hands to the document form: the number and four lines of the supplier (mode 1)
// or of the customer (mode 2, whose delivery point is then cleared).
struct VybranaAdresa {
    RezimAdres rezim = RezimAdres::Dodavatel;
    int cislo = 0;
    std::array<QString, 4> radky;
    bool vymazatOdberneMisto = false;
    bool operator==(const VybranaAdresa &) const = default;
};
// Without a row: number 0 and empty lines.
VybranaAdresa vyber_adresy(RezimAdres rezim, const ledger::Adresa *adresa);

} // namespace inventory
