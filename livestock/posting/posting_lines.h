#pragma once
// The computing half of the monthly livestock posting: the month's group movements and the state of
// every animal become posting lines in a work table, each with the accounts of its prescription
// and every "take it from the category" marker already resolved.
#include "platform/db/db.h"
#include "platform/db/fields.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace livestock::zuctovani {

// One line of the work table (block 1 group movements, 2 entries, 3 retirements, 4 depreciation,
// 5 weight gains, 6 value increases).
struct RadekZuctovani {
    qint64 Pocitadlo = 0;
    int Ucetni_blok = 0;
    int Kategorie = 0;
    int Pohyb = 0; // 0 for depreciation
    int staj = 0;
    QDate Datum;
    qint32 Doklad = 0;
    qint32 Kusy = 0;
    double Kg = 0, Cena = 0, Kcs = 0;
    double Inv_cislo = 0; // 0 group movement, -1 summed depreciation, -999 summed weight gains
    qint32 U1 = 0, U2 = 0, U3 = 0, U4 = 0, U5 = 0, U6 = 0, U7 = 0, U8 = 0;
    double NJ1 = 0, NJ2 = 0;
    QString jaka_cena;  // "V" acquisition, "Z" residual value
    QString jak_tridit; // order within the block
};

// The work table's fields; its rows go to a table of the run's own name.
const db::Fields<RadekZuctovani> &radkyZuctovani();
std::vector<db::IndexDef> indexyZuctovani(); // Index1, By_tr1

// One category of the list the accounts are resolved from (group headings x00 left out).
struct KategorieZuctovani {
    int cislo = 0, su = 0, au = 0, vykon = 0;
    QString staje_strediska; // "01:10,02-05:20"
};

// The centre the stable-to-centre text maps the stable to: entries of 5 characters map one stable,
// of 8 a range of stables (both included); other lengths are skipped; the first covering entry
// wins. -1 when none covers it.
int stredisko_staje(const QString &text, int staj);

// Resolves the prescription's markers against the category list; every failure adds its line to
// the error list and gives 0.
class SeznamKategorii {
public:
    void pridej(const KategorieZuctovani &k) { m_kategorie[k.cislo] = k; }
    void nacti(db::Database &zvirata); // Nacti_kategorie_do_listboxu

    enum class Pozice { SU, AU };
    int Upraveny_ucet(int kategorie, int hodnota, Pozice pozice, QStringList &chyby) const;
    int Upraveny_vykon(int kategorie, int hodnota, int staj, QStringList &chyby) const;
    int Upravene_stredisko(int kategorie, int hodnota, int staj, QStringList &chyby) const;

private:
    const KategorieZuctovani *najdi(int kategorie) const;
    std::map<int, KategorieZuctovani> m_kategorie;
};

// The range check of every prescription row, in category and movement order; one line per
// failing value.
QStringList kontrola_predpisu(db::Database &zvirata);

struct Volby {
    int mesic = 0; // 1..12
    int rok = 0;
    bool odpisyPolozkove = false;    // otherwise summed per category and stable
    bool prirustkyPolozkove = false; // likewise
    int pohyb_prirustku = 0;         // the control record's posting kinds
    int pohyb_povyseni = 0;
};

// The run's lines. The work table lives as long as this object (the basis print reads it).
struct Podklady {
    std::unique_ptr<db::Database> zvirata;
    std::unique_ptr<db::WorkTable> tabulka;
    std::vector<RadekZuctovani> radky; // in the work table's order: block, sort key, counter
    QStringList chyby;                 // not empty: the run stops, nothing is posted
};

// Builds the lines block by block and stops after the first step that leaves an error line.
// etapa, when given, hears the step's text.
Podklady spocitej_podklady(const QString &dirZvirata, const Volby &v,
                           const std::function<void(const QString &)> &etapa = {});

} // namespace livestock::zuctovani
