#pragma once
// The address book (Adresy of the ledger folder): its rows, the list's and the picker's queries,
// the entry checks, and the writes of the list window. Shared by the ledger, invoicing and the
// subledger: callers hand in the ledger folder's database.
#include "platform/db/db.h"
#include "platform/db/fields.h"

#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace ledger {

struct Adresa {
    qint64 Pocitadlo = 0;
    int Cislo = 0;
    QString Radek1, Radek2, Radek3, Radek4, Psc, Ico, Dic;
    int Su_od = 0, Au_od = 0, St_od = 0, Su_do = 0, Au_do = 0, St_do = 0;
    QString Bankovni_ucet;
    int Kod_banky = 0;
    QString Zkraceny_nazev;
    bool operator==(const Adresa &) const = default;
};

// The bank code as it is written, with its leading zeros ("0100"); 0, no code, stays "0". The
// table keeps it as a number, so every place that shows it reads it back through this.
QString text_kodu_banky(int kod);

// The rows of Adresy, with the field types and sizes of the ledger's one declaration.
const db::Fields<Adresa> &adresy();

// A statement with its bound values.
struct DotazAdres {
    QString sql;
    QVariantMap params;
};

enum class Trideni { Netridit, Cislo, Nazev, Obec };

struct FiltrAdres {
    QString nazev; // contained in Radek1 or Zkraceny_nazev
    QString ico;   // beginning of Ico
    Trideni trideni = Trideni::Cislo;
};

// The list window's query; typed texts are bound, so "%" or "_" match only themselves.
DotazAdres sestav_dotaz(const FiltrAdres &filtr);
// The picker's query: the trimmed text contained in Radek1, Radek4, Ico or Zkraceny_nazev.
DotazAdres vyhledej(const QString &text);

std::vector<Adresa> nacti(db::Database &ucet, const DotazAdres &dotaz);
// Rows of the query whose IČO, trimmed, is not empty and fails the check-digit rule.
std::vector<Adresa> neplatnaIco(db::Database &ucet, const DotazAdres &dotaz);

// One above the highest Cislo, 1 for an empty book.
int navrhni_cislo(db::Database &ucet);

// The entry form's texts as typed.
struct ZadaniAdresy {
    QString cislo, kod_banky, su_od, au_od, st_od, su_do, au_do, st_do;
    QString radek1, ico;
};

// The entry form's failures in the order it lists them. `pocitadlo` is the edited row (0 while
// adding): a number another row holds is refused on edit too, or every lookup by Cislo
// would find the wrong partner.
QStringList kontrola(db::Database &ucet, const ZadaniAdresy &z, bool pridavam, qint64 pocitadlo);

// Writes of the list window, each in one transaction; db::Error carries the Czech message.
qint64 pridej(db::Database &ucet, const Adresa &a); // the new row's Pocitadlo
void uprav(db::Database &ucet, const Adresa &a);    // the row with a.Pocitadlo
void smaz(db::Database &ucet, qint64 pocitadlo);

} // namespace ledger
