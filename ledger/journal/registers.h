#pragma once
// The ledger's register tables in the Ucet folder, and the tables of the ledger's costing,
// subledger and statements that other capabilities create or read there.
#include "platform/db/db.h"

#include <memory>

namespace ledger {

// Registers, created empty when missing when a company opens.
db::TableDef osnovaDef();          // Osnova: chart of accounts
db::TableDef vykonyDef();          // Vykony: performances
db::TableDef strediskaDef();       // Stredisk: cost centres
db::TableDef textyDef();           // Texty: predefined posting texts
db::TableDef souvztaznostiDef();   // Souvztaz: account correspondences
db::TableDef adresyDef();          // Adresy: address book, no index at all

// Each creates its register when missing and returns true when it did; an existing one is left alone.
bool zaloz_osnovu(db::Database &ucet);
bool zaloz_vykony(db::Database &ucet);
bool zaloz_strediska(db::Database &ucet);
bool Zaloz_texty(db::Database &ucet);
bool zaloz_souvztaznosti(db::Database &ucet);
bool zaloz_adresy(db::Database &ucet);

// Work table of one "Kalkulace" run ("KA" + a unique number), dropped with the returned object.
db::TableDef kalkulaceDef();
std::unique_ptr<db::WorkTable> zaloz_kalkulace(db::Database &ucet);

// Work table of one subledger run ("SA" + a unique number), dropped with the returned object.
db::TableDef saldoSaDef();
std::unique_ptr<db::WorkTable> zaloz_saldo_Sa(db::Database &ucet);

// Kalk_jed: calculation units; created by the costing window when missing.
db::TableDef kalkJedDef();
bool zaloz_kalkulacni_jednotky(db::Database &ucet);

// The name the units' register window is registered under; the posting form opens it by it.
QString oknoKalkulacnichJednotek();

// Rezie: result of the overhead allocation, replaced by every completed run.
db::TableDef rezieDef();

// VZOREC: the user's calculation formulas; created by the costing window when missing.
db::TableDef vzorecDef();
bool zaloz_kalkulacni_vzorec(db::Database &ucet);

// Min_rok: last year's costs carried into this year's performances, replaced by every build.
db::TableDef minRokDef();

// VykazyH: business statement definitions; copied from the year's template, never created here.
db::TableDef vykazyHDef();

// Statement base files, written by the service program, read by the statements: rovy_h_p
// (business) and rovy_pri (subsidised) row definitions, and Cash_Flo for the cash-flow statement.
db::TableDef rovyDef(const QString &name);
db::TableDef cashFlowDef();

} // namespace ledger
