#pragma once
// Windows paths of the data tree on a case-sensitive file system.
#include <QString>

namespace io {

// The existing file or folder whose path equals `path` ignoring case, component by component.
// Components that do not exist are kept as given, so the result can be used to create them.
QString resolvePath(const QString &path);

// True when a file or folder exists at `path` ignoring case.
bool existsNoCase(const QString &path);

// Joins path parts with '/', turning backslashes of Windows-style parts into separators.
QString joinPath(const QString &a, const QString &b);
QString joinPath(const QString &a, const QString &b, const QString &c);

// A Windows default under a drive root ("C:\ZorvatData") becomes the same name under $HOME.
// Other paths come back with backslashes turned into '/'.
QString mapWindowsPath(const QString &path);

} // namespace io
