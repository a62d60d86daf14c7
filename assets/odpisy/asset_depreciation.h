#pragma once
// The depreciation of one long-term asset in the open year `rok`, computed into its own fields.
#include "assets/tables/asset_record.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace assets::odpisy {

// The asset is held from its month of entry, included, to its month of retirement, excluded;
// one entered in an earlier year is held from January.
bool meli_jsme_ho(const Majetek &m, int rok, int mesic);
// The month's accounting depreciation of a month-end price.
long double individuelni_ucetni_odpis(const Majetek &m, long double cena);
bool vstupni_cena_ucetni_zmenena(const Majetek &m, int rok);
// odpis1..12 and, for a price constant over the year, vst1..12. A name holding "!!!" keeps the
// user's own monthly values.
void proved_vypocty_ucetni(Majetek &m, int rok);

bool vstupni_cena_danova_byla_zvysena(const Majetek &m, int rok);
// "VKLAD RRRR" on the first line, RRRR the year of entry.
bool zarazujeme_vklad(const Majetek &m);
// The yearly amount x after the half-year rule (rounded up to crowns) and "tax equals accounting".
long double spocitej_danovy_odpis(const Majetek &m, long double x);
void proved_vypocty_danove(Majetek &m, int rok);
// The rate hint: empty while hidden, else "(20)", "(22,25)", "(???)" or "D=Ú". The card's hint;
// the register's reads empty fields as 0, shows whatever the tax switch and knows no "D=Ú".
enum class Napoveda { Karta, Registr };
QString zkontroluj_procento_danoveho_odpisu(const Majetek &m, int rok, bool danoveHodnoty,
                                            Napoveda kde = Napoveda::Karta);

// The year of straight-line tax depreciation the open year is for the asset, as the law's table names it.
enum class RokOdpisu { Prvni, Dalsi, ZvysenaCena };
RokOdpisu rok_danoveho_odpisu(const Majetek &m, int rok);
// The group's plain straight-line rate for that year (what a new asset is offered), and the highest
// the law allows there (the raised first-year rate included); nothing for a group without rates.
std::optional<double> danova_sazba(const Majetek &m, int rok);
std::optional<double> nejvyssi_danova_sazba(const Majetek &m, int rok);
// The card's check lines for a straight-line rate above that highest; empty when within it.
QStringList kontrola_danove_sazby(const Majetek &m, int rok);

bool je_preodepsany(const Majetek &m, int rok, int mesic, long double cena, long double opravky);
// The first over-depreciated month, 0 for none.
int Kontrola_preodepsani(const Majetek &m, int rok);

} // namespace assets::odpisy
