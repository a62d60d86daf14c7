#include "ledger/journal/company_folders.h"

#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ledger {

namespace {
bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

bool jeNazevFirmy(const QString &nazev)
{
    return nazev.size() > 2 && cislice(nazev.at(nazev.size() - 1)) && cislice(nazev.at(nazev.size() - 2));
}

bool maTabulku(const QString &slozka, const QString &tabulka)
{
    const QString dir = io::resolvePath(slozka);
    return QFileInfo(dir).isDir() && db::Database::existsIn(dir) && db::Database(dir).tableExists(tabulka);
}

bool maFiremniData(const QString &companyDir)
{
    return maTabulku(io::joinPath(companyDir, QStringLiteral("Firma")), tabulkaSetup())
        || maTabulku(io::joinPath(companyDir, QStringLiteral("Ucet")), tabulkaSetup());
}

QStringList nacti_firmy(const QString &dataRoot)
{
    QStringList firmy;
    const QDir root(dataRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : entries) {
        QCoreApplication::processEvents();
        if (jeNazevFirmy(name) && maFiremniData(root.filePath(name)))
            firmy << name.toUpper();
    }
    return firmy;
}

QStringList slozkyFiremSUcetnimiDaty(const QString &dataRoot)
{
    QStringList firmy;
    const QDir root(dataRoot);
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        QCoreApplication::processEvents();
        if (jeNazevFirmy(name) && maTabulku(io::joinPath(root.filePath(name), QStringLiteral("Ucet")), tabulkaSetup()))
            firmy << name;
    }
    return firmy;
}

} // namespace ledger
