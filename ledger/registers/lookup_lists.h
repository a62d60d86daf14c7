#pragma once
// Registers loaded into fixed-width lines that the posting form and the data check look up by
// position, the monthly recap of the journal and the VAT code mapping.
#include "ledger/journal/control.h"
#include "platform/db/db.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace ledger {

// Zero-padded to at least `sirka` digits; a longer number is written whole.
QString cisloNaSirku(qint64 cislo, int sirka);
// A cost-centre field: two digits, or ".." for -1.
QString poleStrediska(int hodnota);

QString radekOsnovy(const db::Record &r);   // Su, Au, twelve centre fields, Nazev
QString radekVykonu(const db::Record &r);   // Vykon, twelve centre fields
QString radekTextu(const QString &ucty, const QString &text);

QStringList Nacti_osnovu(db::Database &ucet);            // primary-key order
QStringList Nacti_vykony(db::Database &ucet);            // index By_Vykon
QStringList Nacti_texty(db::Database &ucet);             // index By_Ucty
QStringList Nacti_kalkulacni_jednotky(db::Database &ucet); // empty when Kalk_jed is missing

// Monthly recap: index 0 the opening state and earlier years, 1..12 the months.
struct Rekapitulace {
    std::array<int, 13> davka{};
    std::array<int, 13> radku{};
    std::array<int, 13> radkuSUctem{};
    std::array<double, 13> md{};
    std::array<double, 13> dal{};
    std::array<QString, 13> posledniZapis;
    int radkuCelkem = 0;
    QDateTime vytvoreno;   // of the journal table
    QDateTime zapsano;
};

// One pass over the journal in writing order; stops early when *preruseno becomes true.
Rekapitulace Nacti_ucetni_pripady(db::Database &ucet, int ucetniRok, const bool *preruseno = nullptr);

// A journal row's synthetic account lies in a cost or revenue interval of the control record.
bool chci_tu_vetu(const RidUcet &rid, int su);

// Copies the journal rows chci_tu_vetu accepts into the calculation work table; their count.
int Nacti_Kalkulace(db::Database &ucet, const QString &pracovniTabulka, const RidUcet &rid,
                    const bool *preruseno = nullptr);

QString kod_dph_novy_na_stary(const QString &kod);
QString kod_dph_stary_na_novy(const QString &kod);
// Czech description of an old VAT code; "Neznámý kód DPH" for any other number.
QString popis_kodu_dph(int kod);

} // namespace ledger
