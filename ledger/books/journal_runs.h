#pragma once
// Runs over the journal Uctovano into the work tables of the general-ledger book ("HK"),
// the trial balance ("OP") and the cash book ("PK"). Each work table is dropped when its
// object goes, so an interrupted or failed run leaves nothing behind.
#include "platform/db/db.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ledger::books {

// Called at every 25th journal record; false stops the run (the "Přerušit" button).
using Prubeh = std::function<bool(qint64 pozice, qint64 celkem)>;

// A run's months of the accounting year; month 0 is the opening state.
struct Obdobi {
    int rok = 0;
    int od = 1;
    int do_ = 1;
    int prvni() const { return rok * 100 + od; }     // obdobi_zpracovani_cislem
    int posledni() const { return rok * 100 + do_; } // obdobi_do_cislem
};

db::TableDef hlavniKnihaDef();   // "HK": the book work table
db::TableDef predvahaDef();      // "OP": the trial-balance work table
db::TableDef pokladniKnihaDef(); // "PK": the cash-book work table

// Per account one opening-state row (month 0, cost centre 0) and a copy of every row of the
// chosen months. nullptr when the run was interrupted.
std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_hlavni_kniha(db::Database &ucet, const Obdobi &obdobi,
                                                                  const Prubeh &prubeh = {});

// Journal amounts of one account, cost centre and period (summed journal rows, or one overhead row).
struct RadekPredvahy {
    int rok = 0;
    int mesic = 0;
    int su = 0;
    int au = 0;
    int st = 0;
    double md = 0;
    double dal = 0;
    QString puvod;
};

// The whole journal summed by Su, Au, St, year and month, in that order. The trial balance
// only ever adds these amounts up, so one summed row stands for the journal rows it replaces.
// nullopt when interrupted.
std::optional<std::vector<RadekPredvahy>> sectiDenik(db::Database &ucet, const Prubeh &prubeh = {});

bool existujeRezie(db::Database &ucet);

// The trial balance's work table: the summed journal and the overhead rows of Rezie for the
// months in the panel's fields (m1, m2). nullptr when interrupted.
std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_predvaha(db::Database &ucet, int rok, int m1, int m2,
                                                               const Prubeh &prubeh = {});
// Appends the overhead rows ("xxx") of Rezie to a trial-balance work table.
void pridej_rezie(db::Database &ucet, const QString &tabulka, int rok, int m1, int m2);

// Rows of a trial-balance work table in the print's order (Su, Au, St, year, month).
std::vector<RadekPredvahy> ctiPredvahu(db::Database &ucet, const QString &tabulka);

// Why the cash book cannot run while the basic parameters name no cash account (0).
QString hlaskaBezPokladny();

// Rows of the cash account (analytic account au, or every one for -1) up to the last month,
// with one opening-state row per analytic account. nullptr when interrupted.
std::unique_ptr<db::WorkTable> vytvor_pracovni_soubor_pokladni_kniha(db::Database &ucet, const Obdobi &obdobi,
                                                                    int pokladna, int au,
                                                                    const Prubeh &prubeh = {});

} // namespace ledger::books
