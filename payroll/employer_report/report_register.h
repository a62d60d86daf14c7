#pragma once
// What the register of monthly reports writes besides the dialogs: the relations of a new regular
// report, the corrective copy of an accepted one and the rejection marks of its relations. Each
// write is one transaction, whole or nothing.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

namespace payroll::hlaseni {

// The statement of the report list, newest first; `guid` keeps those whose `A001` contains it,
// ignoring case, bound into `parametry`.
QString dotazPodani(const QString &guid, QVariantMap &parametry);

// After each employee; false stops the adding ("Přerušit").
using PrubehPridani = std::function<bool(int hotovo)>;
enum class KonecPridani { Hotovo, Preruseno };

// The relations of the cards employed in the month, with their children, supporting persons,
// summary and pension record. Stopped or failed, nothing is added and the header `idPodani` is
// removed too.
io::Result<KonecPridani> pridejPomery(db::Database &mzdy, const QString &idPodani, int mesic, int rok,
                                      const PrubehPridani &prubeh = {},
                                      const std::function<void(int cislo)> &poPomeru = {});

// A corrective copy of the report `idZdroj` filled at `kdy`; returns the new report's `ID`.
QString opravnePodani(db::Database &mzdy, const QString &idZdroj, const QDateTime &kdy);

// The ticked relations of the corrective report `idPodani` marked rejected (`A016` "R", a new
// `A012`), or back to corrective with the `A012` of the corrected report ("nezjištěno" without it).
void zamitniPomery(db::Database &mzdy, const QString &idPodani, const QList<int> &cisla);
void vratNaOpravne(db::Database &mzdy, const QString &idPodani, const QList<int> &cisla);

} // namespace payroll::hlaseni
