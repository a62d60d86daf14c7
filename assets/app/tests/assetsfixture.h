#pragma once
// FIRMA24 as the fixed-asset program opens it: company data "ZD Podhůří a.s." and the ledger's
// rid_ucet.idx, Uctovano and Vykony in Ucet, the data version current (no upgrade runs).
#include "framework/testing/fixture.h"
#include "framework/upgrade/data_upgrade.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace mt {

struct UcetniSoubory {
    bool rid = true, uctovano = true, vykony = true;
};

inline void firma24(const QString &companyDir, UcetniSoubory soubory = {})
{
    const QString ucet = companyDir + QStringLiteral("/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("ZD Podhůří a.s."), QStringLiteral("Polní 3"), QStringLiteral("Podhůří"),
                                  QStringLiteral("87654321"), QStringLiteral("CZ87654321")});
    if (soubory.uctovano)
        d.createTable(ledger::uctovanoDef());
    if (soubory.vykony)
        ledger::zaloz_vykony(d);
    if (soubory.rid)
        (void)ledger::cti_ridici_soubor(ucet);
    io::IniFile(companyDir + QStringLiteral("/Data.ini"))
        .writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), framework::TdmUpdate::AktualniVerze);
}

inline void zvolFirmu(const zt::CompanyTree &tree, const QString &firma)
{
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("ma"), firma);
}

} // namespace mt
