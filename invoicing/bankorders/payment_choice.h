#pragma once
// Choosing what the run pays (by hand or by the bulk marking) and recording the payments made in
// the books: the first free slot, slot 5 made free by merging the first two, Zbyva recomputed.
#include "invoicing/bankorders/payment_run.h"

namespace invoicing {

// A row is chosen when what it pays is above 0.001 in absolute value.
bool vybrana(double kolik);

// The amount ">" chooses: the "Uhradit pouze Kč" text, or Zbyva when it is empty; an amount above
// Zbyva gives "Chybné zadání: u faktury zbývá uhradit jen <Zbyva> Kč.".
io::Result<double> castka_k_vyberu(const QString &uhraditPouze, double zbyva);

// Sets Kolik_zaplatime of one work-table row.
void nastav_kolik(db::Database &faktury, const QString &pracovni, qint64 pocitadlo, double kolik);
// ">>>" (every row pays its Zbyva) and "<<<" (no row pays anything).
void vyber_vse(db::Database &faktury, const QString &pracovni);
void zrus_vse(db::Database &faktury, const QString &pracovni);

// The chosen list: invoice number right-aligned in 12 without decimals, amount in 15 with two.
struct Vybrane {
    QStringList radky; // in alphabetical order
    int pocet = 0;
    double suma = 0;
};
QString radek_vyberu(double cfa, double kolik);
Vybrane Spocitej_vybrane_polozky(db::Database &faktury, const QString &pracovni);

// The nine boxes of the bulk-marking dialog as typed.
struct HromadneOznaceni {
    QString porOd, porDo;   // "Pořadové číslo"
    QString splOd, splDo;   // "Datum splatnosti" DDMMRR
    QString zbOd, zbDo;     // "Zbývá k úhradě"
    QString dodOd, dodDo;   // "Číslo dodavatele"
    QString uhradit;        // "Uhradit"
};
// The dialog's check on "Označit položky": a message, or empty when the marking may run.
// "Nezadali jste žádné omezení.", "Datum splatnosti nemá správnou strukturu.", and a "Uhradit"
// that is no number, or is below zero, is refused before anything is marked.
struct ChybaOznaceni {
    QString text;
    int pole = -1; // 0 splOd, 1 splDo, 2 uhradit: the box that gets the focus
};
std::optional<ChybaOznaceni> je_neco_zadane(const HromadneOznaceni &h);

struct Rozsahy {
    std::optional<std::pair<int, int>> poradi;
    std::optional<std::pair<int, int>> splatnost; // yyyymmdd
    std::optional<std::pair<double, double>> zbyva;
    std::pair<int, int> dodavatel{0, 999999};
    std::optional<double> uhradit;
};
Rozsahy rozsahy(const HromadneOznaceni &h);
bool Polozku_oznacit(const Rozsahy &r, const PolozkaPrikazu &p, int rok);
// Marks the qualifying rows; returns how many were marked.
int Proved_hromadne_oznaceni_polozek(db::Database &faktury, const QString &pracovni, const HromadneOznaceni &h, int rok);

// True when the slot's date is that of the run's earlier payment and the amounts agree.
bool platba_je_shodna(const QString &datum, double nova, double stara, int drivejsi);
// Slots 1 and 2 merged into slot 1 with slot 2's date, Za_co marked "***" at 28 to 30, the rest
// moved down, slot 5 free.
void Uvolni_misto_pro_platbu_5(ZaznamKnihy &z);
// One payment into a book row read into memory: the replaced payment cleared, the first free slot
// (or slot 5 after making room) filled, Zbyva recomputed.
void zapis_platbu(ZaznamKnihy &z, const QString &datum, double kcs, int drivejsi);

// "CHYBA: nelze zapsat platbu v KNIZE č. <n>, FA č. <cfa>, <kcs> Kč."
QString hlaskaNelzeZapsat(int kniha, double cfa, double kcs);

struct VysledekZapisu {
    int zapsano = 0;
    QStringList chyby; // rows no longer in their book
};
// Called before each payment is written; tests fail a recording here.
using PredPlatbou = std::function<void(int krok)>;
// Records every chosen row of the work table, in the order of `index`, in one transaction: a
// failure leaves every book as it was. A row no longer found is listed and skipped.
VysledekZapisu zapis_platby(db::Database &faktury, const QString &pracovni, const QString &index,
                            const QString &datum, int drivejsi, const PredPlatbou &hook = {});

// The Waldviertler file name the bank form offers: today's ddmm followed by the stored name from its
// fifth character on (only ddmm for a stored name of four characters or fewer).
QString uprav_WaldWiertler(const QString &ulozene, const QDate &dnes);

// What the user is told when the recording failed after a file or a print had been made.
QString hlaskaNezaznamenano(const QString &soubor);

} // namespace invoicing
