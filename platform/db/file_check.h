#pragma once
// A database file checked before it takes a live folder's place (a received company): read
// as it lies, without opening it as a folder's database, so nothing is written beside it.
#include "platform/io/result.h"

#include <QString>

namespace db {

// Empty when `filePath` is a whole database: the header and the size it declares, the engine's
// quick check of every page, every table read through. Otherwise the reason, said after
// "Soubor …": "je prázdný", "není databáze", "je zkrácený", "je poškozený"; the engine's own
// words go to the log.
io::Status checkDatabaseFile(const QString &filePath);

// A database file unpacked with the log or journal it was packed with (a company zipped by hand
// after a crash): the log is read into the file, or the journal rolled back, and the side files
// removed, so that what is checked is what a program will read. The reason as above when the
// pair cannot be read whole.
io::Status readInLog(const QString &filePath);

} // namespace db
