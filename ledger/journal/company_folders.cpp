/*
 * Finds company folders under a data root by their names and by the set-up table in their
 * databases. The public listings share firmyKde, which takes the name test and the data test as
 * function pointers and differs only in these and in the case of the returned names.
 */
#include "ledger/journal/company_folders.h"

#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ledger {

namespace {
// Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
bool cislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The characters a new company folder may hold: letters with Czech diacritics, digits and a few signs.
bool povolenyZnak(QChar c)
{
    static const QString znaky = QStringLiteral(
        "aäábcčdďeëéěfghiíjklmnňoöópqrřsštťuúüůvwxyýzžAÁÄBCČDĎEËÉĚFGHIÍJKLMNŇOÓÖPQRŘSŠTŤUÜÚŮVWXYÝZŽ0123456789 +-()@&#");
    return znaky.contains(c);
}
} // namespace

// At least three characters, the last two being digits: "AB01" passes, "01" does not.
bool jeNazevFirmy(const QString &nazev)
{
    return nazev.size() > 2 && cislice(nazev.at(nazev.size() - 1)) && cislice(nazev.at(nazev.size() - 2));
}

// Stricter than jeNazevFirmy: outer spaces and characters outside the permitted set are refused as
// well.
bool platny_nazev_firmy(const QString &nazev)
{
    if (!jeNazevFirmy(nazev) || nazev.trimmed() != nazev)
        return false;
    for (QChar c : nazev)
        if (!povolenyZnak(c))
            return false;
    return true;
}

bool maTabulku(const QString &slozka, const QString &tabulka)
{
    const QString dir = io::resolvePath(slozka);
    // The checks run left to right, so a database is opened only where the folder and its database
    // exist.
    return QFileInfo(dir).isDir() && db::Database::existsIn(dir) && db::Database(dir).tableExists(tabulka);
}

QStringList chybejiciTabulky(const QString &slozka, const QStringList &tabulky)
{
    const QString dir = io::resolvePath(slozka);
    // Without a folder or database, all the requested tables count as missing.
    if (!QFileInfo(dir).isDir() || !db::Database::existsIn(dir))
        return tabulky;
    db::Database d(dir);
    QStringList chybi;
    for (const QString &t : tabulky)
        if (!d.tableExists(t))
            chybi << t;
    return chybi;
}

// The set-up table in either subfolder is enough.
bool maFiremniData(const QString &companyDir)
{
    return maTabulku(io::joinPath(companyDir, QStringLiteral("Firma")), tabulkaSetup())
        || maTabulku(io::joinPath(companyDir, QStringLiteral("Ucet")), tabulkaSetup());
}

namespace {
QStringList firmyKde(const QString &dataRoot, bool (*maData)(const QString &companyDir), bool velkymi = true,
                     bool (*nazevPlati)(const QString &nazev) = platny_nazev_firmy)
{
    QStringList firmy;
    const QDir root(dataRoot);
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : entries) {
        // Keeps the window responsive, as testing many folders can take time.
        QCoreApplication::processEvents();
        // The cheap name test goes first, so other folders are not searched for databases.
        if (nazevPlati(name) && maData(root.filePath(name)))
            firmy << (velkymi ? name.toUpper() : name);
    }
    return firmy;
}

bool maDataVUctu(const QString &companyDir)
{
    return maTabulku(io::joinPath(companyDir, QStringLiteral("Ucet")), tabulkaSetup());
}
} // namespace

QStringList nacti_firmy(const QString &dataRoot)
{
    return firmyKde(dataRoot, maFiremniData);
}

QStringList nacti_firmy_uctu(const QString &dataRoot)
{
    return firmyKde(dataRoot, maDataVUctu);
}

// Names keep their case on disk, so they still form valid paths where file names are
// case-sensitive, and the looser name test applies.
QStringList slozkyFiremSUcetnimiDaty(const QString &dataRoot)
{
    return firmyKde(dataRoot, maDataVUctu, false, jeNazevFirmy);
}

} // namespace ledger
