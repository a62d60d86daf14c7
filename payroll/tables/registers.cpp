/*
 * Holds the definitions of the payroll folder's register tables and the functions that create
 * them. Each definition function returns a TableDef by value, and a zaloz_ function hands it to
 * zalozChybejici, which leaves an existing table alone; only zaloz_ridici_databazi_znovu replaces
 * one. zalozTabulkyOtevreni runs eleven of the creators in a fixed order and collects the names of
 * the tables they made. The Rpd and Rocni definitions have no creator here, so their users take
 * the definition itself.
 */
#include "payroll/tables/registers.h"

#include "payroll/tables/employee_card.h"
#include "payroll/tables/tables.h"
#include "platform/db/definitions.h"

namespace payroll::tabulky {

using namespace db;

namespace {

// Takes both lists by value and moves them on, so a caller can pass a braced list directly or give
// up one it has built in a loop.
TableDef tabulka(const char *name, std::vector<FieldDef> fields, std::vector<IndexDef> indexes)
{
    return TableDef{QString::fromLatin1(name), std::move(fields), std::move(indexes)};
}

// Both ends of the range are included. velikost matters for text series, which have to pass it, as
// Typ does with 1 and Fond with 186; the number series leave it at 0.
void rada(std::vector<FieldDef> &f, const char *predpona, int od, int do_, FieldType typ, int velikost = 0)
{
    for (int i = od; i <= do_; ++i)
        f.push_back({QString::fromLatin1(predpona) + QString::number(i), typ, velikost, false});
}

// Nahrady and epodani call their primary index ByPocitadlo.
IndexDef podlePocitadla()
{
    // Only the name is changed; the key and other settings stay as primaryIndex made them.
    IndexDef i = primaryIndex({QStringLiteral("Pocitadlo")});
    i.name = QStringLiteral("ByPocitadlo");
    return i;
}

} // namespace

TableDef os_karty()
{
    // Taken from the card's field list rather than written out again, so the created table and the
    // columns bound to OsobniKarta cannot drift apart.
    return osobniKarty().tableDef();
}

TableDef ridici()
{
    std::vector<FieldDef> f{autoinc("Pocitadlo"), smallint("Modul"), smallint("Sloupec"), alpha("text", 30),
                            smallint("Jake_dny"), smallint("Jake_hodiny"), logical("Datum"), logical("Stredisko"),
                            logical("Vykon"), logical("Stroj")};
    // The columns are grouped by number: all five fields of group 1, then those of group 2. rada
    // would group them by name instead, which is a different column order. With ten fields before
    // the loop and var_vyp after it, the table has 31.
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        f.push_back({QStringLiteral("nadpis_") + n, FieldType::Alpha, 15, false});
        f.push_back({QStringLiteral("predrazeno_") + n, FieldType::Short, 0, false});
        f.push_back({QStringLiteral("Min_") + n, FieldType::Long, 0, false});
        f.push_back({QStringLiteral("Max_") + n, FieldType::Long, 0, false});
        f.push_back({QStringLiteral("Konstanta_") + n, FieldType::Number, 0, false});
    }
    f.push_back(smallint("var_vyp"));
    // Pocitadlo closes the key, so rows with the same Modul and Sloupec still come in a fixed
    // order when read by this index. The other By_ indexes in these definitions end the same way.
    return tabulka("Ridici", std::move(f), {index1(), index("By_tr1", "Modul;Sloupec;Pocitadlo")});
}

TableDef deti()
{
    return tabulka("Deti",
                   {autoinc("Pocitadlo"), integer("Cislo_pracovnika"), alpha("Prijmeni", 30), alpha("Jmeno", 20),
                    alpha("Bydliste", 30), smallint("Poradi"), date("Datum_narozeni"), alpha("rc", 20),
                    smallint("Odpocitatelna_dan")},
                   {index1(), index("By_Tr1", "Cislo_pracovnika;rc;Pocitadlo")});
}

TableDef fixni()
{
    // The two secondary indexes hold the same fields with the first two swapped, so a lookup by
    // employee and a lookup by Sloupec each find their field at the front of a key.
    return tabulka("Fixni",
                   {autoinc("Pocitadlo"), integer("Cislo_pracovnika"), smallint("Sloupec"), integer("Kcs"),
                    alpha("Ucet", 20), smallint("Kod_banky"), alpha("Variabilni", 10), smallint("Konstantni"),
                    alpha("Specificky", 10)},
                   {index1(), index("By_Cislo", "Cislo_pracovnika;Sloupec;Pocitadlo"),
                    index("By_Sloupec", "Sloupec;Cislo_pracovnika;Pocitadlo")});
}

// Kod_zp is the data upgrade's; the opening creates the table without it.
TableDef zdr_poj()
{
    return tabulka("Zdr_poj",
                   {autoinc("Pocitadlo"), smallint("Cislo"), alpha("Nazev", 30), alpha("Ucet", 20),
                    smallint("Kod_banky"), alpha("Variabilni", 10), smallint("Konstantni"), alpha("Specificky", 10)},
                   {index1(), index("By_Tr1", "Cislo;Pocitadlo")});
}

TableDef uctuj_hr()
{
    return tabulka("Uctuj_hr",
                   {autoinc("Pocitadlo"), smallint("Sloupec"), smallint("U1z"), smallint("U2z"), smallint("U3z"),
                    smallint("U4z"), smallint("U1c"), smallint("U2c"), smallint("U3c"), smallint("U4c")},
                   {index1(), index("By_Tr1", "Sloupec;Pocitadlo")});
}

TableDef uctuj_ci()
{
    // The eight numbered fields follow the two fixed ones as U1 to U8, unlike Uctuj_hr, whose
    // numbered names carry a z or c ending and are written out.
    std::vector<FieldDef> f{autoinc("Pocitadlo"), smallint("Sloupec")};
    rada(f, "U", 1, 8, FieldType::Short);
    return tabulka("Uctuj_ci", std::move(f), {index1(), index("By_Tr1", "Sloupec;Pocitadlo")});
}

// Fond_A..C hold "hhh:mm"; 8 characters, as "100:00" does not fit in 5.
TableDef nahrady()
{
    return tabulka("Nahrady",
                   {autoinc("Pocitadlo"), timestamp("Vytvoreno"), timestamp("Zmeneno"), integer("Cislo_pracovnika"),
                    integer("Id_hrube"), smallint("Mesic"), smallint("Typ_nahrady"), smallint("Typ_obdobi"),
                    alpha("Cislo_dokladu", 10), date("Trvani_od"), date("Trvani_do"), amount("Dnu_kalendarnich"),
                    amount("Dnu_pracovnich"), amount("Prum_hod_vydelek"), amount("Red_hod_vydelek"),
                    alpha("Fond_A", 8), alpha("Fond_B", 8), alpha("Fond_C", 8), amount("Hod_nahrada_A"),
                    amount("Hod_nahrada_B"), amount("Nahrada_A"), amount("Nahrada_B"), amount("Celkova_nahrada"),
                    smallint("Vyloucene_dny")},
                   {podlePocitadla(), index("ByCisPracMesic", "Cislo_pracovnika;Mesic")});
}

TableDef epodani()
{
    return tabulka("epodani",
                   {autoinc("Pocitadlo"), integer("Cislo_pracovnika"), alpha("Soubor", 100), alpha("Druh_podani", 10),
                    smallint("Typ_podani"), timestamp("Odeslano"), date("Platnost_ke_dni")},
                   {podlePocitadla()});
}

TableDef rpd()
{
    std::vector<FieldDef> pole{autoinc("Pocitadlo"), timestamp("Vytvoreno"), timestamp("Zmeneno"), integer("Rok"),
                               integer("Typ"), alpha("Nazev", 30)};
    // Adds Fond1 to Fond12 after the six fixed fields, eighteen columns in all.
    rada(pole, "Fond", 1, 12, FieldType::Alpha, 186);
    return tabulka("Rpd", pole, {podlePocitadla(), index("ByRokTypNazev", "Rok;Typ;Nazev")});
}

TableDef doch()
{
    // The field names of this table are in upper case, and both indexes spell them the same way.
    // Case-insensitive comparison is switched off for By_Tr1 alone; the primary index keeps its
    // own setting.
    IndexDef tr1 = index("By_Tr1", "CISLO_PRACOVNIKA;MESIC;POCITADLO");
    tr1.caseInsensitive = false;
    return tabulka("Doch",
                   {autoinc("POCITADLO"), integer("CISLO_PRACOVNIKA"), smallint("MESIC"), smallint("DEN"),
                    amount("FOND"), alpha("ZRATKA", 10), alpha("POPIS", 100), amount("ODPRAC"), amount("NEODPRAC")},
                   {primaryIndex({QStringLiteral("POCITADLO")}), tr1});
}

TableDef dochazka()
{
    std::vector<FieldDef> f{autoinc("Pocitadlo"), integer("Cislo_pracovnika"), smallint("Mesic")};
    // All the Hod fields come first and then all the Typ fields, so Hod5 and Typ5 stand 31 columns
    // apart. With three fields before them and four after, the table has 69 columns. The sums at
    // the end are plain columns that nothing here calculates.
    rada(f, "Hod", 1, 31, FieldType::Number);
    rada(f, "Typ", 1, 31, FieldType::Alpha, 1);
    f.insert(f.end(), {alpha("Poznamka", 255), amount("Suma_hod"), integer("Suma_odprac"), integer("Suma_neodprac")});
    return tabulka("Dochazka", std::move(f), {index1(), index("By_Tr1", "Cislo_pracovnika;Mesic;Pocitadlo")});
}

TableDef vstup_ex()
{
    return tabulka("Vstup_ex", {autoinc("Pocitadlo"), integer("Cislo_prace"), amount("Sazba"), alpha("Text", 40)},
                   {index1(), index("By_Tr1", "Cislo_prace;Pocitadlo")});
}

TableDef rocni(const QString &name)
{
    // tabulka takes a Latin-1 literal, so the table is built as "Rocni" and then given the
    // caller's name. The index names stay the same whatever the table is called.
    TableDef t = tabulka("Rocni",
                         {autoinc("Pocitadlo"), integer("Cislo_pracovnika"), integer("Dodatecny_prijem"),
                          integer("Pojistne"), integer("Zaloha_na_dan"), alpha("text1", 20), integer("Odpoc_1"),
                          alpha("text2", 20), integer("Odpoc_2"), alpha("text3", 20), integer("Odpoc_3")},
                         {index1(), index("By_Tr1", "Cislo_pracovnika;Pocitadlo")});
    t.name = name;
    return t;
}

bool zaloz_kartoteku(Database &cil) { return zalozChybejici(cil, os_karty()); }
bool zaloz_deti(Database &cil) { return zalozChybejici(cil, deti()); }
bool zaloz_fixni(Database &cil) { return zalozChybejici(cil, fixni()); }
bool zaloz_ridici_databazi(Database &mzdy) { return zalozChybejici(mzdy, ridici()); }
bool zaloz_zdravotni_pojistovny(Database &mzdy) { return zalozChybejici(mzdy, zdr_poj()); }
bool zaloz_stroje(Database &mzdy) { return zalozChybejici(mzdy, stroje()); }
bool zaloz_predpis_pro_hrube_mzdy(Database &mzdy) { return zalozChybejici(mzdy, uctuj_hr()); }
bool zaloz_predpis_pro_ciste_mzdy(Database &mzdy) { return zalozChybejici(mzdy, uctuj_ci()); }
bool zaloz_nahrady(Database &mzdy) { return zalozChybejici(mzdy, nahrady()); }
bool zaloz_epodani(Database &mzdy) { return zalozChybejici(mzdy, epodani()); }
bool zaloz_doch(Database &mzdy) { return zalozChybejici(mzdy, doch()); }
bool zaloz_dochazku(Database &mzdy) { return zalozChybejici(mzdy, dochazka()); }
bool zaloz_soubor_pro_externi_vstup(Database &mzdy) { return zalozChybejici(mzdy, vstup_ex()); }

void zaloz_ridici_databazi_znovu(Database &mzdy)
{
    // Rows already in Ridici are lost, unlike with zaloz_ridici_databazi, so a caller that still
    // needs them has to read them first.
    mzdy.createTable(ridici(), true);
}

QStringList zalozTabulkyOtevreni(Database &mzdy)
{
    // Pairs a creator with the definition of the same table. The definition is called again only
    // for the name to report, so a mismatched pair would create one table and report another. The
    // pointer types admit only functions without further parameters, which rocni is not.
    struct Krok {
        bool (*zaloz)(Database &);
        TableDef (*def)();
    };
    // The order here is the order of creation and of the returned names. A new register is created
    // at opening only if it gets a step here; Dochazka and Vstup_ex have creators but no step, so
    // they are left to other callers.
    const Krok kroky[] = {
        {zaloz_ridici_databazi, ridici},
        {zaloz_kartoteku, os_karty},
        {zaloz_deti, deti},
        {zaloz_fixni, fixni},
        {zaloz_zdravotni_pojistovny, zdr_poj},
        {zaloz_stroje, stroje},
        {zaloz_predpis_pro_hrube_mzdy, uctuj_hr},
        {zaloz_predpis_pro_ciste_mzdy, uctuj_ci},
        {zaloz_nahrady, nahrady},
        {zaloz_epodani, epodani},
        {zaloz_doch, doch},
    };
    QStringList zalozene;
    // Every step runs whatever the earlier ones returned. If only Deti and Doch are missing, the
    // result is those two names in that order; a second run straight after finds nothing to create
    // and returns an empty list.
    for (const Krok &k : kroky)
        if (k.zaloz(mzdy))
            zalozene << k.def().name;
    return zalozene;
}

} // namespace payroll::tabulky
