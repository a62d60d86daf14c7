/*
 * Builds a table definition in memory, without touching a database. A constant list of names,
 * types and sizes is turned into fields in the same order, then a primary index and ten further
 * ones are added that refer to those fields by name. The definition is returned by value, so each
 * test can change its own copy without affecting the others.
 */
#pragma once
// The ledger journal's layout: the widest table the suite has, used as the fixture here.
#include "platform/db/db.h"

namespace dbtest {

// The caller may give another name, so one test can have several tables of the same layout.
inline db::TableDef journal(const QString &name = QStringLiteral("Uctovano"))
{
    using db::FieldType;
    // Plain C strings let the list be a static constant; QStrings are made only when the
    // definition is built. A size is given for Alpha fields alone, and the other types have 0.
    struct F {
        const char *name;
        FieldType type;
        int size;
    };
    // The order here becomes the order of the fields in the table, so a test that relies on
    // positions depends on it.
    static const F fields[] = {
        {"Pocitadlo", FieldType::AutoInc, 0}, {"Mesic_zuctovani", FieldType::Short, 0},
        {"Rok_zuctovani", FieldType::Short, 0}, {"Davka", FieldType::Short, 0},
        {"Datum_Zuctovani", FieldType::Date, 0}, {"Doklad", FieldType::Long, 0}, {"Su", FieldType::Short, 0},
        {"Au", FieldType::Short, 0}, {"St", FieldType::Short, 0}, {"Vykon", FieldType::Short, 0},
        {"Kcs_MD", FieldType::Number, 0}, {"Kcs_Dal", FieldType::Number, 0}, {"Text", FieldType::Alpha, 30},
        {"Cfa", FieldType::Number, 0}, {"Kalk_jed", FieldType::Long, 0}, {"Nj1", FieldType::Number, 0},
        {"Nj2", FieldType::Number, 0}, {"Puvod", FieldType::Alpha, 21}, {"Datum_Zapisu", FieldType::Timestamp, 0},
        {"Datum_vystaveni", FieldType::Date, 0}, {"Datum_splatnosti", FieldType::Date, 0},
        {"Dod_odb", FieldType::Long, 0}, {"A1", FieldType::Alpha, 30}, {"A2", FieldType::Alpha, 30},
        {"A3", FieldType::Alpha, 30}, {"A4", FieldType::Alpha, 30}, {"Kcs", FieldType::Number, 0},
        {"Datum_Zdanitelneho_plneni", FieldType::Date, 0}, {"DPH22_kod", FieldType::Short, 0},
        {"DPH22_Kcs", FieldType::Number, 0}, {"DPH22_zaklad", FieldType::Number, 0},
        {"DPH5_kod", FieldType::Short, 0}, {"DPH5_Kcs", FieldType::Number, 0},
        {"DPH5_zaklad", FieldType::Number, 0}, {"DPH_Doklad", FieldType::Alpha, 60}, {"Dic", FieldType::Alpha, 15},
        {"Banka", FieldType::Alpha, 25}, {"DPH10_kod", FieldType::Short, 0}, {"DPH10_kcs", FieldType::Number, 0},
        {"DPH10_zaklad", FieldType::Number, 0}, {"KH_SEKCE", FieldType::Alpha, 4}, {"DATUM_PD", FieldType::Date, 0},
        {"KH_PREDMET", FieldType::Short, 0}, {"KH_REZIM", FieldType::Short, 0}, {"KH_POMER", FieldType::Logical, 0},
        {"KH_44ZDPH", FieldType::Logical, 0}, {"Kontrola", FieldType::Short, 0},
    };
    db::TableDef def;
    def.name = name;
    for (const F &f : fields)
        def.fields.push_back({QString::fromLatin1(f.name), f.type, f.size, false});
    // Takes the fields as one text separated by semicolons, and their order is the order of the
    // key: "Kcs;Pocitadlo" sorts by Kcs first. Flags not set here keep the defaults of IndexDef.
    auto idx = [](const char *n, const char *list) {
        db::IndexDef i;
        i.name = QString::fromLatin1(n);
        i.fields = QString::fromLatin1(list).split(QLatin1Char(';'));
        return i;
    };
    db::IndexDef primary = idx("Index1", "Pocitadlo");
    // Only this index is marked primary and unique; its one field is the AutoInc counter, where
    // letter case has no meaning.
    primary.primary = primary.unique = true;
    primary.caseInsensitive = false;
    // Each of the By_Tr indexes ends with Pocitadlo, so rows equal in the leading fields still
    // have a definite order. The lists write Mesic_Zuctovani where the field is Mesic_zuctovani,
    // so the names match only when letter case is ignored.
    def.indexes = {primary,
                   idx("By_Tr1", "Rok_zuctovani;Mesic_Zuctovani;Davka;Pocitadlo"),
                   idx("By_Tr2", "Rok_zuctovani;Mesic_Zuctovani;Datum_Zuctovani;Pocitadlo"),
                   idx("By_Tr3", "Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
                   idx("By_Tr4", "Su;Au;St;Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
                   idx("By_Tr5", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;St;Vykon;Pocitadlo"),
                   idx("By_Tr6", "Su;Au;St;Vykon;Pocitadlo"),
                   idx("By_Tr7", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;Kcs;Pocitadlo"),
                   idx("By_Tr8", "Su;Au;Kcs;Pocitadlo"),
                   idx("By_Tr9", "Rok_zuctovani;Mesic_Zuctovani;Kcs;Pocitadlo"),
                   idx("By_Tr10", "Kcs;Pocitadlo")};
    return def;
}

} // namespace dbtest
