/*
 * Binds the columns of Dhim and Dhim_vyr to the members of their row structs. Each list is both
 * the table's column definition, which tables.cpp uses to create the table, and the mapping for
 * its rows. A column changed here therefore changes the layout of newly created tables as well.
 */
#include "assets/tables/small_asset_record.h"

#include "platform/db/definitions.h"

namespace assets {

using namespace db;

// Built on first use and returned by reference, so the object lives until the program ends. The
// order of the entries is the column order. A text size such as 20 for Cislo belongs to the
// column; the QString member itself has no limit.
const Fields<PolozkaDdm> &dhimPole()
{
    using P = PolozkaDdm;
    static const Fields<P> f(QStringLiteral("Dhim"),
                             {field(autoinc("Pocitadlo"), &P::Pocitadlo), field(smallint("Stred"), &P::Stred),
                              field(integer("Mistnost"), &P::Mistnost), field(integer("Osoba"), &P::Osoba),
                              field(integer("Skupina"), &P::Skupina), field(alpha("Cislo", 20), &P::Cislo),
                              field(alpha("Nazev", 30), &P::Nazev), field(integer("Kusy"), &P::Kusy),
                              field(amount("Cena"), &P::Cena), field(amount("Celkem"), &P::Celkem),
                              field(integer("Mes_zar"), &P::Mes_zar), field(integer("Rok_zar"), &P::Rok_zar),
                              field(smallint("maj_ucet_su"), &P::maj_ucet_su),
                              field(smallint("maj_ucet_au"), &P::maj_ucet_au), field(alpha("Klice", 100), &P::Klice)});
    return f;
}

// Repeats the Dhim columns except Mes_zar and Rok_zar, in whose place stand Doklad, Text and
// Mes_vyr. The two lists are independent, so a change to a shared column has to be made in both.
const Fields<VyrazenaDdm> &dhimVyrPole()
{
    using V = VyrazenaDdm;
    static const Fields<V> f(QStringLiteral("Dhim_vyr"),
                             {field(autoinc("Pocitadlo"), &V::Pocitadlo), field(smallint("Stred"), &V::Stred),
                              field(integer("Mistnost"), &V::Mistnost), field(integer("Osoba"), &V::Osoba),
                              field(integer("Skupina"), &V::Skupina), field(alpha("Cislo", 20), &V::Cislo),
                              field(alpha("Nazev", 30), &V::Nazev), field(integer("Kusy"), &V::Kusy),
                              field(amount("Cena"), &V::Cena), field(amount("Celkem"), &V::Celkem),
                              field(integer("Doklad"), &V::Doklad), field(alpha("Text", 30), &V::Text),
                              field(smallint("Mes_vyr"), &V::Mes_vyr), field(smallint("maj_ucet_su"), &V::maj_ucet_su),
                              field(smallint("maj_ucet_au"), &V::maj_ucet_au), field(alpha("Klice", 100), &V::Klice)});
    return f;
}

} // namespace assets
