/*
 * File operations with two ways of reporting failure: re-encoding throws through chyba, while the
 * copies and the trash return false. The copy functions share kopirujSoubor, which replaces
 * existing targets, and they stop at the first file that fails, leaving what was already copied in
 * place.
 */
#include "framework/base/files.h"

#include "platform/io/codepage.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtDebug>

#include <stdexcept>

namespace framework {

namespace {

[[noreturn]] void chyba(const QString &zprava, const QString &soubor, const QString &detail)
{
    // The system's detail goes only to the log; the thrown text carries just the message and the
    // path.
    qWarning().noquote() << zprava.arg(soubor) << detail;
    throw std::runtime_error(zprava.arg(QDir::toNativeSeparators(soubor)).toStdString());
}

// Text of a file by its byte-order mark. Without one, valid UTF-8 stays UTF-8 and anything else is
// the Windows code page, so a re-encoding never destroys characters.
QString dekoduj(const QByteArray &data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.mid(3));
    if (data.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(data.mid(2));
    }
    if (data.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(data.mid(2));
    }
    // Plain ASCII passes here too, since it reads the same in both encodings.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    if (!utf8.hasError())
        return text;
    return io::fromCp1250(data);
}

bool kopirujSoubor(const QString &zdroj, const QString &cil)
{
    // QFile::copy does not overwrite, so an existing target has to go first.
    if (QFileInfo::exists(cil) && !QFile::remove(cil))
        return false;
    return QFile::copy(zdroj, cil);
}

bool kopirujSlozku(const QString &zdroj, const QString &cil)
{
    // mkpath also succeeds on an existing folder, so the copy merges into it and files unknown to
    // the source stay.
    if (!QDir().mkpath(cil))
        return false;
    const QDir d(zdroj);
    // Without NoDotAndDotDot the recursion would enter the folder itself and its parent.
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString kam = cil + QLatin1Char('/') + f.fileName();
        if (!(f.isDir() ? kopirujSlozku(f.filePath(), kam) : kopirujSoubor(f.filePath(), kam)))
            return false;
    }
    return true;
}

bool jeMaska(const QString &nazev)
{
    return nazev.contains(QLatin1Char('*')) || nazev.contains(QLatin1Char('?'));
}

} // namespace

QString unikatni_nazev(const QString &soubor)
{
    // The check ignores case, so "Report.txt" is taken when "report.txt" exists. Nothing is
    // created here; the name is only free at the time of the call.
    if (!io::existsNoCase(soubor))
        return soubor;
    const QFileInfo info(soubor);
    // Only the last suffix is split off: "a.tar.gz" becomes "a.tar(1).gz", and "data" becomes
    // "data(1)".
    const QString zaklad = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString pripona = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int i = 1;; ++i) {
        const QString kandidat = zaklad + QStringLiteral("(%1)").arg(i) + pripona;
        if (!io::existsNoCase(kandidat))
            return kandidat;
    }
}

void preved_kodovani(const QString &soubor)
{
    QFile vstup(soubor);
    if (!vstup.open(QIODevice::ReadOnly))
        chyba(QStringLiteral("Soubor %1 nelze přečíst."), soubor, vstup.errorString());
    const QString text = dekoduj(vstup.readAll());
    vstup.close();

    // The new text goes to a file beside the original, which stays untouched until everything is
    // written.
    const QString docasny = soubor + QLatin1Char('~');
    QFile vystup(docasny);
    // The flush brings buffered write errors, such as a full disk, to light while the original
    // still exists.
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || vystup.write("\xEF\xBB\xBF") != 3 || vystup.write(text.toUtf8()) < 0 || !vystup.flush()) {
        // Taken before remove(), which may change the error text.
        const QString detail = vystup.errorString();
        vystup.remove();
        chyba(QStringLiteral("Soubor %1 nelze zapsat."), docasny, detail);
    }
    vystup.close();
    // QFile::rename does not overwrite, so the original is removed first. If the rename then
    // fails, the converted text remains in the "~" file.
    if (!QFile::remove(soubor) || !QFile::rename(docasny, soubor))
        chyba(QStringLiteral("Soubor %1 nelze přepsat."), soubor, QString());
}

bool kopiruj_soubory(const QString &zdroj, const QString &cil)
{
    const QFileInfo z(zdroj);
    if (jeMaska(z.fileName()))
        return kopiruj_soubory_masky(z.path(), cil, z.fileName());
    if (z.isDir()) {
        // An existing target receives the source as a subfolder, otherwise the target becomes the
        // copy: "/a/X" to "/b" gives "/b/X" when "/b" exists, else "/b" with the content of X.
        const QString kam = QFileInfo(cil).isDir() ? cil + QLatin1Char('/') + z.fileName() : cil;
        return kopirujSlozku(z.filePath(), kam);
    }
    if (!z.isFile())
        return false;
    const QString kam = QFileInfo(cil).isDir() ? cil + QLatin1Char('/') + z.fileName() : cil;
    return kopirujSoubor(z.filePath(), kam);
}

bool kopiruj_soubory_masky(const QString &zdroj, const QString &cil, const QString &maska)
{
    const QDir z(zdroj);
    if (!z.exists() || !QDir().mkpath(cil))
        return false;
    // Subfolders are not entered, and a mask that matches nothing still returns true.
    for (const QFileInfo &f : z.entryInfoList({maska}, QDir::Files | QDir::Hidden))
        if (!kopirujSoubor(f.filePath(), cil + QLatin1Char('/') + f.fileName()))
            return false;
    return true;
}

bool smaz_do_kose(const QString &cesta, QString *jinyKos)
{
    if (jinyKos)
        jinyKos->clear();
    if (cesta.isEmpty() || !QFileInfo::exists(cesta))
        return false;
    // Without the data folder of the home, Qt moves the item into files/ of the working folder
    // and reports success; with it, Qt makes the trash there itself.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data)) {
        qWarning().noquote() << "no trash: the data folder" << data << "cannot be made";
        return false;
    }
    // Made absolute before the move, because the way back below needs the full original path.
    const QString puvodni = QFileInfo(cesta).absoluteFilePath();
    QString vKosi;
    if (!QFile::moveToTrash(puvodni, &vKosi))
        return false;
    const QFileInfo kam(vKosi);
    // A desktop trash keeps its items in a folder named "files"; that name and an absolute path
    // are the proof that the item reached one.
    if (kam.isAbsolute() && kam.dir().dirName() == QLatin1String("files")) {
        const QString domaci = QDir::cleanPath(data + QStringLiteral("/Trash/files"));
        // The canonical comparison keeps a home trash reached through a symbolic link from being
        // reported as a foreign one.
        if (jinyKos && QDir::cleanPath(kam.absolutePath()) != domaci && kam.dir().canonicalPath() != QDir(domaci).canonicalPath())
            *jinyKos = kam.absoluteFilePath();
        return true;
    }
    // Anywhere else it is no trash: put it back, without its record.
    qWarning().noquote() << "moved to" << vKosi << "instead of a trash; moved back";
    QFile::remove(kam.dir().filePath(QStringLiteral("../info/") + kam.fileName() + QStringLiteral(".trashinfo")));
    if (!QDir().rename(kam.absoluteFilePath(), puvodni))
        qWarning().noquote() << "cannot move" << vKosi << "back to" << puvodni;
    return false;
}

void nejnovejsi_soubor(const QString &slozka, const QString &maska, QDateTime &datum)
{
    const QDir d(slozka);
    for (const QFileInfo &f : d.entryInfoList({maska}, QDir::Files | QDir::Hidden)) {
        const QDateTime zapis = f.lastModified();
        // A valid datum passed in is the starting maximum, so calls over several folders add up to
        // one newest time. Without a match it stays as it was.
        if (!datum.isValid() || zapis > datum)
            datum = zapis;
    }
}

} // namespace framework
