#pragma once
// The seven tables of the Zvirata folder: movement kinds, categories, stables, group and item
// records, the posting prescription and the suppliers and customers.
#include "platform/db/fields.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace livestock {

// Pohyby: a kind of movement (48, 49, 98 and 99 are the fixed transfer kinds).
struct DruhPohybu {
    qint64 Pocitadlo = 0;
    int Cislo = 0;
    QString Nazev;
    int Cislo_UE = 0;
    bool Kusy_zadavat = false;
    bool Kilogramy_zadavat = false;
    int predsazovat_cenu = 0; // 0 none, 1 average, 2 price of offspring, 3 price of gain
};

// Kateg: a category of animals, or a group when Cislo is divisible by 100.
struct Kategorie {
    qint64 Pocitadlo = 0;
    int Cislo = 0;
    QString Nazev;
    int SU = 0, AU = 0, Vykon = 0;
    double Cena_prichovku = 0, Cena_prirustku = 0;
    int Jaka_cena = 0;     // 1 per piece, 2 per kilogram
    int Jaka_evidence = 0; // 1 group, 2 item, 3 item with fixed-asset tracking
    QString povolene_pohyby, povolene_prevody, povolene_staje, prevody_staj_stredisko;
    bool je_UE = false;
    int Ucetni_skupina = 0, Ucetni_odpisova_skupina = 0;
    QString Skp;
    double Ucetni_procento = 0;
    int Danova_skupina = 0;
    double Danove_procento = 0;
    int Ktery_rok = 0;
};

// Staje: a stable.
struct Staj {
    qint64 Pocitadlo = 0;
    int Staj = 0;
    QString Nazev;
    double Cislo_UE = 0; // registry number, ten digits
    QString Cislo_UE_prasata;
};

// Zvi_hrom: one movement line (or opening state, Pohyb 0) of a category kept in groups.
struct HromadnyPohyb {
    qint64 Pocitadlo = 0;
    int Kategorie = 0, Staj = 0, Pohyb = 0;
    int Doklad = 0;
    QDate Datum_pohybu;
    int Ksp = 0;
    double Kgp = 0, Cenap = 0, Kcsp = 0;
    QString Text;
    int mesic_zuctovani = 0;
    double odkud_kam = 0;
    QString Datum_Zapisu;
};

// Predpis: the posting prescription of a category and movement kind.
struct PredpisZvirat {
    qint64 Pocitadlo = 0;
    int Kategorie = 0, Pohyb = 0;
    int U1 = 0, U2 = 0, U3 = 0, U4 = 0, U5 = 0, U6 = 0, U7 = 0, U8 = 0;
    int Jaka_hodnota = 0; // 0 not set, 1 acquisition, 2 residual
    bool NJ = false;
};

// Dod_odb: a supplier or customer.
struct DodavatelOdberatel {
    qint64 Pocitadlo = 0;
    double Dod_odb = 0;
    QString Nazev;
};

const db::Fields<DruhPohybu> &pohyby();
const db::Fields<Kategorie> &kategorie();
const db::Fields<Staj> &staje();
const db::Fields<HromadnyPohyb> &zvirataHromadna();
const db::Fields<PredpisZvirat> &predpisy();
const db::Fields<DodavatelOdberatel> &dodavateleOdberatele();

namespace tabulky {
db::TableDef pohyby();    // Index1, By_cislo
db::TableDef kategorie(); // Index1, By_cislo
db::TableDef staje();     // Index1, By_staj
db::TableDef zvi_hrom();  // no index
// Zvi_pol: 150 fields, the twelve monthly groups interleaved by month; no index.
db::TableDef zvi_pol();
db::TableDef predpis();   // Index1, By_kategorie, By_pohyb
db::TableDef dod_odb();   // Index1, By_cislo

// Creates, in this order, Pohyby (with its four fixed kinds), Kateg, Staje, Zvi_hrom, Zvi_pol,
// Predpis and Dod_odb where missing; an existing table is never touched. Returns those created.
QStringList zaloz_chybejici_tabulky(db::Database &zvirata);
} // namespace tabulky

// Rows of a table without an index, in the order of the counter.
template <typename T>
std::vector<T> vsechnyRadky(db::Database &zvirata, const db::Fields<T> &f)
{
    return f.select(zvirata, QStringLiteral("SELECT * FROM ") + f.table() + QStringLiteral(" ORDER BY Pocitadlo"));
}

// The write stamp of a row: YYMMDDhhmmss of the moment and a three-digit number the writing
// window keeps, 001 to 999 and then 001 again.
class RazitkoZapisu {
public:
    void znovu() { m_poradi = 0; } // the window is created or shown again
    QString dalsi(const QDateTime &okamzik);

private:
    int m_poradi = 0;
};

} // namespace livestock
