#pragma once
// The save of one movement document from the entry screen: the active panel's texts as the check
// left them become group rows and animal rows through the record writers, all in one transaction,
// so a document is written whole or not at all. Window-free: the screen asks the month question and
// empties its fields around it.
#include "livestock/data/animal_values.h"
#include "livestock/movements/entry_checks.h"

#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace livestock {

class ZapisPohybu;

struct DokladKUlozeni {
    int panel = 0;
    QString radek_pohybu, radek_kategorie;
    int staj = 0;            // the chosen stable
    int zadavany_mesic = 0;
    double kc_pohybu = 0;    // as the panel's check computed it
    VstupKontroly vstup;     // the panel's field texts
    VysledekKontroly kontrola;
    QStringList seznam;      // the active panel's animal list
    QString vybrany_radek;   // p26: the selected line of its list
    Hlaska hlaska;           // messages of the values a transferred animal carries
};

// The date field of the panel; nullptr on the panels without one (p23, p26, p30).
const char *datove_pole(int panel);
// The entered date lies in an earlier month than the one being entered: the keeper must confirm it.
bool mesic_k_dotazu(const DokladKUlozeni &d);

// Splits the totals over n animals: every animal but the last takes the rounded share (whole
// kilograms, value to the heller, halves to even), the last takes the rest.
std::vector<std::pair<double, double>> rozdel(double kg, double kc, int n);

// Registry numbers of a move between the chosen and the target stable: {from, to}; both 0 when the
// two stables keep the same registry number.
std::pair<double, double> odkud_kam(const Ciselniky &c, int staj, int cilova_staj);

// Writes the document of the active panel. Every date, number and amount is converted before the
// first write; a bad one, a refused gain price or a failing write ends the save with the message
// and nothing of the document written. Messages about single animals (a retired one) go out through
// the writer and the others are written.
io::Status Uloz_doklad(ZapisPohybu &w, db::Database &zvirata, const Ciselniky &c, const DokladKUlozeni &d);

// What the screen does after a save: the fields it empties and where the focus goes.
struct PoUlozeni {
    QStringList vyprazdnit;
    QString fokus;
    bool mrizka = false;          // p21: every data cell of the grid
    bool memo = false;            // p13: the inventory numbers
    QStringList kombo_vice;       // emptied when they offer more than one line
    QStringList kombo;            // emptied always
    bool seznam = false;          // the animal list is filled anew
    bool cisla = false;           // the numbers in use are read anew
};
PoUlozeni po_ulozeni(int panel);

// The inventory numbers of the animals not retired, read anew from the table.
void obnov_cisla_v_pouziti(db::Database &zvirata, CislaVPouziti &cisla);

} // namespace livestock
