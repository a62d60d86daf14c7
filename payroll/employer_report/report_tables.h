#pragma once
// The six tables of the monthly employer report: rows read, changed and inserted by `ID` with
// bound values, a report's rows removed together, and the rules of a report's state.
#include "platform/db/db.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace payroll::hlaseni {

// Table names as the report's queries spell them.
inline const QString Podani = QStringLiteral("Podani");
inline const QString Pomery = QStringLiteral("Pomery");
inline const QString Souhrny = QStringLiteral("Souhrny");
inline const QString PDeti = QStringLiteral("PDeti");
inline const QString PEldp = QStringLiteral("PEldp");
inline const QString PVyzivuje = QStringLiteral("PVyzivuje");

// The row of `tabulka` whose `ID` is `id`, all columns; none when no row has it.
std::optional<db::Record> radekPodleId(db::Database &mzdy, const QString &tabulka, const QString &id);
// Sets the listed columns of the row `id`; an invalid date binds null. Throws db::Error for a
// column the table lacks. Returns the number of rows changed: 0 when no row has the `ID`.
int upravRadek(db::Database &mzdy, const QString &tabulka, const QString &id, const QVariantMap &sloupce);
// Inserts a row of the listed columns; without an `ID` among them it gets a new key, which is
// returned.
QString vlozRadek(db::Database &mzdy, const QString &tabulka, QVariantMap sloupce);

// Removes the report `idPodani` with every row that belongs to it, in one transaction: PEldp,
// PDeti, PVyzivuje, Souhrny, Pomery, then the Podani row. `poTabulce` runs after each table
// (tests make it fail).
void smazPodani(db::Database &mzdy, const QString &idPodani,
                const std::function<void(const QString &tabulka)> &poTabulce = {});

// A report the user marked as accepted by the authority: frozen.
bool potvrzene(const db::Record &podani);
// A corrective report (`A007` "O").
bool opravne(const db::Record &podani);
// Some corrective report refers to the report `idPodani`.
bool maOpravne(db::Database &mzdy, const QString &idPodani);

// What stops a new regular report of the month: the month's payroll not computed, a regular
// report of the month and year already there; both lines at once.
QStringList kontrolaNovehoPodani(db::Database &mzdy, int mesic, int rok);
bool existujePodani(db::Database &mzdy, int mesic, int rok);
// Inserts the header of a new regular report filled at `kdy`; returns its `ID`.
QString zalozRadnePodani(db::Database &mzdy, int mesic, int rok, const QDateTime &kdy);

// The form caption of a report column ("* 10051 OIČ"); the column's name when it has none.
QString popisekSloupce(const QString &sloupec);

} // namespace payroll::hlaseni
