#pragma once
// What the posting form's commands work out without a window: a partner of the address book
// into the document, the calculator to start, the calculation-unit refusal.
#include "ledger/adresar/address_book.h"
#include "ledger/posting/document.h"

#include <functional>
#include <optional>

namespace ledger {

// The address with that partner number; none for an unknown number, a text that is no number,
// or a company without an address book. The number reaches SQL bound.
std::optional<Adresa> adresa_partnera(db::Database &ucet, const QString &cislo);

// "Dosad_adresu": partner, address lines, postcode, DIČ and bank of the address, then by kind
// the partner's accounts (general: the credit lines on its supplier account that have neither AU
// nor centre; received invoice: the supplier account; issued invoice: the customer account).
void dosad_adresu(Doklad &d, const Adresa &a);

// Nebyl nalezen soubor "KALK_JED.DB".\nSoubor založíte ve volbě "KALKULACE".
QString hlaskaChybiKalkJed();

// The calculator as program and arguments: the setting when given, else the first known
// calculator `hledej` finds on the path (it returns the program's path, empty when missing).
// Empty when there is none.
QStringList prikaz_kalkulacky(const QString &nastaveni, const std::function<QString(const QString &)> &hledej);
// Starts it detached; false when it could not be started.
bool spust_kalkulacku(const QStringList &prikaz);

} // namespace ledger
