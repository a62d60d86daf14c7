#pragma once
// The ledger's performances as the agenda programs keep them in a list: one line per performance
// with the cost centres it allows, checked by the agenda's entry forms.
#include <QString>
#include <QStringList>

#include <array>

namespace framework {

// One line of the performance list: the number in 3 digits, then st1..st10, stod, stdo in two
// digits each, ".." for -1.
QString radek_vykonu(int vykon, const std::array<int, 12> &strediska);
// The lines of the ledger's Vykony in the order of its By_Vykon index.
QStringList nacti_vykony(const QString &ucetFolder);

// The line of performance `vykon` in the list (its first three characters); empty when none.
QString najdi_vykon(const QStringList &seznam, int vykon);
// Whether a line allows cost centre `stredisko`: one of its ten centres, or inside its range when
// both bounds are set (a half-set range allows nothing beyond the ten).
bool stredisko_povoleno(const QString &radek, int stredisko);

} // namespace framework
