#pragma once
// Opening states of the herd at 1 January: group rows (Zvi_hrom) and item rows (Zvi_pol), their
// checks, the price shown, the inventory numbering and the depreciation of animals kept as assets.
#include "livestock/data/code_lists.h"
#include "livestock/registers/movement_kinds.h"

#include <QDateTime>
#include <QStringList>

#include <array>

namespace livestock {

// Fields of both windows as typed. Group window: kategorie 0, staj 1, kusy 2, kila 3, kc 4.
// Item window adds opravky_ucetni 5, opravky_danove 6, mesic 7 and the number list 8.
enum PolePocatku { pKategorie, pStaj, pKusy, pKila, pKc, pOpravkyUcetni, pOpravkyDanove, pMesic, pCisla };

struct ZadaniPocatku {
    QString kategorie{}, staj{}, kusy{}, kila{}, kc{};
    QString opravky_ucetni{}, opravky_danove{}, mesic{};
    QStringList cisla{}; // the item window's inventory numbers, one a line
};

// The price per piece or kilogram, rounded to hellers halves to even; 0 for an unknown category
// or a quantity of 0.
double cena_pocatku(const ZadaniPocatku &z, const Ciselniky &c);
// A price is computed (a known category and a quantity): it is shown even when it rounds to 0.
bool cena_pocatku_se_pocita(const ZadaniPocatku &z, const Ciselniky &c);

ChybaPole zkontroluj_hromadne(const ZadaniPocatku &z, const Ciselniky &c);
ChybaPole zkontroluj_polozkove(const ZadaniPocatku &z, const Ciselniky &c);

// "Kusy" changed: the lines 1.."kusy", each followed by the code.
QStringList inventarni_cisla(const QString &kusy, const QString &kodex);
// "Doplň čís. řadu do konce" on line `radek`.
QStringList dopln_radu(const QStringList &cisla, int radek, const QString &kodex);

// Monthly accounting plan of one animal from the start month included (index 0 unused).
std::array<double, 13> plan_odpisu_pocatku(double kc, double opravky, double procento, int mesic);
// The tax amount of the first year from the category's group, percentage and year.
double rocni_danovy_odpis(double vstupni, double opravky, int skupina, double procento, int ktery_rok);

// Writes one opening row after the checks passed; `stamp` gives each row its write stamp.
io::Status zapis_hromadny(db::Database &zvirata, const ZadaniPocatku &z, const Ciselniky &c, RazitkoZapisu &razitko,
                          const QDateTime &okamzik);
// Writes "Kusy" animals in one transaction; refuses a number list that does not give each animal
// a whole number of at most 12 digits.
io::Status zapis_polozkovy(db::Database &zvirata, const ZadaniPocatku &z, const Ciselniky &c, RazitkoZapisu &razitko,
                           const QDateTime &okamzik);

} // namespace livestock
