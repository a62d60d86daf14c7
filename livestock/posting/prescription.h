#pragma once
// Keeping the accounting prescription of the livestock posting: the row as typed, the bulk copy
// of one category's rows to another, the completeness check against the movements the categories
// allow, and the texts of its list and print.
#include "livestock/data/code_lists.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace livestock::predpis {

// The list's computed columns: "POŘ." / "ZŮST." (cut to 4 characters) / empty, and "ANO" / " NE".
QString hodnota_slovy(int jaka_hodnota);
QString nat_jed(bool nj);
// "POŘ." / "ZŮST." / empty, as the print shows them.
QString jaka_hodnota_tisk(int jaka_hodnota);

// SU / AU - centre performance of a prescription line: "... - " for AU 0, "...   " for centre 0,
// nothing for performance 0; a marker (negative) keeps three blanks in front while it is shorter
// than its place.
QString Zobrazit_ucet(int su, int au, int st, int vykon);

// A row as typed in the record window: empty boxes stay empty in the table.
struct ZadaniPredpisu {
    QString Kategorie, Pohyb;
    std::array<QString, 8> U; // U1..U8
    int Jaka_hodnota = 0;     // 0 not set, 1 acquisition, 2 residual
    bool NJ = false;
};
// Appends the row (pocitadlo 0) or rewrites the row of that counter.
io::Result<qint64> uloz(db::Database &zvirata, qint64 pocitadlo, const ZadaniPredpisu &z);
io::Status smaz(db::Database &zvirata, qint64 pocitadlo);

// The name beside the movement box: "odpis kategorie " and the category for -1, else the
// movement's name.
QString nazev_pohybu(const Ciselniky &c, const QString &kategorie, const QString &pohyb);

// The bulk copy's outcome: the message and, for a blank box, which box gets the focus.
struct VysledekKopie {
    enum class Pole { Zadne, Cil, Zdroj };
    int pridano = 0;
    QString zprava;
    Pole fokus = Pole::Zadne;
};
// Every row of the source category (of the movement when one is typed) appended under the target
// category, in one transaction; a 0 account stays empty.
VysledekKopie hromadne_pridej(db::Database &zvirata, const QString &cil, const QString &zdroj, const QString &pohyb);

// The completeness check: pairs the categories allow but the prescription lacks (left), and
// pairs the prescription holds for nothing allowed (right).
struct Uplnost {
    QStringList chybi, zbytecne;
};
Uplnost kontrola_uplnosti(db::Database &zvirata);
// A list as the check window shows it: an empty one reads "BEZ  CHYBY" after two empty lines.
QStringList radky_seznamu(const QStringList &seznam);

// The movements of a category's permission text "10,60": two characters at every third place
// until a blank or the end.
std::vector<int> povolene_pohyby(const QString &text);

// One line of the printed prescription.
struct RadekTisku {
    int Kategorie = 0, Pohyb = 0;
    QString md, dal, nj, hodnota, poznamka;
};
// In category order, or in movement order when poPohybu.
std::vector<RadekTisku> radky_tisku(db::Database &zvirata, const Ciselniky &c, bool poPohybu);

} // namespace livestock::predpis
