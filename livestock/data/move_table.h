#pragma once
// The move table of a move, transfer or issue of item animals: the marked animals that leave and
// the ones that stay, their recorded and actual kilograms and the correction per piece; and the
// writing of that correction into the animals' rows, so the stable's recorded kilograms hold.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>

namespace livestock {

// T[r][c], rows 1 "převádíme:" and 2 "zůstává:", columns 1 pieces, 2 recorded kg, 3 actual kg,
// 4 correction, 5 correction per piece, 6 value; index 0 unused.
struct TabulkaPresunu {
    std::array<std::array<double, 7>, 3> T{};
    bool operator==(const TabulkaPresunu &) const = default;
};

// Positions of an animal line of the three move panels (1-based, as the lines are read).
inline constexpr int kZnackaPresunu = 36; // "ANO" at 36-38
bool radek_oznacen_presun(const QString &radek);
double kg_radku_presunu(const QString &radek);      // 13-20
double hodnota_radku_presunu(const QString &radek); // 21-32
qint64 pocitadlo_radku_presunu(const QString &radek); // after the mark, 39-49

// Spocitej_tabulku_na_panelu_27 to 29. `kg_skutecne` is the actual-kilogram field: blank takes the
// recorded kilograms; a text that is no whole number throws framework::ChybaPrevodu.
TabulkaPresunu spocitej_tabulku_presunu(const QStringList &radky, const QString &kg_skutecne);

// The rest the last animal of a row takes: the correction less the per-piece part of the others.
double zbytek_korekce(const TabulkaPresunu &t, int r);

// uprav_tabulku_na_panelu_27 to 29: adds the correction to the month's kg_kor_ of every listed
// animal and sets its koruny_kor_ to the new kilograms times the gain price. `panel` is 27, 28 or
// 29; an animal row that is gone stops the writing with the message (rows written so far stay for
// the caller's transaction to keep or drop).
io::Status uprav_tabulku_presunu(db::Database &zvirata, const QStringList &radky, const TabulkaPresunu &t,
                                 int mesic, double cena_prirustku, int panel);

} // namespace livestock
