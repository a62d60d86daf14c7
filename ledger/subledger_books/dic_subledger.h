#pragma once
// Partner totals by VAT number: invoiced amounts of a range of months summed per DIČ and first
// address line of the journal, for the supplier or the customer side.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::subledger_books {

enum class Strana { Dodavatele, Odberatele };
enum class TrideniDic { Dic, SoucetSestupne, SoucetVzestupne, Nazev };

// The form's fields as typed.
struct ZadaniDic {
    Strana strana = Strana::Dodavatele;
    QString ucty = QStringLiteral("321");
    QString mesicOd = QStringLiteral("1"), mesicDo = QStringLiteral("12");
    QString castkaOd, castkaDo; // empty: no bound; decimal comma allowed
    bool skrytNuly = true;
    TrideniDic trideni = TrideniDic::Dic;
};

struct RadekDic {
    QString dic, a1;
    double soucet = 0;
    QString ico;
};

struct SaldoPodleDic {
    std::vector<RadekDic> radky; // in the chosen order
    QString filtrSlovy;          // lines separated by "\r"
};

// "311, 321" as whole numbers; anything else is refused with the message the form shows.
io::Result<std::vector<int>> ucty_ze_seznamu(const QString &seznam);

// Sums the journal of the Ucet folder for the year; ICO comes from Adresy by DIČ ignoring case.
io::Result<SaldoPodleDic> saldo_podle_dic(db::Database &ucet, int rok, const ZadaniDic &z);

} // namespace ledger::subledger_books
