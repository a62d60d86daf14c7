#pragma once
// The receipt and issue form's rules without its widgets: which blocks a kind opens, the check
// list, the cost centre of a performance, the unit-price calculator and the month's documents.
#include "inventory/data/control_record.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace inventory {

// What the kind (−1 when empty) and the item's group enable.
struct Povoleni {
    bool vydej = false;         // price and total fixed by the item
    bool dodaciList = false;    // and the supplier block
    bool vykon = false;
    bool fakturace = false;     // the invoicing block and "Dosaď"
};
Povoleni povoleni(const RidZas &rid, int druh, int skupina);
int druh_z_textu(const QString &text); // −1 when empty

// A performance's line of the main window's list (framework::radek_vykonu) allows the centre:
// one of its ten slots, or within its range when both bounds are set.
bool stredisko_souhlasi(const QString &radekVykonu, int stredisko);

// The boxes the check list reads, as typed.
struct VstupDokladu {
    QString doklad, pohyb, mnozstvi, cena, stredisko, vykon, dodList, obdobi;
    std::array<QString, 4> ind;
    std::array<QString, 5> dodavatel; // number and four lines
    QString odberatel, cenaBezDph, cenaSDph, procentoDph;
    bool dodListPovolen = false, dodavatelViditelny = false, fakturaceViditelna = false;
    std::optional<long double> konecneMnozstvi; // the item's quantity after the line, once one is typed
};

struct KontextKontroly {
    RidZas rid;
    QStringList vykony;                       // the main window's performance list
    std::optional<std::vector<qint64>> kalk;  // Cislo of Kalk_jed; nothing when the file is missing
    std::function<bool(int)> druhExistuje;
    double sazba1 = 0, sazba2 = 0;
    double dphSkupiny = 0; // the VAT percent of the item's material group; 0 when it has none
};

// The messages in their order; empty when the line may be saved.
QStringList proved_uplnou_kontrolu(const KontextKontroly &k, const VstupDokladu &v);
// The lines the form shows: the messages, or two empty lines and "BEZ  CHYBY." after 20 blanks.
QStringList radky_kontroly(const QStringList &zpravy);

// The name beside "Pohyb": "pohyb nezadán", "neznámý druh pohybu" or the kind's Nazev.
QString nazev_pohybu(db::Database &zasoby, const QString &pohyb);
bool druh_pohybu_existuje(db::Database &zasoby, int druh);
// Cislo of the ledger's Kalk_jed; nothing when the table is missing.
std::optional<std::vector<qint64>> kalkulacni_jednotky(const QString &ucetFolder);

// The unit-price calculator from a price with VAT: the VAT rounded up to tenths, the rest.
struct ZCenySDph {
    long double dph = 0, bezDph = 0;
};
ZCenySDph z_ceny_s_dph(long double sDph, long double procento);

// Runs of document numbers in their order ("1 až 3", "7"); the two indented lines when none.
QStringList rady_dokladu(const std::vector<qint32> &doklady);
// The month's numbers from Pohyby by doklad; `pokracovat` is asked before each row (false stops,
// with nothing returned) and told the position.
std::optional<std::vector<qint32>> doklady_v_mesici(db::Database &zasoby, int mesic,
                                                    const std::function<bool(int radek, int celkem)> &pokracovat = {});

// The four lines of the first address of that number in the ledger's Adresy; empty when none.
std::array<QString, 4> radky_adresy(db::Database &ucet, int cislo);
// The name of the customer's delivery place in the invoicing folder's Odb_mist (empty when none);
// nothing when that table is missing, so the form keeps what it shows.
std::optional<QString> odberne_misto_slovy(const QString &fakturyFolder, int odberatel, int misto);

} // namespace inventory
