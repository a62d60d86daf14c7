#pragma once
// The month of movement entry and what the entry works with while that month is open: the last
// month holding data, the month field's warning, the running state of every category and stable,
// and the inventory numbers in use.
#include "livestock/data/code_lists.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace livestock {

// Pieces, kilograms, value and accumulated depreciation of one category in one stable.
struct StavKategorie {
    int kategorie = 0;
    int staj = 0;
    int kusy = 0;
    double kg = 0;
    double kc = 0;
    double opravky = 0;
    bool operator==(const StavKategorie &) const = default;
};

// The running states, one record per category and stable in the order first added.
class BeziciStavy {
public:
    void vyprazdni();
    // Adds the changes to the record of the category and stable, or appends one with them.
    void Nacti_data_do_ListBoxu(int kategorie, int staj, double opravky, double kcs, double kg, int kusy);
    const std::vector<StavKategorie> &radky() const { return m_radky; }
    // The record of the category and stable; zeros when there is none.
    StavKategorie stav(int kategorie, int staj) const;
    // The display line: category 3, stable 2, pieces 6, kilograms, value and depreciation 12 each.
    static QString radek(const StavKategorie &s);
    bool operator==(const BeziciStavy &o) const { return m_radky == o.m_radky; }

private:
    std::vector<StavKategorie> m_radky;
    std::map<std::pair<int, int>, size_t> m_poradi;
};

// Inventory numbers of the animals in the herd; two numbers within 0.001 are the same number.
class CislaVPouziti {
public:
    void vyprazdni() { m_cisla.clear(); }
    void pridej(double cislo) { m_cisla.insert(cislo); }
    bool obsahuje(double cislo) const;
    size_t pocet() const { return m_cisla.size(); }
    // Each as a 12-character right-aligned whole number.
    QStringList radky() const;
    bool operator==(const CislaVPouziti &o) const { return m_cisla == o.m_cisla; }

private:
    std::multiset<double> m_cisla;
};

// The opening values and the monthly columns of an animal row that its current values come from.
struct SloupceZvirete {
    qint64 Pocitadlo = 0;
    int Kategorie = 0, Staj = 0;
    double Inv_cislo = 0;
    int mesic_zuctovani_zar = 0, mesic_zuctovani_vyr = 0;
    double kcs_0 = 0, opravky_0 = 0, kg_0 = 0, koruny_0 = 0;
    std::array<double, 13> kcs{}, odpis{}, kg{}, kg_kor{}, koruny{}, koruny_kor{}; // index 0 unused
    std::array<int, 13> doklad{};
};

// The column list and the read-back of SloupceZvirete for statements over Zvi_pol.
QString sloupceZvirete();
SloupceZvirete nactiSloupce(const db::Query &q);

// Current values of an animal up to month `mesic` (0 or less: the opening values only); the months
// after it are never read. The one routine behind the entry's states and every livestock report.
struct HodnotyZvirete {
    double kg = 0;
    double Kcs_neHim = 0; // item value
    double opravky = 0;
    double Kcs_Him = 0;   // accounting value of an animal kept as an asset
    int kusy = 0;         // 1 for a state line, else 0
};
// What a caller asks beyond the plain sums.
enum VariantaHodnot : unsigned {
    Zakladni = 0,
    SKusem = 1,   // a state line: the animal counts one piece
    BezOprav = 2, // the entered and retired lists: weight and value without their corrections
};
HodnotyZvirete Sumarizuj_udaje(const SloupceZvirete &z, int mesic, unsigned varianta = Zakladni);

// The last month holding data: the last group row's month, every animal's entry and retirement
// months and each month whose value or value increase rounds (halves to even) to non-zero. 0: none.
int hledej_posledni_mesic(db::Database &zvirata);
// "Naposledy:": the month with the year, or the note that nothing was entered.
QString text_naposledy(int posledni, int rok);

enum class BarvaUpozorneni { Zadna, Cervena, Namornicka, Zelena, Fuchsiova };
struct UpozorneniMesice {
    bool platny = false; // the month may be confirmed
    QString text;
    BarvaUpozorneni barva = BarvaUpozorneni::Zadna;
};
// The month field as typed against the last month with data.
UpozorneniMesice upozorneni_mesice(const QString &text, int posledni);
// The refusal of a month before the last one with data; empty when the month may be entered.
QString odmitnuti_mesice(int mesic, int posledni, int rok);

// What the entry screen works with once a month is accepted.
struct PrijatyMesic {
    int zadavany_mesic = 0;
    BeziciStavy stavy;
    CislaVPouziti cisla;
    QStringList skupiny; // the animal groups, "100 - " and the rest of the code-list entry
    QString titulek;     // the caption of the entry screen
};

// Nacti_hromadne_stavy: every group row of every month summed by category and stable.
void Nacti_hromadne_stavy(db::Database &zvirata, BeziciStavy &stavy);
// Nacti_polozkove_stavy: the animals not retired, valued up to the month, and their numbers.
void Nacti_polozkove_stavy(db::Database &zvirata, const Ciselniky &c, int mesic, BeziciStavy &stavy,
                           CislaVPouziti &cisla);
PrijatyMesic prijmi_mesic(db::Database &zvirata, const Ciselniky &c, int mesic, int rok);

} // namespace livestock
