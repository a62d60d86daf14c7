#pragma once
// Open invoices of the receivables and payables subledger, computed from the journal, and the
// payment line the posting form takes from one of them.
#include "ledger/journal/control.h"
#include "ledger/posting/document.h"
#include "platform/db/fields.h"

#include <functional>
#include <vector>

namespace ledger {

class TridyUctu;

// One open invoice: a row of the work table "UHA".
struct FakturaKUhrade {
    qint64 Pocitadlo = 0;
    QString Typ;                  // "PŘÍJEM" or "VÝDEJ"
    qint32 Doklad = 0;
    int Su = 0, Au = 0, St = 0;
    double Cfa = 0;
    double Fakturovano = 0, Zaplaceno = 0, Zbyva = 0;
    QDate Datum_vystaveni, Datum_splatnosti;
    qint32 Dod_odb = 0;
    QString A1, A2, A3, A4;
};

QString typPrijem();              // "PŘÍJEM"
QString typVydej();               // "VÝDEJ"

// The work table's fields and the index it is created with; the load adds the four sort indexes.
const db::Fields<FakturaKUhrade> &uha();
std::vector<db::IndexDef> uhaIndexy();

// "PŘÍJEM" or "VÝDEJ" by the group's last account and its sums.
QString typ_polozky(const RidUcet &rid, int su, double fakturovano, double zaplaceno);

// Fills the work table from the journal rows on the 20 subledger accounts. `prubeh` hears the
// rows done and the total every 25 rows and returns false to stop. False when stopped.
struct NacteniUhrad {
    bool dokonceno = true;
    int zdrojovych = 0;          // journal rows read
    int faktur = 0;              // open invoices written
};
NacteniUhrad nacti_soubor_UHA(db::Database &ucet, const QString &tabulka, const RidUcet &rid,
                              const std::function<bool(int hotovo, int celkem)> &prubeh = {});

enum class TrideniUhrad { DodOdbCfa, DodOdbZbyva, Cfa, Zbyva };
struct FiltrUhrad {
    bool prijem = true;           // "Příjem", else "Výdej"
    QString castka, odbDod, cisloFa; // as typed; empty adds nothing
    TrideniUhrad tridit = TrideniUhrad::DodOdbCfa;
};
std::vector<FakturaKUhrade> vyber_uhrady(db::Database &ucet, const QString &tabulka, const FiltrUhrad &f);

// The remembered contra account of payments: 8 characters (SU 3, AU 3, centre 2, blank-padded)
// and the side it took (1 debit, 2 credit, 0 none).
struct Protiucet {
    QString proti_uhrada = QString(8, u' ');
    int proti_typ = 0;
};
// Line 1 of the document, its partner panel and dates; the contra account when the grid was empty.
void predej_data_do_ucetniho_predpisu(Doklad &d, const FakturaKUhrade &f, const TridyUctu &tridy, Protiucet &p);
// After a written general document: the line-1 account of the noted side becomes the contra account.
void uloz_protiucet_pro_uctovani_uhrad(const Mrizka &radky, Protiucet &p);

} // namespace ledger
