#pragma once
// A maintenance password of an installation, kept as a salted PBKDF2 hash under [section] key of
// an ini file, so the text itself is never stored or logged.
#include "platform/io/result.h"

#include <QString>

namespace framework {

// Instalace.ini in a program's own folder: the installation's settings.
QString souborInstalace(const QString &dirAplikace);

bool hesloNastaveno(const QString &iniFile, const QString &section, const QString &key);
// Compares in constant time; false when no password is set or the text is empty.
bool overHeslo(const QString &iniFile, const QString &section, const QString &key, const QString &heslo);
// Stores the hash; the file is made readable by its owner only. An empty text clears the password.
io::Status ulozHeslo(const QString &iniFile, const QString &section, const QString &key, const QString &heslo);

} // namespace framework
