#pragma once
// The employee card's values as the e-forms read them from the list's row.
#include "platform/db/db.h"

#include <QDate>
#include <QString>

namespace payroll::eforms {

QString text(const db::Record &r, const char *pole);   // empty for a missing field
QDate datum(const db::Record &r, const char *pole);    // null for none or a zero date
int cislo(const db::Record &r, const char *pole);
bool ano(const db::Record &r, const char *pole);

} // namespace payroll::eforms
