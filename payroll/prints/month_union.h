#pragma once
// The months 1..M of the payslip tables as one statement: a union of the months whose
// Listin<mm> exists, the lines of those missing and the question whether to go on; and the
// rows read with a progress callback that can stop.
#include "payroll/prints/selection.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace payroll::tisky {

struct SjednoceniMesicu {
    QString sql;          // empty when no month table exists
    QVariantMap params;
    QStringList chybi;    // "Nebyl nalezen soubor "LISTIN02.DB"."
    std::vector<int> mesice;
    // The missing lines, a line break, "Pokračovat?" and a line break; empty when none is missing.
    QString otazka() const;
};

// `poradi`: the sort keys after the employee ("mesic,Pocitadlo", "Mod_sl,mesic,Pocitadlo").
SjednoceniMesicu sjednoceni_mesicu(db::Database &mzdy, int mesic, const Meze &meze, Trideni trideni,
                                   const QString &poradi);

// Called every 25 rows and at the end with the rows read and the count; false stops the reading.
using Prubeh = std::function<bool(int pozice, int pocet)>;

// The union's rows; nothing (std::nullopt) when the callback stopped it. No month: no rows.
std::optional<std::vector<RadekListiny>> nacti_radky(db::Database &mzdy, const SjednoceniMesicu &s,
                                                     const Prubeh &prubeh = {});

// "Chod nelze spustit, protože:", a line break, then per missing table of the month a line break
// and "- nebyl nalezen soubor "HRUBE03.DB""; empty when Hrube<mm> and Listin<mm> exist.
QString proved_kontrolu_souboru(db::Database &mzdy, int mesic);

QString dve_cislice(int mesic);

} // namespace payroll::tisky
