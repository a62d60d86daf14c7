#pragma once
// The three code lists the livestock program holds while a company is open: movement kinds,
// categories and stables as text entries of fixed layout, in the order of the tables' counters.
// Callers look up names and kinds here, and some read fields of an entry by position.
#include "livestock/data/tables.h"

#include <QString>
#include <QStringList>

namespace livestock {

// The values the lookups give for an unknown key; callers test for exactly these.
inline constexpr int kNeznamaCena = 9;          // Jaka_je_cena, Jaka_je_evidence
inline constexpr int kNeznamyPohybUE = 99;      // Najdi_pohyb_UE
inline constexpr double kNeznamaStajUE = 9999999999.0; // staj_UE

// Entries; every field has its width, a value too wide for it is cut so later positions hold.
QString zaznamPohybu(const DruhPohybu &p);  // 37 characters
QString zaznamKategorie(const Kategorie &k); // 435 characters; 411-435 the fixed-asset block
QString zaznamStaje(const Staj &s);          // 44 characters

// The two lists of the month choice of movement entry: categories (not groups) kept in the
// central registry and those not kept there, each line "123 - name"; the warning shows when one
// group of a hundred holds both kinds.
struct KategorieUE {
    QStringList sledovane;
    QStringList nesledovane;
    bool varovani = false;
};

class Ciselniky {
public:
    // Nacti_pohyby, Nacti_kategorie, Nacti_staje: each list anew from its table.
    void Nacti_pohyby(db::Database &zvirata);
    void Nacti_kategorie(db::Database &zvirata);
    void Nacti_staje(db::Database &zvirata);
    void nacti(db::Database &zvirata); // all three
    void vyprazdni();

    const QStringList &seznamPohybu() const { return m_pohyby; }
    const QStringList &seznamKategorii() const { return m_kategorie; }
    const QStringList &seznamStaji() const { return m_staje; }

    bool Pohyb_existuje(int pohyb) const;
    bool Kategorie_existuje(int kategorie) const;
    bool Staj_existuje(int staj) const;
    int Jaka_je_cena(int kategorie) const;     // 1 piece, 2 kilogram; 9 unknown
    int Jaka_je_evidence(int kategorie) const; // 1, 2, 3; 9 unknown
    QString pohyb_slovy(int pohyb) const;      // 30 characters or "neznámý pohyb"
    QString kategorie_slovy(int kategorie) const;
    QString staj_slovy(int staj) const;
    bool Sledujeme_v_UE(int kategorie) const;
    int Najdi_pohyb_UE(int pohyb) const;       // 99 unknown
    double staj_UE(int staj) const;            // 9999999999 unknown

    KategorieUE Zkontroluj_nastaveni_UE() const;

private:
    QStringList m_pohyby, m_kategorie, m_staje;
};

// Whether the kind offers the price of offspring (predsazovat_cenu 2) in the folder's Pohyby;
// false for no row. The kind is bound, the table named from its declaration.
bool pohyb_predsazuje_cenu_prichovku(db::Database &zvirata, int pohyb);

} // namespace livestock
