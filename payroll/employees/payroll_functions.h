#pragma once
// The "@" functions of user formulas: company data, sums over the year's gross wages and
// payslips, card fields and the earnings-survey indicators. Formula text is parsed here; only
// checked column names and numbers ever reach a statement, and values are bound.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace payroll {

struct ZdrojeFunkci {
    db::Database *mzdy = nullptr; // the payroll year's folder
    int rok = 0;                  // payroll year
    framework::FiremniUdaje firma;
    QDate dnes;                   // "today" of an employment without an end; empty: the clock's
};

// A text or a number; an empty text for an unknown name; a failure carries the Czech message.
io::Result<QVariant> VyhodnotFunkci(const ZdrojeFunkci &z, const QString &volani);

// An expression over the columns of a table: the statement text with the columns as the
// table defines them, or "Chybně zadaný výraz: <text>".
io::Result<QString> vyraz_nad_sloupci(const QString &vyraz, const db::TableDef &tabulka);

} // namespace payroll
