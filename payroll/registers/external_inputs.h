#pragma once
// External inputs Vstup_ex of the payroll folder: a price list of work items (number, rate, text).
#include "payroll/registers/register_writes.h"

#include <QStringList>

namespace payroll {

struct ZadaniVstupu {
    QString cislo, sazba, text; // as typed
};

// Every failing check, one message each, in the editor's order.
QStringList kontrola_vstupu(const ZadaniVstupu &z);

// The work number must be 1..999999 and the rate a whole number; otherwise, or on any failure of
// the table, "Při ukládání došlo k chybě. Změny nebyly uloženy" and nothing changes.
io::Result<qint64> uloz_vstup(db::Database &mzdy, qint64 pocitadlo, const ZadaniVstupu &z,
                              const std::function<void()> &predPotvrzenim = {});
io::Status smaz_vstup(db::Database &mzdy, qint64 pocitadlo, const std::function<void()> &predPotvrzenim = {});

struct ExterniVstup {
    int cislo = 0;
    double sazba = 0;
    QString text;
};
// The first row of the number in work-number order, as the gross-wage entry reads it; none when
// the number or the table is missing.
std::optional<ExterniVstup> hledej_externi_vstup(db::Database &mzdy, int cislo);

} // namespace payroll
