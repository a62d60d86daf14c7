#pragma once
// Taking back the last month that holds any movement: its group rows, the animals entered in it,
// its retirements and the month's columns of every other animal. Widget-free.
#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace livestock {
class Ciselniky;
}

namespace livestock::mazani {

// The last month with a group row, an entry, a retirement or a value (a value that rounds to whole
// crowns as 0 does not count); 0 when the tables hold only opening states.
int hledej_posledni_mesic(db::Database &zvirata);

inline QString kJenPocatecniStavy()
{
    return QStringLiteral("Soubory obsahují pouze počáteční stavy - není co vypouštět.");
}
QString otazka(int mesic, int rok);

// Deletes the month in one transaction: a failure leaves every table as it was and is thrown.
// A category missing from the code list is reported by `zprava`; that row's depreciation stays.
void smaz_mesic(db::Database &zvirata, const Ciselniky &c, int mesic,
                const std::function<void(const QString &)> &zprava);

} // namespace livestock::mazani
