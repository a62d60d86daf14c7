#pragma once
// Encrypted backup archives (.zal) of the company-year folders whose data changed.
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace launcher {

// [Backup] posledni_zalohovani of the settings file; `vychozi` when missing or unreadable.
QDateTime nactiPosledniZalohovani(const QString &ini, const QDateTime &vychozi);
io::Status ulozPosledniZalohovani(const QString &ini, const QDateTime &kdy);

// A company-year folder: name ends in two digits and it holds the company data Setup.
bool jeFiremniSlozka(const QString &dir);

// Newest write time of the company's tables, control files and ini files; invalid when none.
QDateTime posledniZmena(const QString &companyDir);

// Company folders under the data root changed at or after `posledni`, by name.
QStringList zjistiZmeneneFirmy(const QString &dataRoot, const QDateTime &posledni);

// backup root / "<firma> - #<cislo>.zal"
QString nazevArchivu(const QString &backupRoot, const QString &firma, quint32 cislo);

// Removes the unfinished archives a killed run left in the backup folder: "<archive>.XXXXXX" of
// our own naming only (these archives and the company zips), untouched for ten minutes.
int uklidNedokonceneArchivy(const QString &backupRoot);

// Writes the archive of one company folder; returns its path. `prubeh` gets 0..1.
// Table databases go in as consistent snapshots, never as the live files.
io::Result<QString> zalohujSlozku(const QString &dataRoot, const QString &firma, const QString &backupRoot,
                                  const QString &heslo, const std::function<void(double)> &prubeh = {});

} // namespace launcher
