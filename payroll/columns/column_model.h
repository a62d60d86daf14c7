#pragma once
// The payslip column model: modules with their bound positions in the control record, the
// numbering rules, the column table Ridici and the entry parameters of a column.
#include "payroll/control/payroll_control_file.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace payroll::sloupce {

// Column numbers stop at 99: posting origin codes add 200 and 300 to a column.
inline constexpr int MaxSloupec = 99;
inline const QString chybaRozsahu = QStringLiteral("Sloupec musí být v rozmezí 1 až 99.");

struct Modul {
    int cislo;
    bool rozsah;     // two bounds (from, to); otherwise one
    int od;          // bound positions 1-18 in the control record
    int do_;
    bool povinny;    // must have a column
    bool lzeZrusit;  // its last column may be removed
};

// Modules 1-14; throws std::out_of_range for another number.
const Modul &modul(int cislo);
bool jeModul(int cislo);
// The module's name, "neznámý modul" for another number.
QString nazev_modulu(int cislo);

// The 18 bounds, index 0 = position 1.
using Meze = std::array<int, 18>;
Meze meze(const VetaRidiciMzdy &veta);
void nastavMeze(VetaRidiciMzdy &veta, const Meze &m);
inline int mez(const Meze &m, int pozice) { return m[pozice - 1]; }
inline int &mez(Meze &m, int pozice) { return m[pozice - 1]; }
// The first and last column of a module (0 when it has none).
int prvniSloupec(const Meze &m, int cislo);
int posledniSloupec(const Meze &m, int cislo);
// 1..18 for the structure window's first filling.
Meze vychoziMeze();

// "Nenavazuje modul N." for every module that does not follow the columns before it.
QStringList kontrola_navaznosti(const Meze &m);
// The structure window's full check in its order; a bound above 99 comes first.
QStringList uplna_kontrola(const Meze &m);

// One Ridici row with the entry parameters of modules 1 and 3.
struct RadekRidici {
    int Pocitadlo = 0;
    int Modul = 0;
    int Sloupec = 0;
    QString text;
    int Jake_dny = 0, Jake_hodiny = 0;
    bool Datum = false, Stredisko = false, Vykon = false, Stroj = false;
    std::array<QString, 4> nadpis;
    std::array<int, 4> predrazeno{}, min{}, max{};
    std::array<double, 4> konstanta{};
    int var_vyp = 0;
};

// Every row in By_tr1 order.
std::vector<RadekRidici> cti_ridici(db::Database &mzdy);
// Rewrites the row with the record's Pocitadlo.
void uloz_radek(db::Database &mzdy, const RadekRidici &r);

QString vychozi_text(int modul, int sloupec);
// The default rows of a structure, one per column in module order.
std::vector<RadekRidici> vychozi_radky(const Meze &m);

// Saves a checked structure: Ridici afresh with the default texts and the bounds into
// rid_mzdy.idx (from `novy` when the file is missing). Nothing is changed when either fails.
io::Result<VetaRidiciMzdy> uloz_strukturu(const QString &dirMzdy, const VetaRidiciMzdy &novy, const Meze &m);

// Calculation variants 1-12; another gives 0. Rounded to hundredths, halves to even.
double vypocet(int varianta, double x1, double x2, double x3, double x4);
QString textVarianty(int varianta);  // the parameter form's combo text, "" outside 1-12
QString popisVarianty(int varianta); // the column list's text, "???" outside 1-12
inline constexpr int PocetVariant = 12;

// Prefill codes 0-12 and their legend.
inline constexpr int MaxPredrazeni = 12;
QString legendaPredrazeni(int kod);
// The first value 1-4 whose prefill code is outside 0-12 (0 when none) and its message.
int spatnePredrazeni(const std::array<int, 4> &kody, QString *zprava = nullptr);

// Listin<mm>.Mod_sl; module 104 carries 500 + the module-6 column.
int modSl(int modul, int sloupec, int sloupecModulu6);

// Markers anywhere in a column's name.
bool penzijniFond(const QString &text);    // "*PF*", upper case compared
bool zapornaHodnota(const QString &text);  // "---"
bool proSporitelnu(const QString &text);   // "*DIS*"

// Co_je_to of a derived payslip row (modules 51-94), empty for another number.
QString odvozenyModul(int modul);

// The column list's texts of a row's entry parameters.
QString textDnu(int jakeDny);
QString textHodin(int jakeHodiny);

} // namespace payroll::sloupce
