#pragma once
// Czech bank names by bank code, and the two date texts the bank orders check and compare.
#include <QString>

namespace invoicing {

// The bank's name for a four-digit code (100 is "Komerční banka, a.s."); empty for an unknown code.
QString nazev_banky(int kod);

// True for a date written d.m.yyyy: digits and two dots only, one-digit day and month allowed,
// month 1 to 12, day within the month (February has 29 days in every fourth year, 1900 too),
// year 1900 to 2050.
bool platne_datum_text(const QString &text);

// "ddmmrr" as yyyymmdd, rr up to 50 being 20rr, above 50 19rr. The text is not validated: a part
// that is no number throws framework::ChybaPrevodu.
int datum_ddmmrr_na_cislo(const QString &text);

} // namespace invoicing
