#pragma once
// The installation's store of passwords that must be read back (an FTP login, say): each value
// is kept as text encrypted with a key of the current user, a file readable by its owner only
// in the user's configuration folder. A settings file then holds only the protected text.
#include "platform/io/result.h"

#include <QString>

namespace framework {

// The user's key file; created by the first chranHeslo().
QString souborKliceHesel();

// "chr1:" + base 64 of nonce, cipher text and tag (AES-256-GCM). An empty text stays empty.
io::Result<QString> chranHeslo(const QString &heslo, const QString &souborKlice = souborKliceHesel());

// A kept value read back. A value without the protected form is an older clear-text one:
// it is the password itself and `zastarale` says it should be written back protected.
struct UlozeneHeslo {
    QString heslo;
    bool zastarale = false;
};
io::Result<UlozeneHeslo> ctiChraneneHeslo(const QString &ulozeno, const QString &souborKlice = souborKliceHesel());

bool jeChraneneHeslo(const QString &ulozeno);

// A secret of the current user that belongs in no settings file (the backup password): one file
// named `jmeno` beside the user's key, holding the protected text, readable by its owner only.
QString souborTajemstvi(const QString &jmeno);
// Writes `heslo` protected; the file appears only when complete. An empty text removes the file.
io::Status ulozTajemstvi(const QString &soubor, const QString &heslo, const QString &souborKlice = souborKliceHesel());
// The kept secret; empty when there is no file. A clear text found in it is the secret itself,
// with `zastarale` set.
io::Result<UlozeneHeslo> ctiTajemstvi(const QString &soubor, const QString &souborKlice = souborKliceHesel());

} // namespace framework
