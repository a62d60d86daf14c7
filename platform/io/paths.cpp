/*
 * Matches Windows-style names to what is on disk and clears away unfinished archives. resolvePath
 * walks one path from its start and lists a folder only where the exact name is absent;
 * CaseResolver does the same for many paths and remembers the names of each folder between calls.
 * joinPath and mapWindowsPath work on the text alone, without checking that the result exists.
 */
#include "platform/io/paths.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

namespace io {

QString resolvePath(const QString &path)
{
    QString p = QDir::fromNativeSeparators(path);
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // `cur` is the folder to look in and `out` the answer. They differ for a relative path:
    // "Data/x" is looked up from ".", but must not come back as "./Data/x".
    QString cur = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString out = absolute ? QStringLiteral("/") : QString();
    bool missing = false;
    for (const QString &part : parts) {
        QString found = part;
        // Nothing can exist below a missing component, so the rest is copied without listing. "."
        // and ".." are kept as given, since the listing leaves them out.
        if (!missing && part != QLatin1String(".") && part != QLatin1String("..")) {
            QDir dir(cur);
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                bool hit = false;
                for (const QString &e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) == 0) {
                        found = e;
                        hit = true;
                        break;
                    }
                }
                if (!hit)
                    missing = true;
            }
        }
        cur = QDir(cur).filePath(found);
        out = out.isEmpty() || out.endsWith(QLatin1Char('/')) ? out + found : out + QLatin1Char('/') + found;
    }
    return out;
}

CaseResolver::CaseResolver(QString root) : m_root(std::move(root)) {}

QString CaseResolver::relative(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString out;
    for (const QString &part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // The key is the resolved spelling, not the given one, so "UCET" and "ucet" share one
        // cached folder. A folder is listed on first use only; later changes on disk are not seen.
        auto it = m_folders.find(out);
        if (it == m_folders.end()) {
            Folder f;
            const QDir dir(out.isEmpty() ? m_root : m_root + QLatin1Char('/') + out);
            for (const QString &e : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
                f.names.insert(e);
                if (!f.byLower.contains(e.toLower())) // the first of the listing, as resolvePath takes it
                    f.byLower.insert(e.toLower(), e);
            }
            it = m_folders.insert(out, f);
        }
        QString name = part;
        if (!it->names.contains(part)) { // an exact name wins, as in resolvePath
            const QString key = part.toLower();
            if (const auto found = it->byLower.constFind(key); found != it->byLower.constEnd())
                name = *found;
            else {
                // Recording a missing name fixes its spelling for later paths. After "ucet/a" in
                // an empty root, "UCET/b" finds "ucet" through byLower and comes back as "ucet/b".
                it->names.insert(part);
                it->byLower.insert(key, part);
            }
        }
        out = out.isEmpty() ? name : out + QLatin1Char('/') + name;
    }
    return out;
}

bool existsNoCase(const QString &path)
{
    return QFileInfo::exists(resolvePath(path));
}

QString joinPath(const QString &a, const QString &b)
{
    QString left = a;
    left.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString right = b;
    right.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The size check keeps a lone "/" as the root.
    while (left.size() > 1 && left.endsWith(QLatin1Char('/')))
        left.chop(1);
    // An absolute second part still lands under the first: "/a" and "/b" give "/a/b".
    while (right.startsWith(QLatin1Char('/')))
        right.remove(0, 1);
    if (left.isEmpty())
        return right;
    if (right.isEmpty())
        return left;
    return left == QLatin1String("/") ? left + right : left + QLatin1Char('/') + right;
}

QString joinPath(const QString &a, const QString &b, const QString &c)
{
    return joinPath(joinPath(a, b), c);
}

QString mapWindowsPath(const QString &path)
{
    // The separators after the colon belong to the match, so "C:\ZorvatData" leaves "ZorvatData"
    // and a bare "C:" gives the home folder itself.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]*"));
    QString p = path;
    const auto m = drive.match(p);
    if (m.hasMatch()) {
        QString rest = p.mid(m.capturedLength());
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return joinPath(QDir::homePath(), rest);
    }
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool isArchiveLeftover(const QString &fileName, const QRegularExpression &archive)
{
    static const QRegularExpression suffix(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = suffix.match(fileName);
    if (!m.hasMatch())
        return false;
    const QRegularExpressionMatch whole = archive.match(m.captured(1));
    // `archive` may be unanchored, so a match inside a longer name is not enough: it must start at
    // 0 and cover all that stands before the six-character suffix.
    return whole.hasMatch() && whole.capturedLength() == m.capturedLength(1) && whole.capturedStart() == 0;
}

int removeArchiveLeftovers(const QString &folder, const QRegularExpression &archive, const QDateTime &before)
{
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &f : files) {
        // Links are left alone, and so is a file written at or after `before`, which may belong to
        // a running archiver.
        if (f.isSymLink() || !isArchiveLeftover(f.fileName(), archive) || f.lastModified() >= before)
            continue;
        if (QFile::remove(f.absoluteFilePath()))
            ++removed;
        else
            qWarning().noquote() << "cannot remove the unfinished archive" << f.absoluteFilePath();
    }
    return removed;
}

} // namespace io
