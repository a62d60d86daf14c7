#pragma once
// The balance sheet of a subsidised organisation: template lines filled from the balances of
// single synthetic accounts, the period's result on the 493 line, sums by subgroup, group, side.
#include "framework/base/company_context.h"
#include "ledger/statements/statement_values.h"
#include "ledger/statements/subsidised_templates.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <map>
#include <optional>

namespace ledger::statements {

// Debit and credit sums per synthetic account.
struct Obraty {
    double md = 0, dal = 0;
};
using ObratyUctu = std::map<int, Obraty>;

// One period: accounts up to 499 and the result of the accounts 500 to 699 (credit minus debit).
struct ObdobiRozvahy {
    ObratyUctu ucty;
    double vysledek = 0;
};

// Rows of earlier years and of the year up to the month (its opening state included).
ObdobiRozvahy obdobiRozvahy(db::Database &ucet, int rok, int mesic);

// debit − credit of an account, 0 below 0.00001 in magnitude or without rows.
double zustatekUctu(const ObratyUctu &ucty, int su);

// The template computed; an account text that is not a whole number fails naming it.
io::Result<std::vector<RadekRozvahy>> spocitejRozvahu(std::vector<RadekRozvahy> sablona, const ObdobiRozvahy &letos,
                                                      const std::optional<ObdobiRozvahy> &loni);

// The two month fields, checked: "K měsíci běžného období" and "minulého období".
struct MesiceObdobi {
    int mesic = 12, minule = 12;
};
io::Result<MesiceObdobi> mesiceObdobi(const QString &mesic, const QString &mesicMinule);

// One period's figures from this year's journal up to the month and, when the previous year's
// folder holds a journal, from that one up to the previous period's month.
template <class T, class F>
std::pair<T, std::optional<T>> obeObdobi(const framework::Firma &firma, const MesiceObdobi &m, F obdobi)
{
    db::Database ucet(firma.ucet());
    T letos = obdobi(ucet, firma.rok, m.mesic);
    std::optional<T> loni;
    const QString minuly = ucetMinulehoRoku(firma);
    if (!minuly.isEmpty()) {
        db::Database loniDb(minuly);
        loni = obdobi(loniDb, firma.rok - 1, m.minule);
    }
    return {std::move(letos), std::move(loni)};
}

// For the company: the template of the Plus folder, this year's journal to mesic and the previous
// year's to mesicMinule (both as typed, checked first).
io::Result<std::vector<RadekRozvahy>> spocitejRozvahuFirmy(const framework::Firma &firma, const QString &dirPlus,
                                                           const QString &mesic, const QString &mesicMinule);

// "KeDni" of the prints: days of the month, ".", the month as typed, ".", the year.
QString keDniPrispevkove(int rok, const QString &mesic);

} // namespace ledger::statements
