#pragma once
// One reindexing run over a company: every index of the built-in list rebuilt, one log line each.
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace common {

// "Reindexace_" + the company folder in upper case + "_yyyymmdd_hhnnss.log".
QString nazevProtokolu(const QString &firma, const QDateTime &start);

// Rebuilds the list's indexes in the company's agenda folders, in list order, writing each outcome
// into the log in the outputs folder (appended when the log exists). The log is made and checked
// writable before any table is touched; a log that cannot be written stops the run with
// "Protokol <path> nelze zapsat.". A missing or refused table is a log line, never a stop.
// Nothing in the data folders is deleted: the tables keep their indexes inside the database.
// `krok` runs after each definition (the form lets the window repaint). Returns the log's path.
io::Result<QString> Reindexuj(const QString &dataRoot, const QString &firma, const QString &vystupy,
                              const std::function<void()> &krok = {});

} // namespace common
