#pragma once
// Template reports by name from the templates folder.
#include <functional>

#include <QString>

namespace report {
class TemplateReport;
}

namespace framework {

// Loads Sablony/<name>.fr3 into the report and previews it in the program's preview window over the
// data sets and variables the caller set; with Ctrl held opens the template editor instead.
// False (the user told) when the template failed or the program has no preview window.
bool ZobrazSablonu(report::TemplateReport &report, const QString &name);

// Whether Ctrl is held at this moment (tests put their own answer in).
using CtrlProbe = std::function<bool()>;
CtrlProbe setCtrlProbe(CtrlProbe probe);

} // namespace framework
