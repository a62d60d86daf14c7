#pragma once
// Windows paths of the data tree on a case-sensitive file system.
#include <QHash>
#include <QSet>
#include <QString>

class QDateTime;
class QRegularExpression;

namespace io {

// The existing file or folder whose path equals `path` ignoring case, component by component.
// Components that do not exist are kept as given, so the result can be used to create them.
QString resolvePath(const QString &path);

// resolvePath for many paths under one root (the entries of an archive): each folder is listed
// once, so n paths cost linear time, not n listings each. Components that do not exist take the
// spelling of their first use, so "ucet/a" and "UCET/b" land in one folder.
class CaseResolver {
public:
    explicit CaseResolver(QString root);
    // A path relative to the root, '/'-separated, with each component spelled as it exists.
    QString relative(const QString &path);

private:
    struct Folder {
        QSet<QString> names;
        QHash<QString, QString> byLower;
    };
    QHash<QString, Folder> m_folders; // by the folder's path relative to the root
    QString m_root;
};

// True when a file or folder exists at `path` ignoring case.
bool existsNoCase(const QString &path);

// Joins path parts with '/', turning backslashes of Windows-style parts into separators.
QString joinPath(const QString &a, const QString &b);
QString joinPath(const QString &a, const QString &b, const QString &c);

// A Windows default under a drive root ("C:\ZorvatData") becomes the same name under $HOME.
// Other paths come back with backslashes turned into '/'.
QString mapWindowsPath(const QString &path);

// An archiver writes "<archive>.XXXXXX" (six letters or digits) and renames it at the end; a killed
// run leaves it behind. Whether `fileName` is such a file for an archive name matching `archive`.
bool isArchiveLeftover(const QString &fileName, const QRegularExpression &archive);
// Removes those leftovers directly in `folder` last written before `before` (a run still writing
// touches its file all the time); returns how many.
int removeArchiveLeftovers(const QString &folder, const QRegularExpression &archive, const QDateTime &before);

} // namespace io
