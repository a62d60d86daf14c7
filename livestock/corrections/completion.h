#pragma once
// Completing the registry data of animal rows by hand: breed, sire, entry and birth dates. Widget-free.
#include <QDate>
#include <QString>

namespace db {
class Database;
class Record;
}

namespace livestock::doplneni {

// The rows of the list, by stable and category.
QString dotazRadku();

// The row lacks the breed, the sire, or a date (an empty date or the zero date).
bool neuplny(const db::Record &r);

// The four inputs as typed.
struct Hodnoty {
    QString plemeno, otec, datumZarazeni, datumNarozeni;
};
Hodnoty nacti(db::Database &zvirata, qint64 pocitadlo, double *inv_cislo);

// Writes only these four columns of the row: an empty text empties its column, an empty date
// keeps the stored one. False, with the row unchanged, for a wrong date or a missing row.
bool uloz(db::Database &zvirata, qint64 pocitadlo, const Hodnoty &h);

inline QString kNeulozeno() { return QStringLiteral("Hodnoty se nepodařilo uložit"); }

} // namespace livestock::doplneni
