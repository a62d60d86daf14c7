#pragma once
// What one receipt or issue line does to its price-list item and which movement it writes: the
// final state, the residue, the negative-stock rule, the movement row, the item's update, and the
// save that writes both rows in one transaction. The invoicing program books its stock issues
// through the same save.
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace inventory {

// A value kept with 3 (quantities) or 2 (amounts) decimals: written as fixed text and read back.
long double drz3(long double x);
long double drz2(long double x);

struct KonecnyStav {
    long double Q1 = 0, V1 = 0;
    long double T = 0;          // the line's total after the residue rule
    bool celkemPrazdne = false; // a receipt whose total box is empty (counts as 0)
};

// p = 1 sets the total to q·c; p = 2 keeps the typed total (empty: nothing). An issue's value
// always comes from q·c.
KonecnyStav spocitej_konecny_stav(bool vydej, long double Q0, long double V0, long double q, long double c,
                                  std::optional<long double> T, int p);

// The stock price the form shows after the line: V1/Q1 to hundredths, the item's own when Q1 is 0.
long double vysledna_cena(const KonecnyStav &s, double cenaPolozky);

enum class ZapornyStav { Povolen, Zakazan, Dotaz };
// What zaporny_stav says of a final quantity; Povolen when it is not negative.
ZapornyStav zaporny_stav(const RidZas &rid, long double Q1);
QString zprava_zaporny_zakazan(); // "V ceníku bude záporný stav - dle parametrů je to nepovolené."
QString otazka_zaporny();         // "V ceníku bude záporný stav - povolit?"

// One line of the document form as typed; the optional fields are written only when present.
struct RadekDokladu {
    int druh = -1;
    QDate datum;
    qint32 doklad = 0;
    int obdobi = 0;
    long double q = 0, c = 0;
    std::optional<long double> T; // empty total box
    QString text;
    std::optional<int> stredisko;
    std::optional<int> vykon; // only when the kind requires one
    std::array<std::optional<qint32>, 4> ind;
    std::optional<double> dod_list;
    struct Adresa {
        qint32 cislo = 0;
        std::array<QString, 4> radky;
    };
    std::optional<Adresa> dodavatel; // the supplier block is shown
    struct Fakturace {
        Adresa odberatel;
        int misto = 0;
        double cena_bez_dph = 0, procento_dph = 0;
    };
    std::optional<Fakturace> fakturace; // the invoicing block is shown; wins over the supplier
};

// The line's state on an item: an issue takes the item's stock price, a receipt keeps its total.
KonecnyStav stav_radku(const RidZas &rid, const PolozkaCeniku &p, const RadekDokladu &r);
Pohyb veta_o_pohybu(const RidZas &rid, const PolozkaCeniku &p, const RadekDokladu &r, const KonecnyStav &s);
// The item after the line: state, stock price, last receipt or issue, and on a receipt the levels.
void edituj_cenik(const RidZas &rid, PolozkaCeniku &p, const RadekDokladu &r, const KonecnyStav &s);
// skladova_prirazka_Kcs and dan_z_pridane_hodnoty: the percentage of the base to hundredths.
long double procento_z(long double zaklad, long double procento);

// Saves the line on the item `pocitadlo`: the item's state is read again inside the transaction
// and the line recomputed from it, the negative-stock rule applied (`povolit` answers the
// question), then the movement and the item are written together. True when written, false when
// the question was answered No. `poPohybu` runs after the movement row (tests fail it there).
io::Result<bool> uloz_radek(db::Database &zasoby, const RidZas &rid, qint64 pocitadlo, const RadekDokladu &r,
                            const std::function<bool()> &povolit, const std::function<void()> &poPohybu = {});

QString zprava_polozka_zmizela(); // the item was removed by another session

} // namespace inventory
