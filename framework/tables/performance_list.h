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

} // namespace framework
