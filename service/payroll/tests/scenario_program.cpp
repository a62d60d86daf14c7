// The service program as main() starts it, over FIRMA26: the payroll fixture's cards, tables and
// control record.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "payroll/testing/payroll_fixture.h"
#include "service/app/program.h"

#include <QDir>

namespace {
QWidget *sMzdami()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    return service::hlavniOkno(framework::DirAplikace()).release();
}

const scenario::Registrar program("service_mzdy", "Firma", sMzdami);
} // namespace
