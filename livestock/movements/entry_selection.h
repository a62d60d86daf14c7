#pragma once
// The selection of the movement entry screen without its widgets: the stables a category allows,
// the category-and-stable and movement lines, the panel a movement needs, the starting values of
// the chosen category and stable and the preset price.
#include "livestock/data/month_states.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace livestock {

// Fields of the code-list entries, read by position.
QString radek_kategorie_cislem(const Ciselniky &c, int kategorie); // empty when unknown
int cislo_kategorie(const QString &radek_kategorie);
bool cena_za_kus(const QString &radek_kategorie);   // position 34 "1"
QChar evidence(const QString &radek_kategorie);      // position 35
bool je_UE(const QString &radek_kategorie);          // position 410 "A"
double cena_prichovku(const QString &radek_kategorie);
double cena_prirustku(const QString &radek_kategorie);
int cislo_pohybu(const QString &radek_pohybu);
bool kusy_zadavat(const QString &radek_pohybu);
bool kilogramy_zadavat(const QString &radek_pohybu);

// A category's allowed stables: "NN" items and "NN-MM" ranges, comma-separated; a backward
// range gives none. `chybna` is set when an item of another length was left out.
std::vector<int> seznam_staji(const QString &radek_kategorie, bool *chybna = nullptr);

// The lines of ListBox2 for the chosen group line: per category of the group and allowed stable
// the category, its name, dots up to 220 pixels as `sirka` measures, and " stáj NN - name".
QStringList radky_kategorii_a_staji(const Ciselniky &c, const QString &skupina,
                                    const std::function<int(const QString &)> &sirka, bool *chybna = nullptr);
// The stable after the first " stáj " of a line; nullopt when the line has none.
std::optional<int> Vybrana_staj(const QString &radek);

// The lines of ListBox3: the allowed movements of the category but the fixed 48 and 49.
QStringList radky_pohybu(const Ciselniky &c, const QString &radek_kategorie);
QString radek_pohybu_cislem(const Ciselniky &c, int pohyb);

// The panel (11 to 14, 21 to 30) of the movement for the category, by the first rule that
// matches; nullopt when none does. `prirustek` and `povyseni` are the gain and value-increase kinds.
std::optional<int> panel_pro_zadani(const QString &radek_pohybu, const QString &radek_kategorie, int prirustek,
                                    int povyseni);

struct VychoziHodnoty {
    int kusy = 0;
    double kg = 0, kc = 0, opravky = 0;
    double prumerna_cena = 0;
};
VychoziHodnoty Zobrazit_vychozi_hodnoty(const BeziciStavy &stavy, int kategorie, int staj,
                                        const QString &radek_kategorie);
// Texts of the starting-value labels: pieces, kilograms, value, depreciation, remaining value,
// average price.
struct TextyVychozich {
    QString kusy, kg, kc, opravky, zustatek, prumer;
};
TextyVychozich texty_vychozich(const VychoziHodnoty &v, const QString &radek_kategorie);

// The price a price field offers for the movement, shortest form with a decimal comma; empty for none.
QString predsazena_cena(const QString &radek_pohybu, const QString &radek_kategorie, double prumerna_cena);

} // namespace livestock
