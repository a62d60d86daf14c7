#pragma once
// The summary statistics of payslip items, widget-free: the list of payslip columns to choose
// from, the payroll summary of every column, the statistics of up to 13 chosen columns by month,
// by an optional dimension or by intervals of worker numbers typed one a line.
#include "payroll/prints/month_union.h"
#include "payroll/prints/payslip_columns.h"
#include "payroll/prints/selection.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace payroll::tisky {

// The months ticked, index 0 = January.
using VybraneMesice = std::array<bool, 12>;
int prvni_mesic(const VybraneMesice &m);    // 99 when none
int posledni_mesic(const VybraneMesice &m); // 99 when none
int pocet_mesicu(const VybraneMesice &m);
// "obsahuje údaje za období  01  03".
QString jake_mesice(const VybraneMesice &m);

// --- The column list ---------------------------------------------------------------------------

// One item of 31 characters: "01: 05-name (20)          ne"; the flag is "ANO" or " ne" (the
// column print's list writes " NE"). The items are read by je_vybrana and kod_polozky.

// "Vybráno 3, zbývá 10" or "Nic nevybráno" for none.
QString text_vyberu(int pocet);

// The first failing check of a statistics print, empty when it may go on; `sloupce` the 13 slots
// of the chosen codes in list order, -1 for a free slot.
QString proved_kontrolu_zadani(const QStringList &seznam, const VybraneMesice &mesice, std::array<int, 13> &sloupce);
int pocet_vybranych(const QStringList &seznam);

// 210 mm up to 6 columns, 216 for 7, 24 more for each further one.
int sirka_papiru(int pocetSloupcu);

// The heading of a slot in two lines: the name split after its first blank.
struct Nadpis {
    QString horni, dolni;
};
Nadpis rozdelit_text(const QString &nazev);
// The name of a code: a payslip column's name, or the day and hour items' own.
QString nazev_kodu(int kod, const std::function<QString(int)> &sloupecSlovy);

// --- The payroll summary -----------------------------------------------------------------------

struct RadekSumare {
    QString sloupec;  // empty outside the payslip model's range
    QString polozka;  // Co_je_to
    int modul = 0;
    std::array<double, 3> soucty{}; // the last month, the chosen months, January to the last
    bool cara = false;             // a separating line follows
};

struct MzdovySumar {
    int prvni = 99, posledni = 99;
    QStringList chybi;       // "Nebyl nalezen soubor "LISTIN02.DB"."
    std::vector<RadekSumare> radky;
};

// The months January .. the last ticked one, whose tables exist, in one union ordered by Mod_sl;
// `prvniSloupec`, `posledniSloupec`: the range of the payslip model (module 1's first column to
// module 14's column).
MzdovySumar mzdovy_sumar(db::Database &mzdy, const Meze &meze, const VybraneMesice &mesice, int prvniSloupec,
                         int posledniSloupec);
// A sum as printed: two decimals above module 49, none below.
QString text_souctu(int modul, double v);

// --- The statistics ----------------------------------------------------------------------------

struct RadekStatistiky {
    QString klic;                  // the month, the dimension's value or the interval as typed
    std::array<double, 13> soucty{};
};

struct StatistikaMezd {
    std::array<int, 13> sloupce{};
    QStringList chybi;
    std::vector<RadekStatistiky> radky;
    std::array<double, 13> celkem{};
};

// Adds a payslip row to the slots it belongs to: modules 1-14 by column, 51-55 by 1000 + module.
void pricti_do_slotu(const std::array<int, 13> &sloupce, int modul, int sloupec, double hodnota,
                     std::array<double, 13> &soucty);

// By month (`hledisko` 0) or by the value of dimension 1 .. 10, over the ticked months.
StatistikaMezd statistika_mesicu(db::Database &mzdy, const Meze &meze, const VybraneMesice &mesice, int hledisko,
                                 const std::array<int, 13> &sloupce);

// --- Intervals of worker numbers ---------------------------------------------------------------

struct Interval {
    int od = 0, do_ = 0;
};
// A good line "11-150": more than two characters, one "-" neither first nor last, at most six
// characters each side, both whole numbers. The bounds may come in either order.
std::optional<Interval> radek_memo_dobry(const QString &radek);

struct TestIntervalu {
    QStringList radky;        // the memo's lines, bad ones followed by " !!!"
    QStringList kody;         // "000011000150" per line
    bool dobre = false;
};
TestIntervalu testuj_zadani_v_memu(const QStringList &radky);
// The 1-based line of the first interval holding the number, 0 for none.
int je_v_intervalu(const QStringList &kody, int cislo);

// The work table "VL<n>" of an interval run.
std::vector<db::FieldDef> poleIntervalu();

// Called after each row with the row's number and the month's row count; false stops.
using PrubehMesice = std::function<bool(int mesic, int pozice, int pocet)>;
// Copies every row of the ticked months' tables whose worker falls into a line; false when stopped.
bool nacti_intervaly(db::Database &mzdy, const QString &tabulka, const VybraneMesice &mesice, const QStringList &kody,
                     const QStringList &texty, const PrubehMesice &prubeh = {});
StatistikaMezd statistika_intervalu(db::Database &mzdy, const QString &tabulka, const Meze &meze,
                                    const std::array<int, 13> &sloupce);

// The missing tables of the ticked months, one line each.
QStringList chybejici_listiny(db::Database &mzdy, const VybraneMesice &mesice);

} // namespace payroll::tisky
