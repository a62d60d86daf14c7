#pragma once
// Removes a block of journal rows by counter: the kept rows go to the work table Uc_prac,
// renumbered from 1, and replace the journal only when nothing changed in between.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace service {

QString tabulkaUcPrac(); // "Uc_prac"

// Both counters not 0 and the last not below the first.
bool platnyBlok(qint64 od, qint64 po);

// What tells that the journal changed: rows added, removed or written.
struct StavDeniku {
    qint64 pocet = 0;
    qint64 nejvyssi = 0;
    QDateTime zapsano;
    bool operator==(const StavDeniku &) const = default;
};
StavDeniku stavDeniku(db::Database &ucet);

// Builds Uc_prac (replacing one left over) from the journal's own definition and copies every
// row outside od..po into it. Returns the journal's state the copy was taken from. A replacement
// of the same block that ended unreported (the program died after its commit) is refused once,
// with where its backup is: the same counters now name other rows.
io::Result<StavDeniku> zaloz_nove_ucetni_pripady(db::Database &ucet, qint64 od, qint64 po);

// Drops the work table ("Storno" or any other close of the review).
void zrusPracovniTabulku(db::Database &ucet);

// Takes the journal's exclusive lock, refuses when the journal differs from stav, snapshots the
// Ucet database into zaloha (a new folder) and replaces the journal by Uc_prac in one
// transaction, with a record of the block that it forgets once it returns. Any failure leaves
// the old journal and no backup; a backup that a killed run made before its commit is removed
// by the next run. Returns the backup folder. Tests: poZapisu runs after the commit, poZaloze
// between the backup and the commit.
io::Result<QString> nahradDenik(db::Database &ucet, const StavDeniku &stav, const QString &zaloha, qint64 od,
                                qint64 po, const std::function<void()> &poZapisu = {},
                                const std::function<void()> &poZaloze = {});

// <backup root>/<company>/Uctovano-<yyyyMMdd-HHmmss>, with "-2", "-3" ... when that is taken.
QString slozkaZalohyDeniku(const QString &backupRoot, const QString &firma, const QDateTime &kdy);

} // namespace service
