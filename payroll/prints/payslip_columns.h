#pragma once
// The payslip column print by months (TForm48, report TForm49): chosen payslip columns and day
// and hour lines per worker over chosen months, in three layouts, with their slot codes, the
// input check, the headings and the page width.
#include "payroll/prints/item_statistics.h"
#include "payroll/prints/selection.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace payroll::tisky {

// The item list: 31 characters, the last three " NE" or "ANO".
bool je_vybrana(const QString &polozka);
// `ne` is the flag of an item not chosen: " NE" here, " ne" in the summary statistics' list.
QString prepni_polozku(const QString &polozka, const QString &ne = QStringLiteral(" NE"));
QString zrus_vyber(const QString &polozka);
// A column line gives its column, a day or hour line 1000 + its module (1051 .. 1055).
int kod_polozky(const QString &polozka);

enum class Rozvrh {
    MesicSloupce,  // "1 měsíc - N sloupců"
    MesiceSloupec, // "N měsíců - 1 sloupec"
    MesiceSloupce, // "N měsíců - N sloupců"
};

// The visibility of the three preview buttons, in their order.
std::array<bool, 3> viditelna_tlacitka(int mesicu, int polozek);

inline constexpr int SlotPrazdny = -1;
inline constexpr int SlotCelkem = 100;
using Sloty = std::array<int, 13>;

struct ZadaniVypisu {
    Rozvrh rozvrh = Rozvrh::MesicSloupce;
    QStringList polozky;          // the item list
    std::array<bool, 12> mesice{}; // "leden" .. "prosinec"
    Meze meze;
    Trideni trideni = Trideni::Cislem;
    bool jenNenulove = false;

    QList<int> kody() const;      // the chosen items' codes in list order
    QList<int> zaskrtnute() const;
};

// The input check and the slot codes; a refusal is its message. `existuje` tells whether a
// month's payslip table is there.
io::Result<Sloty> proved_kontrolu_zadani(const ZadaniVypisu &z, const std::function<bool(int)> &existuje);

// The chosen item's heading for the month layout's title.
QString Nadpis_sestavy(int kod, const std::function<QString(int)> &nazev);
// A slot's heading in the column layouts (rozdelit_text) and in the month layout (Sloupec_slovy).
QString nadpis_slotu(int kod, const std::function<QString(int)> &nazev);
QString nadpis_mesice(int kod, int rok);
// Split at the first blank: line 1 up to and including it, line 2 the rest.
std::pair<QString, QString> dva_radky(const QString &nadpis);
// The report's first title line.
QString titul_vypisu(const ZadaniVypisu &z, int rok, const std::function<QString(int)> &nazev);
// The page width by the number of printed columns.
int sirka_vypisu(int sloupcu);

struct RadekVypisu {
    int cislo = 0;
    QString prijmeni, jmeno;
    std::array<double, 13> sumy{};
    bool nenulovy() const;
};
struct Vypis {
    Sloty sloty{};
    std::vector<RadekVypisu> pracovnici; // every worker, zeros too
    std::array<double, 13> celkem{};
};

// Reads the rows of the checked months whose table exists and sums them into the slots.
Vypis nacti_vypis(db::Database &mzdy, const ZadaniVypisu &z, const Sloty &sloty);

} // namespace payroll::tisky
