#pragma once
// Predefined posting texts: the 22-character key Ucty made of eight account parts.
#include <QString>

#include <array>

namespace ledger {

// Debit SU, AU, cost centre, performance, then the same for credit.
using CastiUctu = std::array<QString, 8>;

int sirkaCasti(int i); // 3, 3, 2, 3, 3, 3, 2, 3

// Each part filled with "*" in front to its width (empty gives all "*", longer stays whole).
QString sloz_ucty(const CastiUctu &casti);
// The eight slices of a stored key, by fixed position.
CastiUctu rozloz_ucty(const QString &ucty);

} // namespace ledger
