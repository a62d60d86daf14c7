#pragma once
// The month's entries, price changes, retirements and depreciation of long-term assets posted into
// the ledger's journal as one batch of differences against what this program posted there before:
// a rerun corrects, never doubles.
#include "assets/tables/asset_record.h"
#include "ledger/journal/control.h"
#include "platform/io/result.h"

#include <QDate>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace assets::zuctovani {

// One row of the posting prescription pred_him: a code's debit and credit accounts, centre and
// performance (-1: the asset's own), and whether it books the amount or the residual value.
struct RadekPredpisu {
    int kod = 0;
    std::array<int, 8> u{};
    QString jaka_hodnota;  // "POŘ" or "ZŮST"
};
std::vector<RadekPredpisu> nacti_predpis(db::Database &invMaj);
// One side of a row as the prescription print shows it: "022/000   -1 - ...".
QString text_predpisu(const RadekPredpisu &r, bool dal);

// The asset's amounts for month m. A retirement books the price held at the end of the month
// before and its residual after the depreciation of the months held before.
double vstupni_cena(const Majetek &m, int rok, int mesic);     // of an entry in month m
double zmena_hodnoty(const Majetek &m, int mesic);             // of the entry price in month m
double cena_pri_vyrazeni(const Majetek &m, int rok, int mesic);
double zustatkova_cena(const Majetek &m, int rok, int mesic);

// The SU lies in one of the ledger's cost or revenue intervals.
bool naklad_vynos(const ledger::RidUcet &rid, int su);

// The work list: one line per kind, inventory number, account part and calculation unit, its
// amounts rounded to the haléř at every addition, ordered by the 38-character key.
struct Castky {
    double md = 0, dal = 0;
};
class PracovniSeznam {
public:
    explicit PracovniSeznam(const ledger::RidUcet &rid) : m_rid(rid) {}
    // predpis: SU, AU (3 digits), centre (2), performance (3).
    void zarad_do_listboxu(char druh, const QString &cislo, const QString &predpis, int stroj, double md, double dal);
    const std::map<std::string, Castky> &radky() const { return m_radky; }

private:
    const ledger::RidUcet &m_rid;
    std::map<std::string, Castky> m_radky;
};

struct Zadani {
    int mesic = 0;
    int rok = 0;
    qint32 doklad = 0;
    bool strojDoKalkulaci = false;
    QString dirInvMaj, dirUcet, dirUcetnictvi;
};

enum class Konec { Zapsano, Uzavreno, ChybiKody, ChybiSoubory, Pouzivano, Preruseno };

struct Vysledek {
    Konec konec = Konec::Zapsano;
    QString zprava;                 // the message of a run that wrote nothing
    QStringList nenalezene;         // lines of "Nenalezené kódy"
    int davka = 0;
    QDate datum;                    // the month's last day
    std::vector<qint64> pocitadla;  // the rows this run appended
};

struct Prubeh {
    std::function<bool(int hotovo, int celkem)> krok;  // false: interrupt (reading phases only)
    std::function<void(int radek)> poRadku;            // after each appended row (tests fail it)
};

// The whole run. Ledger files missing elsewhere, a closed month, missing codes, a journal in use
// and an interruption end it before anything is written; the rows are appended in one transaction
// under an exclusive lock of the journal, the month's flag read again under it.
io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh = {});

} // namespace assets::zuctovani
