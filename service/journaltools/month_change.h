#pragma once
// Moves a run of journal rows, chosen by position in counter order, into another month of the
// company's year under one new batch of that month.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <functional>

namespace service {

// The rule of the button "Start".
bool testuj_zadani(qint64 od, qint64 po, int mesic);

struct VysledekPresunu {
    bool preruseno = false; // "Přerušit" during the scan: nothing changed
    int pocet = 0;          // rows moved
    int davka = 0;          // the new batch of the target month
};
QString zpravaPresunu(int pocet); // "Počet opravených položek: " + count

// Scan and move in one write transaction, so no batch can appear between them. pokracovat is
// asked after each month of the scan (1 to 12 of 12); false interrupts it. Closed months are
// not consulted.
io::Result<VysledekPresunu> zmenMesic(db::Database &ucet, int rok, qint64 od, qint64 po, int mesic,
                                      const std::function<bool(int mesic, int mesicu)> &pokracovat = {});

} // namespace service
