#pragma once
// A company holding every table of the reindexing list: the ledger's, payroll's and the fixed
// assets' tables as their programs declare them; the tables no program declares yet are made from
// the fields their list indexes name, with the list's indexes.
#include "assets/tables/tables.h"
#include "common/reindex/reindex_list.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/schema.h"
#include "payroll/tables/tables.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"

#include <QDir>

#include <algorithm>
#include <map>

namespace rt {

inline QString klic(const QString &slozka, const QString &tabulka)
{
    return slozka + QLatin1Char('/') + tabulka.toLower();
}

// The list's tables that a program declares, by folder and table.
inline const std::map<QString, db::TableDef> &deklarovane()
{
    static const std::map<QString, db::TableDef> m = [] {
        std::map<QString, db::TableDef> out;
        auto pridej = [&](const char *slozka, const db::TableDef &t) { out[klic(QLatin1String(slozka), t.name)] = t; };
        for (const db::TableDef &t : {ledger::osnovaDef(), ledger::vykonyDef(), ledger::strediskaDef(), ledger::textyDef(),
                                      ledger::souvztaznostiDef(), ledger::rezieDef(), ledger::kalkJedDef(),
                                      ledger::uctovanoDef()})
            pridej("Ucet", t);
        namespace p = payroll::tabulky;
        for (const db::TableDef &t : {p::stroje(), p::karty(), p::regzec(), p::pod_zam(), p::zam_atr(), p::atributy2(),
                                      p::pdeti(), p::peldp(), p::podani(), p::pomery(), p::pvyzivuje(), p::souhrny(),
                                      p::vyzivuje()})
            pridej("Mzdy", t);
        namespace a = assets::tabulky;
        for (const db::TableDef &t : {a::him(), a::pred_him(), a::dhim(), a::mistnost(), a::osoby(), a::skupiny(),
                                      a::dhim_vyr()})
            pridej("Inv_maj", t);
        return out;
    }();
    return m;
}

inline QStringList poleDefinice(const common::DefiniceIndexu &d)
{
    QStringList pole = d.pole.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &p : pole)
        p = p.trimmed();
    return pole;
}

// A table no program declares yet, as the list knows it.
inline db::TableDef zeSeznamu(const QString &slozka, const QString &tabulka)
{
    db::TableDef t{tabulka, {}, {}};
    for (const common::DefiniceIndexu &d : common::seznamReindexace()) {
        if (d.slozka != slozka || d.tabulka != tabulka)
            continue;
        const QStringList pole = poleDefinice(d);
        for (const QString &p : pole)
            if (!t.field(p))
                t.fields.push_back(p.compare(QLatin1String("Pocitadlo"), Qt::CaseInsensitive) == 0
                                       ? db::FieldDef{p, db::FieldType::AutoInc, 0, false}
                                       : db::FieldDef{p, db::FieldType::Alpha, 38, false});
        db::IndexDef i = d.typ == 1 ? db::primaryIndex(pole) : db::index(d.nazev, pole);
        i.name = d.nazev;
        t.indexes.push_back(i);
    }
    return t;
}

// Every table of the list in the company, except those named in `bez` ("Faktury/odb_mist").
inline void zalozVse(const QString &companyDir, const QStringList &bez = {})
{
    for (const common::DefiniceIndexu &d : common::seznamReindexace()) {
        const QString k = klic(d.slozka, d.tabulka);
        const QString slozka = companyDir + QLatin1Char('/') + d.slozka;
        QDir().mkpath(slozka);
        db::Database db(slozka);
        if (bez.contains(k) || db.tableExists(d.tabulka))
            continue;
        const auto it = deklarovane().find(k);
        db.createTable(it != deklarovane().end() ? it->second : zeSeznamu(d.slozka, d.tabulka));
    }
}

// Each listed table's layout as the schema dump shows it; index lines sorted, since a rebuilt
// index takes the last place in the catalogue.
inline QStringList stav(const QString &companyDir)
{
    QStringList out;
    for (const common::DefiniceIndexu &d : common::seznamReindexace()) {
        const QString slozka = companyDir + QLatin1Char('/') + d.slozka;
        if (!db::Database::existsIn(slozka) || !db::Database(slozka).tableExists(d.tabulka))
            continue;
        QStringList radky = ledger::vypisTabulku(db::Database(slozka).tableDef(d.tabulka)).split(QLatin1Char('\n'));
        std::sort(std::find_if(radky.begin(), radky.end(), [](const QString &r) { return r.startsWith(QLatin1String("  index")); }),
                  radky.end());
        out << d.slozka + QLatin1Char('/') + radky.join(QLatin1Char('\n'));
    }
    out.removeDuplicates();
    return out;
}

} // namespace rt
