/*
 * Keeps a company's address and identification in the first row of the Setup table, and opens a
 * company by its name. Opening for an agenda runs in a set order: the name and folder are checked,
 * Setup is taken over from an older Firma folder, the company is loaded from Ucet, and the
 * agenda's folder is made. The loading functions report expected failures as results, which the
 * opening function turns into db::Error.
 */
#include "ledger/journal/setup.h"

#include "ledger/journal/company_folders.h"
#include "platform/db/definitions.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ledger {

using db::alpha;

QString tabulkaSetup()
{
    return QStringLiteral("Setup");
}

db::TableDef setupDef()
{
    db::TableDef t;
    t.name = tabulkaSetup();
    t.fields = {alpha("ADR1", 30), alpha("ADR2", 30), alpha("ADR3", 30), alpha("ICO", 8), alpha("DIC", 14)};
    return t;
}

void zaloz_firmu(db::Database &ucet)
{
    ucet.createTable(setupDef(), true);
}

io::Result<FiremniUdaje> ctiFiremniUdaje(db::Database &ucet)
{
    // A missing table is a failure, but an empty one is not: the caller then gets the default
    // FiremniUdaje.
    if (!ucet.tableExists(tabulkaSetup()))
        return io::Result<FiremniUdaje>::failure(
            QStringLiteral("Ve složce %1 chybí údaje o firmě (Setup.db).").arg(QDir::toNativeSeparators(ucet.folder())));
    db::Cursor c(ucet, tabulkaSetup());
    c.first();
    FiremniUdaje u;
    if (c.isEmpty())
        return u;
    u.Adr1 = c.value(QStringLiteral("ADR1")).toString();
    u.Adr2 = c.value(QStringLiteral("ADR2")).toString();
    u.Adr3 = c.value(QStringLiteral("ADR3")).toString();
    u.ICO = c.value(QStringLiteral("ICO")).toString();
    u.DIC = c.value(QStringLiteral("DIC")).toString();
    return u;
}

io::Result<framework::Firma> nactiFirmu(const QString &dataRoot, const QString &nazev)
{
    framework::Firma f = framework::firmaVeSlozce(dataRoot, nazev);
    if (nazev.isEmpty() || !QFileInfo(f.slozka).isDir())
        return io::Result<framework::Firma>::failure(QStringLiteral("Složka firmy %1 nebyla nalezena.").arg(nazev));
    // Tested before the database object is made, so a company without one gets a message with its
    // name.
    if (!db::Database::existsIn(f.ucet()))
        return io::Result<framework::Firma>::failure(
            QStringLiteral("Ve složce firmy %1 chybí údaje o firmě (Ucet\\Setup.db).").arg(nazev));
    db::Database ucet(f.ucet());
    const io::Result<FiremniUdaje> udaje = ctiFiremniUdaje(ucet);
    if (!udaje)
        return io::Result<framework::Firma>::failure(udaje.error());
    framework::sestav(f, udaje.value());
    return f;
}

framework::Firma otevriFirmuAgendy(const QString &dataRoot, const QString &nazev, framework::Agenda agenda)
{
    if (!platny_nazev_firmy(nazev))
        throw db::Error(QStringLiteral("Název firmy „%1“ není platný název složky firmy.").arg(nazev));
    const QString slozkaFirmy = io::resolvePath(io::joinPath(dataRoot, nazev));
    if (!QFileInfo(slozkaFirmy).isDir())
        throw db::Error(QStringLiteral("Složka firmy %1 nebyla nalezena.").arg(nazev));
    // Has to run before nactiFirmu, which looks in Ucet only; a company with its Setup still in
    // Firma would otherwise be reported as having no data.
    prevezmiStarouFirmu(slozkaFirmy);
    const io::Result<framework::Firma> f = nactiFirmu(dataRoot, nazev);
    if (!f)
        throw db::Error(f.error());
    const QString slozkaAgendy = f->agenda(agenda);
    // mkpath also succeeds when the folder already exists, so repeated opening is no error.
    if (!QDir().mkpath(slozkaAgendy))
        throw db::Error(QStringLiteral("Složku %1 nelze založit.").arg(QDir::toNativeSeparators(slozkaAgendy)));
    return f.value();
}

void zapisFiremniUdaje(db::Database &ucet, const FiremniUdaje &udaje)
{
    db::Transaction t(ucet);
    db::Cursor c(ucet, tabulkaSetup());
    c.first();
    // The first row is edited if there is one and appended only to an empty table, so repeated
    // saves do not add rows.
    if (c.isEmpty())
        c.append();
    else
        c.edit();
    c.setValue(QStringLiteral("ADR1"), udaje.Adr1);
    c.setValue(QStringLiteral("ADR2"), udaje.Adr2);
    c.setValue(QStringLiteral("ADR3"), udaje.Adr3);
    c.setValue(QStringLiteral("ICO"), udaje.ICO);
    c.setValue(QStringLiteral("DIC"), udaje.DIC);
    c.post();
    t.commit();
}

void prevezmiStarouFirmu(const QString &companyDir)
{
    const QString firma = io::resolvePath(io::joinPath(companyDir, QStringLiteral("Firma")));
    if (!db::Database::existsIn(firma))
        return;
    // Declared outside the block because it is needed after both databases are closed. They must
    // be closed before the files are removed, since Windows does not normally delete a file that
    // is open.
    bool prazdna = false;
    {
        db::Database stara(firma);
        if (!stara.tableExists(tabulkaSetup()))
            return;
        const QString ucetPath = io::resolvePath(io::joinPath(companyDir, QStringLiteral("Ucet")));
        QDir().mkpath(ucetPath);
        db::Database ucet(ucetPath);
        // A Setup already in Ucet wins. The old one then stays in Firma, which is therefore not
        // empty and is kept.
        if (!ucet.tableExists(tabulkaSetup()))
            stara.moveTable(tabulkaSetup(), ucet);
        stara.dropTable(QStringLiteral("Verze"));
        prazdna = stara.tables().isEmpty();
    }
    if (!prazdna)
        return;
    // The folder goes only when the database's own files (tables.sqlite, its journal and lock) were all it held.
    QDir dir(firma);
    // Hidden and system entries are listed too, so that a foreign one also keeps the folder.
    const QStringList zbytek = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // All names are checked before the first file is removed, so a single foreign entry leaves the
    // folder whole.
    for (const QString &n : zbytek)
        if (!db::Database::isEngineFile(n))
            return;
    for (const QString &n : zbytek)
        QFile::remove(dir.filePath(n));
    // rmdir removes only an empty directory, so a file that could not be deleted keeps the folder
    // in place.
    QDir().rmdir(firma);
}

} // namespace ledger
