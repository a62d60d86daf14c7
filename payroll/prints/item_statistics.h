#pragma once
// The item statistics over the payroll year, widget-free: the selection of a period, the union of
// the month tables of one family, the titles, and what the sickness-benefit, net wage and health
// insurance reports print, computed from the rows.
#include "payroll/prints/month_union.h"
#include "payroll/prints/selection.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace payroll::tisky {

// The window's edits as typed: months, numbers, V1-V10.
struct PoleStatistiky {
    QString mesicOd, mesicDo;
    PoleVyberu vyber;
};

// The selection state the report forms and later windows read.
struct VyberStatistiky {
    int mesic_od = 1;
    int mesic_do = 12;
    Meze meze;
    int pocetMesicu() const { return mesic_do - mesic_od + 1; }
};

// Empty edits give 1, 12, 1, 999999 and no dimension; a pasted non-number, a month outside 1-12
// and a period whose first month is after its last are refused with a message.
io::Result<VyberStatistiky> nastav_meze_statistiky(const PoleStatistiky &pole);
// The dimension conditions alone (" and (Volit_2=:v2)"), the values bound.
Podminka maska(const Meze &m);

enum class Rodina { Listin, Hrube };

// One part per month od..do whose table exists, "select * from <table> where ((number range)
// and <podminka> <maska>)", joined by " union all ", then `razeni`. A period with no table gives
// an empty sql.
SjednoceniMesicu sjednoceni_obdobi(db::Database &mzdy, Rodina rodina, int od, int do_, const Meze &meze,
                                   const QString &podminka, const QString &razeni);
// "Nebyl nalezen soubor "LISTIN03.DB"." per missing payslip table of the period.
QStringList chybejici_listiny(db::Database &mzdy, int od, int do_);

std::vector<RadekHrubych> nacti_hrube_radky(db::Database &mzdy, const SjednoceniMesicu &s);

// Orders of the union per statistic; `podleMesicu`: "třídit měsíc - pracovník".
QString razeni_davek(Trideni t, bool podleMesicu);
// The net wage condition, with " or (sloupec=n)" when a refund column is given (n >= 0).
QString podminka_ciste_mzdy(bool potvrzeni, int sloupecVraceni);

enum class Statistika { Davky, CistaMzda, Evidencni, Zdravotni, Prumery, Stavy };
QString nadpis_statistiky(Statistika s, int od, int do_, int rok);
// "za období  březen 2025" or "za období  březen - květen 2025".
QString obdobi_potvrzeni(int od, int do_, int rok);

// The amount text ("1234.50"), or "...  " within 0.001 of zero.
QString castka_nebo_mezera(double v);

// --- Sickness benefits -------------------------------------------------------------------------

struct RadekDavek {
    int mesic = 0, cislo = 0;
    QString jmeno;          // Prijmeni, two blanks, Jmeno
    bool nelze = false;     // "větu nelze jednoznačně dekódovat"
    QString druh;           // "nemoc", "OČR", "pen. pomoc"
    QString doklad, obdobi, prumer;
    std::array<QString, 4> dny, sazba, celkem; // "..", "...", "..." for a band without days
    QString proplaceno, dnyCelkem, neodpracovane;
    int skupina = 0;        // month or worker number
    QString pata;           // the group's footer text on its last row, empty when none prints
};

struct RozpisDavek {
    std::vector<RadekDavek> radky;
    std::array<double, 3> soucet{};   // sickness, care, maternity
    std::array<int, 3> dny{};
    std::array<double, 3> neodpracovano{};
};

// `radky` in the union's order.
RozpisDavek rozpis_davek(const std::vector<RadekHrubych> &radky, bool proplacime, bool podleMesicu, int rok);

// --- Net wage ----------------------------------------------------------------------------------

struct NastaveniCisteMzdy {
    int sloupec = -1;                 // the tax-refund column, -1 when not given
    int prvniSrazka = 0, posledniSrazka = 0; // module 10's range
    std::array<int, 4> nahrady{};     // the compensation columns of module 5
    bool potvrzeni = false;           // the confirmations: benefits of module 4 only
};

struct CistaMzda {
    int cislo = 0;
    QString prijmeni, jmeno;
    double cista = 0, davky = 0, vraceni = 0;
    double celkem() const { return cista + davky + vraceni; }
};

// The workers with a figure beyond 0.001, in the rows' order (rows grouped by worker).
std::vector<CistaMzda> cista_mzda(const std::vector<RadekListiny> &radky, const NastaveniCisteMzdy &n);

// The card of a worker when exactly one exists.
struct KartaPotvrzeni {
    QString prijmeni, jmeno, titul, ulice, psc, bydliste, rc;
    QDate pomer_od, pomer_do;
};
std::optional<KartaPotvrzeni> karta_pracovnika(db::Database &mzdy, int cislo);

// --- Health insurance --------------------------------------------------------------------------

struct RadekZdravotni {
    int cislo = 0;
    QString jmeno, duchodce, student, rodne;
    int ustav = -1;
    int mesic = 0;
    double hruba = 0, zaklad = 0, pracovnik = 0, podnik = 0;
    QString ustavSlovy;
};

// One month's rows (modules 2, 8, 62, 87, 89) ordered by worker: a line per worker unless base and
// worker's insurance are both within 0.001 of zero or `jenUstav` (>= 0) differs.
std::vector<RadekZdravotni> zdravotni_mesice(const std::vector<RadekListiny> &radky, int mesic, double sazbaPodniku,
                                             int jenUstav);
// The month's query of the breakdown.
SjednoceniMesicu dotaz_zdravotni(db::Database &mzdy, int mesic, const Meze &meze);

// The work table "ZP<n>" with its indexes; `Jmeno` is 50 characters.
std::vector<db::FieldDef> poleZdravotni();
std::vector<db::IndexDef> indexyZdravotni();
void zapis_vetu_zdrav_poj(db::Database &mzdy, const QString &tabulka, const RadekZdravotni &r);

enum class PoradiZdravotni { UstavMesic = 1, MesicUstav = 2, Mesic = 3, Pracovnik = 4 };
struct SouctoveHodnoty {
    QString index;        // By_tr1 .. By_tr14
    QStringList poradi;   // its fields
    QString vnejsi;       // empty when none
    QString vnitrni;
};
SouctoveHodnoty Nastav_souctove_hodnoty_na_Form62(PoradiZdravotni p, Trideni t);
// The work table's rows in that index's order.
std::vector<RadekZdravotni> cti_zdravotni(db::Database &mzdy, const QString &tabulka, const SouctoveHodnoty &s);

// --- Overtime and night work -------------------------------------------------------------------

// The first failing check's message, empty when the run may go on. `druh` 1 overtime, 2 night.
QString kontrola_prescasu(int druh, bool nejakaListina, int sloupec, int pozice, int prvni1, int posledni1);

// --- The payslip column print's hand-over ------------------------------------------------------

struct PredaniForm48 {
    QString pracod, pracdo;
    std::array<QString, 10> volit;
    int trideni = 0;   // 0 by number, 1 alphabetical
    int vybrane = 0;
    QStringList polozky;
};
// The payslip columns to choose from, 31 characters each: the five day and hour items, then the
// columns of modules 1-14 by the 18 column bounds, each ending in a blank and the flag `ne`.
QStringList seznam_sloupcu_vl(const std::array<int, 18> &bounds, const std::function<QString(int)> &nazev, const QString &ne);
// `bounds`: the 18 column bounds; `nazev` a column's name.
PredaniForm48 Nastav_hodnoty_na_FORM48(const PoleVyberu &pole, Trideni t, const std::array<int, 18> &bounds,
                                       const std::function<QString(int)> &nazev);

} // namespace payroll::tisky
