#pragma once
// The control records handed to the forms that edit them and taken back, as plain values: the
// issued invoice, the stock invoicing run and the bank orders fill their boxes from these structs
// and return them. List choices are positions from 1; 0 means none chosen.
#include "invoicing/data/control_records.h"

#include <array>

namespace invoicing {

// The issued-invoice form's boxes that rid_fa_z fills.
struct UdajeFormy5 {
    QString cislo_faktury, kod_statu, kod_banky, cislo_uctu, banka_slovy, konstantni_symbol, mena, splatnost_dni;
    std::array<QString, 5> texty_paty;
    QString zpusob_uhrady;   // the item with exactly this text; empty: none
    int typ_faktury = 0;     // position in the kind list
    // "Struktura čísla faktury", "Faktury po vystavení" (post, archive), "Po tisku texty v tabulce",
    // "Výnosy účtovat", "Celkem zaokrouhlit". Into the form: 0 leaves the list as it was.
    std::array<int, 6> volby{};
    QString kde_je_ucetnictvi; // "Účetnictví na jednotce"
};

UdajeFormy5 Dame_ridici_udaje_do_Form5(const RidFaZ &rid);
// Texts cut to their fields; an option without a choice keeps its byte. The document number and
// the posting template are the posting's.
void vratime_ridici_udaje_z_form5(RidFaZ &rid, const UdajeFormy5 &u);

// The header by the invoice kind: kinds 1, 4, 5 show the date of the taxable supply; 2, 3, 6 hide
// it and empty the VAT-rate column of the item rows; any other changes nothing.
enum class ZahlaviFaktury { BezZmeny, SDatemPlneni, BezDatumuPlneni };
ZahlaviFaktury Nastav_zahlavi_ve_form5(int typ_faktury);

// The stock invoicing form's boxes that rid_fa_s fills.
struct UdajeFormy15 {
    QString cislo_faktury, kod_statu, kod_banky, cislo_uctu, banka_slovy, konstantni_symbol, splatnost_dni;
    std::array<QString, 5> texty_paty;
    std::array<QString, 6> skupiny_trzeb; // "Tržby od-do" of lines 1..3
    std::array<QString, 6> ucty_trzeb;
    bool uctovat = false;     // "Po vystavení faktury účtovat"; also shows the posting panel
    bool archivovat = false;  // "Po vystavení faktury archivovat"
    int struktura_cisla = 0, zaokrouhlit = 0, doklad_dph = 0;
    QString kde_je_ucetnictvi; // "Účetnictví je na jednotce"
};

UdajeFormy15 Dame_ridici_udaje_do_Form15(const RidFaS &rid);
void vratime_ridici_udaje_z_form15(RidFaS &rid, const UdajeFormy15 &u);

// The bank-order form: "kniha 1" to "kniha 9" and the year line "týkající se roku 2024.".
struct UdajeFormy23 {
    std::array<bool, RidKni::kKnih> knihy{};
    QString rok;
};
UdajeFormy23 Nastav_hodnoty_na_form23(const RidKni &rid, int rok_faktur);

} // namespace invoicing
