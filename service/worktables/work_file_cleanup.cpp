/*
 * Finds leftover work tables and temporary files and deletes them. vymazPracovniSoubory goes
 * through a fixed set of agenda folders for each company, then a fixed set of program folders, and
 * everything adds to one VysledekVymazu. In agenda folders Je_to_soubor_pro_vymaz chooses by name,
 * for database tables and for loose files alike; in program folders the prefix decides. An item
 * that can't be dropped or removed is noted in nesmazano and the sweep carries on.
 */
#include "service/worktables/work_file_cleanup.h"

#include "ledger/journal/company_folders.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>


namespace service {

namespace {
// Accepts plain A to Z, so lower case and accented letters fail; the caller converts to upper case
// first.
bool pismeno(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Extensions of the old engine's table files; nothing else of a data folder is ever deleted.
bool staraPripona(const QString &nazev)
{
    // The part before the dot may not contain another dot, so A123.X02.DB doesn't match. X and Y
    // take two hexadecimal digits, as in X02.
    static const QRegularExpression re(QStringLiteral("^[^.]*\\.(DB|PX|X[0-9A-F]{2}|Y[0-9A-F]{2}|VAL|MB|TV)$"));
    return re.match(nazev.toUpper()).hasMatch();
}

QString sLomitkem(const QString &slozka)
{
    return QDir::toNativeSeparators(slozka) + QDir::separator();
}

void vycistiAgendu(const QString &slozka, VysledekVymazu &v)
{
    const QString dir = io::resolvePath(slozka);
    // A company need not have every agenda, so a missing folder is passed over without an entry in
    // the result.
    if (!QFileInfo(dir).isDir())
        return;
    const QString cesta = sLomitkem(dir);
    if (db::Database::existsIn(dir)) {
        db::Database d(dir);
        for (const QString &tabulka : d.tables()) {
            // Table names come without an extension, and the name rule refuses a name without a
            // dot, so .DB is added for the test and for the message.
            const QString soubor = tabulka.toUpper() + QStringLiteral(".DB");
            if (!Je_to_soubor_pro_vymaz(soubor))
                continue;
            try {
                // The lock comes before the drop and is held through it. A table in use elsewhere
                // throws here, so it is reported and never reaches dropTable.
                const db::ExclusiveLock zamek(d, tabulka);
                d.dropTable(tabulka);
                v.smazano << QStringLiteral("Mažu:  ") + cesta + soubor;
            } catch (const db::Error &e) {
                qWarning("%s not dropped: %s", qPrintable(tabulka), qPrintable(e.detail()));
                v.nesmazano << QStringLiteral("Nelze smazat:  ") + cesta + soubor;
            }
        }
    }
    for (const QString &nazev : QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // The name rule ignores extensions, so staraPripona is what keeps a document such as
        // ONZ2024.XML. The engine's own files are ruled out first.
        if (db::Database::isEngineFile(nazev) || !staraPripona(nazev) || !Je_to_soubor_pro_vymaz(nazev))
            continue;
        if (QFile::remove(QDir(dir).filePath(nazev)))
            v.smazano << QStringLiteral("Mažu:  ") + cesta + nazev;
        else
            v.nesmazano << QStringLiteral("Nelze smazat:  ") + cesta + nazev;
    }
}

void vycistiProgram(const QString &slozka, VysledekVymazu &v)
{
    const QString dir = io::resolvePath(slozka);
    if (!QFileInfo(dir).isDir())
        return;
    const QString cesta = sLomitkem(dir);
    for (const QString &nazev : QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        // Here the prefix is enough, in either case and with any extension: DELETE.TXT goes,
        // A123.DB stays.
        if (!nazev.startsWith(QLatin1String("_Q"), Qt::CaseInsensitive)
            && !nazev.startsWith(QLatin1String("DEL"), Qt::CaseInsensitive))
            continue;
        if (QFile::remove(QDir(dir).filePath(nazev)))
            v.smazano << QStringLiteral("Mažu:  ") + cesta + nazev;
        else
            v.nesmazano << QStringLiteral("Nelze smazat:  ") + cesta + nazev;
    }
}
} // namespace

// Works on the part before the first dot, in upper case. KV001.DB gives KV001: two letters are
// skipped and 001 is left, three digits, so it matches.
bool Je_to_soubor_pro_vymaz(const QString &t)
{
    const QString nazev = t.toUpper();
    const int tecka = int(nazev.indexOf(QLatin1Char('.')));
    if (tecka < 0)
        return false;
    const QString zaklad = nazev.left(tecka);
    if (zaklad.size() < 2 || zaklad.size() > 8 || zaklad.startsWith(QLatin1String("SL")))
        return false;
    if (!pismeno(zaklad.front()) || !cislice(zaklad.back()))
        return false;
    // Stops after three letters. A fourth falls into the rest and fails the digit check, as
    // ABCD123 leaves D123.
    int i = 0;
    while (i < 3 && i < zaklad.size() && pismeno(zaklad.at(i)))
        ++i;
    const QString zbytek = zaklad.mid(i);
    if (zbytek.size() < 3)
        return false;
    for (QChar c : zbytek)
        if (!cislice(c))
            return false;
    return true;
}

VysledekVymazu vymazPracovniSoubory(const QString &dataRoot, const QString &programRoot)
{
    VysledekVymazu v;
    static const char *const agendy[] = {"Ucet", "Zasoby", "Inv_maj", "Faktury", "Mzdy", "Zvirata"};
    for (const QString &firma : ledger::slozkyFiremSUcetnimiDaty(dataRoot))
        for (const char *agenda : agendy) {
            // Lets the window repaint during a long sweep. It also delivers clicks, so a caller
            // must block a second start beforehand.
            QCoreApplication::processEvents();
            vycistiAgendu(io::joinPath(dataRoot, firma, QString::fromLatin1(agenda)), v);
        }
    static const char *const programy[] = {"Faktury", "Firma", "Inv_maj", "Wagix8", "Plus", "Ucet", "Zasoby", "Zvirata"};
    for (const char *program : programy)
        vycistiProgram(io::joinPath(programRoot, QString::fromLatin1(program)), v);
    return v;
}

QString textVysledkuVymazu(int pocet)
{
    if (pocet == 0)
        return QStringLiteral("Nebyl  nalezen  žádný  soubor k  výmazu.");
    if (pocet == 1)
        return QStringLiteral("Byl  vymazán  %1  soubor.").arg(pocet);
    // Zero and one have already returned, so this takes 2 to 4, and 12 falls through to the last
    // form.
    if (pocet <= 4)
        return QStringLiteral("Byly  vymazány  %1  soubory.").arg(pocet);
    return QStringLiteral("Bylo  vymazáno  %1  souborů.").arg(pocet);
}

} // namespace service
