/*
 * Defines the price list table and the two operations on it, creating it and rewriting one card.
 * The field list ties each column to a member of PolozkaCeniku; the table definition, the text of
 * the UPDATE and the bound values all come from it. A new field therefore reaches all three by
 * being added to the list.
 */
#include "inventory/data/price_list.h"

namespace inventory {

QString tabulkaCenik()
{
    return QStringLiteral("cenik");
}

const db::Fields<PolozkaCeniku> &cenik()
{
    using namespace db;
    using P = PolozkaCeniku;
    // Nomenklatura, Nazev and MJ have the same widths here as in Pohyby, so a card's texts fit
    // into its movements; change them together.
    static const Fields<P> f(tabulkaCenik(), {
        field(autoinc("Pocitadlo"), &P::Pocitadlo),
        field(smallint("sklad"), &P::sklad),
        field(smallint("mat_sk"), &P::mat_sk),
        field(alpha("Nomenklatura", 15), &P::Nomenklatura),
        field(alpha("Nazev", 30), &P::Nazev),
        field(alpha("MJ", 8), &P::MJ),
        field(amount("proc_DPH"), &P::proc_DPH),
        field(amount("mnozstvi"), &P::mnozstvi),
        field(amount("cena_skladova"), &P::cena_skladova),
        field(amount("Kcs_celkem"), &P::Kcs_celkem),
        field(amount("proc_skl_prir_A"), &P::proc_skl_prir_A),
        field(amount("skladova_prirazka_A"), &P::skladova_prirazka_A),
        field(amount("prodejni_cena_bez_DPH_A"), &P::prodejni_cena_bez_DPH_A),
        field(amount("DPH_A"), &P::DPH_A),
        field(amount("prodejni_cena_s_DPH_A"), &P::prodejni_cena_s_DPH_A),
        field(amount("proc_skl_prir_B"), &P::proc_skl_prir_B),
        field(amount("skladova_prirazka_B"), &P::skladova_prirazka_B),
        field(amount("prodejni_cena_bez_DPH_B"), &P::prodejni_cena_bez_DPH_B),
        field(amount("DPH_B"), &P::DPH_B),
        field(amount("prodejni_cena_s_DPH_B"), &P::prodejni_cena_s_DPH_B),
        field(amount("proc_skl_prir_C"), &P::proc_skl_prir_C),
        field(amount("skladova_prirazka_C"), &P::skladova_prirazka_C),
        field(amount("prodejni_cena_bez_DPH_C"), &P::prodejni_cena_bez_DPH_C),
        field(amount("DPH_C"), &P::DPH_C),
        field(amount("prodejni_cena_s_DPH_C"), &P::prodejni_cena_s_DPH_C),
        field(date("posl_prijem_datum"), &P::posl_prijem_datum),
        field(integer("posl_prijem_doklad"), &P::posl_prijem_doklad),
        field(integer("posl_prijem_pohyb"), &P::posl_prijem_pohyb),
        field(date("posl_vydej_datum"), &P::posl_vydej_datum),
        field(integer("posl_vydej_doklad"), &P::posl_vydej_doklad),
        field(integer("posl_vydej_pohyb"), &P::posl_vydej_pohyb),
    });
    return f;
}

db::TableDef cenikDef()
{
    // By_tr1 to By_tr3 sort by nomenklatura and By_tr4 to By_tr6 by name, each trio first within
    // store and group, then within group, then over the whole list. The closing Pocitadlo fixes
    // the order of cards that are otherwise equal.
    return cenik().tableDef({
        db::index1(),
        db::index("By_tr1", "sklad;mat_sk;nomenklatura;Pocitadlo"),
        db::index("By_tr2", "mat_sk;nomenklatura;Pocitadlo"),
        db::index("By_tr3", "nomenklatura;Pocitadlo"),
        db::index("By_tr4", "sklad;mat_sk;nazev;Pocitadlo"),
        db::index("By_tr5", "mat_sk;nazev;Pocitadlo"),
        db::index("By_tr6", "nazev;Pocitadlo"),
    });
}

// The item must be complete, best as just read from the table: members left at their defaults
// overwrite the stored values, quantity and prices included.
bool prepis_polozku(db::Database &zasoby, const PolozkaCeniku &p)
{
    QStringList sety;
    // Gives pairs such as sklad = :sklad. Only column names from the field list enter the
    // statement's text; the values are bound as parameters.
    for (const QString &pole : cenik().written())
        sety << pole + QStringLiteral(" = :") + pole;
    // The key's parameter has a name that no column uses, so it cannot collide with a parameter of
    // the SET part.
    db::Query q = zasoby.query(QStringLiteral("UPDATE cenik SET ") + sety.join(QStringLiteral(", "))
                               + QStringLiteral(" WHERE Pocitadlo = :klic"));
    db::Binder<PolozkaCeniku>(cenik(), q).bind(p);
    q.bind(QStringLiteral("klic"), p.Pocitadlo);
    q.exec();
    // No changed row means that the card no longer exists. It is not inserted again, so the caller
    // has to act on false.
    return q.changes() > 0;
}

bool zaloz_cenik(db::Database &zasoby)
{
    // An existing table is accepted by name alone and its cards stay untouched.
    if (zasoby.tableExists(tabulkaCenik()))
        return false;
    zasoby.createTable(cenikDef());
    return true;
}

} // namespace inventory
