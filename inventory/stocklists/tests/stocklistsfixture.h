/*
 * Gives each test a company tree of its own with an open stock database and short calls that add
 * rows to it. The constructor creates the tables, so rows can be added at once, in any order.
 * Nothing is derived between items and movements: a test states quantities, values and states
 * itself.
 */
#pragma once
// A Zasoby folder of FIRMA24 with price-list items, movements, groups and prescriptions a test adds.
#include "framework/testing/fixture.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "inventory/data/tables.h"

#include <optional>

namespace st {

struct Sklad {
    // Declared before the database, so the folder tree is destroyed after the database has closed.
    zt::CompanyTree tree;
    std::optional<db::Database> zasoby;

    Sklad()
    {
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        inventory::zaloz_chybejici_tabulky(*zasoby);
    }
    // The value is passed apart from quantity and price, so a test may let them disagree. Returns
    // what the insert returns.
    qint64 polozka(int sklad, int skupina, const char *nomenklatura, double mnozstvi, double cena, double kc,
                   const char *nazev = "Zboží")
    {
        inventory::PolozkaCeniku p;
        p.sklad = sklad;
        p.mat_sk = skupina;
        p.Nomenklatura = QString::fromUtf8(nomenklatura);
        p.Nazev = QString::fromUtf8(nazev);
        p.MJ = QStringLiteral("ks");
        p.mnozstvi = mnozstvi;
        p.cena_skladova = cena;
        p.Kcs_celkem = kc;
        return inventory::cenik().insert(*zasoby, p);
    }
    void pohyb(int sklad, int skupina, const char *nomenklatura, const QDate &datum, int druh, double mno, double kc,
               double stavMno, double stavKc, int obdobi = 0)
    {
        inventory::Pohyb p;
        // Zero means the month of the date; another number puts the movement into a period its
        // date does not suggest.
        p.ucetni_obdobi = obdobi ? obdobi : datum.month();
        p.pohyb = druh;
        p.datum = datum;
        p.sklad = sklad;
        p.mat_sk = skupina;
        p.Nomenklatura = QString::fromUtf8(nomenklatura);
        p.doklad = 7;
        p.mnozstvi = mno;
        p.celkem_Kc = kc;
        // Avoids dividing by zero for a movement that changes only the value.
        p.cena = mno != 0 ? kc / mno : 0;
        p.stav_mno = stavMno;
        p.stav_Kc = stavKc;
        inventory::pohyby().insert(*zasoby, p);
    }
    void predpis(int skupina, int druh, const char *text)
    {
        inventory::predpisy().insert(*zasoby, {0, skupina, druh, QString::fromLatin1(text)});
    }
    void skupina(int cislo, const char *nazev)
    {
        inventory::MaterialovaSkupina s;
        s.Skupina = cislo;
        s.Nazev = QString::fromUtf8(nazev);
        inventory::skupiny().insert(*zasoby, s);
    }
    // Work tables left in the folder.
    QStringList pracovni()
    {
        // Matches by the first two letters, in either case; cenik begins with "ce" and is not
        // counted.
        QStringList out;
        for (const QString &t : zasoby->tables())
            if (t.startsWith(QLatin1String("CP"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("CS"), Qt::CaseInsensitive)
                || t.startsWith(QLatin1String("CU"), Qt::CaseInsensitive))
                out << t;
        return out;
    }
};

} // namespace st
