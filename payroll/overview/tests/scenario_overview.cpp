// The employee overview over FIRMA26, opened from a small host as the payroll windows open it.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "payroll/overview/employee_overview_form.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *hostitel()
{
    // The company folder and its agenda folders are created before the fixture fills them; mkpath
    // also succeeds where they already exist.
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26");
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firma + QLatin1Char('/') + a);
    pt::naplnFirmu26(firma);
    auto *okno = new QWidget;
    okno->setObjectName(QStringLiteral("Volajici"));
    auto *tlacitko = new QPushButton(QStringLiteral("Přehled"), okno);
    tlacitko->setObjectName(QStringLiteral("btPrehled"));
    (new QVBoxLayout(okno))->addWidget(tlacitko);
    // The overview is a child of the host window, so the pointer held by the click handler lives
    // as long as the button.
    auto *prehled = new payroll::TForm114(okno);
    QObject::connect(tlacitko, &QPushButton::clicked, okno,
                     [prehled, firma] { prehled->Zobrazit_seznam_pracovniku(firma + QStringLiteral("/Mzdy")); });
    return okno;
}

// Registers while static objects are being set up; the windows are built only when the scenario
// calls the function.
const scenario::Registrar prehled("payroll.PrehledPracovniku", [] { return hostitel(); });

} // namespace
