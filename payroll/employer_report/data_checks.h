#pragma once
// The local checks of a monthly report: a few of the authority's checks and the program's own
// warning, run over the report's rows before it is sent.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace payroll::hlaseni {

struct NalezKontroly {
    int CisloPracovnika = 0; // the relation's RelCislo; 0 for the report header
    QString TypChyby;        // "Chyba MH.<n>" or "Zorvat upozornění"
    QString Popis;
    bool operator==(const NalezKontroly &) const = default;
};

// The findings over the report `idPodani`: the header first, then each relation in table order.
// A failing read is the table layer's message.
io::Result<std::vector<NalezKontroly>> KontrolaDat(db::Database &mzdy, const QString &idPodani);

} // namespace payroll::hlaseni
