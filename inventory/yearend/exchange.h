#pragma once
// The exchange of inventory files between computers: a branch computer exports its price list
// and movements into a folder (a flash drive, a share), the main computer merges them in.
#include "platform/io/result.h"

#include <QString>

#include <functional>

namespace inventory::dohrani {

// The folder last used, kept per company under this key of the name/value store.
inline constexpr const char *kKlicSlozky = "zasoby_dohrani_slozka";
inline constexpr const char *kVychoziSlozka = "X:\\";

// True when the text names an existing folder other than the company's own inventory folder.
bool pouzitelna_slozka(const QString &slozka);

// The folder's database receives copies of cenik and Pohyby, replacing those two tables there;
// the company's own tables are only read. Any failure is reported and nothing is replaced.
io::Status exportuj(const QString &dirZasoby, const QString &slozka);

struct Pocty {
    int polozek = 0;
    int pohybu = 0;
};

// Every row of the folder's cenik and Pohyby appended as new rows here, by the field rules of the
// merge: in one transaction, so a failure leaves the tables as they were. `predPotvrzenim` lets
// tests fail the run before it commits.
io::Result<Pocty> dohraj(const QString &dirZasoby, const QString &slozka, const std::function<void()> &predPotvrzenim = {});

} // namespace inventory::dohrani
