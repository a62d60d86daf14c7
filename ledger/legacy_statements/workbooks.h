#pragma once
// The statements' workbooks in the Ucet folder and the menu's notices of when they were written.
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace ledger::legacy {

// Prefixes in the order of the menu's rows: profit and loss and balance sheet, abridged, then full.
struct DruhSesitu {
    const char *prefix;  // "vy_zk_", "ro_zk_", "vy_pl_", "ro_pl_"
    const char *popisek; // "Výkaz zisku zkrácený rozsah:" ...
};
const std::vector<DruhSesitu> &druhySesitu();

// The workbook of the year: prefix + the year's last two digits, ".xlsx" before an older ".xls".
std::optional<QString> najdiSesit(const QString &ucet, const QString &prefix, int rok);

// "dne 5.3.2024 v 9.05 hod." of a file's last write.
QString popisZapisu(const QDateTime &kdy);
// The notice of one workbook: its write time, or "není".
QString oznameniSesitu(const QString &ucet, const QString &prefix, int rok);

} // namespace ledger::legacy
