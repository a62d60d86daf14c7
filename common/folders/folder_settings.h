#pragma once
// The suite's two folders in Zorvat.ini: the data root with the company folders and the outputs folder.
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

namespace common {

struct NastaveniSlozek {
    QString dataRoot; // [data] root
    QString vystupy;  // [system] dir_vystupy
};

// The folders the program runs with.
NastaveniSlozek aktualniSlozky();

// Blocking errors: each folder must exist; nothing is created.
QStringList kontrolaSlozek(const NastaveniSlozek &s);

// The path without one trailing separator; a bare root ("/") stays.
QString bezKoncovehoOddelovace(const QString &path);

// Writes both folders, without a trailing separator, into Zorvat.ini and makes them the program's
// folders. A write that fails leaves the program's folders as they were.
io::Status ulozSlozky(const NastaveniSlozek &s);

} // namespace common
