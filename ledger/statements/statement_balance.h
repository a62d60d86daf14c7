#pragma once
// Totals of a statement rounded to thousands that no longer agree: each line is rounded on its
// own, so AKTIVA CELKEM may stand apart from PASIVA CELKEM and the profit and loss's result from
// the balance sheet's A.V. The accountant carries the difference as a rounding correction; the
// computation never does it by itself.
#include "ledger/statements/statement_values.h"

#include <QStringList>

#include <vector>

namespace ledger::statements {

enum class Vykaz { Rozvaha, VykazZiskuAZtrat };

struct RozdilSouctu {
    QString vlevo, vpravo; // the two lines, as the statement names them
    double hodnotaVlevo = 0, hodnotaVpravo = 0;
    bool minule = false; // the previous period's column
    double rozdil() const { return hodnotaVlevo - hodnotaVpravo; }
};

// The balance sheet compares its two sides and its A.V. with the result of the profit and loss;
// the profit and loss only the latter. A table without one of the lines compares nothing there.
std::vector<RozdilSouctu> rozdilySouctu(const std::vector<RadekHodnot> &radky, Vykaz vykaz);

// One line a difference ("AKTIVA CELKEM 576, PASIVA CELKEM 575: rozdíl 1 (běžné období)").
QStringList textyRozdilu(const std::vector<RozdilSouctu> &rozdily);

// Where the correction is typed, for a message shown outside the definition window and in it.
QString kdeZadatKorekci();
QString kdeZadatKorekciVOkne();

// The warning above a printed statement: empty unless it is rounded to thousands and its totals
// differ.
QString upozorneniNaRozdily(const std::vector<RadekHodnot> &radky, Vykaz vykaz, bool tisice);

// What "Kontrola" of the definition window adds: the differences of the company's statement
// rounded to thousands at the end of the month, with where to type the correction; a computation
// that fails gives its message.
QStringList kontrolaSouctu(const framework::Firma &firma, int mesic, Vykaz vykaz);

} // namespace ledger::statements
