#pragma once
// The manual correction of a built statement: which array cells a results line opens, writing
// them back, the sums again (no signs, rounding or adjustment) and the lines rewritten.
#include "ledger/legacy_statements/engine.h"
#include "ledger/legacy_statements/text_lines.h"

namespace ledger::legacy {

enum class DruhRadku { Rozvaha, Vysledovka, Priloha };
DruhRadku druhRadku(const QString &kodStranky); // "R 2" ...

// A business balance-sheet line up to 60: gross, correction and previous-year net.
bool ctyrsloupcovy(Tabulka druh, DruhRadku d, int radek);

// The cells a line opens, in the order of the edits "sloupec 1:", "sloupec 2:", "sloupec 4:".
std::vector<double> hodnotyOpravy(const Hodnoty &h, Tabulka druh, DruhRadku d, int radek);
void zapisOpravu(Hodnoty &h, Tabulka druh, DruhRadku d, int radek, const std::vector<double> &hodnoty);

// An edit's text as a number: blank is 0; anything else that is no number (a lone "-") fails.
io::Result<double> cisloOpravy(const QString &text);
// Decimal places an edit allows by the rounding choice.
int desetinOpravy(Zaokrouhleni z);
// An array value as the edits show it: decimal comma, no grouping.
QString textOpravy(double x);

// After a saved correction: the sum rows, then the work table's lines written again.
void prepocitejPoOprave(Hodnoty &h, Tabulka druh);
void prepisRadky(db::Database &ucet, const QString &tabulka, const std::vector<RadekVystupu> &radky);

// A built statement as the results screen works on it: the run's arrays, the parameter rows the
// lines were written from, the title data and the results work table.
struct SestavenyVykaz {
    Tabulka druh = Tabulka::Hospodarska;
    Hodnoty hodnoty;
    std::vector<RadekParametru> radky;
    ZahlaviVystupu zahlavi;
    QString tabulka;
    std::vector<RadekVystupu> vystup;

    Uhrny uhrny() const { return dosad_uhrny(hodnoty, druh, zahlavi.zaokrouhleni); }
};

// "Uložit" of the correction: the typed texts of a line's edits written into its cells, the sums
// again and the lines rewritten. A text that is no number changes nothing.
io::Status ulozOpravu(db::Database &ucet, SestavenyVykaz &v, const QString &kodStranky, int radek, const QStringList &texty);

} // namespace ledger::legacy
