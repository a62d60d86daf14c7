#pragma once
// A secret of the installation that the program must send on (a server password), kept under
// [section] key of an ini file encrypted with AES-256-GCM. The key is a random file beside the
// ini, readable by its owner only and made on the first save; the clear text is never stored,
// logged or shown.
#include "platform/io/result.h"

#include <QString>

namespace framework {

// The key file used for secrets of `iniFile`.
QString souborKliceTajemstvi(const QString &iniFile);

// An empty text clears the secret.
io::Status ulozTajemstvi(const QString &iniFile, const QString &section, const QString &key, const QString &value);
// Empty when not set; a failure when the stored value or its key is unreadable or tampered with.
io::Result<QString> nactiTajemstvi(const QString &iniFile, const QString &section, const QString &key);

} // namespace framework
