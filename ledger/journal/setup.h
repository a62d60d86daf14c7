#pragma once
// The company data table Setup of the Ucet folder: one row with the company's name, address and numbers.
// Every program that opens a company reads it; the service program creates it.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace ledger {

QString tabulkaSetup(); // "Setup"

// ADR1, ADR2, ADR3 (30), ICO (8), DIC (14); no counter, no index.
db::TableDef setupDef();

struct FiremniUdaje {
    QString Adr1; // company name
    QString Adr2; // rest of the name or the street
    QString Adr3; // town and postcode
    QString ICO;
    QString DIC;
};

// Creates the table empty, replacing one of the same name (a new company).
void zaloz_firmu(db::Database &ucet);

// The first row; a missing table is reported with the folder, an empty one gives empty texts.
io::Result<FiremniUdaje> ctiFiremniUdaje(db::Database &ucet);

// Writes the values into the first row, or appends it when the table is empty.
void zapisFiremniUdaje(db::Database &ucet, const FiremniUdaje &udaje);

// Older company folders keep the table in Firma beside Verze: move it to Ucet (never over an
// existing one), drop Verze and remove the Firma folder once nothing else is left in it.
void prevezmiStarouFirmu(const QString &companyDir);

} // namespace ledger
