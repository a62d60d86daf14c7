#pragma once
// The list of a money-order file and the covering note of the data file.
#include "framework/base/company_context.h"
#include "platform/report/report.h"
#include "service/posta/data_file.h"

#include <memory>

namespace service {

// "tisk složenek": every order of the file in the register's order, with its recapitulation.
std::unique_ptr<report::Report> TForm26(const std::vector<Slozenka> &slozenky, const PostovniSazby &sazby,
                                        const framework::Firma &firma, const QString &cisloSouboru,
                                        const QString &trideni);
// "průvodka Česká pošta".
std::unique_ptr<report::Report> TForm28(const HlavickaSouboru &h, const QString &nazevSouboru, int pocet);

} // namespace service
