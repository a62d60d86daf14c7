/*
 * Fetches the journal rows of one written document by their counters and turns a row into the cell
 * texts its print shows. The database does the ordering; the formatting below works on one value
 * at a time. Cell amounts near zero become dots, while sums stay numbers.
 */
#include "ledger/vouchers/document_print_rows.h"

#include "framework/base/numbers.h"
#include "ledger/vouchers/cash_vouchers.h"

#include <QStringList>

#include <cmath>

namespace ledger {

namespace {

const QString kTecky = QStringLiteral("...     ");

// A tolerance, because the values are doubles: 0.0009 counts as zero, -12.5 does not.
bool nula(double x) { return std::fabs(x) <= 0.001; }

} // namespace

std::vector<UcetniZaznam> radky_dokladu(db::Database &ucet, const QList<qint64> &pocitadla)
{
    std::vector<UcetniZaznam> v;
    // Without counters the query would carry an empty IN list, so the result is empty at once.
    if (pocitadla.isEmpty())
        return v;
    QStringList cisla; // counters are numbers of our own write, never typed text
    for (qint64 p : pocitadla)
        cisla << QString::number(p);
    return uctovano().select(ucet, QStringLiteral("SELECT * FROM Uctovano WHERE Pocitadlo IN (%1) ORDER BY Pocitadlo")
                                       .arg(cisla.join(u',')));
}

QString castka_dokladu(double castka) { return nula(castka) ? kTecky : framework::cislo_na_text(0, 2, castka); }

QString faktura_dokladu(double cfa) { return nula(cfa) ? kTecky : QString::number(cfa, 'f', 0); }

QString soucet_dokladu(double soucet) { return framework::cislo_na_text(15, 2, soucet); }

RadekTiskuDokladu radek_tisku_dokladu(const UcetniZaznam &z)
{
    return {tec(z.Su, 3),          tec(z.Au, 3),         tec(z.St, 2),
            tec(z.Vykon, 3),       castka_dokladu(z.Kcs_MD), castka_dokladu(z.Kcs_Dal),
            z.Text,                faktura_dokladu(z.Cfa), QString::number(z.Pocitadlo)};
}

} // namespace ledger
