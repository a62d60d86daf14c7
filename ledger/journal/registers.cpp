/*
 * Holds the layouts of the ledger's tables and creates those tables on demand. Each layout
 * function builds its definition afresh; the creating functions hand it either to zalozChybejici,
 * for a permanent table, or to pracovni, for a work table that lives as long as the returned
 * object. Some layouts have no creating function here and serve callers that build or read the
 * table themselves. The secondary indexes all end in Pocitadlo, so rows with equal leading fields
 * still have a fixed order, by counter.
 */
#include "ledger/journal/registers.h"

#include "platform/db/definitions.h"

namespace ledger {

using db::alpha;
using db::amount;
using db::autoinc;
using db::date;
using db::index;
using db::index1;
using db::integer;
using db::logical;
using db::smallint;

namespace {

// The lists are taken by value and moved on into the result, so a caller that passes its own list
// with std::move must not use it afterwards. The name is read as Latin-1; a UTF-8 literal with
// accents would come out garbled.
db::TableDef def(const char *name, std::vector<db::FieldDef> fields, std::vector<db::IndexDef> indexes)
{
    db::TableDef t;
    t.name = QString::fromLatin1(name);
    t.fields = std::move(fields);
    t.indexes = std::move(indexes);
    return t;
}

// St1..St10, Stod, Stdo: the cost centres allowed with an account or a performance.
void pridejStrediska(std::vector<db::FieldDef> &f)
{
    // Appends to the caller's list, so the twelve fields land after whatever is already there:
    // after Priznani in Osnova, after Text in Vykony. The names are made at run time, hence the
    // FieldDef written out in full.
    for (int i = 1; i <= 10; ++i)
        f.push_back({QStringLiteral("St%1").arg(i), db::FieldType::Short, 0, false});
    f.push_back(smallint("Stod"));
    f.push_back(smallint("Stdo"));
}

// The test goes by name alone. A table that exists with other fields or indexes counts as present
// and is not compared with the definition, so a change to a layout here does not reach existing
// folders by this way.
bool zalozChybejici(db::Database &ucet, const db::TableDef &t)
{
    if (ucet.tableExists(t.name))
        return false;
    ucet.createTable(t);
    return true;
}

// A work table of the definition, named fresh from its name and dropped with the object.
std::unique_ptr<db::WorkTable> pracovni(db::Database &ucet, const db::TableDef &t)
{
    // The caller has to hold the returned pointer for as long as it needs the rows; letting it go
    // drops the table.
    return std::make_unique<db::WorkTable>(ucet, t.name, t.fields, t.indexes);
}
} // namespace

db::TableDef osnovaDef()
{
    std::vector<db::FieldDef> f{autoinc("Pocitadlo"), smallint("Su"), smallint("Au"), alpha("Nazev", 40),
                                alpha("Aktivni", 3), alpha("Priznani", 3)};
    pridejStrediska(f);
    // Because the key ends in the counter, By_Ucet does not stop two rows with the same Su and Au;
    // they simply follow each other in counter order.
    return def("Osnova", std::move(f), {index1(), index("By_Ucet", "Su;Au;Pocitadlo")});
}

db::TableDef vykonyDef()
{
    std::vector<db::FieldDef> f{autoinc("Pocitadlo"), smallint("Vykon"), alpha("Text", 30)};
    pridejStrediska(f);
    return def("Vykony", std::move(f), {index1(), index("By_Vykon", "Vykon;Pocitadlo")});
}

db::TableDef strediskaDef()
{
    return def("Stredisk",
               {autoinc("Pocitadlo"), smallint("Stred"), smallint("Poc_osn"), smallint("Poc_vyk"), alpha("Text", 20)},
               {index1(), index("By_Stred", "Stred;Pocitadlo")});
}

db::TableDef textyDef()
{
    return def("Texty", {autoinc("Pocitadlo"), alpha("Ucty", 22), alpha("Text", 30)},
               {index1(), index("By_Ucty", "Ucty;Pocitadlo")});
}

db::TableDef souvztaznostiDef()
{
    // The MD and D sides carry the same four fields, Su, Au, St and Vykon. Several rows may share
    // one Podvojnost, and By_tr1 then returns them together in counter order.
    return def("Souvztaz",
               {autoinc("Pocitadlo"), smallint("Podvojnost"), smallint("Su_MD"), smallint("Au_MD"), smallint("St_MD"),
                smallint("Vykon_MD"), smallint("Su_D"), smallint("Au_D"), smallint("St_D"), smallint("Vykon_D"),
                alpha("Text", 30), amount("Kcs"), alpha("Poznamka", 20)},
               {index1(), index("By_tr1", "Podvojnost;Pocitadlo")});
}

db::TableDef adresyDef()
{
    // The index list is empty, so unlike the other registers not even index1() is there, and no
    // index keeps Cislo unique.
    return def("Adresy",
               {autoinc("Pocitadlo"), integer("Cislo"), alpha("Radek1", 30), alpha("Radek2", 30), alpha("Radek3", 30),
                alpha("Radek4", 30), alpha("Psc", 6), alpha("Ico", 15), alpha("Dic", 15), smallint("Su_od"),
                smallint("Au_od"), smallint("St_od"), smallint("Su_do"), smallint("Au_do"), smallint("St_do"),
                alpha("Bankovni_ucet", 20), smallint("Kod_banky"), alpha("Zkraceny_nazev", 50)},
               {});
}

bool zaloz_osnovu(db::Database &ucet) { return zalozChybejici(ucet, osnovaDef()); }
bool zaloz_vykony(db::Database &ucet) { return zalozChybejici(ucet, vykonyDef()); }
bool zaloz_strediska(db::Database &ucet) { return zalozChybejici(ucet, strediskaDef()); }
bool Zaloz_texty(db::Database &ucet) { return zalozChybejici(ucet, textyDef()); }
bool zaloz_souvztaznosti(db::Database &ucet) { return zalozChybejici(ucet, souvztaznostiDef()); }
bool zaloz_adresy(db::Database &ucet) { return zalozChybejici(ucet, adresyDef()); }

db::TableDef kalkulaceDef()
{
    // By_Tr12 to By_Tr16 are By_Tr2 to By_Tr6 without Au, the number raised by ten. The difference
    // shows in the order inside one Su: given counter 1 with Au 2 and counter 2 with Au 1, By_Tr6
    // returns counter 2 first and By_Tr16 counter 1 first.
    return def("KA",
               {autoinc("Pocitadlo"), smallint("Mesic_zuctovani"), date("Datum_zuctovani"), integer("Polozka"),
                smallint("Davka"), integer("Doklad"), smallint("Su"), smallint("Au"), smallint("St"),
                smallint("Vykon"), integer("Kalk_jed"), amount("Kcs_MD"), amount("Kcs_Dal"), alpha("Text", 30),
                amount("Nj1"), amount("Nj2"), alpha("Puvod", 21)},
               {index1(),
                index("By_Tr1", "Vykon;Su;Au;St;Pocitadlo"),
                index("By_Tr2", "Vykon;St;Su;Au;Pocitadlo"),
                index("By_Tr3", "St;Vykon;Su;Au;Pocitadlo"),
                index("By_Tr4", "Vykon;Su;Au;Pocitadlo"),
                index("By_Tr5", "St;Su;Au;Pocitadlo"),
                index("By_Tr6", "Su;Au;Pocitadlo"),
                index("By_Tr12", "Vykon;St;Su;Pocitadlo"),
                index("By_Tr13", "St;Vykon;Su;Pocitadlo"),
                index("By_Tr14", "Vykon;Su;Pocitadlo"),
                index("By_Tr15", "St;Su;Pocitadlo"),
                index("By_Tr16", "Su;Pocitadlo"),
                index("By_Tr17", "Kalk_jed;Su;Au;Pocitadlo")});
}

std::unique_ptr<db::WorkTable> zaloz_kalkulace(db::Database &ucet)
{
    return pracovni(ucet, kalkulaceDef());
}

db::TableDef saldoSaDef()
{
    // Some orders exist twice, across all rows and within one PV: By_Tr5 and By_Tr1, By_Tr6 and
    // By_Tr7, By_Tr8 and By_Tr9. Where a period is part of the key the year stands before the
    // month, so 12/2023 sorts before 1/2024; the other way round January would come first.
    return def("SA",
               {autoinc("Pocitadlo"), alpha("PV", 7), date("Datum_zuctovani"), smallint("Mesic_zuctovani"),
                smallint("Rok_zuctovani"), integer("Polozka"), integer("Doklad"), smallint("Su"), smallint("Au"),
                alpha("FaPl", 2), amount("Kcs"), amount("Fakturovano"), amount("Zaplaceno"), amount("Cfa"),
                date("Datum_vystaveni"), date("Datum_splatnosti"), integer("Dod_odb"), alpha("A1", 30),
                alpha("A2", 30), alpha("A3", 30), alpha("A4", 30), amount("Md"), amount("Dal"), alpha("Text", 30),
                alpha("Ico", 15)},
               {index1(),
                index("By_Tr1", "PV;Dod_Odb;Cfa;FaPl;Pocitadlo"),
                index("By_Tr2", "Su;Au;Cfa;Dod_odb;FaPl;Pocitadlo"),
                index("By_Tr3", "Su;Au;Dod_Odb;Cfa;FaPl;Pocitadlo"),
                index("By_Tr4", "Dod_Odb;Su;Au;Cfa;FaPl;Pocitadlo"),
                index("By_Tr5", "Dod_odb;Cfa;FaPl;Pocitadlo"),
                index("By_Tr6", "Rok_zuctovani;Mesic_zuctovani;Cfa;FaPl;Pocitadlo"),
                index("By_Tr7", "PV;Rok_zuctovani;Mesic_zuctovani;Cfa;FaPl;Pocitadlo"),
                index("By_Tr8", "Kcs;Pocitadlo"),
                index("By_Tr9", "PV;Kcs;Pocitadlo"),
                index("By_Tr10", "PV;Datum_zuctovani;Pocitadlo"),
                index("By_Tr11", "PV;Rok_zuctovani;Mesic_zuctovani;Datum_zuctovani;Pocitadlo"),
                index("By_Tr12", "PV;Cfa;FaPl;Pocitadlo"),
                index("By_Tr13", "PV;SU;Au;Dod_Odb;Cfa;FaPl;Kcs;Pocitadlo"),
                index("By_Tr14", "Dod_Odb;PV;Cfa;FaPl;Pocitadlo"),
                index("By_Tr15", "PV;Cfa;Kcs;FaPl;Pocitadlo"),
                index("By_Tr16", "Su;Au;Dod_Odb;A1;Cfa;FaPl;Pocitadlo"),
                index("By_Tr17", "PV;SU;Au;Dod_Odb;Cfa;Kcs;Pocitadlo")});
}

std::unique_ptr<db::WorkTable> zaloz_saldo_Sa(db::Database &ucet)
{
    return pracovni(ucet, saldoSaDef());
}

db::TableDef kalkJedDef()
{
    return def("Kalk_jed", {autoinc("Pocitadlo"), integer("Cislo"), alpha("Text", 30)},
               {index1(), index("By_Cislo", "Cislo;Pocitadlo")});
}

bool zaloz_kalkulacni_jednotky(db::Database &ucet)
{
    return zalozChybejici(ucet, kalkJedDef());
}

db::TableDef rezieDef()
{
    // By_Tisk leaves out U1, U2 and Mesic, so rows that differ only in these come in counter
    // order.
    return def("Rezie",
               {autoinc("Pocitadlo"), smallint("Radek"), smallint("Index"), smallint("Mesic"), smallint("U1"),
                smallint("U2"), smallint("U3"), smallint("U4"), amount("Kcs_MD"), amount("Kcs_Dal")},
               {index1(), index("By_Tisk", "Radek;Index;U3;U4;Pocitadlo")});
}

QString oknoKalkulacnichJednotek()
{
    return QStringLiteral("btKalkJedn");
}

db::TableDef vzorecDef()
{
    // Poradi is text, so By_vzorec sorts it character by character: "10" comes before "2", while
    // "02" comes before "10".
    std::vector<db::FieldDef> f{autoinc("Pocitadlo"), smallint("Cislo_vzorce"), alpha("Poradi", 8), alpha("Text", 30)};
    for (int i = 1; i <= 3; ++i)
        f.push_back({QStringLiteral("Vykony%1").arg(i), db::FieldType::Alpha, 6, false});
    for (int i = 1; i <= 5; ++i)
        f.push_back({QStringLiteral("Hodnota%1").arg(i), db::FieldType::Alpha, 12, false});
    f.push_back(alpha("NJ1", 12));
    f.push_back(alpha("NJ2", 12));
    f.push_back(smallint("Ktera_NJ"));
    return def("VZOREC", std::move(f), {index1(), index("By_vzorec", "Cislo_vzorce;Poradi;Pocitadlo")});
}

bool zaloz_kalkulacni_vzorec(db::Database &ucet)
{
    return zalozChybejici(ucet, vzorecDef());
}

db::TableDef minRokDef()
{
    // This By_Ucet has other columns than the one in Osnova: it starts with U3 and U4, which keeps
    // the rows of one such pair together, and sorts by U1 and U2 within it.
    return def("Min_rok",
                {autoinc("Pocitadlo"), smallint("U1"), smallint("U2"), smallint("U3"), smallint("U4"), amount("Kcs_Md"),
                 amount("Kcs_Dal")},
                {index1(), index("By_Ucet", "U3;U4;U1;U2;Pocitadlo")});
}

// Pocitadlo is a plain integer here, not an autoinc field, so the table does not number its rows
// and each row has to bring its own value.
db::TableDef vykazyHDef()
{
    // The account lists take 200 characters: the upgrade of older definitions keeps that many.
    return def("VykazyH",
               {integer("Pocitadlo"), alpha("Sekce", 1), alpha("Oznaceni", 15), alpha("Nazev", 100),
                integer("Radek"), alpha("Ucty", 200), alpha("UctyK", 200), amount("Kor"), amount("Kor_min"),
                alpha("Typ", 1), logical("Zkraceny")},
               {});
}

db::TableDef rovyDef(const QString &name)
{
    // Built directly instead of through def(), because the name arrives as a QString: one layout
    // serves tables of different names.
    db::TableDef t{name,
                   {autoinc("Pocitadlo"), alpha("jaky_vykaz", 10), smallint("Radek"), alpha("Oznaceni", 12),
                    alpha("Text", 50), alpha("Parametr", 50)},
                   {}};
    return t;
}

db::TableDef cashFlowDef()
{
    std::vector<db::FieldDef> f{autoinc("Pocitadlo"), smallint("strana"), alpha("oznaceni", 19),
                                smallint("typ_vypoctu_1"), smallint("typ_vypoctu_2"), alpha("t1", 70), alpha("t2", 70)};
    // Adds 36 fields, the inner number running fastest: su11, su12, su13, su14, su21 and so on to
    // su94. For k = 3 and j = 2 the first arg gives "su3%2" and the second "su32".
    for (int k = 1; k <= 9; ++k)
        for (int j = 1; j <= 4; ++j)
            f.push_back({QStringLiteral("su%1%2").arg(k).arg(j), db::FieldType::Short, 0, false});
    return def("Cash_Flo", std::move(f), {});
}

} // namespace ledger
