#pragma once
// The profit-and-loss statement of a subsidised organisation, split into the main activity (the
// listed cost centres) and the economic activity (the others), with the previous year beside.
#include "framework/base/company_context.h"
#include "ledger/statements/subsidised_balance.h"
#include "ledger/statements/subsidised_templates.h"

#include <optional>

namespace ledger::statements {

// The main activity's cost centres: "1, 2" → {1, 2}; empty → {9999}; anything else fails with
// "Střediska hlavní činnosti zadejte jako čísla oddělená čárkou."
io::Result<std::vector<int>> strediskaHlavni(const QString &text);

// Accounts 500 to 699 of the year up to the month, of the listed centres or of the others.
ObratyUctu obratyVykazu(db::Database &ucet, int rok, int mesic, const std::vector<int> &strediska, bool hlavni);

struct ObdobiVykazu {
    ObratyUctu hlavni, hosp;
};

// The template computed, rounded and summed; an account that is not a whole number fails naming it.
io::Result<std::vector<RadekVykazu>> spocitejVykaz(std::vector<RadekVykazu> sablona, const ObdobiVykazu &letos,
                                                   const std::optional<ObdobiVykazu> &loni);

// Group and total lines, then the result lines C.1.1 and C.1.2 (three places, halves to even).
void sectiVykaz(std::vector<RadekVykazu> &radky);

// "Upravit": the four typed amounts replace the row's and the sums follow; a text that is not a
// number leaves the row as it was and names the value.
io::Status upravRadekVykazu(std::vector<RadekVykazu> &radky, size_t radek, const QStringList &castky);

io::Result<std::vector<RadekVykazu>> spocitejVykazFirmy(const framework::Firma &firma, const QString &dirPlus,
                                                        const QString &strediska, const QString &mesic,
                                                        const QString &mesicMinule);

} // namespace ledger::statements
