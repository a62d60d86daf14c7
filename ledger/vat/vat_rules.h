#pragma once
// The VAT row rules (table rid-dph of the Ucet folder): which accounts feed the rows of the VAT
// return that no VAT code fills, their editor's check and the three readings of the AU pattern.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ledger::vat {

struct PravidloDph {
    qint64 pocitadlo = 0;
    int radek = 0;
    int su = 0;
    QString au; // digits and "*", at most three characters
};

QString tabulkaRidDph(); // "rid-dph"
db::TableDef ridDphDef();
// Creates the rule table when missing; true when it was created.
bool zaloz_rid_dph(db::Database &ucet);
// The rules in the order of By_radek.
std::vector<PravidloDph> nacti_pravidla(db::Database &ucet);

// Writes through the table, which keeps three characters of AU; pocitadlo 0 appends.
qint64 uloz_pravidlo(db::Database &ucet, const PravidloDph &p);
void smaz_pravidlo(db::Database &ucet, qint64 pocitadlo);

// The return's field a rule of the row fills ("20", "51a", "47a"); empty for the rows a rule may
// name that take nothing from it (30, 31) and for rows no rule may name.
QString pole_pravidla(int radek);

// The editor's findings, in the order it lists them; empty when the rule may be saved.
QStringList kontrola_pravidla(const QString &radek, const QString &su, const QString &au);

// The return's reading: each "*" one character, against AU written without leading zeros.
bool au_dle_priznani(const QString &vzor, int au);
// The legacy print's reading: empty is "***", padded with "0" to three, against AU of three digits.
bool au_dle_starych_podkladu(const QString &vzor, int au);
// The EU summary report's reading: the pattern as a whole number, equal to AU.
bool au_dle_souhrnneho_hlaseni(const QString &vzor, int au);

} // namespace ledger::vat
