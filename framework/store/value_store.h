#pragma once
// The company's name/value store Hodnoty in its Ucet folder: VAT rates, background picture,
// a few names and texts that forms print. Nothing is cached: every read sees the last write.
#include "platform/db/db.h"

#include <QString>

namespace framework {

db::TableDef hodnotyDef();

// On the active company (DirAktivniFirma/Ucet). Table errors reach the caller as db::Error.
void zaloz_hodnoty();
QString cti_hodnotu(const QString &nazev, const QString &vychozi);
void zapis_hodnotu(const QString &nazev, const QString &hodnota);

// The same on a given Ucet folder.
class Hodnoty {
public:
    explicit Hodnoty(const QString &ucetFolder);
    bool zaloz();                                              // true when it created the table
    QString cti(const QString &nazev, const QString &vychozi); // name compared ignoring case
    void zapis(const QString &nazev, const QString &hodnota);  // replaces or appends one row

private:
    db::Database m_db;
};

} // namespace framework
