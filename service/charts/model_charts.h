#pragma once
// Model charts of accounts in the templates folder, written from the built-in account lists.
#include "platform/db/db.h"

#include <QString>

namespace service {

enum class DruhOsnovy { Hospodarska = 1, Prispevkova = 2 };

// Table name of a model chart: uc_Vzor_hos or uc_Vzor_pri.
QString tabulkaVzoroveOsnovy(DruhOsnovy druh);
db::TableDef definiceVzoroveOsnovy(const QString &name);

// Character of an account: "AKT", "PAS", "ZUS" or empty.
QString jaky_ucet(int su);
// Whether the account enters the income tax base: "ANO" or "NE ".
QString jde_do_priznani(int su, DruhOsnovy druh);

// True when either model chart exists in the templates database.
bool vzoroveOsnovyExistuji(db::Database &sablony);

// Builds both charts anew. Each is filled in a work table first and swapped in at the end,
// so a failure leaves the previous chart as it was. Throws db::Error.
void zalozVzoroveOsnovy(db::Database &sablony);

} // namespace service
