#pragma once
// The performances Vykony of the Ucet folder: the list, the picker's search, the dialog's
// checks and the save.
#include "common/registers/register_rows.h"
#include "platform/db/db.h"

namespace common {

struct Vykon {
    qint64 pocitadlo = 0;
    int vykon = 0;
    QString text;
    Sloty st = prazdneSloty();
    int stod = -1;
    int stdo = -1;

    static Vykon zeZaznamu(const db::Record &r);
};

Dotaz dotazVykonu(); // "SELECT * FROM Vykony ORDER BY Vykon"
// The picker's search: names holding the text in any letter case, by number; the text is
// bound and its "%" and "_" are literal.
Dotaz hledaniVykonu(const QString &hledej);

// A new performance: the number above the highest one (1 for an empty table).
io::Result<Vykon> novyVykon(db::Database &ucet);
io::Result<Vykon> nactiVykon(db::Database &ucet, qint64 pocitadlo);

QStringList kontrolaVykonu(db::Database &ucet, const Vykon &v);
qint64 ulozVykon(db::Database &ucet, Vykon v); // slots tidied; the record's counter

// The picker's result: the chosen number as text, empty below 1.
QString vysledekVyberu(int vykon);

} // namespace common
