/*
 * Maintains the register of calculation units and prints it. Adding and editing open the shared
 * TForm177 through vDetailu, with zapis_jednotku as the function that stores the unit. The print
 * does not depend on the grid's contents: pripravTiskJednotek reads the table again and hands the
 * rows and the year to a template.
 */
#include "ledger/costing/calculation_units_form.h"

#include "framework/forms/list_window.h"
#include "framework/preview/template_reports.h"
#include "ledger/costing/calculation_unit_form.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"

#include <QAction>

namespace ledger {

using namespace costing;

void pripravTiskJednotek(report::TemplateReport &r, db::Database &ucet, int rok)
{
    // The values added below must keep the order of these field names, since they are matched by
    // position.
    report::ListSource zdroj({QStringLiteral("Cislo"), QStringLiteral("Text")});
    db::Cursor c(ucet, QStringLiteral("Kalk_jed"), QStringLiteral("By_Cislo"));
    for (c.first(); !c.eof(); c.next())
        zdroj.add({c.value(QStringLiteral("Cislo")), c.value(QStringLiteral("Text"))});
    r.setDataSet(QStringLiteral("Kalk_jed"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

TForm99::TForm99(QWidget *parent)
    : SeznamRegistru({QStringLiteral("Form99"), QStringLiteral("Aktualizace kalkulačních jednotek"), QStringLiteral("Kalk_jed"),
                      QStringLiteral("By_Cislo"), QKeySequence(Qt::Key_Insert)},
                     {{QStringLiteral("Cislo"), QStringLiteral("Číslo"), 90, {}, Qt::AlignRight | Qt::AlignVCenter},
                      {QStringLiteral("Text"), QStringLiteral("Text"), 260}},
                     parent)
{
    acSmazat->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    rozloz({acPridat, acUpravit, acSmazat, acTisk, acZpet}, 520);
}

TForm177 *TForm99::detail()
{
    // Created at first use and owned by this window, so later calls get the same dialog.
    if (!m_detail)
        m_detail = new TForm177(this);
    return m_detail;
}

void TForm99::nastavAkce()
{
    SeznamRegistru::nastavAkce();
    // Printing needs an open database only, not a current row.
    acTisk->setEnabled(m_db != nullptr);
}

void TForm99::acPridatExecute()
{
    // The default unit has Pocitadlo 0, which makes zapis_jednotku add a row instead of rewriting
    // one.
    vDetailu(*detail(), KalkulacniJednotka{}, zapis_jednotku);
}

void TForm99::acUpravitExecute()
{
    const db::Record r = aktualni();
    // Without a current row the record is empty and no dialog opens.
    if (r.count() > 0)
        vDetailu(*detail(), KalkulacniJednotka::zeZaznamu(r), zapis_jednotku);
}

void TForm99::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Smazat záznam?"), QStringLiteral("Smazání kalkulace"), smaz_jednotku);
}

void TForm99::acTiskExecute()
{
    if (!m_db)
        return;
    framework::tiskniZMrizky(DBGrid1, [this] {
        // The report is local to the callback, so it is prepared afresh for each print and is gone
        // once ZobrazSablonu returns.
        report::TemplateReport r;
        pripravTiskJednotek(r, *m_db, m_firma.rok);
        framework::ZobrazSablonu(r, QStringLiteral("uc_kalkulacni_jednotky"));
    });
}

} // namespace ledger
