#pragma once
// The prints of small assets: the choice of items, the eight sort and sum keys, the price bands,
// the heading texts and the work table the two lists read.
#include "assets/tables/small_asset_record.h"
#include "platform/io/result.h"

#include <QDate>

#include <array>
#include <functional>
#include <memory>

namespace assets::ddm {

// The range pairs in the window's order.
enum Rozsah { RStred, RMistnost, ROsoba, RSkupina, RCena, RCelkem, RUcetSU, RUcetAU, PocetRozsahu };

struct ZadaniTisku {
    std::array<std::array<QString, 2>, PocetRozsahu> rozsahy{};  // from, to, as typed
    QString mesicOd, rokOd, mesicDo, rokDo;
    QString cislo, nazev, klice;
    bool jenNenulove = true;
    QString nadpis;
    std::array<QString, 3> trideni{};  // Edit21..23, highest first
    std::array<QString, 3> soucty{};   // Edit24..26, lowest first
};

struct MezeTisku {
    std::array<double, PocetRozsahu> od{}, do_{};
    QDate zacatek, konec;
    bool bezObdobi = true;  // all four period inputs blank
};
// The limits; a period month outside 1 to 12 is refused ("Chybně zadané období.").
io::Result<MezeTisku> nastav_meze(const ZadaniTisku &z, int rok);
bool udaj_souhlasi(double hodnota, double dolni, double horni);
bool chci_tu_vetu(const PolozkaDdm &p, const MezeTisku &m, const ZadaniTisku &z);

// Price band of a price per piece: A up to 1000, B up to 3000, C above; '?' for no number.
QChar hladina(double cena);
QString textHladiny(QChar hladina);

// Keys 1..8 (0 for none): the sort field, the subtotal value of an item, the footer label, the name.
int klic(const QString &text);
QString jak_tridit(const QString &text);
QString hodnota_pro_soucet(const QString &text, const PolozkaDdm &p);
QString za_co_je_soucet(const QString &text);
QString za_co_soucet_do_zahlavi(const QString &text);

io::Status proved_kontrolu_zadani(const ZadaniTisku &z);
QString jak_je_to_tridene(const ZadaniTisku &z);
QString jake_jsou_tu_soucty(const ZadaniTisku &z);
QString jake_bylo_omezeni(const ZadaniTisku &z, const MezeTisku &m);
// The summary's value columns: the level shown in the first, second and third column.
std::array<int, 3> sloupceSumarni(const ZadaniTisku &z);

// A new work table "Dp" (item list) or "Ds" (summary) with the accepted items; none when stopped.
std::unique_ptr<db::WorkTable> naplnTisk(db::Database &invMaj, const ZadaniTisku &z, const MezeTisku &m, bool polozkovy,
                                         const std::function<bool(int, int)> &krok = {});

} // namespace assets::ddm
