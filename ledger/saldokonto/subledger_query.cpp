/*
 * Builds SQL text from the account numbers of the control record and loads the matching journal
 * rows. nacti_saldokonto takes the statement of sql_pro_saldo and narrows its column list, so both
 * share one condition and one order.
 */
#include "ledger/saldokonto/subledger_query.h"

#include <QStringList>

namespace ledger {

QString where_pro_saldokontove_ucty(const RidUcet &rid, int aTyp)
{
    QStringList ucty;
    // An aTyp other than 0, 1 or 2 adds no account at all and so ends in the condition that no row
    // meets.
    if (aTyp == 0 || aTyp == 1)
        for (int i = 0; i < 5; ++i)
            if (rid.ucty_odberatelu[size_t(i)] != 0)
                ucty << QStringLiteral("SU=%1").arg(rid.ucty_odberatelu[size_t(i)]);
    if (aTyp == 0 || aTyp == 2)
        for (int i = 0; i < 5; ++i)
            if (rid.ucty_dodavatelu[size_t(i)] != 0)
                ucty << QStringLiteral("SU=%1").arg(rid.ucty_dodavatelu[size_t(i)]);
    // No account: a condition no row meets, never the invalid "()".
    return ucty.isEmpty() ? QStringLiteral("(1=0)") : QLatin1Char('(') + ucty.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString sql_pro_saldo(const RidUcet &rid)
{
    // Unset accounts go in as su=0; the su<>0 in front keeps them from matching rows without an
    // account.
    QStringList rovnosti;
    for (qint16 u : rid.ucty_odberatelu)
        rovnosti << QStringLiteral("su=%1").arg(u);
    for (qint16 u : rid.ucty_dodavatelu)
        rovnosti << QStringLiteral("su=%1").arg(u);
    return QStringLiteral("SELECT * FROM Uctovano WHERE su<>0 AND (") + rovnosti.join(QStringLiteral(" OR "))
        + QStringLiteral(") order by su,au,st,dod_odb,cfa");
}

std::vector<UcetniZaznam> nacti_saldokonto(db::Database &ucet, const RidUcet &rid)
{
    // Only the fields the subledger reads, each read by its type.
    const QString pole = QStringLiteral("SELECT Pocitadlo, Su, Au, St, Kcs_MD, Kcs_Dal, Datum_Zuctovani, Mesic_zuctovani, "
                                        "Rok_zuctovani, Doklad, Datum_vystaveni, Datum_splatnosti, Cfa, Dod_odb, A1, A2, "
                                        "A3, A4, Text FROM");
    // The swap looks for the exact text "SELECT * FROM", so sql_pro_saldo must keep that opening,
    // or every column is read.
    return uctovano().select(ucet, sql_pro_saldo(rid).replace(QStringLiteral("SELECT * FROM"), pole));
}

} // namespace ledger
