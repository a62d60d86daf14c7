/*
 * Describes the columns of the Zvirata tables, creates those that are missing and issues write
 * stamps. For six tables one Fields object pairs each column with a struct member; the code that
 * inserts or selects rows and the function in tabulky that builds the table definition both use
 * it, so the two cannot drift apart. Zvi_pol has no struct here and its columns are assembled by
 * hand. zaloz_chybejici_tabulky walks the definition functions inside one transaction and must run
 * before any row is read or written in a new folder.
 */
#include "livestock/data/tables.h"

#include "framework/base/texts.h"

namespace livestock {

using namespace db;

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference. The same pattern serves the other five mappings below. The order of the
// entries is the column order handed to tableDef.
const Fields<DruhPohybu> &pohyby()
{
    using P = DruhPohybu;
    static const Fields<P> f(QStringLiteral("Pohyby"), {
        field(autoinc("Pocitadlo"), &P::Pocitadlo),
        field(smallint("Cislo"), &P::Cislo),
        field(alpha("Nazev", 30), &P::Nazev),
        field(smallint("Cislo_UE"), &P::Cislo_UE),
        field(logical("Kusy_zadavat"), &P::Kusy_zadavat),
        field(logical("Kilogramy_zadavat"), &P::Kilogramy_zadavat),
        field(smallint("predsazovat_cenu"), &P::predsazovat_cenu),
    });
    return f;
}

const Fields<Kategorie> &kategorie()
{
    using K = Kategorie;
    static const Fields<K> f(QStringLiteral("Kateg"), {
        field(autoinc("Pocitadlo"), &K::Pocitadlo),
        field(smallint("Cislo"), &K::Cislo),
        field(alpha("Nazev", 30), &K::Nazev),
        field(smallint("SU"), &K::SU),
        field(smallint("AU"), &K::AU),
        field(smallint("Vykon"), &K::Vykon),
        field(amount("Cena_prichovku"), &K::Cena_prichovku),
        field(amount("Cena_prirustku"), &K::Cena_prirustku),
        field(smallint("Jaka_cena"), &K::Jaka_cena),
        field(smallint("Jaka_evidence"), &K::Jaka_evidence),
        field(alpha("povolene_pohyby", 150), &K::povolene_pohyby),
        field(alpha("povolene_prevody", 100), &K::povolene_prevody),
        field(alpha("povolene_staje", 100), &K::povolene_staje),
        field(alpha("prevody_staj_stredisko", 150), &K::prevody_staj_stredisko),
        field(logical("je_UE"), &K::je_UE),
        field(smallint("Ucetni_skupina"), &K::Ucetni_skupina),
        field(smallint("Ucetni_odpisova_skupina"), &K::Ucetni_odpisova_skupina),
        field(alpha("Skp", 8), &K::Skp),
        field(amount("Ucetni_procento"), &K::Ucetni_procento),
        field(smallint("Danova_skupina"), &K::Danova_skupina),
        field(amount("Danove_procento"), &K::Danove_procento),
        field(smallint("Ktery_rok"), &K::Ktery_rok),
    });
    return f;
}

const Fields<Staj> &staje()
{
    using S = Staj;
    // Cislo_UE is an amount held in a double because a ten-digit number such as 9999999999 does
    // not fit a 32-bit int, while a double holds it exactly.
    static const Fields<S> f(QStringLiteral("Staje"), {
        field(autoinc("Pocitadlo"), &S::Pocitadlo),
        field(smallint("Staj"), &S::Staj),
        field(alpha("Nazev", 30), &S::Nazev),
        field(amount("Cislo_UE"), &S::Cislo_UE),
        field(alpha("Cislo_UE_prasata", 4), &S::Cislo_UE_prasata),
    });
    return f;
}

const Fields<HromadnyPohyb> &zvirataHromadna()
{
    using H = HromadnyPohyb;
    static const Fields<H> f(QStringLiteral("Zvi_hrom"), {
        field(autoinc("Pocitadlo"), &H::Pocitadlo),
        field(smallint("Kategorie"), &H::Kategorie),
        field(smallint("Staj"), &H::Staj),
        field(smallint("Pohyb"), &H::Pohyb),
        field(integer("Doklad"), &H::Doklad),
        field(date("Datum_pohybu"), &H::Datum_pohybu),
        field(integer("Ksp"), &H::Ksp),
        field(amount("Kgp"), &H::Kgp),
        field(amount("Cenap"), &H::Cenap),
        field(amount("Kcsp"), &H::Kcsp),
        field(alpha("Text", 30), &H::Text),
        field(smallint("mesic_zuctovani"), &H::mesic_zuctovani),
        field(amount("odkud_kam"), &H::odkud_kam),
        field(alpha("Datum_Zapisu", 15), &H::Datum_Zapisu),
    });
    return f;
}

const Fields<PredpisZvirat> &predpisy()
{
    using P = PredpisZvirat;
    static const Fields<P> f(QStringLiteral("Predpis"), {
        field(autoinc("Pocitadlo"), &P::Pocitadlo),
        field(smallint("Kategorie"), &P::Kategorie),
        field(smallint("Pohyb"), &P::Pohyb),
        field(smallint("U1"), &P::U1),
        field(smallint("U2"), &P::U2),
        field(smallint("U3"), &P::U3),
        field(smallint("U4"), &P::U4),
        field(smallint("U5"), &P::U5),
        field(smallint("U6"), &P::U6),
        field(smallint("U7"), &P::U7),
        field(smallint("U8"), &P::U8),
        field(smallint("Jaka_hodnota"), &P::Jaka_hodnota),
        field(logical("NJ"), &P::NJ),
    });
    return f;
}

const Fields<DodavatelOdberatel> &dodavateleOdberatele()
{
    using D = DodavatelOdberatel;
    static const Fields<D> f(QStringLiteral("Dod_odb"), {
        field(autoinc("Pocitadlo"), &D::Pocitadlo),
        field(amount("Dod_odb"), &D::Dod_odb),
        field(alpha("Nazev", 30), &D::Nazev),
    });
    return f;
}

namespace tabulky {

db::TableDef pohyby()
{
    // The livestock:: prefix is needed, as the plain name would find this function in tabulky
    // instead of the field mapping. Pocitadlo as the last key column gives rows that share a Cislo
    // a fixed order.
    return livestock::pohyby().tableDef({index1(), index("By_cislo", "Cislo;Pocitadlo")});
}

db::TableDef kategorie()
{
    return livestock::kategorie().tableDef({index1(), index("By_cislo", "Cislo;Pocitadlo")});
}

db::TableDef staje()
{
    return livestock::staje().tableDef({index1(), index("By_staj", "Staj;Pocitadlo")});
}

db::TableDef zvi_hrom()
{
    return zvirataHromadna().tableDef();
}

// The column order is fixed by the pieces appended in turn: 24 leading columns, 12 months of 8, 12
// for depreciation and tax, 12 text lines and 6 closing ones, 150 in total. Adding or removing a
// column in any piece changes that total.
db::TableDef zvi_pol()
{
    std::vector<FieldDef> f{autoinc("Pocitadlo"), smallint("Kategorie"), smallint("Staj"), amount("Inv_cislo"),
                            date("Datum_zarazeni"), smallint("Pohyb_zar"), integer("Doklad_zar"),
                            smallint("mesic_zuctovani_zar"), alpha("Text_zar", 30), amount("odkud"),
                            alpha("Datum_hlaseni_UE_zar", 6), alpha("Datum_Zapisu_zar", 15), date("Datum_vyrazeni"),
                            smallint("Pohyb_vyr"), integer("Doklad_vyr"), smallint("mesic_zuctovani_vyr"),
                            alpha("Text_vyr", 30), amount("kam"), alpha("Datum_hlaseni_UE_vyr", 6),
                            alpha("Datum_Zapisu_vyr", 15), amount("kcs_0"), amount("opravky_0"), integer("kg_0"),
                            amount("koruny_0")};
    // The month is the outer loop, so all eight columns of month 1 (kcs_1, odpis_1 and so on to
    // Datum_Zapisu_prir_1) stand before kcs_2. Swapping the loops would group the columns by kind
    // instead.
    for (int m = 1; m <= 12; ++m) {
        const QString n = QString::number(m);
        for (const FieldDef &d : {amount("kcs_"), amount("odpis_"), integer("Doklad_"), integer("kg_"),
                                  integer("kg_kor_"), amount("Koruny_"), amount("Koruny_kor_"),
                                  alpha("Datum_Zapisu_prir_", 15)}) {
            // Elements of an initializer list are const, so the month number is appended to a
            // copy: "kcs_" becomes "kcs_1".
            FieldDef mesic = d;
            mesic.name += n;
            f.push_back(mesic);
        }
    }
    for (const FieldDef &d : {smallint("Ucetni_skupina"), smallint("Odpisova_skupina"), alpha("Skp", 8),
                              amount("Ucetni_procento"), amount("Vstupni_cena_danova_11"), amount("Povyseni"),
                              amount("Opravky_danove_11"), smallint("Danova_skupina"), amount("Danove_procento"),
                              smallint("Ktery_rok"), amount("Rocni_danovy_odpis"), smallint("Rok_zvyseni_vstupni_ceny")})
        f.push_back(d);
    // Radek1 to Radek12, 80 characters each. The definition is written out in braces because its
    // name is computed in the loop.
    for (int r = 1; r <= 12; ++r)
        f.push_back({QStringLiteral("Radek%1").arg(r), FieldType::Alpha, 80, false});
    for (const FieldDef &d : {alpha("KodZemeOdkud", 2), alpha("KodZemeKam", 2), alpha("Plemeno", 2),
                              alpha("StatniRegOtce", 30), date("Datum_narozeni"), alpha("Poznamka", 100)})
        f.push_back(d);
    // The empty last member means no indexes. Without a struct behind this table, statements name
    // its columns as text, so the compiler will not notice a renamed column.
    return {QStringLiteral("Zvi_pol"), std::move(f), {}};
}

db::TableDef predpis()
{
    // Two indexes over the same pair of columns: one serves a search that starts from the
    // category, the other one that starts from the movement kind.
    return predpisy().tableDef({index1(), index("By_kategorie", "Kategorie;Pohyb;Pocitadlo"),
                                index("By_pohyb", "Pohyb;Kategorie;Pocitadlo")});
}

db::TableDef dod_odb()
{
    return dodavateleOdberatele().tableDef({index1(), index("By_cislo", "Dod_odb;Pocitadlo")});
}

namespace {
// Zapis_vetu_pro_prevod: a fixed transfer kind, pieces and kilograms both entered.
DruhPohybu prevod(int cislo, int ue, int cena, const QString &nazev)
{
    // The values follow the member order of DruhPohybu, not the order of the parameters: the name
    // is third in the struct but last in the call. Reordering the struct's members would silently
    // mix up the numbers here.
    return {0, cislo, nazev, ue, true, true, cena};
}
} // namespace

QStringList zaloz_chybejici_tabulky(db::Database &zvirata)
{
    QStringList zalozene;
    // Covers the whole loop, so the tables and the rows put into Pohyby are committed together.
    db::Transaction t(zvirata);
    // The list holds pointers to the definition functions of this namespace, and its order is the
    // order of creation and of the returned names.
    for (db::TableDef (*definice)() : {pohyby, kategorie, staje, zvi_hrom, zvi_pol, predpis, dod_odb}) {
        const db::TableDef def = definice();
        // Only the presence of the table is checked. An existing one is skipped even if its
        // columns differ from the definition, so a new column added above does not reach folders
        // that already have the table.
        if (zvirata.tableExists(def.name))
            continue;
        zvirata.createTable(def);
        zalozene << def.name;
        // Compares function pointers, so the rows are added only right after Pohyby was created
        // here. An existing Pohyby table is not topped up when one of the kinds is absent.
        if (definice == pohyby) {
            // The plus kinds 48 and 49 carry predsazovat_cenu 0, no price offered; the minus kinds
            // 98 and 99 carry 1, the average price.
            for (const DruhPohybu &p : {prevod(48, 30, 0, QStringLiteral("přesun plus")),
                                        prevod(49, 30, 0, QStringLiteral("převod plus")),
                                        prevod(98, 70, 1, QStringLiteral("přesun minus")),
                                        prevod(99, 70, 1, QStringLiteral("převod minus"))})
                livestock::pohyby().insert(zvirata, p);
        }
    }
    // An exception earlier in the loop skips this commit and the list of names is not returned.
    t.commit();
    return zalozene;
}

} // namespace tabulky

QString RazitkoZapisu::dalsi(const QDateTime &okamzik)
{
    // The remainder is taken before adding one, so the number stays within 1 to 999 and is never
    // 0: 0 gives 1, 998 gives 999, and 999 gives 1 again. After znovu the next stamp therefore
    // ends in 001.
    m_poradi = m_poradi % 999 + 1;
    // Twelve digits of time and three of the number fill the 15 characters of the Datum_Zapisu
    // columns exactly. The number keeps stamps of the same second apart.
    return okamzik.toString(QStringLiteral("yyMMddHHmmss")) + framework::ZeroPad(m_poradi, 3);
}

} // namespace livestock
