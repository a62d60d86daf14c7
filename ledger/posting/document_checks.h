#pragma once
// Checks that allow a document to be written, its control totals and the recap of the number.
#include "ledger/posting/document.h"
#include "ledger/posting/journal_lookups.h"

#include <array>
#include <functional>

namespace ledger {

class TridyUctu;
struct Seznamy;

struct Prostredi {
    const TridyUctu &tridy;
    const Seznamy &seznamy;
    std::array<double, 3> sazby;
    // Posting date of the first journal row with the invoice number, empty when none.
    std::function<QString(const QString &)> datumFaktury;
};

struct KontrolniSoucty {
    long double md = 0;
    long double dal = 0;
};
KontrolniSoucty Spocitej_kontrolni_cisla_vseob_dokl(const Mrizka &radky);

struct SouctyFaktury {
    KontrolniSoucty soucty;
    double maByt = 0;
    double rozepsano = 0;
    double zbyva = 0;
};
SouctyFaktury Spocitej_kontrolni_cisla_faktury(const Doklad &d);

struct RadekRekapitulace {
    QString radek;
    double md = 0;
    double dal = 0;
    double rozdil = 0;
};
// "Dříve", "Tento", "Celkem".
std::array<RadekRekapitulace, 3> Napln_rekapitulaci(const MinuleHodnoty &minule, const KontrolniSoucty &tento);

struct VysledekKontroly {
    QStringList chyby;
    QString upozorneniFaktury;   // lbKontrolaFaktury
    QString doporucenaSekce;     // empty when the panel is hidden
    bool sekceOk = false;
    bool zapisPovolen = false;
};

VysledekKontroly Hledej_chyby_ve_vseobecnem_dokladu(const Doklad &d, bool panelDph, const KontrolniSoucty &soucty,
                                                    const Prostredi &p);
VysledekKontroly Hledej_chyby_v_zadani_faktur(const Doklad &d, const KontrolniSoucty &soucty, const Prostredi &p);

// The posting date must lie in the chosen month of the year: the finding when it does not, empty
// when it does or no month is chosen (the opening state has none). Invoicing's posting says the same.
QString hlaska_datum_mimo_mesic(const QDate &datum, int mesic, int rok);

// What the full invoice recheck tidies before the totals.
void uprav_fakturu(Faktura &f, const TridyUctu &tridy);
// Whether some general line uses a subledger account / an invoice account of its side.
bool pouzivaSaldokonto(const Mrizka &r, const TridyUctu &tridy);
bool maFakturacniUcet(const Mrizka &r, const TridyUctu &tridy);
// No cell of columns 1 to 13 given.
bool prazdnaMrizka(const Mrizka &r);
// Something typed that leaving or "Smazat" would throw away: the lines of the document of its kind
// (or an invoice's amount, number or taxes) are given and differ from what the last write, clearing
// or opening left in the form (kept accounts and texts are no new work).
bool rozpracovany(const Doklad &d, const Doklad &vychozi);

} // namespace ledger
