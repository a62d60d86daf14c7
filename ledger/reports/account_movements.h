#pragma once
// Movements of one account (Form103 with its print Form104) and its monthly turnovers (Form115):
// the quick filter of the chart, the selected journal rows, opening balances and the balance rule.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace ledger::reports {

// Order within a month: "dávkou", "číslem dokladu" / "dokladem", "datem zúčtování", "střediskem", "výkonem".
enum class Trideni { Davka = 0, Doklad = 1, Datum = 2, Stredisko = 3, Vykon = 4 };
QString poleTrideni(Trideni t); // the journal field of the order

// Quick filter of the chart grid: one digit the class, two the group, three the account; blank all.
bool vyhovujeFiltru(int su, const QString &filtr);

struct VyberPohybu {
    int rok = 0;
    int su = 0;
    std::optional<int> au; // none: every analytic account of su
    int mesicOd = 1;
    int mesicDo = 12;
    bool kazdeStredisko = false;
    Trideni trideni = Trideni::Davka;
};

// The journal rows of the selection in the print's order.
std::vector<db::Record> pohybyUctu(db::Database &ucet, const VyberPohybu &v);

// "POHYB  NA  ÚČTĚ  501 / 001  za  období  4  až  6" and the subtitle of the order.
QString nadpisPohybu(const QString &su, const QString &au, const QString &mesicOd, const QString &mesicDo);
QString podtitulPohybu(Trideni t);

// Debit and credit before the first month: the earlier months of the year and earlier years.
struct Soucty {
    long double md = 0;
    long double dal = 0;
};
Soucty pocatecniStav(db::Database &ucet, int rok, int su, int au, std::optional<int> st, int mesicOd);

// Where a running balance prints by the account's mark in the chart (Aktivni): AKT in the
// debit column even when negative, PAS in the credit column, else on the larger side.
struct Zustatek {
    bool naMd = true;
    double castka = 0;
    bool operator==(const Zustatek &) const = default;
};
Zustatek umistiZustatek(const QString &aktivni, long double md, long double dal);

// The chart's mark and name of an account; empty when the chart has no such row.
struct UcetOsnovy {
    QString aktivni;
    QString nazev;
};
UcetOsnovy ucetOsnovy(db::Database &ucet, int su, int au);

// An account's opening state (month 0 and earlier years) and its sums of months 1 to 12.
struct SouctyMesicu {
    long double pocatek = 0;
    std::array<double, 13> md{};
    std::array<double, 13> dal{};
    std::array<bool, 13> ma{}; // the month has rows
};
SouctyMesicu souctyMesicu(db::Database &ucet, int rok, int su, int au);

// Lines of the monthly turnovers window: the opening balance, months 1 to 12 with separators.
QStringList mesicniObraty(db::Database &ucet, int rok, int su, int au);
QString castkaObratu(double castka); // width 16, or "            ... " for zero

} // namespace ledger::reports
