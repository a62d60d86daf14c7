#pragma once
// Value and depreciation of an animal kept as an asset when its row is written: the category's
// asset basis, the monthly accounting plan of the year, the tax data, and the value a transferred
// animal carries into its new row.
#include "livestock/data/code_lists.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>

namespace livestock {

using Hlaska = std::function<void(const QString &)>;
using Dotaz = std::function<bool(const QString &)>;

// The values of the animal retired in this save just before its new row is written; all zero
// when the save retired nothing.
struct PrenosVyrazeneho {
    double kcs = 0;     // accounting value: kcs_0 and the twelve months
    double opravky = 0; // accumulated accounting depreciation
    double kg = 0;
    double koruny = 0;  // item value
    double opravky_danove_11 = 0, povyseni = 0;
    double Ucetni_procento = 0, Danove_procento = 0, Ktery_rok = 0;
    std::array<QString, 13> radek{};  // card lines 1..12
    int puvodni_kategorie = 0;
    QString KodZemeOdkud, KodZemeKam, Plemeno, StatniRegOtce;
    QDate Datum_narozeni;
    std::array<double, 13> odpis{}; // months 1..12 as they stood before the retirement
};

// The category's asset block of 25 characters, read by position.
struct PodkladyHIM {
    int ucetni_skupina = 0, odpisova_skupina = 0;
    double ucetni_procento = 0;
    QString skp;
    int danova_skupina = 0;
    double danove_procento = 0;
    int ktery_rok = 0;
};
PodkladyHIM rozloz_podklady(const QString &podklady);

// The block of the category's code-list entry; empty, after the message, for an unknown category.
QString hledej_podklady_pro_vypocty_HIM(const Ciselniky &c, int kategorie, const Hlaska &zprava);

// The asset columns of a new animal row.
struct UdajeHIM {
    double Kcs_0 = 0, Opravky_0 = 0, opravky_danove_11 = 0, povyseni = 0; // set before the computations
    std::array<double, 13> odpis{}; // months 1..12
    int Ucetni_skupina = 0, Odpisova_skupina = 0;
    double Ucetni_procento = 0;
    QString Skp;
    int Danova_skupina = 0;
    double Danove_procento = 0;
    int Ktery_rok = 0;
    double Vstupni_cena_danova_11 = 0, Rocni_danovy_odpis = 0;
};

// The monthly plan after month `mesic`, or from it for a transfer 49 between two categories kept as
// assets (`mezi_HIM`); a move 48 carries the retired row's months from `mesic` on.
void spocitej_ucetni_odpis(UdajeHIM &u, const QString &podklady, int pohyb, int mesic, bool mezi_HIM,
                           const PrenosVyrazeneho &prenos);
// The year's tax amount: straight line by percentage or accelerated by the group's coefficients,
// never above the tax residual value.
void proved_vypocty_danove(UdajeHIM &u, const QString &podklady, int pohyb, const PrenosVyrazeneho &prenos);

// The acquisition value and accumulated depreciation a transferred animal's new row starts with,
// by the evidence kinds of the source and target categories; other kinds leave both unchanged.
void nastav_hodnoty_pro_zarazeni_polozky(int puvodni, int nova, const PrenosVyrazeneho &prenos, double &opravky,
                                         double &Kcs, const Hlaska &zprava);

} // namespace livestock
