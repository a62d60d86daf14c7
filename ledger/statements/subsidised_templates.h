#pragma once
// The templates of the subsidised organisations' statements: SmRozvaha and SmVykaz of the
// database Plus under the program root, written at build time from reviewable text.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

#include <vector>

namespace ledger::statements {

// A balance-sheet line: side P0 ("A"/"P"), group letter P1, subgroup P2, line P3 (0 = empty).
struct RadekRozvahy {
    int Id = 0;
    QString P0, P1;
    int P2 = 0, P3 = 0;
    QString Nazev, Ucty, Ucty_Korekce;
    bool Podle_zustatku = false;
    double Brutto = 0, Korekce = 0, Netto = 0;
    double Brutto_minule = 0, Korekce_minule = 0, Netto_minule = 0;
};

// A profit-and-loss line: part P0 ("A" costs, "B" revenues, "C" result), group P1, line P2.
struct RadekVykazu {
    int Id = 0;
    QString P0;
    int P1 = 0, P2 = 0;
    QString Nazev, Ucet;
    double Hlavni = 0, Hosp = 0, Hlavni_minule = 0, Hosp_minule = 0;
};

QString slozkaPlus(const QString &dirProgram); // <program root>/Plus

db::TableDef smRozvahaDef(const QString &nazev = QStringLiteral("SmRozvaha"));
db::TableDef smVykazDef(const QString &nazev = QStringLiteral("SmVykaz"));

// Text: one line a row, fields split by "|", "#" starts a comment line.
//   balance sheet: P0|P1|P2|P3|Ucty|Ucty_Korekce|Podle_zustatku (1 or empty)|Nazev
//   profit and loss: P0|P1|P2|Ucet|Nazev
// A malformed row fails with its line number.
io::Result<std::vector<RadekRozvahy>> rozeberSmRozvaha(const QString &text);
io::Result<std::vector<RadekVykazu>> rozeberSmVykaz(const QString &text);

// Both tables written anew in one transaction.
void zapisSablony(db::Database &plus, const std::vector<RadekRozvahy> &rozvaha, const std::vector<RadekVykazu> &vykaz);

// The template's rows by Id; a missing table fails with a Czech message.
io::Result<std::vector<RadekRozvahy>> nactiSmRozvaha(const QString &dirPlus);
io::Result<std::vector<RadekVykazu>> nactiSmVykaz(const QString &dirPlus);

// Rows in the order of the index ByP: P0, P1 without regard to case, then the numbers.
void seradRozvahu(std::vector<RadekRozvahy> &radky);
void seradVykaz(std::vector<RadekVykazu> &radky);

} // namespace ledger::statements
