// jmhz.catalog <file> [check ...]: the authority's file-decidable blocking checks over a written
// monthly report, for the scenarios: "bez porušení", or one line per breach. Checks named after
// the file are left out, for a scenario that knowingly breaks them (and says why).
#include "framework/scenario/registry.h"
#include "payroll/employer_report/tests/catalog_checks.h"

#include <QFile>

namespace {

const scenario::FigureRegistrar katalog("jmhz.catalog", [](const QStringList &a) {
    QFile f(a.value(0));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("nelze přečíst %1").arg(a.value(0));
    std::vector<payroll::hlaseni::katalog::Poruseni> p = payroll::hlaseni::katalog::kontrolujPodani(f.readAll());
    std::erase_if(p, [&](const auto &x) { return a.mid(1).contains(QString::number(x.kontrola)); });
    const QString v = payroll::hlaseni::katalog::vypis(p);
    return v.isEmpty() ? QStringLiteral("bez porušení") : v;
});

} // namespace
