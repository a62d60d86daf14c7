#pragma once
// The work table of one report run in the Zvirata folder: a fresh name of the report's prefix,
// Pocitadlo first, Index1 and By_tr1 over the report's grouping fields. It is dropped with the
// object: a report reads its rows in the order of By_tr1, lays out its pages and lets it go, so
// no run leaves a table behind.
#include "platform/db/db.h"

#include <memory>
#include <vector>

namespace livestock::sestavy {

class PracovniTabulka {
public:
    // pole: the fields after Pocitadlo; trideni: the grouping fields By_tr1 starts with.
    PracovniTabulka(db::Database &zvirata, const QString &prefix, std::vector<db::FieldDef> pole,
                    const QStringList &trideni);
    ~PracovniTabulka();

    const QString &jmeno() const;
    // Appends one row: values by field name, missing fields empty.
    void pridej(const QVariantMap &radek);
    // Every row in the order of By_tr1 (the grouping fields, then Pocitadlo).
    std::vector<db::Record> radky();
    QStringList poradi() const { return m_poradi; }
    // Pocitadlo and the fields as declared.
    QStringList pole() const { return QStringList{QStringLiteral("Pocitadlo")} + m_pole; }

private:
    db::Database *m_db;
    std::unique_ptr<db::WorkTable> m_tabulka;
    QStringList m_pole;
    QStringList m_poradi;
    QStringList m_klic; // each field as it sorts
    std::unique_ptr<db::Query> m_vloz;
};

} // namespace livestock::sestavy
