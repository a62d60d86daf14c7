#pragma once
// Text predicates of the ledger's entry forms and the amount text of their cells.
#include <QString>

namespace ledger {

// Holds a character other than a blank and the digit 0 ("0,00" is given: the comma counts).
bool je_udaj(const QString &text);
// Holds a character other than a blank and 0 outside the position of its first comma.
bool jsou_koruny(const QString &text);
// Holds any character other than a blank.
bool udaj_zadan(const QString &text);

// Two decimals with the decimal comma, no digit grouping ("1000,00").
QString dve_desetiny(double castka);

} // namespace ledger
