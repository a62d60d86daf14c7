#pragma once
// The document list of a month's livestock movements: every movement under its document number
// (group movements, animals entered and retired, the month's gains summed per document, category
// and stable), and the month's document numbers compressed into runs.
#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace livestock::stajove {

inline constexpr int kDokladOd = 0, kDokladDo = 99999999;

// The refusal of a reversed range; empty when the range is fine.
QString chyba_rozsahu_dokladu(int od, int do_);
// "omezeni: doklad 5 až 9", or "bez omezeni" for the full range.
QString omezeni_dokladu(int od, int do_);
// The "cena" column: the value itself for a category priced per piece, else per kilogram.
double cena_radku(int jakaCena, double kcs, double kg);
// Sorted numbers as runs: 5, 6, 7, 9, 12 give "5-7", "9", "12".
QStringList rozsahy_dokladu(std::vector<int> doklady);

// Weight gains and value changes of a month per document, category and stable, kept in the order
// of their 13-character key.
class SeznamPrirustku {
public:
    static QString klic(int doklad, int kategorie, int staj);
    void pridej(int doklad, int kategorie, int staj, double kg, double kc);
    struct Radek {
        int doklad = 0, kategorie = 0, staj = 0;
        double kg = 0, kc = 0;
    };
    std::vector<Radek> radky() const;
    void vyprazdni() { m_radky.clear(); }

private:
    std::map<QString, Radek> m_radky;
};

// One row of the print as its columns show it.
struct TextyRadku {
    QString doklad, datum, kategorie, staj, pohyb, kusy, kg, cena, celkem, inv, text;
};
TextyRadku texty_radku(const db::Record &radek, const Ciselniky &c);

// Asked before every row read with the row's number and the table's count; true stops the run.
using Preruseni = std::function<bool(int radek, int pocet)>;

struct ParametrySeznamu {
    int mesic = 0;
    int dokladOd = kDokladOd, dokladDo = kDokladDo;
    int rok = 0;
    int pohybPrirustku = 0; // the movement kind gains are posted under
};
// The print's rows in the order of document, date, category, stable; nothing when stopped. The
// run's work table goes before this returns.
std::optional<std::vector<db::Record>> seznam_dokladu(db::Database &zvirata, const ParametrySeznamu &p,
                                                      const Preruseni &preruseni = {});
// Every document number of the month, sorted; nothing when stopped.
std::optional<std::vector<int>> doklady_mesice(db::Database &zvirata, int mesic, const Preruseni &preruseni = {});

} // namespace livestock::stajove
