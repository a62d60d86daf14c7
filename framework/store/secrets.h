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

} // namespace framework
