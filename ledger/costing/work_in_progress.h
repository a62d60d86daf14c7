#pragma once
// The month-end posting of work in progress: per performance and cost centre the costs since
// January, the allocated overheads and last year's carried costs, less what the change account
// already holds, appended to the journal as one batch.
#include "ledger/costing/overhead_run.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace ledger::costing {

inline QString puvodNedokoncenaVyroba() { return QStringLiteral("nedokonč. výroba  NV"); }
inline QString hlaskaUzavrenoNv() { return QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"); }

// The parameters as numbers: a field not given is 0; an account is compared as SU * 1000 + AU.
struct ZadaniNv {
    int bezny_od = 0, bezny_do = 0, pristi_od = 0, pristi_do = 0;
    bool bezny_zadan = false, pristi_zadan = false; // a range with neither end given holds nothing
    std::array<int, 4> ucet_bezny{};                // debit SU, debit AU, credit SU, credit AU
    std::array<int, 4> ucet_pristi{};
    bool strediska = false;
    std::array<std::pair<int, int>, 6> intervaly{};
    std::array<int, 100> sklizen{};

    bool vBeznemRoce(int vykon) const { return bezny_zadan && bezny_od <= vykon && vykon <= bezny_do; }
    bool vPristimRoce(int vykon) const { return pristi_zadan && pristi_od <= vykon && vykon <= pristi_do; }
    bool vSklizni(int vykon) const;
    bool chci_ten_ucet(int su, int au) const;
    bool je_to_611(int su, int au, int vykon) const;
};
ZadaniNv preved_zadani_na_cisla(const RidNv &rid);

// The harvest grid's cells filled with the register's performances of the current-year range,
// in table order, ten to a row, starting over after the hundredth.
std::array<QString, 100> uplny_konec_sklizne(db::Database &ucet, const RidNv &rid);

// One entry of the work list: costs C and the amount P already on the change account.
struct PolozkaNv {
    int vykon = 0;
    int stredisko = 0;
    double c = 0;
    double p = 0;
    QString text() const; // "101-01:" and both 15-character amounts
};

// The work list kept in key order; every addition is rounded to two decimals as its texts were.
class SeznamNv {
public:
    explicit SeznamNv(const ZadaniNv &z) : m_z(z) {}
    void Nacti_hodnoty(int su, int au, int st, int vykon, double castka);
    std::vector<PolozkaNv> polozky() const;

private:
    const ZadaniNv &m_z;
    std::map<std::pair<int, int>, std::pair<double, double>> m_polozky;
};

struct ParametryNv {
    int rok = 0;
    int mesic = 0;
    qint32 doklad = 0;
    RidNv rid; // the window's fields, saved as they are
};

struct VysledekNv {
    enum class Stav { Hotovo, Uzavreno, Preruseno, Chyba };
    Stav stav = Stav::Hotovo;
    QString zprava;                 // Uzavreno, Chyba: the message
    std::vector<PolozkaNv> seznam;
    std::vector<UcetniZaznam> radky; // the rows appended
    QStringList zuctovane;          // "Zúčtované položky"
    QStringList rekapitulace;       // "Stav nedokončené výroby"
    double md = 0;
    double dal = 0;
    int davka = 0;
    int posledniNv = 0;             // the latest month holding rows of this origin
    QString varovani;               // a later month already posted
};

struct PrubehNv {
    Prubeh cteni;                          // every 25 journal rows; false interrupts
    std::function<void(int)> poRadku;      // after each appended row (tests fail the write with it)
};

// The whole run: the closed-month test, Rid_NV.idx saved, the sources read and the batch written.
VysledekNv zuctuj_nedokoncenou_vyrobu(db::Database &ucet, const QString &ucetFolder, const ParametryNv &p,
                                      const PrubehNv &prubeh = {});

// "dd.mm.yyyy" of the month's last day.
QString datum_posledniho(int rok, int mesic);
// The lines of the print.
QStringList nahraj_soubor_pro_tisk(const VysledekNv &v, int rok, int mesic);

// The print's work table "T": a fresh name, one line per record, dropped with the object.
class TiskovaTabulka {
public:
    TiskovaTabulka(db::Database &ucet, const QStringList &radky);
    ~TiskovaTabulka();
    QString nazev() const;
    QStringList radky() const;

private:
    db::Database &m_ucet;
    std::unique_ptr<db::WorkTable> m_tabulka;
};

} // namespace ledger::costing
