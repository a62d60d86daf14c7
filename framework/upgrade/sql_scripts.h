#pragma once
// Upgrade scripts: statements separated by ";" (not inside quotes), "--" comments.
// Table definitions are turned into the table layer's own calls so the fields come back typed.
#include "framework/upgrade/folder_steps.h"

#include <QStringList>

namespace framework::upgrade {

QStringList rozdelPrikazy(const QString &text);

// Runs one statement; a table, field or index that is already there is left alone.
void provedPrikaz(Slozka &slozka, const QString &sql);

// Parses a column type such as "VARCHAR(38)" or "SMALLINT"; false for an unknown one.
bool typSloupce(const QString &text, db::FieldDef &out);

} // namespace framework::upgrade
