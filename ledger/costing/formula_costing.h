#pragma once
// The costing by formulas: the formula head and line lists, the formula of a performance, the
// lines an account feeds, and the run that spreads the selected KA rows over them into KV.
#include "ledger/costing/calculation_formulas.h"
#include "ledger/costing/costing_run.h"
#include "ledger/journal/control.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::costing {

// One entry "FFPPPQQQ" per performance interval of each formula's first line.
QStringList Napln_listbox_3(const std::vector<RadekVzorce> &radky);
// One 125-character entry per formula line.
QStringList Napln_listbox_4(const std::vector<RadekVzorce> &radky);

// The formula whose head covers the performance; 0 when none does.
int ktery_je_to_vzorec(const QStringList &hlavicky, int vykon);
// An account Su * 1000 + Au in an interval SSSAAATTTBBB; twelve blanks contain none.
bool ucet_je_v_intervalu(const QString &interval, int ucet);
struct PrislusnostRadku {
    bool koruny = false;
    bool naturalni = false;
};
PrislusnostRadku patri_na_tento_radek(int vzorec, const QString &radek, int ucet);
// A cost line prints debit less credit, a revenue line credit less debit.
bool budeme_pricitat(const QString &radek, const RidUcet &rid);
// The text of a formula line (positions 96-125), or "text nenalezen".
QString textRadkuVzorce(const QStringList &radky, int vzorec, const QString &poradi);

db::TableDef vzorecKVDef();

// The formula run after the checker passed: overheads and last year's costs added for the run,
// the passes of the options into KV. `bezVzorce` of the result lists the performances of added
// rows that no formula covers; they stay out of KV.
Beh zpracuj_udaje_pro_kalkulacni_vzorec(db::Database &ucet, const QString &ka, const VolbyKalkulace &v,
                                        const RidUcet &rid, const QStringList &hlavicky, const QStringList &radky,
                                        const PrubehCteni &prubeh = {});

// "Sem by neměl nikdy dojít." with the performances no formula covers.
QString zpravaBezVzorce(const std::vector<int> &vykony);

} // namespace ledger::costing
