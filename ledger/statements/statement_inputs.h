#pragma once
// Typed inputs of the statements checked before anything is computed: a month field and the
// account texts of a template, each refused with a Czech message naming it.
#include "platform/io/result.h"

#include <QString>

namespace ledger::statements {

// A month 1-12 from the field's text; empty, not a number or out of range names the field.
io::Result<int> mesicPole(const QString &text, const QString &pole);

// A template's account text: empty is 0 (no account); anything but a whole number names the line.
io::Result<int> ucetSablony(const QString &text, const QString &radek);

// Rounding to a number of decimal places, halves to the even neighbour, read on the decimal
// digits (so 0.0025 goes to 0.002 though its binary value lies a hair below).
double zaokrouhliSude(double cislo, int desetin);

// Days of the month; February has 29 in a year divisible by 4.
int dnyMesice(int rok, int mesic);
// "dd.mm.yyyy" of the month's last day.
QString posledniDen(int rok, int mesic);

} // namespace ledger::statements
