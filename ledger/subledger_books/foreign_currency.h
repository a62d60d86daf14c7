#pragma once
// Postings kept in a foreign currency: the mark "*amount*currency*" in a journal row's text, the
// overview of marked rows in a work table "C" + n, and the complete journal of one currency
// written into the foreign-currency company "CM" + the company folder's name.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ledger::subledger_books {

struct CiziMena {
    QString mena;    // as written; "???" when the mark cannot be read
    double castka = 0;
};

// Exactly three "*" make a tracked posting.
bool ma_znacku_meny(const QString &text);
// The amount between the first two stars (decimal comma) and the name between the second and third.
CiziMena zjisti_uctovane_hodnoty(const QString &text);

// The overview's fields as typed; empty ones take the defaults of MezeCiziMeny.
struct ZadaniCiziMeny {
    QString mesicOd, mesicDo, dokladOd, dokladDo;
    QString suOd, auOd, suDo, auDo;
    QString stOd, stDo, cfaOd, cfaDo;
    QString mena;
};

struct MezeCiziMeny {
    int mesicOd = 1, mesicDo = 12;
    qint64 dokladOd = 0, dokladDo = 99999999;
    int suOd = 0, auOd = 0, suDo = 999, auDo = 999;
    int stOd = 0, stDo = 99;
    double cfaOd = 0, cfaDo = 999999999999.0;
    QString mena; // upper-cased; empty: any
};

MezeCiziMeny meze_cizi_meny(const ZadaniCiziMeny &z);
// "OMEZENÍ: ..." or "BEZ  OMEZENÍ".
QString omezeni_cizi_meny(const MezeCiziMeny &m);

// The sort choices of the overview: caption and index of the work table.
const std::vector<std::pair<QString, QString>> &trideni_cizi_meny();

struct PrehledCiziMeny {
    std::unique_ptr<db::WorkTable> tabulka; // dropped with the result
    int pocet = 0;
};

// The marked rows of the open year within the limits, written into a fresh "C" work table.
PrehledCiziMeny sestav_prehled(db::Database &ucet, int rok, const MezeCiziMeny &m);

// The foreign-currency company's Ucet folder, or the message naming the missing folder.
io::Result<QString> slozka_cizi_meny(const framework::Firma &firma);

// Replaces the journal of the currency folder by the rows marked in the currency (any year).
// An existing journal is replaced only when prepsat() agrees; the new one is built aside and
// swapped in one transaction. Returns the number of rows copied, or the message to show.
io::Result<int> uplne_ucetnictvi(db::Database &ucet, const QString &slozkaCm, const QString &mena,
                                 const std::function<bool()> &prepsat);

// The closing message of the complete run.
QString hlaseni_uplneho_ucetnictvi(const QString &nazevSlozky, int pocet);

} // namespace ledger::subledger_books
