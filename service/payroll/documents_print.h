#pragma once
// The four basic employee documents as banded reports of one title band each. Values come by
// the names of the window's fields ("Edit11" …); a missing one prints empty.
#include "platform/report/report.h"
#include "service/payroll/documents.h"

#include <QMap>

#include <memory>

namespace service {

using HodnotyDokumentu = QMap<QString, QString>;

std::unique_ptr<report::Report> TForm63(const HodnotyDokumentu &h); // "Pracovní smlouva."
std::unique_ptr<report::Report> TForm64(const HodnotyDokumentu &h); // "Dohoda o pracovní činnosti."
std::unique_ptr<report::Report> TForm65(const HodnotyDokumentu &h); // "Dohoda o provedení práce."
std::unique_ptr<report::Report> TForm66(const HodnotyDokumentu &h, const std::vector<RadekVymeru> &plat); // "Platový výměr"

} // namespace service
