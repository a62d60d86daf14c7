#pragma once
// Stock documents: the movements that share month, document number and kind, listed with a
// filter, told apart by kind (receipt, issue, sales, transfer note), their lines with the
// computed prices, the VAT recap of a sales document and the correction of its address.
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
class Record;
} // namespace db

namespace inventory::doklady {

enum class Druh { Prijemka, Vydejka, Prodejka, Prevodka, Zadny };

// The kind of document of a movement kind by the control record: a transfer kind, a receipt
// (not 0), an issue outside the first invoicing range, or a sales one within it.
Druh druh_dokladu(int pohyb, const RidZas &rid);

struct Filtr {
    QString doklad, obdobi, nomenklatura, nazev, odberatel, pohyb;
    std::optional<QDate> datum;
    bool prijemky = false, vydejky = false, prodejky = false, prevodky = false;
};

struct Dotaz {
    QString sql;
    QVariantMap params;
};

// The document list (UCETNI_OBDOBI, DOKLAD, POHYB, CELKEM), newest month and number first.
// Every typed value is bound, never written into the statement.
Dotaz dotaz_dokladu(const Filtr &f, const RidZas &rid);

struct Klic {
    int mesic = 0;
    qint32 doklad = 0;
    int pohyb = 0;
};

// The document's lines by entry; a transfer note's lines are every movement of its number and
// month, whatever the kind (both halves of each transfer).
Dotaz dotaz_radku(const Klic &k);
Dotaz dotaz_prevodky(const Klic &k);
std::vector<Pohyb> radky(db::Database &zasoby, const Dotaz &d);

// The computed prices of a line, to 2 decimals with halves away from zero.
struct Ceny {
    double cal_cena_vcetne = 0, cal_celkem_bez = 0, cal_celkem_vcetne = 0;
};
Ceny ceny(double cenaBezDph, double procentoDph, double mnozstvi);
Ceny ceny(const db::Record &r);

struct Rekapitulace {
    double s1 = 0, s2 = 0, s3 = 0;
    double z0 = 0, z1 = 0, z2 = 0, z3 = 0;
    double d1 = 0, d2 = 0, d3 = 0;
    double v1 = 0, v2 = 0, v3 = 0;
    double celkem = 0; // up to whole crowns
};

// Over the document's own lines; a rate slot of 0 takes no base, so zero-rate lines count once, in z0.
Rekapitulace rekapitulace(const std::vector<Pohyb> &radky, const std::array<double, 3> &sazby);
// The total rounded up to whole crowns (by its haléře).
double zaokrouhli_nahoru(double castka);

// The address line of the list: the first line's adr1 when it holds more than blanks.
QString adresa(const std::vector<Pohyb> &radky);

// Every line of the document gets the four address lines, in one statement.
io::Status oprav_adresu(db::Database &zasoby, const Klic &k, const std::array<QString, 4> &adresa);

} // namespace inventory::doklady
