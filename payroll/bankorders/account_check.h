#pragma once
// A Czech bank account as the payroll's bank files take it: a prefix of up to six digits and a
// dash, a number of up to ten digits, and the bank's code after "/" when the clerk types it there.
#include <QString>

namespace payroll {

// Why the account cannot be paid to or from, in words for the clerk; empty when it can. A code
// typed after "/" must be `kodBanky`; prefix and number each pass the weighted check (weights
// 10, 5, 8, 4, 2, 1 and 6, 3, 7, 9, 10, 5, 8, 4, 2, 1 from the left, the sum divisible by 11).
QString chyba_uctu(const QString &ucet, const QString &kodBanky);

// The account without a bank code typed after it.
QString ucet_bez_kodu(const QString &ucet);

} // namespace payroll
