#pragma once
// The check of the received-invoice books against the journal for one month: what books 1 to 9
// say was invoiced and paid is paired, invoice by invoice, with the credits and debits of the
// supplier account. The pairing list is a sorted vector of 91-character lines keyed by their
// first 12 characters; nothing is written anywhere.
#include "invoicing/data/received_invoice_book.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <vector>

namespace invoicing {

// "Jako číslo faktury se v účetnictví zadává": the supplier's number or the sequence number.
enum class CisloVUcetnictvi { SkutecneCislo, PoradoveCislo };

// The part of a book row and of a journal row that the check reads.
struct RadekKnihyKontroly {
    int Rok = 0;
    int Mesic_zuctovani = 0;
    double Fakturovano = 0;
    double Cfa = 0;
    int Por_cislo = 0;
    std::array<Platba, kPocetPlateb> platby;
};
struct RadekDenikuKontroly {
    double Cfa = 0;
    double Kcs_MD = 0;
    double Kcs_Dal = 0;
    qint32 Doklad = 0;
};

// The amount of the payments dated (d.m.yyyy, one-digit day or month allowed) in that month.
double koruny_uhrady(const std::array<Platba, kPocetPlateb> &platby, int rok, int mesic);

class ParovaciSeznam {
public:
    void clear();
    void zapis_vetu_knihy(const RadekKnihyKontroly &r, int kniha, int rok, int mesic, CisloVUcetnictvi cislo);
    void zapis_vetu_ucetnictvi(const RadekDenikuKontroly &r);
    // The lines in key order.
    const std::vector<QString> &radky();

private:
    QString &radek(const QString &klic);
    void slouc();
    std::vector<QString> m_radky;          // sorted by the key
    QHash<QString, QString> m_nove;        // lines made since the last merge, by key
};

// The key of an invoice number: the whole number right-aligned in 12.
QString klic_faktury(double cislo);

enum class Vysledek { Sparovane, Neparovane, Nevyhodnocene };

struct VysledekKontroly {
    QStringList sparovane, neparovane, nevyhodnocene;
};
Vysledek zarad(const QString &radek);
// The result line of a pairing line (87 characters, 84 for a not-evaluated one).
QString radek_vysledku(const QString &radek, Vysledek v);
VysledekKontroly konecny_list(const std::vector<QString> &radky);
// "Spárované (" + count + "x)" and its two siblings.
QString titulek(Vysledek v, int pocet);

// Called after each row read: (row, rows of the table); false stops the run.
using KrokKontroly = std::function<bool(int hotovo, int celkem)>;

struct ZadaniKontroly {
    int rok = 0;           // the open company year
    int mesic = 0;         // 1 to 12
    int ucetDodavatelu = 0; // "Neinvest. dodavatelé" of the ledger's control record
    CisloVUcetnictvi cislo = CisloVUcetnictvi::SkutecneCislo;
};

// Reads books 1 to 9 of the invoicing folder and the month's supplier rows of the journal in the
// ledger folder; none when stopped. A missing book is skipped, a missing journal adds nothing.
std::optional<VysledekKontroly> zkontroluj(db::Database &faktury, db::Database &ucet, const ZadaniKontroly &z,
                                           const KrokKontroly &krok = {});

} // namespace invoicing
