#pragma once
// The VAT return's figures: the period, the amounts from the journal's VAT columns and the row
// rules in whole crowns, and the totals of sections IV to VI. Plain data, so the XML filing reads
// the same figures the form shows.
#include "ledger/vat/vat_rules.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace ledger::vat {

// Both month fields hold whole numbers 1..12, the last not before the first.
bool obdobi_platne(const QString &od, const QString &do_);

struct ObdobiPriznani {
    QString mesic, ctvrtleti, rok, den_od, den_do; // as the form's "Období" fields show them
    bool operator==(const ObdobiPriznani &) const = default;
};
ObdobiPriznani obdobi_priznani(int od, int do_, int rok);
// A return is made for one month or one calendar quarter: any other run of months is refused,
// with the reason, before anything is computed or written.
io::Status kontrola_mesicu_priznani(int od, int do_);
// The period of page 1 as it is filed: a month 1-12 or a quarter 1-4, not both, and the days
// "od"/"do" (when given) inside it.
io::Status kontrola_obdobi_podani(const ObdobiPriznani &o, int rok);

// Amount fields by name without the "sc" prefix ("1a", "25", "41c", "52a"), in the form's order.
const QStringList &pole_priznani();

// Sums in hundredths to whole crowns, halves away from zero.
qint64 na_koruny(qint64 halere);

// Rate groups of the journal's VAT columns.
enum class Skupina { Zakladni, PrvniSnizena, DruhaSnizena }; // DPH22_, DPH5_, DPH10_

// One line of the return's code table: which code of which group fills which fields.
struct KodPriznani {
    int kod;
    Skupina skupina;
    const char *zaklad;
    const char *dan; // nullptr: the tax is not used
};
const std::vector<KodPriznani> &tabulka_kodu();

struct VypocetPriznani {
    std::map<QString, qint64> pole; // fields the codes and rules filled, whole crowns
    bool dokonceno = true;          // false when the interrupt flag stopped it
};

// Steps one and two over the journal rows of the year and months: every row's code is taken as
// its old code first, so every new code of an old code enters the return. Row 47 takes the value
// of the assets acquired (the debit of its rule's accounts, whatever credits them into use) and,
// beside it, the deduction (in full 47b, reduced 47c) of the documents posting to them in
// proportion of their asset lines to the document's base: a cost line of the same invoice stays out.
VypocetPriznani vypocti_priznani(db::Database &ucet, int rok, int od, int do_,
                                 const std::vector<PravidloDph> &pravidla, const bool *preruseno = nullptr);

// The question before a return is written whose row 47 carries a deduction (47b, 47c) with no
// value of the assets beside it (47a); empty when it does not.
QString varovani_radku_47(const std::map<QString, QString> &pole);

// Step three on the field texts (every amount field present, blank counting as 0): sets 46a to
// 66 in order and stops at the first value that is not a number with "Chybná hodnota v poli …".
io::Status prepocti_soucty(std::map<QString, QString> &pole, bool dodatecne);

} // namespace ledger::vat
