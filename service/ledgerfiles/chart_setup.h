#pragma once
// A company's chart of accounts Osnova built from a model chart of the templates folder,
// every account allowed the same cost centres.
#include "service/charts/model_charts.h"
#include "service/ledgerfiles/table_swap.h"

#include <array>

namespace service {

// Six slots St1 to St6, -1 for an empty one.
using Strediska = std::array<int, 6>;

// The numbers of the non-empty boxes fill the slots in order; all boxes empty give St1 = 0.
Strediska dopln_strediska(const QStringList &boxes);

// The message when the model chart is missing from the templates folder, empty when it is there.
QString chybiVzorovaOsnova(const QString &dirSablony, DruhOsnovy druh);

// Replaces Osnova of the ledger folder by the model's accounts; the old chart stays whole on failure.
io::Status zalozUctovyRozvrh(db::Database &ucet, const QString &dirSablony, DruhOsnovy druh,
                             const Strediska &strediska, const PoRadku &poRadku = {});

} // namespace service
