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

// How a message names the employee: " (pracovník č. 12)" and " zaměstnance Novák Jan (pracovník č. 12)".
QString kdo(const db::Record &p);
QString zamestnance(const db::Record &p);

} // namespace payroll::eforms
