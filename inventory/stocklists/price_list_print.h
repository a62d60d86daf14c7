#pragma once
// The price-list print: which items and values go into it (the current state or one rebuilt for
// the end of a month or a day from the later movements), its texts, and the work tables its three
// layouts read.
#include "inventory/data/inventory_registers.h"
#include "inventory/data/price_list.h"
#include "platform/io/result.h"

#include <QDate>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace inventory::tisk_ceniku {

enum class Stavy { Vsechny, Nenulove, Nulove };

// The window's input as typed; restriction rows 1-7 are the sort and sum keys.
struct Zadani {
    std::array<QString, 2> sklad, skupina, mnozstvi, cena, celkem; // from, to
    QString nomenklatura, nazev;
    Stavy stavy = Stavy::Vsechny;
    std::array<QString, 3> trideni{QStringLiteral("1"), QString(), QString()}; // highest first
    std::array<QString, 3> soucty{};                                            // lowest first
    QString mesic, den, nadpis;
};

struct Meze {
    int skladOd = 0, skladDo = 99, skupinaOd = 0, skupinaDo = 99;
    double mnozstviOd = 0, mnozstviDo = 0, cenaOd = 0, cenaDo = 0, celkemOd = 0, celkemDo = 0;
};
Meze nastav_meze(const Zadani &z);

// A refused input: the message and the sort field (0-2) that gets the focus.
struct ChybaZadani {
    QString zprava;
    int pole = 0;
};
std::optional<ChybaZadani> proved_kontrolu(const Zadani &z, bool polozkovy);

// Within 0.001 of either bound or strictly between them.
bool udaj_souhlasi(double hodnota, double od, double do_);

// Which state the print shows: the current one, or the end of a month (1-12) or of a day.
struct Rekonstrukce {
    int mesic = 0;
    QDate den;
    QString text; // the day as typed, for the heading
    bool aktivni() const { return mesic > 0 || den.isValid(); }
};
// The reconstructed-state buttons: exactly one of month and day, the month 1 to 12.
bool rekonstrukce_povolena(const QString &mesic, const QString &den);
// The month or the day of the input; a day that is not a date is refused.
io::Result<Rekonstrukce> rekonstrukce(const Zadani &z);

struct Hodnoty {
    double mnozstvi = 0, cena = 0, kc = 0;
};

// The item's values in the chosen state: one aggregate query per item over the later movements.
class StavPolozky {
public:
    StavPolozky(db::Database &zasoby, const Rekonstrukce &r);
    ~StavPolozky();
    Hodnoty hodnoty(const PolozkaCeniku &p);

private:
    struct Dotaz;
    std::unique_ptr<Dotaz> m_dotaz; // none for the current state
};

bool chci_tu_vetu(const PolozkaCeniku &p, const Meze &m, const Zadani &z, StavPolozky &stav, Hodnoty &h);

// Keys: the row number 1-7 a field holds, 0 for anything else.
int klic(const QString &text);
QString tridici_pole(int klic);
QString popis_trideni(int klic);
QString za_co_je_soucet(int klic);
QString nadpis_souctu(int klic);
QString hodnota_pro_soucet(int klic, const PolozkaCeniku &p, const Hodnoty &h);

QString jak_je_to_tridene(const Zadani &z);
QString jake_jsou_tu_soucty(const Zadani &z);
QString jake_bylo_omezeni(const Zadani &z, const Meze &m);
QString jaka_rekonstrukce(const Rekonstrukce &r, int rok);

// The stock accounts of the groups, "GGSSS/AAA", from the asset rows in their stored order.
std::vector<QString> seznam_uctu(const std::vector<UcetniPredpis> &predpisy);
QString upraveny_ucet(const QString &predpis);
// "SSS/AAA" of the first entry of the group, bez_uctu() without one.
QString bez_uctu();
QString ucet_skupiny(const std::vector<QString> &ucty, int mat_sk);

// Progress: items done and all items; false stops the run.
using Prubeh = std::function<bool(int hotovo, int celkem)>;

// "CP" (item print) or "CS" (summarised print) with the selected items; none when stopped.
std::unique_ptr<db::WorkTable> napln_polozky(db::Database &zasoby, const Zadani &z, const Meze &m,
                                             const Rekonstrukce &r, bool polozkovy, const Prubeh &prubeh = {});
// "CU": the value per run of material groups sharing a stock account; none when stopped.
std::unique_ptr<db::WorkTable> napln_ucty(db::Database &zasoby, const Rekonstrukce &r, const std::vector<QString> &ucty,
                                          const Prubeh &prubeh = {});

} // namespace inventory::tisk_ceniku
