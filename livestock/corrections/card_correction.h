#pragma once
// The tax and accounting data of one animal's card, opened from the card viewer: the yearly tax
// depreciation and the monthly accounting plan as the boxes stand, the checks and the write into the
// animal's row and the viewer's row. Widget-free.
#include <QString>
#include <QStringList>

#include <array>

namespace db {
class Database;
}
namespace livestock {
class Ciselniky;
}

namespace livestock::opravy {

// The seven boxes as typed.
struct DanoveBoxy {
    QString vstupni, povyseni, opravky, skupina, procento, rok, rokZvyseni;
};

struct DanoveUdaje {
    double Vstupni_cena_danova_11 = 0, Povyseni = 0, Opravky_danove_11 = 0, Danove_procento = 0;
    int Danova_skupina = 0, Ktery_rok = 0, Rok_zvyseni_vstupni_ceny = 0;
    double Rocni_danovy_odpis = 0;
};
DanoveUdaje danove_z_boxu(const DanoveBoxy &b); // the yearly amount left 0
DanoveBoxy boxy_z_danovych(const DanoveUdaje &u);

// The year's tax amount: straight line by the percentage, or accelerated by the group's
// coefficients when a year is given (groups 1 to 6, else 0); never above the residual value.
double rocni_danovy_odpis(const DanoveUdaje &u);

// Empty, or why the data may not be saved.
QString kontrola_danovych(const DanoveUdaje &u);

// The card's row of the viewer's work table: its data and the animal's counter.
DanoveUdaje nacti_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, qint64 *rec_puv);

// Writes the animal's row, then the viewer's row, in one transaction. False, with nothing changed,
// when the animal's row is missing.
bool uloz_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, const DanoveUdaje &u);

inline QString kChybaOpravy() { return QStringLiteral("Závažná chyba při opravě - nepokračujte."); }

} // namespace livestock::opravy

namespace livestock::opravy {

// The accounting boxes as typed: entry and retirement (date, movement, document, posting month,
// text, origin or destination), then the inventory number and the asset data.
struct UcetniBoxy {
    std::array<QString, 6> zar, vyr; // Datum, Pohyb, Doklad, Měsíc zúčtování, Text, Odkud - kam
    QString inv, ucetniSkupina, odpisovaSkupina, skp, procento, vstupni, opravky;
};

// The card's row: its boxes, its category, whether it is kept as an asset and its stored months.
struct UcetniKarta {
    UcetniBoxy b;
    int Kategorie = 0, Staj = 0;
    bool him = false;
    std::array<double, 13> odpis{}; // A1..A12, index 0 the year's total
};
UcetniKarta nacti_ucetni(db::Database &zvirata, const Ciselniky &c, const QString &tabulka, qint64 radek);

// The monthly accounting depreciation as the boxes stand (index 0 the year's total); depreciation
// stops before the retirement month.
std::array<double, 13> ucetni_plan(const UcetniBoxy &b);

// The check lines in order; saving is allowed only without any.
QStringList kontrola_ucetnich(const UcetniBoxy &b, bool him, const Ciselniky &c);
// Empty, or why the data may not be saved.
QString kontrola_opravek(const UcetniBoxy &b);

// Writes the animal's row, then the viewer's row, in one transaction; an empty box empties its
// column. False, with nothing changed, when the animal's row is missing.
bool uloz_ucetni(db::Database &zvirata, const QString &tabulka, qint64 radek, const UcetniBoxy &b, bool him,
                 const std::array<double, 13> &plan);

} // namespace livestock::opravy
