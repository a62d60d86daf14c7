/*
 * Picks the company folders whose data changed since the last backup and packs each into its own
 * encrypted zip archive. zjistiZmeneneFirmy chooses them from the write times gathered by
 * posledniZmena, then by the folder test in jeFiremniSlozka. zalohujSlozku registers the files of
 * one folder with libzip, table databases as temporary snapshots, and zip_close does the reading
 * and writing at the end. The time of the last backup is held by the caller and passes through the
 * ini file in between. The names built by nazevArchivu must keep matching the pattern in
 * nasArchiv, which the cleanup relies on.
 */
#include "launcher/backup/backups.h"

#include "launcher/settings/installation.h"
#include "platform/db/db.h"
#include "platform/io/codepage.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtDebug>

#include <zip.h>

#include <memory>

namespace launcher {

namespace {

// Lower case is required here, because posledniZmena lowers a folder's name before looking it up.
const QStringList &agendy()
{
    static const QStringList a{QStringLiteral("faktury"), QStringLiteral("inv_maj"), QStringLiteral("mzdy"),
                               QStringLiteral("ucet"), QStringLiteral("zasoby"), QStringLiteral("zvirata")};
    return a;
}

QString tabulky() { return db::Database::fileName(); }

bool maSetup(const QString &agenda)
{
    if (io::existsNoCase(io::joinPath(agenda, QStringLiteral("Setup.Db"))))
        return true;
    const QString dir = io::resolvePath(agenda);
    if (!QFileInfo(dir).isDir() || !db::Database::existsIn(dir))
        return false;
    // A database that cannot be read is logged and counts as having no Setup, so the error does
    // not end the scan of the other companies.
    try {
        return db::Database(dir).tableExists(QStringLiteral("Setup"));
    } catch (const db::Error &e) {
        qWarning().noquote() << "cannot read" << dir << e.detail();
        return false;
    }
}

// Files whose write time says the company changed: tables (the database and a WAL that holds
// unsaved pages), control files and ini files.
bool pocitaSe(const QFileInfo &f)
{
    const QString n = f.fileName().toLower();
    if (n == tabulky() || n.endsWith(QStringLiteral(".db")) || n.endsWith(QStringLiteral(".idx"))
        || n.endsWith(QStringLiteral(".ini")))
        return true;
    // Opening a database creates an empty WAL; only one with pages records a write.
    return n == tabulky() + QStringLiteral("-wal") && f.size() > 0;
}

// Raises the time in place, so one variable can collect the maximum over several folders.
// Subfolders are not entered; when no file counts, the value stays as it came in.
void zvysNaNejnovejsi(const QString &dir, QDateTime &nejnovejsi)
{
    const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : files) {
        if (!pocitaSe(f))
            continue;
        const QDateTime t = f.lastModified();
        if (!nejnovejsi.isValid() || t > nejnovejsi)
            nejnovejsi = t;
    }
}

// The launcher's archives and the company zips of the data upgrade.
const QRegularExpression &nasArchiv()
{
    // The whole name has to match: "ALFA24 - #123.zal" and "ALFA24#123.zip" do, a plain
    // "ALFA24.zip" does not.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(".+( - #\\d+\\.zal|#\\d+\\.zip)")),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool vynechat(const QString &name)
{
    const QString n = name.toLower();
    // The live database's side files and the table layer's lock file are no data of their own;
    // neither is an unfinished archive.
    return n.endsWith(QStringLiteral(".zip")) || db::Database::isSideFile(n) || io::isArchiveLeftover(name, nasArchiv());
}

// Names go in the OEM code page without the Unicode flag; a name that code page cannot hold
// goes in as UTF-8 rather than as a mangled (and possibly clashing) name.
std::pair<QByteArray, zip_flags_t> jmenoVArchivu(const QString &rel)
{
    const QByteArray oem = io::toCp852(rel);
    // The round trip shows whether the code page holds the name: "ř" comes back unchanged, "€"
    // cannot, so such a name takes the UTF-8 branch.
    if (io::fromCp852(oem) == rel)
        return {oem, ZIP_FL_ENC_CP437};
    return {rel.toUtf8(), ZIP_FL_ENC_UTF_8};
}

struct Prubeh {
    std::function<void(double)> fn;
};

// The callback of libzip carries only a plain pointer, hence the Prubeh wrapper. The test matters
// because calling an empty std::function throws, and the progress argument is empty by default.
void hlasPrubeh(zip_t *, double progress, void *ud)
{
    auto *p = static_cast<Prubeh *>(ud);
    if (p->fn)
        p->fn(progress);
}

} // namespace

// Milliseconds kept: the run's start must not fall before a change made just ahead of it.
static const QString kFormat = QStringLiteral("d.M.yyyy H:mm:ss.zzz");

QDateTime nactiPosledniZalohovani(const QString &ini, const QDateTime &vychozi)
{
    const QString text = io::IniFile(ini).readString(QStringLiteral("Backup"), QStringLiteral("posledni_zalohovani")).trimmed();
    // Each format must fit the whole text, so the order runs from the fullest to the shortest.
    // "1.5.2024 12:00" fails the first two and fits the third; a bare date means midnight.
    for (const QString &format : {kFormat, QStringLiteral("d.M.yyyy H:mm:ss"), QStringLiteral("d.M.yyyy H:mm"),
                                  QStringLiteral("d.M.yyyy")}) {
        const QDateTime t = QDateTime::fromString(text, format);
        if (t.isValid())
            return t;
    }
    return vychozi;
}

io::Status ulozPosledniZalohovani(const QString &ini, const QDateTime &kdy)
{
    io::IniFile f(ini);
    const QString sekce = QStringLiteral("Backup");
    const QString klic = QStringLiteral("posledni_zalohovani");
    const QString text = kdy.toString(kFormat);
    // Every launcher start writes back the time it read: a file that holds it already stays untouched.
    if (f.readString(sekce, klic).trimmed() == text)
        return {};
    return f.writeString(sekce, klic, text);
}

bool jeFiremniSlozka(const QString &dir)
{
    const QString name = QFileInfo(dir).fileName();
    // "ALFA24" passes, while "24" alone is too short and "ALFA2X" lacks the final digit.
    if (name.size() <= 2 || !name.at(name.size() - 1).isDigit() || !name.at(name.size() - 2).isDigit())
        return false;
    return maSetup(io::joinPath(dir, QStringLiteral("Firma"))) || maSetup(io::joinPath(dir, QStringLiteral("Ucet")));
}

QDateTime posledniZmena(const QString &companyDir)
{
    QDateTime nejnovejsi;
    zvysNaNejnovejsi(companyDir, nejnovejsi);
    const QFileInfoList dirs = QDir(companyDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &d : dirs) {
        if (agendy().contains(d.fileName().toLower()))
            zvysNaNejnovejsi(d.absoluteFilePath(), nejnovejsi);
    }
    return nejnovejsi;
}

QStringList zjistiZmeneneFirmy(const QString &dataRoot, const QDateTime &posledni)
{
    QStringList out;
    const QFileInfoList dirs = QDir(dataRoot).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &d : dirs) {
        // The write times first: they are cheaper to read than the company data behind them.
        const QDateTime t = posledniZmena(d.absoluteFilePath());
        // A change at exactly the last backup time is listed again rather than missed. With no
        // valid last time, each company folder with a counted file is listed; a folder without one
        // never is.
        if (t.isValid() && (!posledni.isValid() || t >= posledni) && jeFiremniSlozka(d.absoluteFilePath()))
            out << d.fileName();
    }
    return out;
}

QString nazevArchivu(const QString &backupRoot, const QString &firma, quint32 cislo)
{
    return io::joinPath(backupRoot, firma + QStringLiteral(" - #") + QString::number(cislo) + QStringLiteral(".zal"));
}

int uklidNedokonceneArchivy(const QString &backupRoot)
{
    return io::removeArchiveLeftovers(backupRoot, nasArchiv(), QDateTime::currentDateTime().addSecs(-600));
}

// All checks of password, source and target come before the archive is opened. Failures return a
// message for the user, while technical details go to the log.
io::Result<QString> zalohujSlozku(const QString &dataRoot, const QString &firma, const QString &backupRoot,
                                  const QString &heslo, const std::function<void(double)> &prubeh)
{
    using R = io::Result<QString>;
    const QString zdroj = io::resolvePath(io::joinPath(dataRoot, firma));
    const QString chyba = QStringLiteral("Zálohu firmy %1 se nepodařilo vytvořit.").arg(firma);
    if (heslo.isEmpty())
        return R::failure(QStringLiteral("Heslo pro šifrování záloh není nastaveno."));
    // The password is passed as its own repetition, so the two cannot differ and just the
    // remaining rules for a new password apply.
    if (const io::Status platne = overNoveHesloZaloh(heslo, heslo); !platne)
        return R::failure(platne.error());
    if (!QFileInfo(zdroj).isDir())
        return R::failure(QStringLiteral("Složka firmy %1 neexistuje.").arg(firma));
    if (!QFileInfo(backupRoot).isDir())
        return R::failure(QStringLiteral("Cíl není dostupný!"));

    QString cil;
    do
        cil = nazevArchivu(backupRoot, firma, quint32(QRandomGenerator::global()->bounded(2147483647)));
    while (QFileInfo::exists(cil));

    // Must outlive zip_close, which is when libzip reads the snapshots. Being declared before the
    // archive handle, it is also destroyed after it.
    QTemporaryDir snimky;
    if (!snimky.isValid())
        return R::failure(chyba);

    int err = 0;
    // ZIP_EXCL refuses an existing file, which covers a name taken between the loop above and this
    // call.
    zip_t *za = zip_open(QFile::encodeName(cil).constData(), ZIP_CREATE | ZIP_EXCL, &err);
    if (!za) {
        qWarning() << "zip_open failed for" << cil << err;
        return R::failure(chyba);
    }
    // Each early return drops the pending entries through zip_discard without writing an archive.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archiv(za, &zip_discard);
    auto selhalo = [&](const char *co) {
        qWarning().noquote() << "backup of" << firma << "failed at" << co << ":" << zip_strerror(za);
        return R::failure(chyba);
    };

    const QByteArray komentar = io::toCp1250(QDir::toNativeSeparators(zdroj));
    // The zip format stores the comment length in 16 bits, hence the cut at 65535 bytes.
    if (zip_set_archive_comment(za, komentar.constData(), zip_uint16_t(qMin(komentar.size(), 65535))) < 0)
        return selhalo("comment");

    const QByteArray heslo8 = heslo.toUtf8();
    QDirIterator it(zdroj, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo f = it.fileInfo();
        // A link may point outside the company folder, so it is logged and left out.
        if (f.isSymLink()) {
            qWarning().noquote() << "backup skips the link" << f.filePath();
            continue;
        }
        if (vynechat(f.fileName()))
            continue;
        const QString rel = QDir(zdroj).relativeFilePath(f.filePath());
        QString soubor = f.filePath();
        if (f.fileName() == tabulky()) {
            // A live database: archive a consistent copy, never the file another program writes.
            soubor = QDir(snimky.path()).filePath(rel);
            // The databases of the agendas share one file name; keeping the relative path stops
            // their snapshots from overwriting each other.
            QDir().mkpath(QFileInfo(soubor).path());
            try {
                db::Database(f.path()).snapshotTo(soubor);
            } catch (const db::Error &e) {
                qWarning().noquote() << "snapshot of" << f.filePath() << "failed:" << e.detail();
                return R::failure(chyba);
            }
        }
        zip_source_t *src = zip_source_file(za, QFile::encodeName(soubor).constData(), 0, -1);
        if (!src)
            return selhalo("source");
        const auto [jmeno, kodovani] = jmenoVArchivu(rel);
        const zip_int64_t idx = zip_file_add(za, jmeno.constData(), src, kodovani);
        // libzip takes over the source only when the add succeeds; after a failure it still has to
        // be freed here.
        if (idx < 0) {
            zip_source_free(src);
            return selhalo("add");
        }
        // Level 1 is the fastest deflate setting. Encryption is set entry by entry, so each added
        // file needs this call.
        if (zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_DEFLATE, 1) < 0
            || zip_file_set_encryption(za, zip_uint64_t(idx), ZIP_EM_AES_256, heslo8.constData()) < 0)
            return selhalo("encryption");
    }

    Prubeh p{prubeh};
    zip_register_progress_callback_with_state(za, 0.01, &hlasPrubeh, nullptr, &p);
    // Files are read, compressed and encrypted here, not in the loop. On failure the handle stays
    // open, so the error text can still be read and zip_discard still has to run.
    if (zip_close(za) < 0)
        return selhalo("close");
    // A successful zip_close has already freed the handle; without the release zip_discard would
    // free it a second time.
    archiv.release();
    return cil;
}

} // namespace launcher
