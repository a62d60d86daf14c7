#pragma once
// Looking back over the year's livestock records: the limits of the selection window, the two
// work tables it fills (movements and cards), the removal of the last written records, and the
// values the card viewer derives from one card. Widget-free; the windows sit on top of it.
#include "livestock/data/code_lists.h"
#include "livestock/data/control_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace livestock::prohlizeni {

// The ten boxes of the movement panel as typed (dates already checked by their boxes).
struct BoxyPohybu {
    QString mesicOd, mesicDo, datumOd, datumDo, kategorieOd, kategorieDo, pohybOd, pohybDo, dokladOd, dokladDo;
    bool prazdne() const; // none holds more than blanks
};

struct MezePohybu {
    int mesicOd = 1, mesicDo = 12;
    QDate datumOd, datumDo; // null: no bound
    int kategorieOd = 1, kategorieDo = 999;
    int pohybOd = 1, pohybDo = 99;
    qint64 dokladOd = 1, dokladDo = 99999999;
    QString datumOdText, datumDoText; // as typed, for the restriction text
};
MezePohybu Nastav_meze_pro_pohyby(const BoxyPohybu &b);

// The failed month check: the message and the box (1 "Od", 2 "Do") that takes the focus.
struct ChybaMesice {
    QString zprava;
    int box = 0; // 0: the limits are fine
};
ChybaMesice Proved_kontrolu_pro_pohyby(const MezePohybu &m);

struct BoxyKaret {
    QString mesic, den, kategorieOd, kategorieDo, dokladZarOd, dokladZarDo, dokladVyrOd, dokladVyrDo, invOd, invDo,
        pohybZar, pohybVyr;
};

struct MezeKaret {
    int mesic = -1; // held at the end of this month; -1 no limit
    QDate den;      // held on this day; null no limit
    QString denText;
    int kategorieOd = 1, kategorieDo = 999;
    qint64 dokladZarOd = 0, dokladZarDo = 99999999, dokladVyrOd = 0, dokladVyrDo = 99999999;
    double invOd = 0;
    double invDo = -1; // below 0: no upper limit (twelve-digit cattle numbers stay in)
    int pohybZar = -1, pohybVyr = -1;
};
MezeKaret Nastav_meze_pro_karty(const BoxyKaret &b);

QString Omezeni_pro_pohyby(const MezePohybu &m);
QString Omezeni_pro_karty(const MezeKaret &m);

// The work tables' layouts; rec_puv is 32-bit so any source row can be linked.
std::vector<db::FieldDef> polePohybu();
std::vector<db::IndexDef> indexyPohybu();
std::vector<db::FieldDef> poleKaret();
std::vector<db::IndexDef> indexyKaret();

// Called before each source row with its number and the source's row count; false stops the fill.
using Prubeh = std::function<bool(int radek, int pocet)>;

// Nacti_pohyby_hromadne and Nacti_pohyby_polozkove into the open work table `cil`; false when
// stopped.
bool Nacti_pohyby_hromadne(db::Database &zvirata, const QString &cil, const MezePohybu &m, const Prubeh &prubeh);
bool Nacti_pohyby_polozkove(db::Database &zvirata, const QString &cil, const MezePohybu &m, const Ciselniky &c,
                            const RidZvir &rid, const Prubeh &prubeh);

// One animal row's data that decide its card.
struct KartaZvirete {
    int Kategorie = 0;
    double Inv_cislo = 0;
    int mesic_zar = 0, mesic_vyr = 0; // 0: empty
    QDate Datum_zarazeni, Datum_vyrazeni;
    int Pohyb_zar = 0, Pohyb_vyr = 0;
    qint64 Doklad_zar = 0, Doklad_vyr = 0;
};
bool chci_inventarni_kartu(const KartaZvirete &k, const MezeKaret &m);
bool Nacti_inventarni_karty(db::Database &zvirata, const QString &cil, const MezeKaret &m, const Prubeh &prubeh);

// Removal of the last records ---------------------------------------------------------------

// Every failed condition, separated by an empty line; empty when removal is allowed.
QString vypousteni_povoleno(bool netrideno, bool omezeni, int pohybKurzoru);
QString otazka_vypusteni(int n);
inline QString kPrilisMnoho()
{
    return QStringLiteral("K nevratnému smazání bylo zvoleno více než 10 záznamů.\nOpravdu chcete pokračovat v mazání?");
}
QString hlaseni_smazano(int n);

struct Vymaz {
    int typ = 0;
    qint64 rec_puv = 0;
    int mesic = 0; // of a weight gain or value increase
};
// Removes the sources in the given order (the last written first) in one transaction: a failure
// leaves every record as it was and is thrown. A missing source is reported by `zprava` and skipped.
void vypustit_polozky(db::Database &zvirata, const Ciselniky &c, const std::vector<Vymaz> &odKonce,
                      const std::function<void(const QString &)> &zprava);

// The monthly accounting plan of an animal kept as an asset whose retirement was taken back.
std::array<double, 13> plan_po_zruseni_vyrazeni(double Kcs_0, double Opravky_0, double procento, int mesic_zar);

// The card viewer ---------------------------------------------------------------------------

struct MesiceKarty {
    int Pohyb_zar = 0, mesic_zar = 0, mesic_vyr = 0;
    double Kcs_0 = 0, Opravky_0 = 0, Kg_0 = 0, Koruny_0 = 0;
    std::array<double, 13> kcs{}, odpis{}, kg{}, kg_kor{}, koruny{}, koruny_kor{}, doklad{}; // index 0 unused
};
// From a row of the card work table.
MesiceKarty mesiceKarty(const db::Record &r);
struct StavyKarty {
    std::array<double, 13> him{}, opravky{}, kg{}, koruny{}; // index 0 unused
};
StavyKarty Spocitej_hodnoty(const MesiceKarty &k);

// The list of the asset tab (13 lines) and its year's depreciation.
QStringList radky_HIM(const MesiceKarty &k, const StavyKarty &s, int rok);
QString suma_odpisu(const MesiceKarty &k);
// The list of the kilograms-and-Kč tab (13 lines) and its two yearly sums.
QStringList radky_neHIM(const MesiceKarty &k, const StavyKarty &s, int rok, bool secist);
std::pair<QString, QString> soucty_neHIM(const MesiceKarty &k);

QString Zobrazit_kilogramy(double g, double c, bool secist);
QString Zobrazit_koruny(double a, double c, bool secist);

// "POZOR !!!": the three amounts when the accounting and tax entry prices differ; empty otherwise.
struct Varovani {
    bool zobrazit = false;
    QString ucetni, danova, rozdil;
};
Varovani varovani_cen(double Kcs_0, double Vstupni_cena_danova_11);

} // namespace livestock::prohlizeni
