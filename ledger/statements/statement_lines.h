#pragma once
// Lines of the business balance sheet and profit and loss as the definition table VykazyH holds
// them, and the delivered model of that table.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace ledger::statements {

struct RadekDefinice {
    int Pocitadlo = 0;
    QString Sekce;    // "A", "P" or "Z"
    QString Oznaceni; // "A.IV.1."
    QString Nazev;
    int Radek = 0;
    QString Ucty;  // "U": base account list; "R": row formula
    QString UctyK; // "U": correction account list
    double Kor = 0;
    double Kor_min = 0;
    QString Typ; // "S", "R" or "U"
    bool Zkraceny = false;
};

// Level of a line from its designation: "" 0, "A." 1, "B.I." 2, "A.IV.1." 3.
int uroven(const QString &oznaceni);

// Every row of a definition table (VykazyH, or a model in the templates folder) by Pocitadlo.
std::vector<RadekDefinice> nactiDefinice(db::Database &db, const QString &tabulka = QStringLiteral("VykazyH"));

// The model's text (one line a row: section|line|designation|type|abridged|accounts|corrections|
// text; "#" starts a comment line). A malformed row fails with its line number.
io::Result<std::vector<RadekDefinice>> rozeberVzor(const QString &text);

// Writes the rows as a new table of the definition layout, replacing one of that name.
void zapisDefinici(db::Database &db, const QString &tabulka, const std::vector<RadekDefinice> &radky);

// The model tables of the templates folder: VykazyH_2016, the one a reload takes, and one
// VykazyH_<year> for each year a new company may open.
inline constexpr int kPrvniRokVzoru = 2016;
inline constexpr int kPosledniRokVzoru = 2030;
void zapisVzory(db::Database &sablony, const std::vector<RadekDefinice> &radky);

} // namespace ledger::statements
