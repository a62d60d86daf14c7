/*
 * Writes one company name under each of six fixed keys in section Firma of the given ini file; the
 * key list is built once and returned by reference.
 */
#include "service/company/company_switch.h"

#include "framework/base/globals.h"

namespace service {

const QStringList &klicePrepnuti()
{
    static const QStringList k{QStringLiteral("uc"), QStringLiteral("mz"), QStringLiteral("ma"),
                               QStringLiteral("fa"), QStringLiteral("za"), QStringLiteral("zv")};
    return k;
}

void prepniFirmu(const QString &zorvatIni, const QString &firma)
{
    for (const QString &klic : klicePrepnuti())
        framework::zapis_ini_text(zorvatIni, QStringLiteral("Firma"), klic, firma);
}

} // namespace service
