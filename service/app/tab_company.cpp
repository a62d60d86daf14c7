/*
 * Turns a company's folder name and ledger folder into the year and text that identify the
 * company.
 */
#include "service/app/tab_company.h"

#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDir>

namespace service {

int rokFirmy(const QString &firma)
{
    // Without this check a one-character name such as "7" would pass as the year 2007.
    if (firma.size() < 2)
        return 2000;
    bool ok = false;
    const int rr = firma.right(2).toInt(&ok);
    // The sign is tested because "-5" converts without error; it gives 2000, not 1995.
    return ok && rr >= 0 ? 2000 + rr : 2000;
}

bool jeNazevSlozky(const QString &firma)
{
    // Both kinds of slash are refused, so "../x19" cannot lead out of the data root. Spaces are
    // allowed.
    return !firma.isEmpty() && firma != QLatin1String(".") && firma != QLatin1String("..")
        && !firma.contains(QLatin1Char('/')) && !firma.contains(QLatin1Char('\\'));
}

QString prvniRadekFirmy(const QString &ucetDir)
{
    const QString dir = io::resolvePath(ucetDir);
    // No database file is made in a folder that has none.
    if (!db::Database::existsIn(dir))
        throw db::Error(QStringLiteral("Ve složce %1 chybí údaje o firmě (Setup.db).").arg(QDir::toNativeSeparators(dir)));
    db::Database ucet(dir);
    const io::Result<ledger::FiremniUdaje> udaje = ledger::ctiFiremniUdaje(ucet);
    if (!udaje)
        throw db::Error(udaje.error());
    return udaje->Adr1;
}

QString radekFirmy(const QString &adr1, int rok, const QString &firma)
{
    return QStringLiteral("%1  |  %2  |  %3").arg(adr1).arg(rok).arg(firma);
}

} // namespace service
