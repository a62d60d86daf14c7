#pragma once
// A data tree the inventory can open: company data and the ledger's files in Ucet, the data
// version already current (so no upgrade runs).
#include "framework/testing/fixture.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/control.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace it {

inline void firma(const QString &companyDir, const QString &adr1 = QStringLiteral("Sklad Horní Dolní s.r.o."))
{
    const QString ucet = companyDir + QStringLiteral("/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {adr1, QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"), QStringLiteral("12345678"),
                                  QStringLiteral("CZ12345678")});
    io::IniFile(companyDir + QStringLiteral("/Data.ini"))
        .writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), framework::TdmUpdate::AktualniVerze);
}

// The ledger's files the inventory requires: rid_ucet.idx, the journal, performances, addresses.
inline void ucetnictvi(const QString &ucetFolder, bool vykony = true, bool adresy = true)
{
    QDir().mkpath(ucetFolder);
    db::Database d(ucetFolder);
    d.createTable(ledger::uctovanoDef());
    if (vykony)
        ledger::zaloz_vykony(d);
    if (adresy)
        ledger::zaloz_adresy(d);
    (void)ledger::cti_ridici_soubor(ucetFolder);
}

// FIRMA24 with company data and the ledger's files.
inline void spustitelna(const zt::CompanyTree &tree)
{
    firma(tree.companyDir());
    ucetnictvi(tree.agenda(QStringLiteral("Ucet")));
}

} // namespace it
