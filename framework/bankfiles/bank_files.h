#pragma once
// The texts every bank payment file is made of: an account as 16 digits, zero-filled fields,
// amounts in hundredths, the folder check and the names of the dated files. Shared by the
// invoicing and payroll bank orders.
#include "platform/io/result.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace framework {

// Prefix and number as 16 digits ("123-4567890" is 0001230004567890, "19-123" is
// 0000190000000123); an empty text gives 16 blanks. Nothing is cut: a text longer than prefix 6
// and number 10 stays longer, and the writers refuse it.
QString upraveny_ucet(const QString &ucet);

// Trailing blanks dropped, leading zeros up to n, then the first n characters.
QString dopln_nuly(const QString &text, int n);

// The amount in hundredths right-aligned with blanks in 15 characters.
QString mezera_KB(double castka);

// The amount in hundredths with leading zeros in `sirka` characters.
QString mezeray_GE(int sirka, double castka);

// A file in the folder the user gave, joined natively (a folder ending in a separator gives no
// double one).
QString soubor_ve_slozce(const QString &slozka, const QString &jmeno);

// The folder of a payment file: "Nezadali jste, kam uložit výsledný textový soubor." for an empty
// one, "Adresář <folder> neexistuje." for one that is not there.
io::Status Cesta_ok(const QString &slozka);

// ddmm: four digits, month 1 to 12, day within that month of the year.
bool den_mesic_ok(const QString &ddmm, int rok);

// Six characters: day and month, the hour as one of 0-9A-N and the first digit of the minute.
QString jmeno_souboru_pro_GE_Capital(const QDateTime &ted);

// The name as typed with "DDMM" (any case) replaced by the day and month.
QString jmeno_souboru_pro_WaldWiertler(const QString &jmeno, const QDate &dnes);

} // namespace framework
