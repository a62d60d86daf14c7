/*
 * Gives the register tests a real database in a temporary-style company tree and keeps the code
 * lists in step with it. The helpers that store a row reload the matching list right after,
 * because the rules under test look numbers up in the lists and would otherwise miss the new row.
 */
#pragma once
// A Zvirata folder with its tables and code lists, and helpers to add kinds, categories, stables.
#include "framework/testing/fixture.h"
#include "livestock/data/code_lists.h"

#include <gtest/gtest.h>

namespace zvr {

class Registry : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    // Opened inside the tree, so tree has to be declared first: members are initialised in order
    // of declaration.
    db::Database zvirata{tree.agenda(QStringLiteral("Zvirata"))};
    livestock::Ciselniky c;

    void SetUp() override
    {
        livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
        c.nacti(zvirata);
    }
    void pohyb(int cislo)
    {
        livestock::DruhPohybu p;
        p.Cislo = cislo;
        p.Nazev = QStringLiteral("pohyb %1").arg(cislo);
        livestock::pohyby().insert(zvirata, p);
        c.Nacti_pohyby(zvirata);
    }
    // Only builds the category, so a test can change it before pridej stores it.
    livestock::Kategorie kategorie(int cislo, int cena = 1, int evidence = 1)
    {
        livestock::Kategorie k;
        k.Cislo = cislo;
        k.Nazev = QStringLiteral("kategorie %1").arg(cislo);
        k.Jaka_cena = cena;
        k.Jaka_evidence = evidence;
        return k;
    }
    void pridej(const livestock::Kategorie &k)
    {
        livestock::kategorie().insert(zvirata, k);
        c.Nacti_kategorie(zvirata);
    }
    void staj(int cislo)
    {
        livestock::Staj s;
        s.Staj = cislo;
        s.Nazev = QStringLiteral("stáj %1").arg(cislo);
        s.Cislo_UE = 1234567890;
        livestock::staje().insert(zvirata, s);
        c.Nacti_staje(zvirata);
    }
};

} // namespace zvr
