#pragma once
// A new company-year folder: its name rules, the agenda folders and the company data Setup.db.
#include "platform/db/db.h"

#include <QString>
#include <QStringList>

namespace service {

struct NovaFirma {
    QString adr1;
    QString adr2;
    QString adr3;
    QString ico;
    QString dic;
    QString slozka; // folder name as typed
};

// True when every character of the name is one a company folder may hold.
bool povoleneZnakySlozky(const QString &name);

// Messages of the input check in their fixed order; empty when the input may be saved.
QStringList kontrola_zadani(const NovaFirma &zadani, const QString &dataRoot);

// Creates the company folder with its agenda folders and Ucet/Setup.db holding one row.
// The folder is assembled under a hidden name and renamed at the end: it appears complete
// or not at all. Throws db::Error with a Czech message when the input fails its check
// or the folder cannot be made.
QString zalozFirmu(const NovaFirma &zadani, const QString &dataRoot);

} // namespace service
