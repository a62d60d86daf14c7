/*
 * Holds the fixed list of indexes for the tables in a company's folders and hands it out as a flat
 * vector. The data is written nested, each table with its indexes, so that folder and table are
 * given once. The first call of `seznamReindexace` flattens it into `DefiniceIndexu` entries with
 * QString texts, and later calls return the same vector. Nothing here opens a table or checks that
 * it exists.
 */
#include "common/reindex/reindex_list.h"

namespace common {

namespace {

// Passed on unchanged as the type of a `DefiniceIndexu`, so code that reads the list has to use
// the same two numbers. Every table below has exactly one such index, and it stands first.
constexpr int P = 1; // primary, unique
// Such an index may hold repeated values. Where its field list ends with Pocitadlo, the field of
// the table's primary index, rows with equal leading fields still get a definite order.
constexpr int S = 2; // secondary, case-insensitive

// One index as written in the list. The members are bare pointers, which is enough for the string
// literals used here; text with a shorter life must not be put in.
struct Index {
    // Distinguishes indexes only within their table: Index1 and By_tr1 come back in many tables,
    // so a name alone doesn't identify an index.
    const char *nazev;
    int typ;
    // Field names separated by semicolons, in key order. Some lists have a blank after the
    // semicolon, as in "Rok; Typ; Nazev", and it is passed on as it stands, so whoever splits the
    // text has to trim the parts.
    const char *pole;
};

// One table with its indexes in the order in which they are handed out. Folder and table together
// form the key: Skupiny is in both Inv_maj and Zasoby, Pohyby in both Zasoby and Zvirata, and no
// pair occurs twice.
struct Tabulka {
    const char *slozka;
    // Not necessarily a plain SQL identifier: Rid-DPH contains a hyphen, and a field of Rezie is
    // called Index. Statements built from these names need them quoted.
    const char *tabulka;
    std::vector<Index> indexy;
};

// The field lists stay as the list has always held them, blanks and letter case included.
const std::vector<Tabulka> &tabulky()
{
    // Filled on the first call and constant afterwards. Order of fields matters: Fixni has
    // By_Cislo and By_Sloupec over the same fields, once led by Cislo_pracovnika and once by
    // Sloupec, so that each can serve a search by its own leading field. Not every primary index
    // is a single field: karty uses the pair Cislo and Id. A table added here reaches the result
    // without any other change in this code, but its primary index should again come first.
    static const std::vector<Tabulka> t{
    {"Faktury", "Odb_mist", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Odberatel;Odb_misto;Pocitadlo"}}},
    {"Mzdy", "Ridici", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Modul;Sloupec;Pocitadlo"}}},
    {"Mzdy", "Deti", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Cislo_pracovnika;rc;Pocitadlo"}}},
    {"Mzdy", "Fixni",
     {{"Index1", P, "Pocitadlo"},
      {"By_Cislo", S, "Cislo_pracovnika;Sloupec;Pocitadlo"},
      {"By_Sloupec", S, "Sloupec;Cislo_pracovnika;Pocitadlo"}}},
    {"Mzdy", "Zdr_poj", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Cislo;Pocitadlo"}}},
    {"Mzdy", "Stroje", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Stroj;Pocitadlo"}}},
    {"Mzdy", "Uctuj_hr", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Sloupec;Pocitadlo"}}},
    {"Mzdy", "Uctuj_ci", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Sloupec;Pocitadlo"}}},
    {"Mzdy", "Vstup_ex", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Cislo_prace;Pocitadlo"}}},
    {"Mzdy", "Rocni", {{"Index1", P, "Pocitadlo"}, {"By_tr1", S, "Cislo_pracovnika;Pocitadlo"}}},
    {"Mzdy", "Isp", {{"Index1", P, "Pocitadlo"}, {"By_cislo", S, "U3;Jmeno"}, {"By_jmeno", S, "Jmeno;U3"}}},
    {"Mzdy", "Nahrady", {{"ByPocitadlo", P, "Pocitadlo"}, {"ByCisPracMesic", S, "Cislo_pracovnika; Mesic"}}},
    {"Mzdy", "Rpd", {{"ByPocitadlo", P, "Pocitadlo"}, {"ByRokTypNazev", S, "Rok; Typ; Nazev"}}},
    {"Mzdy", "epodani", {{"ByPocitadlo", P, "Pocitadlo"}}},
    {"Mzdy", "karty", {{"Index1", P, "Cislo; Id"}}},
    {"Mzdy", "regzec", {{"Index1", P, "Pocitadlo"}}},
    {"Mzdy", "pod_zam",
     {{"Index1", P, "Pocitadlo"},
      {"ixPodaniPodani", S, "Podani"},
      {"ixPodaniPodaniCislo", S, "Podani; Cislo"}}},
    {"Mzdy", "zam_atr", {{"Index1", P, "Pocitadlo"}, {"ixZamatr0", S, "master"}, {"ixZamatr1", S, "cislo; id"}}},
    {"Mzdy", "Atributy", {{"ByID", P, "ID"}}},
    {"Mzdy", "Atributy2", {{"ByID", P, "ID"}}},
    {"Mzdy", "PDeti", {{"ByID", P, "ID"}}},
    {"Mzdy", "PEldp", {{"ByID", P, "ID"}}},
    {"Mzdy", "Podani", {{"ByID", P, "ID"}}},
    {"Mzdy", "Pomery", {{"ByID", P, "ID"}}},
    {"Mzdy", "PVyzivuje", {{"ByID", P, "ID"}}},
    {"Mzdy", "Souhrny", {{"ByID", P, "ID"}}},
    {"Mzdy", "Vyzivuje", {{"ByID", P, "ID"}}},
    {"Ucet", "Osnova", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Ucet", S, "Su; Au; Pocitadlo"}}},
    {"Ucet", "Vykony", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Vykon", S, "Vykon;Pocitadlo"}}},
    {"Ucet", "Stredisk", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Stred", S, "Stred;Pocitadlo"}}},
    {"Ucet", "Texty", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Ucty", S, "Ucty;Pocitadlo"}}},
    {"Ucet", "Souvztaz", {{"Pocitadlo", P, "Pocitadlo"}, {"By_tr1", S, "Podvojnost;Pocitadlo"}}},
    {"Ucet", "Rezie", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Tisk", S, "Radek;Index;U3;U4;Pocitadlo"}}},
    {"Ucet", "Min_rok", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Ucet", S, "U3;U4;U1;U2;Pocitadlo"}}},
    {"Ucet", "Vzorec", {{"Pocitadlo", P, "Pocitadlo"}, {"By_vzorec", S, "Cislo_vzorce;Poradi;Pocitadlo"}}},
    {"Ucet", "Kalk_jed", {{"Pocitadlo", P, "Pocitadlo"}, {"By_Cislo", S, "Cislo;Pocitadlo"}}},
    {"Ucet", "Rid-DPH", {{"Pocitadlo", P, "Pocitadlo"}, {"By_radek", S, "Radek;SU;AU;Pocitadlo"}}},
    {"Ucet", "Uctovano",
     {{"Pocitadlo", P, "Pocitadlo"},
      {"By_Tr1", S, "Rok_zuctovani;Mesic_Zuctovani;Davka;Pocitadlo"},
      {"By_Tr2", S, "Rok_zuctovani;Mesic_Zuctovani;Datum_Zuctovani;Pocitadlo"},
      {"By_Tr3", S, "Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"},
      {"By_Tr4", S, "Su;Au;St;Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"},
      {"By_Tr5", S, "Rok_zuctovani;Mesic_Zuctovani;Su;Au;St;Vykon;Pocitadlo"},
      {"By_Tr6", S, "Su;Au;St;Vykon;Pocitadlo"},
      {"By_Tr7", S, "Rok_zuctovani;Mesic_Zuctovani;Su;Au;Kcs;Pocitadlo"},
      {"By_Tr8", S, "Su;Au;Kcs;Pocitadlo"},
      {"By_Tr9", S, "Rok_zuctovani;Mesic_Zuctovani;Kcs;Pocitadlo"},
      {"By_Tr10", S, "Kcs;Pocitadlo"}}},
    {"Inv_maj", "Him",
     {{"Index1", P, "Pocitadlo"},
      {"By_cislo", S, "Inv_cislo;Pocitadlo"},
      {"By_st", S, "Stredisko;Inv_cislo;Pocitadlo"},
      {"By_ucet", S, "Ucetni_skupina;Inv_cislo;Pocitadlo"},
      {"By_skp", S, "Skp;Inv_cislo;Pocitadlo"},
      {"By_nazev", S, "Nazev;Inv_cislo;Pocitadlo"},
      {"By_dan", S, "Danova_skupina;Inv_cislo;Pocitadlo"},
      {"By_uc_skup", S, "Odpisova_skupina;Inv_cislo;Pocitadlo"}}},
    {"Inv_maj", "Pred_him", {{"Index1", P, "Pocitadlo"}, {"By_ucet", S, "kod;U1;U2;U3;U4;U5;U6;U7;U8;Pocitadlo"}}},
    {"Inv_maj", "Dhim",
     {{"Index1", P, "Pocitadlo"},
      {"By_Cislo", S, "Cislo;Pocitadlo"},
      {"By_Stred", S, "Stred;Cislo;Pocitadlo"},
      {"By_Mistnost", S, "Mistnost;Cislo;Pocitadlo"},
      {"By_Osoba", S, "Osoba;Cislo;Pocitadlo"},
      {"By_Skupina", S, "Skupina;Cislo;Pocitadlo"},
      {"By_Nazev", S, "Nazev;Pocitadlo"}}},
    {"Inv_maj", "Mistnost", {{"Index1", P, "Pocitadlo"}, {"By_Cislo", S, "Cislo;Pocitadlo"}}},
    {"Inv_maj", "Osoby", {{"Index1", P, "Pocitadlo"}, {"By_Cislo", S, "Cislo;Pocitadlo"}}},
    {"Inv_maj", "Skupiny", {{"Index1", P, "Pocitadlo"}, {"By_Cislo", S, "Cislo;Pocitadlo"}}},
    {"Inv_maj", "Dhim_vyr", {{"Index1", P, "Pocitadlo"}, {"By_Mesic", S, "Mes_vyr;Cislo;Pocitadlo"}}},
    {"Zasoby", "Skupiny", {{"Index1", P, "Pocitadlo"}, {"By_skupina", S, "Skupina;Pocitadlo"}}},
    {"Zasoby", "Druh_poh", {{"Index1", P, "Pocitadlo"}, {"By_pohyb", S, "pohyb;Pocitadlo"}}},
    {"Zasoby", "Cenik",
     {{"Index1", P, "Pocitadlo"},
      {"By_tr1", S, "sklad;mat_sk;nomenklatura;Pocitadlo"},
      {"By_tr2", S, "mat_sk;nomenklatura;Pocitadlo"},
      {"By_tr3", S, "nomenklatura;Pocitadlo"},
      {"By_tr4", S, "sklad;mat_sk;nazev;Pocitadlo"},
      {"By_tr5", S, "mat_sk;nazev;Pocitadlo"},
      {"By_tr6", S, "nazev;Pocitadlo"}}},
    {"Zasoby", "Pohyby",
     {{"Index1", P, "Pocitadlo"},
      {"By_tr1", S, "Ucetni_obdobi;Sklad;Nomenklatura;Pohyb;Vykon;Pocitadlo"},
      {"By_tr2", S, "Ucetni_obdobi;Nomenklatura;Pohyb;Vykon;Pocitadlo"},
      {"By_tr3", S, "Sklad;Nomenklatura;Ucetni_obdobi;Pohyb;Vykon;Pocitadlo"},
      {"By_tr4", S, "Nomenklatura;Pohyb;Ucetni_obdobi;Pocitadlo"},
      {"By_tr5", S, "Nomenklatura;Ucetni_obdobi;Pohyb;Pocitadlo"},
      {"By_tr6", S, "Vykon;Ucetni_obdobi;Nomenklatura;Sklad;Pocitadlo"},
      {"By_tr7", S, "Nomenklatura;Datum;Pocitadlo"},
      {"By_tr8", S, "Odberatel;Ucetni_obdobi;Nomenklatura;Pohyb;Pocitadlo"},
      {"By_tr9", S, "Ucetni_obdobi;Mat_sk;Pohyb;Pocitadlo"},
      {"By_tr10", S, "Mat_sk;Pohyb;Nomenklatura;Pocitadlo"}}},
    {"Zvirata", "Pohyby", {{"Index1", P, "Pocitadlo"}, {"By_cislo", S, "Cislo;Pocitadlo"}}},
    {"Zvirata", "Kateg", {{"Index1", P, "Pocitadlo"}, {"By_Cislo", S, "Cislo;Pocitadlo"}}},
    {"Zvirata", "Staje", {{"Index1", P, "Pocitadlo"}, {"By_Staj", S, "Staj;Pocitadlo"}}},
    {"Zvirata", "Predpis",
     {{"Index1", P, "Pocitadlo"},
      {"By_Kategorie", S, "Kategorie;Pohyb;Pocitadlo"},
      {"By_Pohyb", S, "Pohyb;Kategorie;Pocitadlo"}}},
    {"Zvirata", "Dod_odb", {{"Index1", P, "Pocitadlo"}, {"By_Cislo", S, "Dod_odb;Pocitadlo"}}},
    {"Zvirata", "Ue_skot",
     {{"Index1", P, "Pocitadlo"},
      {"By_tr1", S, "Datum_zapisu;Pocitadlo"},
      {"By_tr2", S, "Pohyb_zvirata;Inv_cislo;Pocitadlo"},
      {"By_tr3", S, "Inv_cislo;Pohyb_zvirata;Pocitadlo"},
      {"By_tr4", S, "Staj_UE;Inv_cislo;Pocitadlo"}}},
    };
    // The reference stays valid because the vector is static; no copy is made for the flattening.
    return t;
}

} // namespace

// Returns every index of every table as a separate entry that repeats its folder and table.
// Callers share one constant vector, so the reference may be kept, and entries of one table always
// lie next to each other.
const std::vector<DefiniceIndexu> &seznamReindexace()
{
    // The lambda is called on the spot, which lets the vector be filled in a loop and still be
    // const. Initialisation of a local static runs once, even when several threads make the first
    // call together.
    static const std::vector<DefiniceIndexu> seznam = [] {
        std::vector<DefiniceIndexu> out;
        // Keeps the written order, tables outside and indexes inside: Fixni gives three
        // consecutive entries, Index1, By_Cislo and By_Sloupec, and epodani just one. The values
        // are assigned by position as folder, table, index name, type and fields. Four of the five
        // are texts, so two of them swapped here or in `DefiniceIndexu` would still compile.
        for (const Tabulka &t : tabulky())
            for (const Index &i : t.indexy)
                out.push_back({QString::fromLatin1(t.slozka), QString::fromLatin1(t.tabulka),
                               QString::fromLatin1(i.nazev), i.typ, QString::fromLatin1(i.pole)});
        return out;
    }();
    return seznam;
}

} // namespace common
