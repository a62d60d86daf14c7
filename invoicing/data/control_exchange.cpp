/*
 * Copies values between the control records and the plain structs the forms use. On the way in,
 * option bytes become list positions; on the way back, texts are cut to the widths of the record
 * fields. The record is updated in place, so members without a box on the form keep their values.
 * The two invoice forms share a pair of templates for their common boxes and differ in how they
 * return an option left without a choice.
 */
#include "invoicing/data/control_exchange.h"

namespace invoicing {

namespace {
// A byte outside 1 to 3 shows as no choice: 2 stays 2, while 0 or 7 gives 0.
int volba(int bajt)
{
    return bajt >= 1 && bajt <= 3 ? bajt : 0;
}

// Position 0 leaves the byte alone, so a stored 7, shown as no choice, is still 7 after the form
// returns.
void vrat(int &bajt, int pozice)
{
    if (pozice > 0)
        bajt = pozice;
}

template <std::size_t N>
std::array<QString, N> oriznute(const std::array<QString, N> &texty, int kapacita)
{
    std::array<QString, N> v;
    for (std::size_t i = 0; i < N; ++i)
        v[i] = texty[i].left(kapacita);
    return v;
}

// The own bank, numbering and footer boxes that both invoice forms share.
template <typename R, typename U>
void spolecneDoFormy(const R &r, U &u)
{
    u.cislo_faktury = r.cislo_faktury;
    u.kod_statu = r.kod_statu;
    u.kod_banky = r.kod_banky;
    u.cislo_uctu = r.cislo_uctu;
    u.banka_slovy = r.banka_slovy;
    u.konstantni_symbol = r.konstantni_symbol;
    u.splatnost_dni = r.splatnost_dni;
    u.texty_paty = r.texty_paty;
    u.kde_je_ucetnictvi = r.kde_je_ucetnictvi;
}

// The lengths here repeat the widths in the record layouts, for example 12 for the invoice number;
// change both together. R and U need only members of the same names.
template <typename R, typename U>
void spolecneZFormy(R &r, const U &u)
{
    r.cislo_faktury = u.cislo_faktury.left(12);
    r.kod_statu = u.kod_statu.left(4);
    r.kod_banky = u.kod_banky.left(4);
    r.cislo_uctu = u.cislo_uctu.left(20);
    r.banka_slovy = u.banka_slovy.left(30);
    r.konstantni_symbol = u.konstantni_symbol.left(4);
    r.splatnost_dni = u.splatnost_dni.left(2);
    r.texty_paty = oriznute(u.texty_paty, 70);
    r.kde_je_ucetnictvi = u.kde_je_ucetnictvi.left(1);
}
} // namespace

UdajeFormy5 Dame_ridici_udaje_do_Form5(const RidFaZ &r)
{
    UdajeFormy5 u;
    spolecneDoFormy(r, u);
    u.mena = r.mena;
    u.zpusob_uhrady = r.zpusob_uhrady;
    u.typ_faktury = r.typ_faktury;
    // The order of the six positions is fixed by index and must match the one in
    // vratime_ridici_udaje_z_form5.
    u.volby = {volba(r.struktura_cisla), volba(r.po_vystaveni_uctovat), volba(r.po_vystaveni_archivovat),
               volba(r.texty_po_tisku),  volba(r.vynosy_uctovat),       volba(r.zaokrouhlit)};
    return u;
}

void vratime_ridici_udaje_z_form5(RidFaZ &r, const UdajeFormy5 &u)
{
    spolecneZFormy(r, u);
    r.mena = u.mena.left(4);
    r.zpusob_uhrady = u.zpusob_uhrady.left(20);
    // The kind bypasses volba and its limit of 3, since kinds go up to 6. A negative position is
    // stored as 0.
    r.typ_faktury = qMax(0, u.typ_faktury);
    vrat(r.struktura_cisla, u.volby[0]);
    vrat(r.po_vystaveni_uctovat, u.volby[1]);
    vrat(r.po_vystaveni_archivovat, u.volby[2]);
    vrat(r.texty_po_tisku, u.volby[3]);
    vrat(r.vynosy_uctovat, u.volby[4]);
    vrat(r.zaokrouhlit, u.volby[5]);
}

ZahlaviFaktury Nastav_zahlavi_ve_form5(int typ)
{
    switch (typ) {
    case 1: case 4: case 5: return ZahlaviFaktury::SDatemPlneni;
    case 2: case 3: case 6: return ZahlaviFaktury::BezDatumuPlneni;
    default: return ZahlaviFaktury::BezZmeny;
    }
}

UdajeFormy15 Dame_ridici_udaje_do_Form15(const RidFaS &r)
{
    UdajeFormy15 u;
    spolecneDoFormy(r, u);
    u.skupiny_trzeb = r.skupiny_trzeb;
    u.ucty_trzeb = r.ucty_trzeb;
    // Only 1 ticks the box. Other values show it empty and come back as 2, so a stored 0 turns
    // into 2.
    u.uctovat = r.po_vystaveni_uctovat == 1;
    u.archivovat = r.po_vystaveni_archivovat == 1;
    u.struktura_cisla = volba(r.struktura_cisla);
    u.zaokrouhlit = volba(r.zaokrouhlit);
    u.doklad_dph = volba(r.doklad_dph);
    return u;
}

void vratime_ridici_udaje_z_form15(RidFaS &r, const UdajeFormy15 &u)
{
    spolecneZFormy(r, u);
    r.skupiny_trzeb = oriznute(u.skupiny_trzeb, 3);
    r.ucty_trzeb = oriznute(u.ucty_trzeb, 14);
    r.po_vystaveni_uctovat = u.uctovat ? 1 : 2;
    r.po_vystaveni_archivovat = u.archivovat ? 1 : 2;
    // Unlike the issued-invoice form, no choice is stored as 0 and replaces the earlier byte.
    r.struktura_cisla = qMax(0, u.struktura_cisla);
    r.zaokrouhlit = qMax(0, u.zaokrouhlit);
    r.doklad_dph = qMax(0, u.doklad_dph);
}

UdajeFormy23 Nastav_hodnoty_na_form23(const RidKni &rid, int rok_faktur)
{
    return {rid.knihy_v_prikazu, QStringLiteral("týkající se roku ") + QString::number(rok_faktur) + QLatin1Char('.')};
}

} // namespace invoicing
