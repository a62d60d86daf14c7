#pragma once
// The day funds of a work calendar month: 31 "h:mm" values joined by ";", day 1 first. Every
// reader (the pay computation, the compensations, the calendar editor) reads them through here.
#include <QString>

#include <array>

namespace payroll {

inline constexpr int kDnuFondu = 31;
using DnyFondu = std::array<QString, kDnuFondu>;

// Minutes of one value "h:mm"; text of any other shape counts as 0.
int minuty_dne(const QString &hodnota);
// The parts trimmed; days the text lacks read "0:00".
DnyFondu rozdel_fond(const QString &fond);
std::array<int, kDnuFondu> minuty_fondu(const QString &fond);
QString spoj_fond(const DnyFondu &dny);

// Fund of days od..do (1-based, inclusive) in minutes, and how many of them are working days
// (more than 0 minutes).
int fond_obdobi(const QString &fond, int od = 1, int do_ = kDnuFondu);
int pracovnich_dnu(const QString &fond, int od = 1, int do_ = kDnuFondu);

// A total as whole hours, ":" and two-digit minutes ("2000:00").
QString hodiny_minuty(int minuty);

// "Leden" .. "Prosinec".
QString mesic_slovy(int mesic);

} // namespace payroll
