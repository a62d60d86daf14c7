#pragma once
// One row of Him: a long-term asset as the card, the depreciation and the register see it.
// An empty field stays empty (std::nullopt): the rules tell an empty retirement month from 0.
#include "platform/db/db.h"

#include <QString>

#include <array>
#include <optional>

namespace assets {

using Udaj = std::optional<double>;

struct Majetek {
    qint64 Pocitadlo = 0;  // 0 for an asset not yet written
    QString Inv_cislo, Nazev, Skp, CZ_C;
    Udaj Vstupni_cena_ucetni_11, Opravky_ucetni_11, zbytkova_hodnota, Ucetni_procento;
    Udaj Mesic_zarazeni, Rok_zarazeni, Kod_zarazeni, Mesic_vyrazeni, Kod_vyrazeni;
    Udaj maj_ucet_su, maj_ucet_au, Ucetni_skupina, Odpisova_skupina, Stredisko, Vykon, Mistnost, Stroj;
    Udaj Vstupni_cena_danova_11, Povyseni, Opravky_danove_11, Danova_skupina, Danove_procento, Ktery_rok;
    Udaj Rocni_danovy_odpis, Rok_zvyseni_vstupni_ceny;
    std::array<Udaj, 13> vst{}, odpis{};  // months 1..12, index 0 unused
    std::array<QString, 13> radek{};      // lines 1..12

    // The members by the table's field names, for the row's reading and writing.
    Udaj *udaj(const QString &pole);
    const Udaj *udaj(const QString &pole) const;
    QString *text(const QString &pole);
};

// A value or 0 for an empty field.
inline double hodnota(const Udaj &u) { return u.value_or(0.0); }

Majetek majetekZeZaznamu(const db::Record &r);
// The row's fields in the order of the Him table, without the counter.
db::Record zaznamMajetku(const Majetek &m);

// Writes the asset: a new one (Pocitadlo 0) is appended and gets its counter, another replaces
// its row by the counter. Throws db::Error when the row is gone.
void zapisMajetek(db::Database &invMaj, Majetek &m);
// Appends the asset to another table of Him's layout (a transfer's work table).
void vlozMajetek(db::Database &db, const QString &tabulka, const Majetek &m);
// Writes only what a depreciation run computes: vst1..12, odpis1..12 and Rocni_danovy_odpis.
void zapisOdpisy(db::Database &invMaj, const Majetek &m);

} // namespace assets
