#pragma once
// The departmental cost and revenue report: the journal's cost and revenue accounts of the main
// activity's centres summed up to a month, turned into budget codes by the user's code table
// MUZO.TXT and appended to the statement data file "<IČO>.10" the ledger writes.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace service {

// Lines of MUZO.TXT of the folder (the name in any letter case), cp1250.
io::Result<QStringList> nactiKodovouTabulku(const QString &slozka);
bool spravna_struktura(const QString &radek);
// "řádek " + n + ":   " + line for every faulty line that is not blank.
QStringList chybneRadky(const QStringList &radky);

// "501/001-02 003"; a part too wide makes a longer key, which matches no line.
QString klicSkupiny(int su, int au, int st, int vykon);
struct Kody {
    QString oddil, paragraf, polozka;
};
// The first line whose first 14 characters equal the key with the line's "*" positions as "*".
std::optional<Kody> najdiKody(const QStringList &tabulka, const QString &klic);

// 0 none, 1 whole crowns, 2 thousands, 3 thousands with one decimal, 4 with two; halves to even.
double zaokrouhliRezortni(int zaokrouhleni, double castka);

struct VysledekRezortni {
    QStringList chybejici; // "Nebyl nalezen kód: " + key
    QStringList vety;      // 75-character records
};
struct ZadaniRezortni {
    int rok = 0;
    int mesic = 0;
    std::vector<int> strediska;
    int zaokrouhleni = 0;
    QString ico;
};
// Told (done, total) before each group of the journal summary and (total, total) at the end.
using PrubehSkupin = std::function<void(int hotovo, int celkem)>;
io::Result<VysledekRezortni> sestavRezortniVykaz(db::Database &ucet, const ZadaniRezortni &z, const QStringList &tabulka,
                                                 const PrubehSkupin &prubeh = {});

// Appends the records to <folder>/<IČO>.10 all or nothing: a copy holding them replaces the file.
// The message of success.
io::Result<QString> pripojKVykazu(const QString &slozka, const QString &ico, const QStringList &vety);

} // namespace service
