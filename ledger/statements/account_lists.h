#pragma once
// The language of the statement definitions: account list items ("-501", "5011*", "231-") and
// row formulas ("30+31-32").
#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::statements {

struct PolozkaUctu {
    bool prazdna = true;  // no digit and no "*": counts 0
    bool odecist = false; // leading "-"
    QChar strana;         // trailing "+" debit balances only, "-" credit balances only, else null
    int suOd = 0, suDo = 0, auOd = 0, auDo = 0;
    // One whole synthetic account: its balance comes from the grouped query.
    bool celyUcet() const { return suOd == suDo && auOd == 0 && auDo == 999; }
};

QStringList polozkySeznamu(const QString &seznam); // split at ",", each trimmed
PolozkaUctu rozeberPolozku(const QString &polozka);

// One line a formula names with its sign (+1 or -1).
struct ClenVzorce {
    int radek = 0;
    int znamenko = 1;
    bool operator==(const ClenVzorce &) const = default;
};
// Blanks are ignored, so "30 + 31" reads as "30+31"; any other non-digit sets minus.
std::vector<ClenVzorce> rozeberVzorec(const QString &vzorec);

// Halves to the even neighbour: to hundredths, then with thousands to whole thousands.
double zaokrouhliPolozku(double zustatek, bool tisice);

} // namespace ledger::statements
