#pragma once
// File helpers: free names, re-encoding to UTF-8, copies, the recycle bin, newest file.
#include <QDateTime>
#include <QString>

namespace framework {

// The path, or name(1).ext, name(2).ext ... whichever does not exist yet.
QString unikatni_nazev(const QString &soubor);
// Rewrites a text file as UTF-8 with the byte-order mark; throws std::runtime_error with a
// Czech message when the file cannot be read or replaced.
void preved_kodovani(const QString &soubor);
// Source: a file, a folder (with its content) or a mask; existing targets are overwritten.
bool kopiruj_soubory(const QString &zdroj, const QString &cil);
bool kopiruj_soubory_masky(const QString &zdroj, const QString &cil, const QString &maska);
// Into the user's trash (its folders made when missing); false, with the item where it was,
// when it could not go there. An item on another file system than the home goes to that file
// system's own trash: `jinyKos` then gets where it lies now (else it is cleared).
bool smaz_do_kose(const QString &cesta, QString *jinyKos = nullptr);
// Raises `datum` to the last write of the newest file of the folder matching the mask.
void nejnovejsi_soubor(const QString &slozka, const QString &maska, QDateTime &datum);

} // namespace framework
