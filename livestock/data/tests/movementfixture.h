/*
 * Gives each test a database whose tables exist and whose code lists are loaded, then lets it add
 * rows straight through SQL or the field mappings, bypassing the movement writers. The helpers for
 * categories and movement kinds also reload their list in c, while those for group and animal rows
 * touch only the table.
 */
#pragma once
// A Zvirata folder with its tables and code lists, and helpers that add categories, group rows and
// animal rows as earlier saves left them.
#include "framework/testing/fixture.h"
#include "livestock/data/code_lists.h"

#include <gtest/gtest.h>

namespace zvp {

class Zvirata : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    // Opened from tree, so tree must stay declared above it: members are built in declaration
    // order and destroyed in reverse.
    db::Database zvirata{tree.agenda(QStringLiteral("Zvirata"))};
    livestock::Ciselniky c;

    void SetUp() override
    {
        // The tables must exist before the code lists are read from them.
        livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
        c.nacti(zvirata);
    }
    // A category kept as an asset when `procento` is set: group 1, 20 % accounting depreciation.
    void kategorie(int cislo, int evidence, bool ue = false, int cena = 1, double procento = 0)
    {
        livestock::Kategorie k;
        k.Cislo = cislo;
        k.Nazev = QStringLiteral("kategorie %1").arg(cislo);
        k.Jaka_cena = cena;
        k.Jaka_evidence = evidence;
        k.je_UE = ue;
        k.Ucetni_procento = procento;
        // The percentage only switches on the tax group and the first year; Jaka_evidence stays
        // what the caller passed, so item records with asset tracking need evidence 3 as well.
        k.Danova_skupina = procento != 0 ? 1 : 0;
        k.Ktery_rok = procento != 0 ? 1 : 0;
        livestock::kategorie().insert(zvirata, k);
        c.Nacti_kategorie(zvirata);
    }
    void pohyb(int cislo, int predsazovat)
    {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = QStringLiteral("pohyb %1").arg(cislo);
        p.predsazovat_cenu = predsazovat;
        livestock::pohyby().insert(zvirata, p);
        c.Nacti_pohyby(zvirata);
    }
    // Document, date, unit price and write stamp keep their defaults. Pass pohyb 0 for an opening
    // state.
    void hromadny(int kat, int staj, int ksp, double kgp, double kcsp, int mesic, int pohyb = 1)
    {
        livestock::HromadnyPohyb h;
        h.Kategorie = kat;
        h.Staj = staj;
        h.Pohyb = pohyb;
        h.Ksp = ksp;
        h.Kgp = kgp;
        h.Kcsp = kcsp;
        h.mesic_zuctovani = mesic;
        livestock::zvirataHromadna().insert(zvirata, h);
    }
    // An animal row with the given columns; returns its counter.
    qint64 zvire(int kat, int staj, double inv, QVariantMap sloupce = {})
    {
        sloupce.insert(QStringLiteral("Kategorie"), kat);
        sloupce.insert(QStringLiteral("Staj"), staj);
        sloupce.insert(QStringLiteral("Inv_cislo"), inv);
        // The keys become both the column list and the placeholders, as in (Inv_cislo, Kategorie,
        // Staj) and (:Inv_cislo, :Kategorie, :Staj), so each must be spelled like a Zvi_pol
        // column. The three arguments override equal keys in the caller's map.
        const QStringList pole = sloupce.keys();
        zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (") + pole.join(QStringLiteral(", "))
                         + QStringLiteral(") VALUES (:") + pole.join(QStringLiteral(", :")) + QLatin1Char(')'),
                     sloupce);
        return zvirata.scalar(QStringLiteral("SELECT MAX(Pocitadlo) FROM Zvi_pol")).toLongLong();
    }
    QVariant pole(const QString &tabulka, qint64 pocitadlo, const QString &nazev)
    {
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text; only the counter is bound.
        return zvirata.scalar(QStringLiteral("SELECT ") + nazev + QStringLiteral(" FROM ") + tabulka
                                  + QStringLiteral(" WHERE Pocitadlo = :p"),
                              {{QStringLiteral("p"), pocitadlo}});
    }
};

} // namespace zvp
