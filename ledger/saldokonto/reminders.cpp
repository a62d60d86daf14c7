/*
 * Fills the UP table behind the reminder letters by giving rozdel_platby two tests: je_v_intervalu
 * for partner, address and year, and a second for excluded accounts and due date. The table
 * borrows its columns from odsouhlaseniDef but has its own name and indexes.
 */
#include "ledger/saldokonto/reminders.h"

#include "platform/db/definitions.h"

namespace ledger::saldokonto {

QString souborUpominek()
{
    return QStringLiteral("Upominky.idx");
}

bool je_v_intervalu(const UcetniZaznam &z, const VolbyUpominek &v)
{
    if (z.Dod_odb < v.od || z.Dod_odb > v.do_)
        return false;
    // The filter binds partner 0 alone: with "praha", a partner 0 row must contain it in A1, in
    // any case, while partner 17 passes whatever its address.
    if (!v.filtrAdresy.isEmpty() && z.Dod_odb == 0 && !z.A1.toUpper().contains(v.filtrAdresy.toUpper()))
        return false;
    return z.Rok_zuctovani <= v.rok;
}

db::TableDef upominkyDef()
{
    db::TableDef t = odsouhlaseniDef();
    t.name = QStringLiteral("UP");
    t.indexes = {db::index1(), db::index("By_Tr1", "Dod_odb;Datum_splatnosti;Pocitadlo")};
    return t;
}

std::unique_ptr<db::WorkTable> nacti_finalni_soubor(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                                    const RidUcet &rid, const VolbyUpominek &v)
{
    return rozdel_platby(
        ucet, radky, rid, upominkyDef(), [&](const UcetniZaznam &z) { return je_v_intervalu(z, v); },
        [&](const UcetniZaznam &z) {
            // A row without a due date counts as due.
            return !ucet_vyloucit(z, v.vyjimky) && (!z.Datum_splatnosti.isValid() || z.Datum_splatnosti <= v.den);
        });
}

} // namespace ledger::saldokonto
