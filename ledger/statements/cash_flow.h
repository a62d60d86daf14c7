#pragma once
// The cash-flow statement: the rows of Cash_Flo with their account intervals, the computation
// from the journal at the end of a month, and the lines of its print.
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace ledger::statements {

// Synthetic and analytic account from, then to; an empty field counts 0.
struct IntervalCF {
    int suOd = 0, auOd = 0, suDo = 0, auDo = 0;
};

struct RadekCF {
    int Pocitadlo = 0;
    int strana = 0;
    QString oznaceni, t1, t2;
    int typ_vypoctu_1 = 0, typ_vypoctu_2 = 0;
    std::array<IntervalCF, 9> intervaly{}; // 1-6 the first character, 7-9 the second
    bool souctovy() const { return typ_vypoctu_1 > 50; }
};

// The statement's positions: later rows are listed but take no part.
inline constexpr int kRadkuCF = 45;

std::vector<RadekCF> nactiCashFlow(db::Database &ucet);
// Field of interval k (1-9), value j (1-4): "su73".
QString poleIntervalu(int k, int j);

// "211000": synthetic and analytic account in three digits each.
QString klicUctu(int su, int au);
// The first interval 1-9 holding the account, 0 when none; an interval of two 000000 keys is empty.
int intervalUctu(const RadekCF &radek, const QString &klic);

QString textTypu(int typ);   // "stav k datu vztažený ke straně MD", "???" for an unknown type
QString textSouctu(int typ); // "(součet řádků 4 až 15)" for 51 ...

// One account's sums up to the month: opening debit and credit, debit and credit turnover.
struct UcetCF {
    int su = 0, au = 0;
    double pd = 0, pk = 0, od = 0, ok = 0;
};

// The balance of a synthetic account for the second-character types 9 and 10.
using ZustatekSu = std::function<double(int su)>;

// Results of the rows in table order; rows past the 45th stay 0.
std::vector<double> spocitejRadky(const std::vector<RadekCF> &radky, const std::vector<UcetCF> &ucty,
                                  const ZustatekSu &zustatekSu);

// The journal's accounts for month m of year Y, and the computation over them.
std::vector<UcetCF> uctyCashFlow(db::Database &ucet, int rok, int mesic);
std::vector<double> spocitejCashFlow(db::Database &ucet, const std::vector<RadekCF> &radky, int rok, int mesic);

// One printed line, as the print's work table holds it.
struct RadekTiskuCF {
    int strana = 0;
    QString oznaceni, text, Kcs;
    bool mala_cara = false, velka_cara = false;
};
std::vector<RadekTiskuCF> radkyTiskuCF(const std::vector<RadekCF> &radky, const std::vector<double> &vysledky);

// The print's work table "C" + a number in the ledger folder, filled with the lines.
std::vector<db::FieldDef> polePraceCF();
void zapisPraciCF(db::Database &ucet, const QString &tabulka, const std::vector<RadekTiskuCF> &radky);

} // namespace ledger::statements
