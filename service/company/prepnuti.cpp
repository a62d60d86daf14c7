/*
 * Finds the company folders below a data root and writes a chosen company into the ini file. A
 * folder counts when its name ends in two digits and a database in its Firma or Ucet subfolder has
 * the setup table.
 */
#include "service/company/prepnuti.h"

#include "framework/core/globals.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace service {

namespace {
// Accepts ASCII digits only, whereas QChar::isDigit would also take digits of other scripts.
bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool maTabulkuSetup(const QString &folder)
{
    const QString dir = io::resolvePath(folder);
    // Both tests come before the database is opened, so a missing folder or database simply
    // answers false.
    if (!QFileInfo(dir).isDir() || !db::Database::existsIn(dir))
        return false;
    return db::Database(dir).tableExists(ledger::tabulkaSetup());
}
} // namespace

const QStringList &klicePrepnuti()
{
    static const QStringList k{QStringLiteral("uc"), QStringLiteral("mz"), QStringLiteral("ma"),
                               QStringLiteral("fa"), QStringLiteral("za"), QStringLiteral("zv")};
    return k;
}

bool maFiremniData(const QString &companyDir)
{
    return maTabulkuSetup(io::joinPath(companyDir, QStringLiteral("Firma")))
        || maTabulkuSetup(io::joinPath(companyDir, QStringLiteral("Ucet")));
}

QStringList nacti_firmy(const QString &dataRoot)
{
    QStringList firmy;
    const QDir root(dataRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString &name : entries) {
        QCoreApplication::processEvents();
        // Tested before any database is opened. "Stara 18" passes, "Bez roku" lacks the digits and
        // "19" is too short; the length test also keeps both at() calls within the name.
        if (name.size() <= 2 || !cislice(name.at(name.size() - 1)) || !cislice(name.at(name.size() - 2)))
            continue;
        if (!maFiremniData(root.filePath(name)))
            continue;
        firmy << name.toUpper();
    }
    return firmy;
}

void prepniFirmu(const QString &zorvatIni, const QString &firma)
{
    for (const QString &klic : klicePrepnuti())
        framework::zapis_ini_text(zorvatIni, QStringLiteral("Firma"), klic, firma);
}

} // namespace service
