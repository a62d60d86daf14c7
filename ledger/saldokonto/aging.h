#pragma once
// Aging recap: the open issued and received invoices at the end of a month in eleven overdue bands,
// read into one SS work table, counted and summed per side and band, and the bands marked to print.
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ledger::saldokonto {

constexpr int kPasem = 11;

// The 29-character label of band 1..11 in the form's lists, and its name in the print ("???" for
// another number).
QString popis_pasma(int pasmo);
QString nazev_pasma(int pasmo);

struct VolbyRekapitulace {
    int rok = 0;
    int mesic = 12;
    std::array<int, 3> vyjimky{-1, -1, -1}; // SU left out; -1 for an empty field
};

// Band 1..11 of a due date at the end of the month: 1 not yet due, 2 due in the month, then by
// the months between; an invoice without a due date is not yet due.
int ktery_je_to_radek(const QDate &splatnost, int mesic, int rok);
// Days from the due date to the month's last day; 0 without one or when it is later.
int kolik_je_to_dni(const QDate &splatnost, int mesic, int rok);
bool zajima_mne(const UcetniZaznam &z, const VolbyRekapitulace &v);

db::TableDef rekapitulaceDef(); // "SS"

// The SS table of the open invoices, or none when `prerusit` (told the row number) stopped the walk.
std::unique_ptr<db::WorkTable> Nacti_data_pro_rekapitulaci(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                                           const RidUcet &rid, const VolbyRekapitulace &v,
                                                           const std::function<bool(int)> &prerusit = {});

// Counts and sums per side (0 issued, 1 received) and band (0-based).
struct SouhrnRekapitulace {
    std::array<std::array<int, kPasem>, 2> pocty{};
    std::array<std::array<double, kPasem>, 2> castky{};
};
SouhrnRekapitulace Sumarizuj_data(db::Database &ucet, const QString &tabulka);

// The list row: label, count in 5, sum in 15, " ANO" when the sum is not zero, else "  NE".
QString radek_seznamu(int pasmo, int pocet, double castka);
// The print mark at characters 51-53.
bool tisknout(const QString &radek);
QString prepni_znacku(const QString &radek);

// The rows of the marked sides and bands (side 1 or 2, band 1..11); none marked: empty.
struct Vyber {
    int PV = 0, radek = 0;
};
QString sql_tisku(const QString &tabulka, const std::vector<Vyber> &vyber);

} // namespace ledger::saldokonto
