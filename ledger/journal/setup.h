#pragma once
// The company data table Setup of the Ucet folder: one row with the company's name, address and numbers.
// Every program that opens a company reads it; the service program creates it.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>

namespace ledger {

QString tabulkaSetup(); // "Setup"

// ADR1, ADR2, ADR3 (30), ICO (8), DIC (14); no counter, no index.
db::TableDef setupDef();

using FiremniUdaje = framework::FiremniUdaje;

// Creates the table empty, replacing one of the same name (a new company).
void zaloz_firmu(db::Database &ucet);

// The first row; a missing table is reported with the folder, an empty one gives empty texts.
io::Result<FiremniUdaje> ctiFiremniUdaje(db::Database &ucet);

// The open-company context of a company-year folder under the data root, with its company data.
// Fails with a Czech message when the folder or its company data are missing.
io::Result<framework::Firma> nactiFirmu(const QString &dataRoot, const QString &nazev);

// An agenda program's company from its key in Zorvat.ini: the key must pass the company-name
// rule before any path is built, the folder must exist, older company data move to Ucet, the
// context is read and the agenda's folder made when missing. Throws db::Error with a Czech message.
framework::Firma otevriFirmuAgendy(const QString &dataRoot, const QString &nazev, framework::Agenda agenda);

// Writes the values into the first row, or appends it when the table is empty.
void zapisFiremniUdaje(db::Database &ucet, const FiremniUdaje &udaje);

// Older company folders keep the table in Firma beside Verze: move it to Ucet (never over an
// existing one), drop Verze and remove the Firma folder once nothing else is left in it.
void prevezmiStarouFirmu(const QString &companyDir);

} // namespace ledger
