#pragma once
// The table browser's logic: folders and tables under the data root, the generated statement,
// the field structure, how a typed statement runs, and the editing password.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

namespace service {

// Folders directly under `dir`, in upper case and sorted.
QStringList nacti_slozky(const QString &dir);
// Tables of the folder's database; a folder without one lists nothing and none is created.
QStringList nacti_tabulky(const QString &dir);

// "SELECT * FROM " and the name as a quoted identifier, inner quotes doubled.
QString prikazTabulky(const QString &tabulka);
// A text beginning with "select" in any letter case opens a result; any other runs as a command.
bool jeVysledek(const QString &text);
// The table a whole-table statement ("select * from <name>") reads, empty for any other text:
// only such a result can be edited in the grid.
QString tabulkaPrikazu(const QString &text);

// Refuses a statement that changes data while editing is locked; throws db::Error.
void overUpravy(const db::Query &q, bool upravy);

// The "Struktura" text: a title line, the heads, dashes, one line per field.
QString struktura(const db::TableDef &def, const QString &modul);
// The old field class of a field type (TStringField ...).
QString tridaPole(db::FieldType typ);

// The editing password: a salted PBKDF2 hash in [Tabulky] heslo of the ini file.
bool hesloNastaveno(const QString &iniFile);
// Compares in constant time; false when no password is set.
bool overHeslo(const QString &iniFile, const QString &heslo);
void ulozHeslo(const QString &iniFile, const QString &heslo);
// Instalace.ini of the service program's own folder.
QString souborHesla(const QString &dirAplikace);

} // namespace service
