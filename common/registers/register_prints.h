#pragma once
// List prints of the three registers: a title, a column header and one line per row of the
// list's statement; the caller previews them.
#include "common/registers/register_rows.h"
#include "platform/report/report.h"

#include <memory>

namespace common {

std::unique_ptr<report::Report> tiskOsnovy(db::Database &ucet, const Dotaz &dotaz);  // "Účtová osnova"
std::unique_ptr<report::Report> tiskVykonu(db::Database &ucet, const Dotaz &dotaz);  // "Výkony"
std::unique_ptr<report::Report> tiskStroju(db::Database &mzdy, const Dotaz &dotaz);  // "Stroje"

} // namespace common
