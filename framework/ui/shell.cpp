/*
 * Hands documents, folders and addresses to the desktop through one replaceable opener, and runs
 * outside programs to their end. A target is first turned into a URL; a failed opening is only
 * logged, while a program that cannot start throws.
 */
#include "framework/ui/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtDebug>

#include <stdexcept>

namespace framework {

namespace {

Otevirac &otevirac()
{
    static Otevirac f = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return f;
}

QUrl adresa(const QString &cil)
{
    // An existing path wins over an address of the same spelling, and a relative one is made
    // absolute from the working folder.
    if (QFileInfo::exists(cil))
        return QUrl::fromLocalFile(QFileInfo(cil).absoluteFilePath());
    return QUrl::fromUserInput(cil);
}

} // namespace

Otevirac nastavOtevirac(Otevirac f)
{
    // After the swap f holds the former opener, which the caller can put back later.
    std::swap(otevirac(), f);
    return f;
}

void otevri_dokument(const QString &cil)
{
    const QUrl url = adresa(cil);
    if (!url.isValid() || !otevirac() || !otevirac()(url))
        qWarning().noquote() << "cannot open" << cil;
}

void otevri_dokument2(const QString &cil)
{
    otevri_dokument(cil);
}

void otevri_slozku(const QString &slozka)
{
    if (QFileInfo(slozka).isDir())
        otevri_dokument(slozka);
}

void OpenAndWait(const QString &ExePath, const QString &FilePath)
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    // The path goes as one list item with no shell between, so spaces and semicolons in it are
    // harmless.
    proces.start(ExePath, {FilePath});
    if (!proces.waitForStarted(-1)) {
        qWarning().noquote() << "cannot start" << ExePath << proces.errorString();
        throw std::runtime_error(QStringLiteral("Program %1 nelze spustit.").arg(QDir::toNativeSeparators(ExePath)).toStdString());
    }
    // Waits without a time limit and blocks the calling thread; the exit code is not looked at.
    proces.waitForFinished(-1);
}

QString slozka_stazene()
{
    const QString s = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return s.isEmpty() ? QDir::homePath() + QStringLiteral("/Downloads") : s;
}

} // namespace framework
