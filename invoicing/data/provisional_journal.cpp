/*
 * Builds the provisional journal's field list by filtering the ledger's own, so a field added to
 * the ledger's list appears here too. The table definition and the creator both rest on that
 * filtered list.
 */
#include "invoicing/data/provisional_journal.h"

namespace invoicing {

const db::Fields<ledger::UcetniZaznam> &provizorniUctovano()
{
    static const db::Fields<ledger::UcetniZaznam> f = [] {
        std::vector<db::Field<ledger::UcetniZaznam>> pole;
        // Only Kontrola is dropped, whatever its case; the other fields keep the ledger's order.
        for (const db::Field<ledger::UcetniZaznam> &p : ledger::uctovano().fields())
            if (p.name().compare(QLatin1String("Kontrola"), Qt::CaseInsensitive) != 0)
                pole.push_back(p);
        return db::Fields<ledger::UcetniZaznam>(ledger::tabulkaUctovano(), std::move(pole));
    }();
    return f;
}

db::TableDef provizorniUctovanoDef()
{
    return provizorniUctovano().tableDef();
}

bool zaloz_provizorni_ucetni_soubor_ve_fakturach(db::Database &faktury)
{
    if (faktury.tableExists(ledger::tabulkaUctovano()))
        return false;
    faktury.createTable(provizorniUctovanoDef());
    return true;
}

QString puvodFakturyZbozi()
{
    return QStringLiteral("FA zboží a služeb");
}

QString puvodFakturySkladove()
{
    return QStringLiteral("FA skladová");
}

} // namespace invoicing
