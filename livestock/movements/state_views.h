#pragma once
// The lines of the two state views of the movement entry: the running states by animal group, by
// category of the chosen group, and by category and stable.
#include "livestock/data/month_states.h"

#include <QStringList>

namespace livestock {

// `skupiny`: the entry screen's group list.
QStringList napln_listbox_na_form15(const QStringList &skupiny, const BeziciStavy &stavy);
// `radky_kategorii`: the entry screen's category-and-stable list (the group is its first line's).
QStringList napln_listbox_na_form16_a(const QStringList &radky_kategorii, const Ciselniky &c, const BeziciStavy &stavy);
QStringList napln_listbox_na_form16_b(const QStringList &radky_kategorii, const Ciselniky &c, const BeziciStavy &stavy);

// The column captions of each view, set in the list's fixed pitch so that each stands over its
// column: numbers end under the caption's last letter.
QString hlavicka_form15();
QString hlavicka_form16_a();
QString hlavicka_form16_b();

} // namespace livestock
