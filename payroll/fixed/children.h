#pragma once
// An employee's children (Deti), carrying the child tax credit, and the other persons who support
// them (Vyzivuje): the windows' checks, the writes and the child record of a payslip item.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QStringList>

namespace payroll {

// The child record a payslip item keeps, split: 30 surname, 20 first name, 30 residence,
// 13 birth number, 7 monthly credit.
struct VetaDitete {
    QString prijmeni, jmeno, bydliste, rc;
    int sleva = 0;
};
VetaDitete Rozloz_vetu_ditete(const QString &veta);

struct KontrolaDitete {
    QStringList navrhy; // shown, not blocking
    QStringList chyby;  // "Uložit" stays disabled while any
};
KontrolaDitete kontrola_ditete(const QString &jmeno, const QString &prijmeni, const QString &rc);

struct Dite {
    QString prijmeni, jmeno, bydliste, rc;
    QDate narozeni;
    QString sleva; // as typed; empty stores 0
    int poradi = 1;
};
// A new child starts as the first child with the credit of the working month.
Dite nove_dite(int mesic, int rok);
// The credit shown once the order changes from stare to nove: the table's credit of the new order
// while the box is empty or holds the old order's credit, else what the clerk typed stays.
QString sleva_po_zmene_poradi(const QString &sleva, int stare, int nove, int mesic, int rok);
Dite nacti_dite(db::Database &mzdy, qint64 pocitadlo);
// Appends (pocitadlo 0) for the employee or changes the row; the row's Pocitadlo.
io::Result<qint64> uloz_dite(db::Database &mzdy, qint64 pocitadlo, int cisloPracovnika, const Dite &d);
io::Status smaz_dite(db::Database &mzdy, qint64 pocitadlo);
bool ma_deti(db::Database &mzdy, int cisloPracovnika);
int soucet_slev(db::Database &mzdy, int cisloPracovnika);

struct Vyzivujici {
    QString id; // empty: not saved yet
    int cisloPracovnika = 0;
    QString jmeno, prijmeni, rc, mesice;
    QDate narozeni;
};
QStringList chyby_vyzivujici(const Vyzivujici &v);
Vyzivujici novy_vyzivujici(int cisloPracovnika, const QDate &dnes);
std::optional<Vyzivujici> nacti_vyzivujiciho(db::Database &mzdy, const QString &id);
QString dotazVyzivujicich(); // parameter :CisloPracovnika
// Inserts under a new braced GUID when the ID is empty, else updates the row of that ID
// (a row gone meanwhile changes nothing); the ID.
io::Result<QString> uloz_vyzivujiciho(db::Database &mzdy, const Vyzivujici &v);
io::Status smaz_vyzivujiciho(db::Database &mzdy, const QString &id);

} // namespace payroll
