/*
 * Defines the three kinds of month table, creates them and appends rows to two of them. For Listin
 * and Hrube a field list bound to the row struct is built once under the family name; the month's
 * name is put in when a table is defined or a row is inserted, so both steps share one set of
 * columns. Blok has no row struct, and its definition is put together on each call. pripojRadek
 * does not call the creating functions, so the month's table has to be set up beforehand.
 */
#include "payroll/tables/month_tables.h"

#include "framework/base/texts.h"
#include "payroll/tables/tables.h"

namespace payroll {

namespace {

// Works for either row type, as long as it has the ten int members. Position i in the array goes
// with column Volit_(i + 1), so m[0] is Volit_1 and the order of the pointers must not change.
template <typename T>
void volitelna(std::vector<db::Field<T>> &f)
{
    int T::*const m[] = {&T::Volit_1, &T::Volit_2, &T::Volit_3, &T::Volit_4, &T::Volit_5,
                         &T::Volit_6, &T::Volit_7, &T::Volit_8, &T::Volit_9, &T::Volit_10};
    for (int i = 0; i < 10; ++i)
        f.push_back(db::Field<T>(db::FieldDef{QStringLiteral("Volit_%1").arg(i + 1), db::FieldType::Long, 0, false}, m[i]));
}

// The fields both month rows start with.
template <typename R>
std::vector<db::Field<R>> hlava()
{
    using namespace db;
    // Returned by value, so each caller extends a list of its own.
    return {{autoinc("Pocitadlo"), &R::Pocitadlo},       {smallint("Mesic"), &R::Mesic},
            {integer("Cislo_pracovnika"), &R::Cislo_pracovnika}, {alpha("Prijmeni", 30), &R::Prijmeni},
            {alpha("Jmeno", 20), &R::Jmeno},             {smallint("Modul"), &R::Modul},
            {smallint("Sloupec"), &R::Sloupec}};
}

std::vector<db::Field<RadekListiny>> listinPole()
{
    using namespace db;
    using R = RadekListiny;
    std::vector<Field<R>> f = hlava<R>();
    f.insert(f.end(), {{alpha("Co_je_to", 30), &R::Co_je_to},
                       {amount("Hodnota"), &R::Hodnota},
                       {alpha("Poznamka", 100), &R::Poznamka}});
    volitelna(f);
    // Comes after the optional fields, so it is the last column. Nothing here works it out from
    // the other two: whoever fills the row sets it, for example 205 for Modul 2 and Sloupec 5.
    f.push_back({smallint("Mod_sl"), &R::Mod_sl});
    return f;
}

std::vector<db::Field<RadekHrubych>> hrubePole()
{
    using namespace db;
    using R = RadekHrubych;
    std::vector<Field<R>> f = hlava<R>();
    f.insert(f.end(), {{alpha("Sloupec_slovy", 30), &R::Sloupec_slovy},
                            {amount("Dny_od"), &R::Dny_od},
                            {amount("Dny_neod"), &R::Dny_neod},
                            {amount("Hod_od"), &R::Hod_od},
                            {amount("Hod_neod"), &R::Hod_neod},
                            {amount("Hod_vedl"), &R::Hod_vedl},
                            {alpha("Datum", 6), &R::Datum},
                            {smallint("Stredisko"), &R::Stredisko},
                            {smallint("Vykon"), &R::Vykon},
                            {integer("Stroj"), &R::Stroj},
                            {amount("Kc1"), &R::Kc1},
                            {amount("Kc2"), &R::Kc2},
                            {amount("Kc3"), &R::Kc3},
                            {amount("Kc4"), &R::Kc4},
                            {amount("Kc_cel"), &R::Kc_cel},
                            {alpha("Text", 60), &R::Text}});
    volitelna(f);
    return f;
}

// Takes the definition by value, so renaming it leaves the shared field list under its family
// name.
db::TableDef mesicni(db::TableDef t, const QString &name)
{
    t.name = name;
    return t;
}

} // namespace

QString listina(int mesic) { return QStringLiteral("Listin") + framework::ZeroPad(mesic, 2); }
QString hrube(int mesic) { return QStringLiteral("Hrube") + framework::ZeroPad(mesic, 2); }
QString blok(int mesic) { return QStringLiteral("Blok") + framework::ZeroPad(mesic, 2); }

const db::Fields<RadekListiny> &radkyListiny()
{
    static const db::Fields<RadekListiny> f(QStringLiteral("Listin"), listinPole());
    return f;
}

const db::Fields<RadekHrubych> &radkyHrubych()
{
    static const db::Fields<RadekHrubych> f(QStringLiteral("Hrube"), hrubePole());
    return f;
}

qint64 pripojRadek(db::Database &mzdy, int mesic, const RadekListiny &radek)
{
    // The table name is passed separately because the field list knows only "Listin", which is not
    // the name of any month's table.
    return db::Inserter<RadekListiny>(radkyListiny(), mzdy, listina(mesic)).insert(radek);
}

qint64 pripojRadek(db::Database &mzdy, int mesic, const RadekHrubych &radek)
{
    return db::Inserter<RadekHrubych>(radkyHrubych(), mzdy, hrube(mesic)).insert(radek);
}

db::TableDef listinDef(int mesic) { return mesicni(radkyListiny().tableDef(), listina(mesic)); }
db::TableDef hrubeDef(int mesic) { return mesicni(radkyHrubych().tableDef(), hrube(mesic)); }

db::TableDef blokDef(int mesic)
{
    // Two fixed fields are followed by six names with two endings each, fourteen columns in all.
    // The inner loop runs over the endings, so the order is socialni_zaklad_abs,
    // socialni_zaklad_dif, socialni_abs and so on.
    db::TableDef t{blok(mesic), {db::autoinc("Pocitadlo"), db::integer("Cislo_pracovnika")}, {}};
    for (const char *co : {"socialni_zaklad", "socialni", "zdravotni_zaklad", "zdravotni", "dan_zaklad", "dan"})
        for (const char *druh : {"_abs", "_dif"})
            t.fields.push_back({QString::fromLatin1(co) + QString::fromLatin1(druh), db::FieldType::Long, 0, false});
    return t;
}

bool zaloz_hrube_mzdy(db::Database &mzdy, int mesic) { return tabulky::zalozChybejici(mzdy, hrubeDef(mesic)); }
bool zaloz_soubor_pro_blokovani(db::Database &mzdy, int mesic) { return tabulky::zalozChybejici(mzdy, blokDef(mesic)); }

bool zaloz_vyplatni_listinu(db::Database &mzdy, int mesic, int p)
{
    // Only 2 replaces the table, and the payslip rows in it are lost; every other value goes the
    // create-when-missing way. After a replacement the result is true even if the table existed
    // before, so it does not tell the caller that the table had been missing.
    if (p == 2) {
        mzdy.createTable(listinDef(mesic), true);
        return true;
    }
    return tabulky::zalozChybejici(mzdy, listinDef(mesic));
}

} // namespace payroll
