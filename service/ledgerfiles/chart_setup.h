#pragma once
// A company's chart of accounts Osnova built from a model chart of the templates folder,
// every account allowed the same cost centres.
#include "service/charts/model_charts.h"
#include "service/ledgerfiles/table_swap.h"

#include <array>
#include <vector>

namespace service {

// Six slots St1 to St6, -1 for an empty one.
using Strediska = std::array<int, 6>;

// The numbers of the non-empty boxes fill the slots in order; all boxes empty give St1 = 0.
Strediska dopln_strediska(const QStringList &boxes);

// The message when the model chart is missing from the templates folder, empty when it is there.
QString chybiVzorovaOsnova(const QString &dirSablony, DruhOsnovy druh);

// The VAT account of both models, and the analytic accounts the programs post its tax to: one per
// VAT rate, its number the rate (343/21), as the posting form, invoicing and their checks expect.
constexpr int kUcetDph = 343;
std::vector<int> analytikyDph(double dphs1, double dphs2, double dphs3);

// Replaces Osnova of the ledger folder by the model's accounts, the VAT account followed by its
// analytic accounts `analytiky`; the old chart stays whole on failure.
io::Status zalozUctovyRozvrh(db::Database &ucet, const QString &dirSablony, DruhOsnovy druh,
                             const Strediska &strediska, const PoRadku &poRadku = {},
                             const std::vector<int> &analytiky = {});

} // namespace service
