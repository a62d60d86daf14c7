/*
 * Offers a preview of the addresses with an invalid IČO. nastav stores the database, query and
 * year, and acNahledExecute passes them to pripravNeplatnaIco, which fills the template's rows and
 * variables. The rows are read at each preview, not when nastav is called.
 */
#include "ledger/adresar/invalid_ico_report.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "platform/report/template.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

void pripravNeplatnaIco(report::TemplateReport &r, db::Database &ucet, const DotazAdres &dotaz, int rok)
{
    QStringList pole;
    // Names and values are both taken in the order of adresy().fields(), which is what keeps each
    // value under its own column.
    for (const auto &f : adresy().fields())
        pole << f.name();
    report::ListSource zdroj(pole);
    // Our templates take values, not expressions: the rows the old band hid are left out here.
    for (const Adresa &a : neplatnaIco(ucet, dotaz)) {
        QVariantList radek;
        for (const auto &f : adresy().fields())
            radek << f.get(a);
        zdroj.add(radek);
    }
    r.setDataSet(QStringLiteral("adresy_neplatna_ico"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
    r.setVariable(QStringLiteral("filtr"), QString());
}

TFNeplatnaIco::TFNeplatnaIco(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FNeplatnaIco"));
    setWindowTitle(QStringLiteral("Neplatná IČO"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    auto *layout = new QVBoxLayout(this);
    auto *nadpis = new QLabel(QStringLiteral("Neplatná IČO"), this);
    nadpis->setObjectName(QStringLiteral("lbNadpis"));
    layout->addWidget(nadpis);
    layout->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    layout->addStretch();
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
}

// The query is copied, so a later change of the caller's filter needs a new call. The database is
// only pointed to and must outlive the previews.
void TFNeplatnaIco::nastav(db::Database *ucet, const DotazAdres &dotaz, int rok)
{
    m_ucet = ucet;
    m_dotaz = dotaz;
    m_rok = rok;
    framework::vzhled(this);
}

void TFNeplatnaIco::acNahledExecute()
{
    // Before nastav has supplied a database, the action does nothing.
    if (!m_ucet)
        return;
    report::TemplateReport r;
    pripravNeplatnaIco(r, *m_ucet, m_dotaz, m_rok);
    framework::ZobrazSablonu(r, QStringLiteral("adresy_neplatna_ico"));
}

} // namespace ledger
