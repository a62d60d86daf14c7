#pragma once
// Correspondences Souvztaz: numbered templates of posting lines, one row per line, and copying
// a template into the lines of a document.
#include "ledger/posting/document.h"
#include "platform/db/db.h"

#include <QString>

namespace ledger {

struct Souvztaznost {
    qint64 pocitadlo = 0;
    int podvojnost = 0;
    int suMd = 0, auMd = 0, stMd = 0, vykonMd = 0;
    int suD = 0, auD = 0, stD = 0, vykonD = 0;
    QString text;
    double kcs = 0;
    QString poznamka;

    static Souvztaznost zeZaznamu(const db::Record &r);
};

qint64 zapis_souvztaznost(db::Database &ucet, const Souvztaznost &s); // new when pocitadlo is 0; its Pocitadlo
void smaz_souvztaznost(db::Database &ucet, qint64 pocitadlo);

// Amount as a line's cell takes it: plain decimal text with a decimal comma ("1250,5").
QString castka_souvztaznosti(double kcs);

inline constexpr int kRadkuSouvztaznosti = 20;

// The rows of template `cislo` in By_tr1 order fill lines 1.. of the general grid, at most 20;
// lines after the template keep what they held. Returns the number of lines filled (0: no such
// template, nothing changed).
int dosad_souvztaznost(db::Database &ucet, int cislo, Doklad &doklad);

} // namespace ledger
