#pragma once
// The print centre's choice of assets: the typed limits turned into bounds, the values of an asset
// at the end of the report month, the test whether it is taken, the items that sort and subtotal
// the lists, and the header texts of the layouts.
#include "assets/tables/asset_record.h"
#include "platform/io/result.h"

#include <QString>

#include <array>
#include <optional>

namespace assets::tisky {

// The pairs of limit edits, in the order the limits are tested.
enum Mez {
    Skp, UcetniSkupina, OdpisovaSkupina, Stredisko, Vykon, Mistnost, Stroj, UcetSU, UcetAU,
    Procento, MesicniOdpis, VstupniCena, Opravky, Zustatek, RokZarazeni, PocetMezi
};

enum class Odpisy { Vse, JenOdpisovane, JenNeodpisovane };        // scOdpisy
enum class Odepsane { Vse, JenNeodepsane, JenOdepsane };          // RadioButton1..3

// What the window's edits hold, as typed.
struct Zadani {
    QString mesic;                                  // Edit1
    QString invCislo;                               // scfInvCislo
    std::array<std::array<QString, 2>, PocetMezi> meze{};  // from, to
    QString nadpis;                                 // Edit30
    std::array<QString, 3> trideni{};               // Edit50..52, first key first
    std::array<QString, 3> soucty{};                // Edit53..55, level 1 innermost
    Odpisy odpisy = Odpisy::Vse;
    Odepsane odepsane = Odepsane::Vse;
};

// The bounds of one run (nastav_meze); a blank edit takes its default.
struct Meze {
    int mesic = 0;
    QString invCislo;                 // trimmed; empty: no limit
    QString skpOd, skpDo;
    bool skpDoOtevrene = true;        // a blank upper SKP edit leaves the upper side open
    std::array<double, PocetMezi> od{}, do_{};
};
Meze nastav_meze(const Zadani &z);
// The default bounds of a pair.
double vychoziOd(Mez m);
double vychoziDo(Mez m);

// A decimal value passes within 0.001 of either bound or strictly between them.
bool udaj_souhlasi(double horni, double dolni, double hodnota);

// Values of an asset at the end of month m.
struct HodnotyMesice {
    double odpisOdPocRoku = 0, opravky = 0, mesicniOdpis = 0, vstupniCena = 0, zustatek = 0;
};
HodnotyMesice najdi_hodnoty_pro_uctovany_mesic(const Majetek &m, int mesic);
double suma_odpisu(const Majetek &m);

bool chci_tu_vetu(const Majetek &m, const HodnotyMesice &h, const Meze &meze, const Zadani &z, int rok);

// One item of the sort and sum keys, 1 to 14; 0 for a blank key or one selecting no item.
int polozka(const QString &klic);
QString jak_tridit(const QString &klic);               // the sort field, empty for none
QString hodnota_pro_soucet(const QString &klic, const Majetek &m, const HodnotyMesice &h);
QString za_co_je_soucet(const QString &klic);
QString za_co_soucet_do_zahlavi(const QString &klic);

// The sort keys: the same item twice refuses the run with its message.
io::Status proved_kontrolu_zadani(const Zadani &z);

QString jak_je_to_tridene(const Zadani &z);
QString jake_jsou_tu_soucty(const Zadani &z);
QString jake_bylo_omezeni(const Zadani &z, const Meze &meze);

// Texts the layouts receive for month `mesic` of year `rok`.
struct TextyVystupu {
    QString nadpisPolozkovy, nadpisSumarni, rok;
    QString trideni, soucty, omezeni;
    QString hlavaOdpisu;     // wide list: "MM/yyyy"
    QString hlavaK;          // wide list: " k d.MM.yyyy"
    QString odpisZa, odpis01, opravkyK, zustatekK;  // narrow list
    QString stavK;           // summary list's date line
    std::array<QString, 3> popisSouctu{};   // levels 1..3
    std::array<QString, 3> hlavaKlice{};    // levels 1..3
    std::array<bool, 3> tisknoutUroven{};   // levels 1..3: the sum key is filled
};
TextyVystupu textyVystupu(const Zadani &z, const Meze &meze, int rok);

// The summary list's key columns: the level (1..3) shown in the first, second and third column.
std::array<int, 3> sloupceSumarni(const Zadani &z);

} // namespace assets::tisky
