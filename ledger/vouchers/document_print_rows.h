#pragma once
// The rows of a written document as its accounting-document print shows them.
#include "ledger/journal/journal.h"

#include <QList>
#include <QString>

#include <vector>

namespace ledger {

// The journal rows with these counters, in the journal's order. Only what this write appended:
// a row another program appended meanwhile is not part of the document.
std::vector<UcetniZaznam> radky_dokladu(db::Database &ucet, const QList<qint64> &pocitadla);

// An amount with two decimals, or "...     " when it is within 0.001 of 0.
QString castka_dokladu(double castka);
// The invoice number as plain decimal text, or "...     " when it is within 0.001 of 0.
QString faktura_dokladu(double cfa);
// A column sum: two decimals right-aligned in 15 characters.
QString soucet_dokladu(double soucet);

// The texts of one row's cells, as the detail band prints them.
struct RadekTiskuDokladu {
    QString su, au, st, vykon, md, dal, text, cfa, polozka;
};
RadekTiskuDokladu radek_tisku_dokladu(const UcetniZaznam &z);

} // namespace ledger
