#pragma once
// The movement print's choice of movements: the sixteen numbered filter rows turned into bounds,
// the test whether a movement is taken, the key table that the same numbers select for sorting and
// sum levels, and the description texts of the layouts.
#include "inventory/data/stock_movements.h"
#include "platform/io/result.h"

#include <QString>

#include <array>

namespace inventory::tisk_pohybu {

constexpr int kRadku = 16;

// Filter rows by their numbers (1-based in the form, 0-based here).
enum Radek {
    Mesic, Datum, Druh, Sklad, Skupina, Nomenklatura, Nazev, Stredisko, Vykon,
    Ind1, Ind2, Ind3, Ind4, Doklad, DodaciList, Odberatel
};

// What the form's edits hold, as typed.
struct Zadani {
    std::array<std::array<QString, 2>, kRadku> meze{}; // lower, upper; rows 6 and 7 use the first only
    std::array<QString, 3> trideni{};  // Edit21..23, the primary key first
    std::array<QString, 3> soucty{};   // Edit24..26, level 1 (innermost) first
    bool zadanaCast = false;           // "Sumarizovat": "zadanou část"
    QString nadpis;                    // Edit39
};

// The bounds of one run (nastav_meze): a blank edit takes the row's default.
struct Meze {
    std::array<double, kRadku> od{}, do_{};
    QString nomenklatura, nazev; // rows 6 and 7 as typed; empty: no test
};
Meze nastav_meze(const Zadani &z);
double vychoziOd(int radek);
double vychoziDo(int radek);

// A ddmmyyyy text, padded with "0" to eight characters, as the number yyyymmdd.
qint64 datum_cislem(const QString &ddmmrrrr);
// A movement's date the same way; no date reads 0.
qint64 datum_cislem(const QDate &datum);

// The delivery-note test: within 0.001 of either bound, or strictly between them.
bool udaj_souhlasi(double horni, double dolni, double hodnota);

bool chci_tu_vetu(const Pohyb &p, const Meze &m);

// The key number 1..16 of a sort or sum field; 0 for a blank one or any other text.
int polozka(const QString &klic);
bool prazdne(const QString &pole);

// The movement field a key sorts by, spelled as the work tables name it; empty for none.
QString pole_trideni(int polozka);
QString jak_tridit(const QString &klic); // the sort field followed by ";", empty for none
QString za_co_je_soucet(const QString &klic);
QString za_co_soucet_do_zahlavi(const QString &klic);
QString hodnota_pro_soucet(const QString &klic, const Pohyb &p, const Zadani &z);

// Equal sort fields, compared as texts, refuse the run with their message.
io::Status proved_kontrolu_zadani(const Zadani &z);

QString jak_je_to_tridene(const Zadani &z);
QString jake_jsou_tu_soucty(const Zadani &z);
QString jake_bylo_omezeni(const Zadani &z, const Meze &m);

// The accounting overview's period line for months od..do_ of year rok.
QString obdobi_prehledu(int od, int do_, int rok);

// The caption of the collective issue note's outermost level: an indication's own name for the
// keys 10 to 13, else the key's footer caption.
QString popis_vydejky(const QString &klic, const std::array<QString, 4> &indikace);

} // namespace inventory::tisk_pohybu
