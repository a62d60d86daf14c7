#pragma once
// The books of receivables and payables: one line per invoice posted on a subledger account of the
// side, collected into a work table "K" + n ordered by By_Tr.
#include "ledger/journal/control.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ledger::subledger_books {

enum class Kniha { Pohledavky = 1, Zavazky = 2 };

// The entry fields as typed; empty ones take the defaults of MezeKnihy.
struct ZadaniKnihy {
    QString cfaOd, cfaDo, dodOd, dodDo, mesicOd, mesicDo, su;
};

struct MezeKnihy {
    double cfaOd = 1, cfaDo = 999999999999.0;
    int dodOd = 0, dodDo = 99999;
    int mesicOd = 1, mesicDo = 12;
    int su = 0; // 0: every subledger account of the side
};

// A filled SU must be one of the side's ten accounts of the control record.
io::Status kontrola_su(const RidUcet &rid, Kniha kniha, const QString &su);
// The limits, and the month warnings the form shows before the run goes on.
MezeKnihy nastav_meze(const ZadaniKnihy &z, QStringList *varovani);
// "OMEZENÍ:  ..." or "BEZ  OMEZENÍ".
QString omezeni(const MezeKnihy &m, Kniha kniha);

struct RadekKnihy {
    double cfa = 0;
    int dodOdb = 0;
    double fakturovano = 0;
    QDate vystaveni, splatnost;
    int mesic = 0, doklad = 0;
    double zbyva = 0;
    int su = 0, au = 0;
    QString adresa;
};

struct KnihaFaktur {
    std::unique_ptr<db::WorkTable> tabulka; // dropped with the result
    std::vector<RadekKnihy> radky;          // in By_Tr order
};

KnihaFaktur sestav_knihu(db::Database &ucet, int rok, const RidUcet &rid, Kniha kniha, const MezeKnihy &m);

} // namespace ledger::subledger_books
