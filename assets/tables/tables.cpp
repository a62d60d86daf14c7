/*
 * Defines the tables of the Inv_maj database and creates those that are absent. Each definition
 * function supplies a name and columns, and one helper adds the indexes, which are looked up by
 * table name. The columns of Dhim and Dhim_vyr come from their row mappings, while the others are
 * written out here. The column order of Him also fixes the parameter order of the statements in
 * asset_record.cpp.
 */
#include "assets/tables/tables.h"

#include "assets/tables/small_asset_record.h"

#include "platform/db/definitions.h"

namespace assets::tabulky {

using namespace db;

namespace {

// Twelve fields prefix1..prefix12 of one kind.
std::vector<db::FieldDef> mesice(const char *prefix, db::FieldType kind, int size = 0)
{
    // The size is passed on for text fields, such as 80 for each radek; the number series leave it
    // at 0.
    std::vector<db::FieldDef> out;
    for (int m = 1; m <= 12; ++m)
        out.push_back({QString::fromLatin1(prefix) + QString::number(m), kind, size, false});
    return out;
}

// Puts the common index first and then those found under `indexOf`. A key that indexyAktualizace
// does not know adds none, so a misspelt one leaves the table with the common index only.
db::TableDef tabulka(const QString &name, std::vector<db::FieldDef> fields, const QString &indexOf)
{
    db::TableDef def{name, std::move(fields), {}};
    def.indexes.push_back(db::index1());
    for (const auto &i : indexyAktualizace(indexOf))
        def.indexes.push_back(i);
    return def;
}

} // namespace

// The name is matched ignoring case, and an unknown table gives an empty list. Every index ends
// with Pocitadlo, so rows equal in the leading columns still have a definite order: two assets
// with the same Inv_cislo follow by counter.
std::vector<db::IndexDef> indexyAktualizace(const QString &table)
{
    const QString t = table.toLower();
    const QString P = QStringLiteral("Pocitadlo");
    if (t == QLatin1String("dhim"))
        return {index("By_Cislo", "Cislo;Pocitadlo"),
                index("By_Stred", "Stred;Cislo;Pocitadlo"),
                index("By_Mistnost", "Mistnost;Cislo;Pocitadlo"),
                index("By_Osoba", "Osoba;Cislo;Pocitadlo"),
                index("By_Skupina", "Skupina;Cislo;Pocitadlo"),
                index("By_Nazev", "Nazev;Pocitadlo")};
    if (t == QLatin1String("dhim_vyr"))
        return {index("By_mesic", "Mes_vyr;Cislo;Pocitadlo")};
    if (t == QLatin1String("him")) {
        const QString ic = QStringLiteral("Inv_cislo");
        return {index("By_cislo", "Inv_cislo;Pocitadlo"),
                index("By_st", "Stredisko;Inv_cislo;Pocitadlo"),
                index("By_ucet", "Ucetni_skupina;Inv_cislo;Pocitadlo"),
                index("By_skp", "Skp;Inv_cislo;Pocitadlo"),
                index("By_nazev", "Nazev;Inv_cislo;Pocitadlo"),
                index("By_dan", "Danova_skupina;Inv_cislo;Pocitadlo"),
                index("By_uc_skup", "Odpisova_skupina;Inv_cislo;Pocitadlo")};
    }
    if (t == QLatin1String("pred_him"))
        return {index("By_ucet", "kod;U1;U2;U3;U4;U5;U6;U7;U8;Pocitadlo")};
    if (t == QLatin1String("mistnost") || t == QLatin1String("osoby") || t == QLatin1String("skupiny"))
        return {index("By_Cislo", "Cislo;Pocitadlo")};
    return {};
}

// Gives 66 columns: the counter, 29 single ones and three series of twelve. The names must agree
// with the name tables in asset_record.cpp, which find the struct members by them.
db::TableDef him()
{
    std::vector<db::FieldDef> f{autoinc("Pocitadlo"), alpha("Inv_cislo", 20), alpha("Nazev", 60),
                                 amount("Vstupni_cena_ucetni_11"), amount("Opravky_ucetni_11"),
                                 smallint("Mesic_zarazeni"), smallint("Rok_zarazeni"), smallint("Kod_zarazeni"),
                                 smallint("Mesic_vyrazeni"), smallint("Kod_vyrazeni"), smallint("maj_ucet_su"),
                                 smallint("maj_ucet_au"), amount("zbytkova_hodnota"), smallint("Ucetni_skupina"),
                                 smallint("Odpisova_skupina"), alpha("Skp", 8), alpha("CZ_C", 8),
                                 smallint("Stredisko"), smallint("Vykon"), amount("Ucetni_procento"),
                                 integer("Mistnost"), integer("Stroj"), amount("Vstupni_cena_danova_11"),
                                 amount("Povyseni"), amount("Opravky_danove_11"), smallint("Danova_skupina"),
                                 amount("Danove_procento"), smallint("Ktery_rok"), amount("Rocni_danovy_odpis"),
                                 smallint("Rok_zvyseni_vstupni_ceny")};
    // The series go in one after another, all vst, then all odpis, then all radek, and not month
    // by month.
    for (auto mesic : {mesice("vst", db::FieldType::Number), mesice("odpis", db::FieldType::Number),
                       mesice("radek", db::FieldType::Alpha, 80)})
        f.insert(f.end(), mesic.begin(), mesic.end());
    return tabulka(QStringLiteral("Him"), std::move(f), QStringLiteral("him"));
}

db::TableDef pred_him()
{
    return tabulka(QStringLiteral("pred_him"),
                   {autoinc("Pocitadlo"), smallint("Kod"), smallint("U1"), smallint("U2"), smallint("U3"),
                    smallint("U4"), smallint("U5"), smallint("U6"), smallint("U7"), smallint("U8"),
                    alpha("Jaka_hodnota", 4)},
                   QStringLiteral("pred_him"));
}

db::TableDef dhim()
{
    // Only the columns are taken from the row mapping; name and indexes are set here as for the
    // other tables.
    return tabulka(QStringLiteral("Dhim"), dhimPole().tableDef().fields, QStringLiteral("dhim"));
}

db::TableDef dhim_vyr()
{
    return tabulka(QStringLiteral("Dhim_vyr"), dhimVyrPole().tableDef().fields, QStringLiteral("dhim_vyr"));
}

db::TableDef mistnost()
{
    return tabulka(QStringLiteral("Mistnost"), {autoinc("Pocitadlo"), integer("Cislo"), alpha("Nazev", 25)},
                   QStringLiteral("mistnost"));
}

db::TableDef osoby()
{
    // The text column is Jmeno here, while Mistnost and Skupiny call theirs Nazev.
    return tabulka(QStringLiteral("Osoby"), {autoinc("Pocitadlo"), integer("Cislo"), alpha("Jmeno", 25)},
                   QStringLiteral("osoby"));
}

db::TableDef skupiny()
{
    return tabulka(QStringLiteral("Skupiny"), {autoinc("Pocitadlo"), integer("Cislo"), alpha("Nazev", 25)},
                   QStringLiteral("skupiny"));
}

// Returns the names of the tables it created, in the order of the list below; the result is empty
// when all seven were there.
QStringList zaloz_chybejici_tabulky(db::Database &invMaj)
{
    QStringList zalozene;
    // The list holds pointers to the definition functions, so a definition is built as its turn
    // comes. A new table must be added here too, or it will not be created by this function.
    for (db::TableDef (*definice)() : {him, pred_him, dhim, dhim_vyr, mistnost, osoby, skupiny}) {
        const db::TableDef t = definice();
        // The test is by name only. A table that exists is left as it is, even if its columns or
        // indexes differ from the definition.
        if (invMaj.tableExists(t.name))
            continue;
        invMaj.createTable(t);
        zalozene << t.name;
    }
    return zalozene;
}

} // namespace assets::tabulky
