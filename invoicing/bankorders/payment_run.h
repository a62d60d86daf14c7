#pragma once
// The bank-order run over the received-invoice books 1 to 9: the work table of payable items,
// the reading of one book into it, the cancelling of one day's payments and the recapitulation of
// what has been paid in the open year.
#include "invoicing/data/received_invoice_book.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace invoicing {

inline constexpr int kKnihPrikazu = 9;

// One payable invoice of the run, with where it came from and what this run pays of it.
struct PolozkaPrikazu {
    qint64 Pocitadlo = 0;
    int Pck = 0;                  // book 1 to 9
    qint64 Pocitadlo_puvodni = 0; // the row's counter in its book
    int Por_cislo = 0;
    int Rok = 0;
    double Cfa = 0;
    QDate Datum_doruceni;
    QDate Datum_splatnosti;
    double Fakturovano = 0;
    double Zbyva = 0;             // the book's, plus what was paid on the run's earlier date
    double Kolik_zaplatime = 0;   // chosen when above 0.001 in absolute value
    QString Za_co;
    int Dodavatel = 0;
    QString Adr1, Adr2, Adr3, Adr4;
    QString Ucet;
    int Kod_banky = 0;
    QString Variabilni;
    int Konstantni = 0;
    QString specificky;
};

// The work table's fields in order; its name is made per run.
const db::Fields<PolozkaPrikazu> &polozkyPrikazu();
// Index1 and the seven sort orders By_tr1 .. By_tr7.
std::vector<db::IndexDef> indexyPolozek();
// A fresh "PR" work table in the invoicing folder, dropped with the object. It starts with Index1
// only: a sort order is built when it is first used (zajisti_index), after the books are read,
// which is many times faster than keeping seven indexes up to date row by row.
std::unique_ptr<db::WorkTable> zaloz_pracovni_tabulku(db::Database &faktury);
void zajisti_index(db::Database &faktury, const QString &pracovni, const QString &jmeno);

// The fields of a sort order, for ORDER BY ("Pocitadlo" for none).
QString poradi_indexu(const QString &index);
// The rows in the order of the index `index`, or as inserted; `jenVybrane`: only the chosen ones.
std::vector<PolozkaPrikazu> nacti_polozky(db::Database &faktury, const QString &pracovni, const QString &index = {},
                                          bool jenVybrane = false);

// A DDMM box with the open year, or a DDMMRR of that year: yyyymmdd, none when it is no date.
std::optional<int> datum_ddmm(const QString &ddmm, int rok);
// A stored slot date "d.m.yyyy" as yyyymmdd; 0 for an empty text. A text that is no date throws
// framework::ChybaPrevodu.
int datum_platby(const QString &text);
// yyyymmdd as dd.mm.yyyy.
QString datum_z_cisla(int yyyymmdd);

// The latest payment found while the books are read.
struct MinulaPlatba {
    int datum = 0; // yyyymmdd
    QString text;  // as stored
    int pocet = 0;
    double suma = 0;
    void pridej(const QString &datumText, double kcs);
};
// "<date> uhrazeno <n> položek ve výši <sum> Kč".
QString popis_minule_platby(const MinulaPlatba &m);

struct VolbaBehu {
    int drivejsi = -1;      // earlier payment date as yyyymmdd, -1 none
    bool vsechny = false;   // "Všechny": blocked invoices too
};

// Called after each row with its counter; false interrupts the reading.
using Prubeh = std::function<bool(qint64 pocitadlo)>;

// Appends the payable rows of one book to the work table. False when interrupted.
bool Nacti_data_pro_prikazy(db::Database &faktury, int kniha, const QString &pracovni, const VolbaBehu &volba,
                            MinulaPlatba &minula, const Prubeh &prubeh = {});

// "Nevybrali jste žádnou KNIHU - není co zpracovat."
QString hlaskaZadnaKniha();
// "Zadané datum úhrady neexistuje."
QString hlaskaChybneDatumUhrady();
// The four lines said when no book offers an unpaid item.
QString hlaskaNicKUhrade();
// "Soubor "KNIHA<n>.DB" nebyl nalezen." + empty line + "Pokračovat?"
QString dotazChybiKniha(int kniha);

// Cancelling one day's payments.
struct ZrusenePlatby {
    int pocet = 0;
    double suma = 0;
};
// "Zrušit platby ze dne dd.mm.yyyy ve vybraných knihách?"
QString dotazZruseni(int datum);
// The summary after a cancelling.
QString hlaskaZrusenych(const ZrusenePlatby &z);
// Called before each book is rewritten; tests fail a cancelling here.
using PredKnihou = std::function<void(int kniha)>;
// Empties every slot dated `datum` in the given books and recomputes Zbyva, all in one
// transaction: either every book changes or none.
ZrusenePlatby zrus_platby(db::Database &faktury, const std::vector<int> &knihy, int datum, const PredKnihou &hook = {});

// The recapitulation: one 51-character line per payment date, kept in order of the yyyymmdd key.
class Rekapitulace {
public:
    void pridej(int datum, double kcs);
    const QStringList &radky() const { return m_radky; }
    void vymaz() { m_radky.clear(); }

private:
    QStringList m_radky;
};
QString radek_rekapitulace(int datum, int pocet, double suma);
// Adds one book's payments of the open year. False when interrupted.
bool Nacti_data_do_listboxu(db::Database &faktury, int kniha, int rok, Rekapitulace &rek, const Prubeh &prubeh = {});
// "Zobrazené jsou pouze platby provedené v roce <rok>."
QString poznamkaRekapitulace(int rok);

} // namespace invoicing
