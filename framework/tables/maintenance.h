#pragma once
// Index and file maintenance of a data folder, and the small lookups the registers use.
#include "platform/io/result.h"

#include <QString>
#include <QVariant>

namespace framework {

enum class DruhIndexu { Primarni = 1, Sekundarni = 2 };

// Adds (or rebuilds) an index when the table exists; kind 1 primary unique, 2 case-insensitive.
// A failure comes back as the Czech message for the caller to show; a missing table is skipped.
// The rebuild holds the table exclusively and is one transaction, so a refused index keeps the old
// one. A table has one primary index: kind 1 rebuilds the existing primary on the given fields under
// its stored name, whatever name the caller gives; a secondary index keeps its stored spelling.
io::Status pridej_index(const QString &folder, const QString &table, const QString &name, int kind,
                  const QString &fields);
// As pridej_index, but each outcome goes into a log line (nothing when the log name is empty).
// Fails only when the log cannot be written ("Protokol <path> nelze zapsat."); the index is then
// left alone, so nothing happens that the log does not show.
io::Status ReindexujSeZapisem(const QString &aDir, const QString &aTabulka, const QString &aNazev,
                              const QString &aLogSoubor, int aTyp, const QString &aIndex);

// Deletes every file matching the mask (folder plus mask); what cannot be deleted is skipped.
void smaz_soubory(const QString &pathWithMask);
// Deletes the old engine's index and check files of a folder.
void smaz_indexy(const QString &aDir);
// Deletes matching files directly in the folder; how many, 0 for a missing folder, -1 when unlistable.
int smaz_dle_masky(const QString &folder, const QString &mask);

// Queries on a table of the open company's agenda folder ("Ucet", "Mzdy" ...).
// Table and field names come from code and are checked; values are bound.
qint64 nejvetsi_hodnota(const QString &agenda, const QString &table, const QString &field);
// Whether a row holds the value; a table that cannot be read is a failure, never "free".
io::Result<bool> existuje_cislo(const QString &agenda, const QString &table, const QString &field, qint64 value);
io::Result<bool> existuje_text(const QString &agenda, const QString &table, const QString &field, const QString &value);

QString rc_pracovnika(int cislo);
struct Pojistovna {
    QString kod_zp;
    QString nazev;
};
bool zdravotni_pojistovna(int cislo, Pojistovna &out);

// Folder of an agenda of the open company, resolved ignoring case.
QString slozkaAgendy(const QString &agenda);
// Throws db::Error unless the text is a plain table or field name.
const QString &identifikator(const QString &name);

} // namespace framework
