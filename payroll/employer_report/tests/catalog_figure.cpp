// jmhz.catalog <file>: the authority's file-decidable blocking checks over a written monthly
// report, for the scenarios: "bez porušení", or one line per breach.
#include "framework/scenario/registry.h"
#include "payroll/employer_report/tests/catalog_checks.h"

#include <QFile>

namespace {

const scenario::FigureRegistrar katalog("jmhz.catalog", [](const QStringList &a) {
    QFile f(a.value(0));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("nelze přečíst %1").arg(a.value(0));
    const QString v = payroll::hlaseni::katalog::vypis(payroll::hlaseni::katalog::kontrolujPodani(f.readAll()));
    return v.isEmpty() ? QStringLiteral("bez porušení") : v;
});

} // namespace
