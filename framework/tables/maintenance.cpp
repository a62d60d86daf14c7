/*
 * Rebuilds table indexes, clears files by mask and answers small queries on the active company's
 * data. Both index entry points pass through definiceIndexu and vytvorIndex and differ in
 * reporting: one returns the failure, the other writes it to a log line. The queries find their
 * folder through slozkaAgendy, which depends on the active company in the globals, so that must be
 * set first. Errors travel in two ways: the existence tests turn db::Error into a failed result,
 * while nejvetsi_hodnota, rc_pracovnika and zdravotni_pojistovna let it reach the caller.
 */
#include "framework/tables/maintenance.h"

#include "framework/base/globals.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace framework {

namespace {

// Expects kind 1 or 2, which the callers check beforehand. The text " Su ; Pocitadlo " becomes the
// fields Su and Pocitadlo, since blanks around a name are trimmed and empty parts dropped.
db::IndexDef definiceIndexu(const QString &name, int kind, const QString &fields)
{
    db::IndexDef def;
    def.name = name;
    def.fields = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (auto &f : def.fields)
        f = f.trimmed();
    def.primary = kind == 1;
    def.unique = kind == 1;
    def.caseInsensitive = kind == 2;
    return def;
}

bool tabulkaExistuje(const QString &folder, const QString &table)
{
    // A folder without a database counts as a missing table and is answered before a Database is
    // constructed on it.
    if (!db::Database::existsIn(folder))
        return false;
    db::Database database(folder);
    return database.tableExists(table);
}

// The definition is taken by value because its name may be replaced by the stored one.
void vytvorIndex(const QString &folder, const QString &table, db::IndexDef def)
{
    db::Database database(folder);
    // The lock comes before the index list is read, so the name picked from it still holds when
    // addIndex runs. Being declared after the database, it is also released before the database
    // closes.
    db::ExclusiveLock zamek(database, table);
    // The stored spelling stays: names ignore case, and the one primary keeps its own name.
    for (const db::IndexDef &i : database.tableDef(table).indexes)
        if (def.primary ? i.primary : i.name.compare(def.name, Qt::CaseInsensitive) == 0) {
            def.name = i.name;
            break;
        }
    // addIndex drops the old index and builds the new one in one transaction.
    database.addIndex(table, def);
}

// Pads but does not cut: a name of 31 characters stays whole and shifts the rest of the log line
// by one.
QString doplnMezerami(const QString &text)
{
    return text.leftJustified(30, QLatin1Char(' '));
}

bool zapisDoLogu(QFile &log, const QString &text)
{
    // Success needs the full byte count as well as the flush, which moves the text out of QFile's
    // buffer so that it outlives a crash of the process.
    const QByteArray bytes = io::toCp1250(text);
    return log.write(bytes) == bytes.size() && log.flush();
}

io::Status logNelzeZapsat(const QString &path)
{
    return io::Status::failure(QStringLiteral("Protokol %1 nelze zapsat.").arg(path));
}

} // namespace

io::Status pridej_index(const QString &folder, const QString &table, const QString &name, int kind, const QString &fields)
{
    // An unknown kind is passed over as success here, whereas ReindexujSeZapisem logs it as an
    // error.
    if (kind != 1 && kind != 2)
        return {};
    try {
        if (!tabulkaExistuje(folder, table))
            return {};
        vytvorIndex(folder, table, definiceIndexu(name, kind, fields));
    } catch (const db::Error &e) {
        // The technical detail goes to the program's log; the caller gets the message meant for
        // the user.
        qWarning("pridej_index %s.%s: %s", qPrintable(table), qPrintable(name), qPrintable(e.detail()));
        return io::Status::failure(QStringLiteral("Vytvoření indexu tabulky ") + table
                                   + QStringLiteral(" neproběhlo správně.\r\n") + e.message());
    }
    return {};
}

io::Status ReindexujSeZapisem(const QString &aDir, const QString &aTabulka, const QString &aNazev,
                              const QString &aLogSoubor, int aTyp, const QString &aIndex)
{
    const bool logovat = !aLogSoubor.isEmpty();
    QFile log(aLogSoubor);
    // The head of the line is on disk before the build, so a run that dies shows where.
    const QString hlava = io::Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" | ")
                          + doplnMezerami(aTabulka) + QStringLiteral(" | ") + doplnMezerami(aNazev)
                          + QStringLiteral(" | ");
    // With an empty log name the file is not opened at all. Append mode keeps the lines of earlier
    // runs, and this return comes before any work on the index.
    if (logovat && (!log.open(QIODevice::Append) || !zapisDoLogu(log, hlava)))
        return logNelzeZapsat(aLogSoubor);
    // Holds the second half of the log line and stays "OK" unless one of the branches below
    // replaces it.
    QString vysledek = QStringLiteral("OK");
    if (aTyp != 1 && aTyp != 2) {
        vysledek = QStringLiteral("CHYBA: Neznámý typ indexu");
    } else {
        try {
            if (!tabulkaExistuje(aDir, aTabulka))
                vysledek = QStringLiteral("CHYBA: DB soubor nenalezen");
            else
                vytvorIndex(aDir, aTabulka, definiceIndexu(aNazev, aTyp, aIndex));
        } catch (const db::Error &e) {
            qWarning("ReindexujSeZapisem %s.%s: %s", qPrintable(aTabulka), qPrintable(aNazev), qPrintable(e.detail()));
            vysledek = QStringLiteral("CHYBA: ") + e.message();
        }
    }
    if (logovat && !zapisDoLogu(log, vysledek + QStringLiteral("\r\n")))
        return logNelzeZapsat(aLogSoubor);
    return {};
}

void smaz_soubory(const QString &pathWithMask)
{
    // QFileInfo splits the argument at the last slash: the front is the folder, the rest serves as
    // the mask.
    const QFileInfo fi(pathWithMask);
    QDir dir(io::resolvePath(fi.path()));
    // QDir matches name filters without regard to case by default, so "*.px" also finds "HIM.PX".
    // Hidden and system files have to be requested explicitly.
    const auto files = dir.entryInfoList({fi.fileName()}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : files)
        QFile::remove(f.absoluteFilePath());
}

void smaz_indexy(const QString &aDir)
{
    for (const char *mask : {"*.px", "*.x??", "*.y??", "*.val"})
        smaz_soubory(io::joinPath(aDir, QLatin1String(mask)));
}

int smaz_dle_masky(const QString &folder, const QString &mask)
{
    const QString path = io::resolvePath(folder);
    QDir dir(path);
    // Tested before readability, so that a missing folder gives 0 rather than -1.
    if (!QFileInfo(path).isDir())
        return 0;
    if (!dir.isReadable())
        return -1;
    int count = 0;
    const auto files = dir.entryInfoList({mask}, QDir::Files | QDir::Hidden | QDir::System);
    // A file that could not be removed is not counted, so the result may be lower than the number
    // of matches.
    for (const QFileInfo &f : files)
        if (QFile::remove(f.absoluteFilePath()))
            ++count;
    return count;
}

QString slozkaAgendy(const QString &agenda)
{
    return io::resolvePath(io::joinPath(globals().DirAktivniFirma, agenda));
}

// Names cannot be bound as SQL parameters, so they are checked before being put into the
// statement. The result is the argument's own reference: with a temporary it is valid just to the
// end of the full expression, which is how the queries here use it.
const QString &identifikator(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(name).hasMatch())
        throw db::Error(QStringLiteral("Neplatný název tabulky nebo pole: ") + name);
    return name;
}

qint64 nejvetsi_hodnota(const QString &agenda, const QString &table, const QString &field)
{
    db::Database database(slozkaAgendy(agenda));
    const QVariant v = database.scalar(QStringLiteral("SELECT MAX(%1) FROM %2")
                                           .arg(identifikator(field), identifikator(db::Database::tableName(table))));
    // MAX over no rows is NULL and becomes 0. Other values pass through a double, which holds
    // whole numbers exactly up to 2^53.
    return v.isNull() ? 0 : qRound64(v.toDouble());
}

namespace {

io::Result<bool> existuje(const QString &agenda, const QString &table, const QString &field, const QVariant &value)
{
    // The name checks run inside the try as well, so a malformed table or field name comes back as
    // a failure and not as an exception.
    try {
        db::Database database(slozkaAgendy(agenda));
        return database
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :v")
                               .arg(identifikator(db::Database::tableName(table)), identifikator(field)),
                           {{QStringLiteral("v"), value}})
                   .toLongLong()
               > 0;
    } catch (const db::Error &e) {
        qWarning("existuje %s.%s: %s", qPrintable(table), qPrintable(field), qPrintable(e.detail()));
        return io::Result<bool>::failure(QStringLiteral("Tabulku %1 nelze přečíst.").arg(db::Database::tableName(table)));
    }
}

} // namespace

io::Result<bool> existuje_cislo(const QString &agenda, const QString &table, const QString &field, qint64 value)
{
    return existuje(agenda, table, field, value);
}

io::Result<bool> existuje_text(const QString &agenda, const QString &table, const QString &field, const QString &value)
{
    // Empty text is answered without a query, so here even an unreadable table gives false.
    if (value.isEmpty())
        return false;
    return existuje(agenda, table, field, value);
}

QString rc_pracovnika(int cislo)
{
    db::Database database(slozkaAgendy(QStringLiteral("Mzdy")));
    const auto rows = database.select(QStringLiteral("SELECT rc FROM os_karty WHERE cislo = :c"),
                                      {{QStringLiteral("c"), cislo}});
    // No matching row gives an empty string.
    return rows.empty() ? QString() : rows.front().value(0).toString();
}

bool zdravotni_pojistovna(int cislo, Pojistovna &out)
{
    db::Database database(slozkaAgendy(QStringLiteral("Mzdy")));
    const auto rows = database.select(QStringLiteral("SELECT kod_zp, nazev FROM zdr_poj WHERE cislo = :c"),
                                      {{QStringLiteral("c"), cislo}});
    if (rows.empty()) {
        // Cleared so that a caller reusing the struct does not keep values of an earlier lookup.
        out = {};
        return false;
    }
    out.kod_zp = rows.front().value(0).toString();
    out.nazev = rows.front().value(1).toString();
    return true;
}

} // namespace framework
