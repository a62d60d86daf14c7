/*
 * Describes the ledger's Uctovano table once and routes its reading, writing and creation through
 * that description. uctovano() pairs each column with a member of UcetniZaznam; uctovanoDef() adds
 * the indexes for creating the table, and the record's conversions, pripoj and PripojovaniDoDeniku
 * use the same pairs. A column added or renamed there therefore changes the created table, the
 * reads and the inserts together.
 */
#include "ledger/journal/journal.h"

namespace ledger {

QString tabulkaUctovano()
{
    return QStringLiteral("Uctovano");
}

const db::Fields<UcetniZaznam> &uctovano()
{
    using namespace db;
    // Built on the first call and shared by later ones, so callers may keep the reference. The
    // types and the lengths of the alpha columns also define a newly created table; changing them
    // here does not alter a table that already exists, as zaloz_ucetni_pripady leaves it alone.
    static const Fields<UcetniZaznam> f(tabulkaUctovano(), {
        field(autoinc("Pocitadlo"), &UcetniZaznam::Pocitadlo),
        field(smallint("Mesic_zuctovani"), &UcetniZaznam::Mesic_zuctovani),
        field(smallint("Rok_zuctovani"), &UcetniZaznam::Rok_zuctovani),
        field(smallint("Davka"), &UcetniZaznam::Davka),
        field(date("Datum_Zuctovani"), &UcetniZaznam::Datum_Zuctovani),
        field(integer("Doklad"), &UcetniZaznam::Doklad),
        field(smallint("Su"), &UcetniZaznam::Su),
        field(smallint("Au"), &UcetniZaznam::Au),
        field(smallint("St"), &UcetniZaznam::St),
        field(smallint("Vykon"), &UcetniZaznam::Vykon),
        field(amount("Kcs_MD"), &UcetniZaznam::Kcs_MD),
        field(amount("Kcs_Dal"), &UcetniZaznam::Kcs_Dal),
        field(alpha("Text", 30), &UcetniZaznam::Text),
        field(amount("Cfa"), &UcetniZaznam::Cfa),
        field(integer("Kalk_jed"), &UcetniZaznam::Kalk_jed),
        field(amount("Nj1"), &UcetniZaznam::Nj1),
        field(amount("Nj2"), &UcetniZaznam::Nj2),
        field(alpha("Puvod", 21), &UcetniZaznam::Puvod),
        field(timestamp("Datum_Zapisu"), &UcetniZaznam::Datum_Zapisu),
        field(date("Datum_vystaveni"), &UcetniZaznam::Datum_vystaveni),
        field(date("Datum_splatnosti"), &UcetniZaznam::Datum_splatnosti),
        field(integer("Dod_odb"), &UcetniZaznam::Dod_odb),
        field(alpha("A1", 30), &UcetniZaznam::A1),
        field(alpha("A2", 30), &UcetniZaznam::A2),
        field(alpha("A3", 30), &UcetniZaznam::A3),
        field(alpha("A4", 30), &UcetniZaznam::A4),
        field(amount("Kcs"), &UcetniZaznam::Kcs),
        field(date("Datum_Zdanitelneho_plneni"), &UcetniZaznam::Datum_Zdanitelneho_plneni),
        field(smallint("DPH22_kod"), &UcetniZaznam::DPH22_kod),
        field(amount("DPH22_Kcs"), &UcetniZaznam::DPH22_Kcs),
        field(amount("DPH22_zaklad"), &UcetniZaznam::DPH22_zaklad),
        field(smallint("DPH5_kod"), &UcetniZaznam::DPH5_kod),
        field(amount("DPH5_Kcs"), &UcetniZaznam::DPH5_Kcs),
        field(amount("DPH5_zaklad"), &UcetniZaznam::DPH5_zaklad),
        field(alpha("DPH_Doklad", 60), &UcetniZaznam::DPH_Doklad),
        field(alpha("Dic", 15), &UcetniZaznam::Dic),
        field(alpha("Banka", 25), &UcetniZaznam::Banka),
        field(smallint("DPH10_kod"), &UcetniZaznam::DPH10_kod),
        field(amount("DPH10_kcs"), &UcetniZaznam::DPH10_kcs),
        field(amount("DPH10_zaklad"), &UcetniZaznam::DPH10_zaklad),
        field(alpha("KH_SEKCE", 4), &UcetniZaznam::KH_SEKCE),
        field(date("DATUM_PD"), &UcetniZaznam::DATUM_PD),
        field(smallint("KH_PREDMET"), &UcetniZaznam::KH_PREDMET),
        field(smallint("KH_REZIM"), &UcetniZaznam::KH_REZIM),
        field(logical("KH_POMER"), &UcetniZaznam::KH_POMER),
        field(logical("KH_44ZDPH"), &UcetniZaznam::KH_44ZDPH),
        field(smallint("Kontrola"), &UcetniZaznam::Kontrola),
    });
    return f;
}

// The indexes By_Tr1 to By_Tr10 end in the counter Pocitadlo, which gives rows with equal leading
// columns a fixed order. The leading columns decide what an index can serve: By_Tr5 starts with
// year and month and finds the accounts of one period, By_Tr6 starts with the account and runs
// across periods.
db::TableDef uctovanoDef()
{
    using db::index;
    return uctovano().tableDef({
        db::index1(),
        index("By_Tr1", "Rok_zuctovani;Mesic_Zuctovani;Davka;Pocitadlo"),
        index("By_Tr2", "Rok_zuctovani;Mesic_Zuctovani;Datum_Zuctovani;Pocitadlo"),
        index("By_Tr3", "Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
        index("By_Tr4", "Su;Au;St;Rok_zuctovani;Mesic_Zuctovani;Doklad;Pocitadlo"),
        index("By_Tr5", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;St;Vykon;Pocitadlo"),
        index("By_Tr6", "Su;Au;St;Vykon;Pocitadlo"),
        index("By_Tr7", "Rok_zuctovani;Mesic_Zuctovani;Su;Au;Kcs;Pocitadlo"),
        index("By_Tr8", "Su;Au;Kcs;Pocitadlo"),
        index("By_Tr9", "Rok_zuctovani;Mesic_Zuctovani;Kcs;Pocitadlo"),
        index("By_Tr10", "Kcs;Pocitadlo"),
    });
}

// Returns true only when it has created the table, so a caller can tell a new journal from one
// that was there. An existing table is not compared with the definition.
bool zaloz_ucetni_pripady(db::Database &ucet)
{
    if (ucet.tableExists(tabulkaUctovano()))
        return false;
    ucet.createTable(uctovanoDef());
    return true;
}

QVariantMap UcetniZaznam::hodnoty() const
{
    return uctovano().values(*this);
}

// Uses the same column pairs as hodnoty and doKurzoru, so a record read here can be written back
// member by member.
UcetniZaznam UcetniZaznam::zeZaznamu(const db::Record &r)
{
    return uctovano().read(r);
}

void UcetniZaznam::doKurzoru(db::Cursor &c) const
{
    uctovano().toCursor(c, *this);
}

qint64 pripoj(db::Database &ucet, const UcetniZaznam &z)
{
    return uctovano().insert(ucet, z);
}

// Binds the insert to the field list and the database once, for a caller appending many rows;
// pripoj passes both again for each row. The list is a static and stays valid for as long as the
// object needs it.
PripojovaniDoDeniku::PripojovaniDoDeniku(db::Database &ucet) : m_vloz(uctovano(), ucet) {}

} // namespace ledger
