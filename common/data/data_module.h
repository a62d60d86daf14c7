#pragma once
// The two folders of the chosen company the registers edit in place, and the helpers they share.
// Nothing here creates a database or a table: the agenda programs own them.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace common {

// dbMzdy and dbUcet: folders of the chosen company, empty without one.
struct Tdm {
    QString dbMzdy;
    QString dbUcet;
};
Tdm NactiFirmu(const framework::Firma &firma);

// The folder's database when it already holds the table; otherwise the table layer's message
// (a missing folder, a missing table), and no file is created.
io::Result<db::Database> otevriTabulku(const QString &folder, const QString &table);

// The highest value of a column, 0 for an empty table. Names come from code and are checked.
io::Result<int> MaxInteger(db::Database &ADatabaze, const QString &ATabulka, const QString &APole);

// The table a list statement reads ("SELECT * FROM Vykony ORDER BY Vykon" gives "Vykony").
io::Result<QString> tabulkaZDotazu(const QString &sql);

// Counter of the row to show after deleting row `radek` of a list: the next one, else the one
// before, else 0 (the list becomes empty).
qint64 pocitadloPoSmazani(const std::vector<qint64> &pocitadla, int radek);

// Deletes the row of the list statement's table by its counter, in one transaction.
io::Status SmazatZaznam(db::Database &db, const QString &sql, qint64 pocitadlo);

// Caption of the confirmation question of the registers.
QString titulekPotvrzeni(); // "Potvrzení"

} // namespace common
