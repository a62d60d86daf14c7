#pragma once
// The payslip browse (TForm47): the payslip rows of the chosen months as one record per worker
// and month, or per worker summed over the months, one amount field per payslip column; the
// breakdown of the current record into the module lists and the module totals.
#include "payroll/columns/column_model.h"
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"
#include "platform/db/db.h"

#include <QStringList>

#include <array>
#include <functional>

namespace payroll::tisky {

struct VyberListiny {
    int mesic_od = 1;
    int mesic_do = 12;
    Meze meze;              // the number range and the dimension values
    bool sumarne = false;   // "sumárně za všechny měsíce"
};

// The field "sl_07" (the table layer allows no dot in a name) and its grid title "sl. 07".
QString pole_sloupce(int sloupec);
QString nadpis_sloupce(int sloupec);
// The work table: Pocitadlo, Cislo_pracovnika, by months Mesic, Prijmeni, Jmeno, then "sl_01" ..
// the last column.
std::vector<db::FieldDef> poleVL(int sloupcu, bool sumarne);
std::vector<db::IndexDef> indexyVL(bool sumarne);
// Fields before the column fields minus one: payslip column c is field c + zacatek.
inline int zacatek(bool sumarne) { return sumarne ? 3 : 4; }

// Reads the months' rows of modules 1-14 into the work table; missing months are skipped. False
// when `prubeh` stopped it: the table is then left empty.
bool napln_vl(db::Database &mzdy, const QString &tabulka, int sloupcu, const VyberListiny &v, const Prubeh &prubeh = {});

// The column name padded with "." to 20 characters and cut to 20.
QString tecky(const QString &text);
// A total as " Kč" after the number, "..     " when it is 0.
QString tec(double hodnota);

struct SeznamyRozpisu {
    QStringList hrube, naturalni, davky, jine, zakonne, fixni;
};
// "01-Plat................" per column of each breakdown list.
SeznamyRozpisu seznamy_rozpisu(const sloupce::Meze &meze, const std::function<QString(int)> &nazev);
// A breakdown line with the column's value of the record: its first 23 characters and the value
// in width 6 without decimals.
QString s_hodnotou(const QString &radek, double hodnota);

// The ten lines of "Základní údaje", from "hrubá celkem:" to "k výplatě:", for a record whose
// column c holds hodnota(c).
std::array<QString, 10> zakladni_udaje(const sloupce::Meze &meze, const std::function<double(int)> &hodnota);

} // namespace payroll::tisky
