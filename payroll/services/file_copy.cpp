/*
 * Copies a list of files and tables into one folder. The names are first expanded into items, so
 * the total is known before copying starts, and the items are then copied one by one. The first
 * failure, or a progress callback that returns false, ends the run; items copied by then stay in
 * the target.
 */
#include "payroll/services/file_copy.h"

#include "platform/db/db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace payroll {

namespace {

struct Polozka {
    QString zdroj;   // a file, or the source folder of a table
    QString tabulka; // empty for a file
    QString nazev;   // as the question names it
};

// "C/Stroje.*" becomes table Stroje of folder C, shown to the user as "Stroje.db". This form has
// to be tested before the general wildcards, since it contains "*" as well. Wildcards skip the
// database engine's own files; a file named in full isn't filtered.
std::vector<Polozka> rozvin(const QStringList &co)
{
    std::vector<Polozka> polozky;
    for (const QString &jmeno : co) {
        const QFileInfo fi(jmeno);
        if (fi.fileName().endsWith(QStringLiteral(".*"))) {
            const QString tabulka = fi.fileName().chopped(2);
            polozky.push_back({fi.absolutePath(), tabulka, tabulka + QStringLiteral(".db")});
        } else if (fi.fileName().contains(QLatin1Char('*')) || fi.fileName().contains(QLatin1Char('?'))) {
            const QDir dir(fi.absolutePath());
            for (const QString &f : dir.entryList({fi.fileName()}, QDir::Files, QDir::Name))
                if (!db::Database::isEngineFile(f))
                    polozky.push_back({dir.filePath(f), {}, f});
        } else {
            polozky.push_back({fi.absoluteFilePath(), {}, fi.fileName()});
        }
    }
    return polozky;
}

// Without a callback the answer is no, so existing targets are kept.
bool smiPrepsat(const PrubehKopirovani &p, const QString &nazev)
{
    return p.prepsat && p.prepsat(QStringLiteral("Soubor %1 již existuje. Přepsat?").arg(nazev));
}

// False when the item could not be copied.
bool kopiruj(const Polozka &p, const QString &kam, const PrubehKopirovani &prubeh)
{
    if (!p.tabulka.isEmpty()) {
        if (!db::Database::existsIn(p.zdroj))
            return false;
        db::Database zdroj(p.zdroj);
        if (!zdroj.tableExists(p.tabulka))
            return false;
        db::Database cil(kam);
        // A refused overwrite counts as done, not as a failure, and the copy goes on with the next
        // item.
        if (cil.tableExists(p.tabulka) && !smiPrepsat(prubeh, p.nazev))
            return true;
        zdroj.copyTable(p.tabulka, cil);
        return true;
    }
    if (!QFileInfo(p.zdroj).isFile())
        return false;
    const QString cil = QDir(kam).filePath(p.nazev);
    if (QFileInfo::exists(cil)) {
        if (!smiPrepsat(prubeh, p.nazev))
            return true;
        // Written beside and swapped in, so a failed copy keeps the old file.
        const QString novy = cil + QStringLiteral(".novy");
        // QFile::copy doesn't overwrite, so a leftover from an earlier run would make it fail.
        // QFile::rename doesn't either, hence the removal of the target before the swap.
        QFile::remove(novy);
        if (!QFile::copy(p.zdroj, novy))
            return false;
        QFile::remove(cil);
        return QFile::rename(novy, cil);
    }
    return QFile::copy(p.zdroj, cil);
}

} // namespace

void kopiruj_soubory(const QStringList &co, const QString &kam, const PrubehKopirovani &prubeh, bool &preruseno)
{
    if (co.isEmpty())
        return;
    preruseno = false;
    if (!QDir().mkpath(kam)) {
        preruseno = true;
        return;
    }
    const std::vector<Polozka> polozky = rozvin(co);
    int hotovo = 0;
    for (const Polozka &p : polozky) {
        bool ok = false;
        // A database error is logged and leaves ok false, so it ends the run like any other failed
        // item.
        try {
            ok = kopiruj(p, kam, prubeh);
        } catch (const db::Error &e) {
            qWarning("kopiruj_soubory: %s: %s", qPrintable(p.nazev), qPrintable(e.detail()));
        }
        // The callback runs just after an item that succeeded or was kept by the user; hotovo
        // advances as part of that call.
        if (!ok || (prubeh.prubeh && !prubeh.prubeh(++hotovo, int(polozky.size()), p.nazev))) {
            preruseno = true;
            return;
        }
    }
}

} // namespace payroll
