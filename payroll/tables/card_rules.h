#pragma once
// Rules read off an employee's card that the pay run, the monthly employer report and the e-forms
// must apply alike: whether the taxpayer's declaration covers a month, whether a month or a year
// takes part in pension insurance, and the pension-record code of the kind of activity.
#include <QString>

namespace payroll {

// Whether `mesic` is in a list of months and ranges ("1-3, 6"), blanks ignored, bounds included.
bool mesic_v_seznamu(const QString &seznam, int mesic);

// The declaration (Income Tax Act § 38k) covers the month when it is signed for the tax period
// and, where the card lists months, the month is listed; a signed card without a list covers all.
bool prohlaseni_na_mesic(bool podepsal, const QString &mesice, int mesic);

// A period takes part in pension insurance when the kind of insurance always does (1 as set,
// 5 a working pensioner) or when it has an assessment base; a small-extent employment or an
// agreement below its limit and a kind that never pays have none.
bool ucast_na_duchodovem(int jakeSocialni, double zakladSocialni);

// The pension-record code of a kind of activity: the kind, "D" for a working pensioner
// (jake_socialni 5) or "+", and "+"; empty for an empty kind.
QString kod_eldp(const QString &druh, int jakeSocialni);

} // namespace payroll
