#pragma once
// A data root for the common registers: FIRMA24 with company data, the ledger's registers and
// payroll's machines; companies listed by their Ucet company data.
#include "framework/testing/fixture.h"
#include "ledger/journal/schema.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"

#include <QDir>

namespace ct {

inline void firma(const QString &companyDir, const QString &adr1 = QStringLiteral("Pila Horní Dolní s.r.o."))
{
    const QString ucet = companyDir + QStringLiteral("/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {adr1, QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"), QStringLiteral("12345678"),
                                  QStringLiteral("CZ12345678")});
}

// A company as the ledger and payroll leave it: registers in Ucet, Stroje in Mzdy.
inline void registry(const QString &companyDir)
{
    firma(companyDir);
    db::Database ucet(companyDir + QStringLiteral("/Ucet"));
    ledger::zalozChybejiciTabulky(ucet);
    QDir().mkpath(companyDir + QStringLiteral("/Mzdy"));
    db::Database(companyDir + QStringLiteral("/Mzdy")).createTable(payroll::tabulky::stroje());
}

} // namespace ct
