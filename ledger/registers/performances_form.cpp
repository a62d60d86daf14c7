/*
 * Shows the performances table as a register window and prints it. The base window reads the rows,
 * runs the detail dialog and handles deletion; this code gives it the columns, the dialog and the
 * functions that write and delete. The print does not use the grid's rows: it selects the table
 * again and turns each record into one row of a list handed to the template.
 */
#include "ledger/registers/performances_form.h"

#include "framework/forms/list_window.h"
#include "framework/preview/template_reports.h"
#include "ledger/registers/performance_form.h"
#include "ledger/registers/performances.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>

namespace ledger {

namespace {
std::vector<ui::TableColumn> sloupceVykonu()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), QStringLiteral("Výkon"), 50, {}, vpravo},
                                   {QStringLiteral("Text"), QStringLiteral("Text"), 200}};
    // Counts from 1 because the table's fields are St1 to St10, one for each of the ten slots in
    // PovolenyVykon.
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("St%1").arg(i), QStringLiteral("St%1").arg(i), 36, {}, vpravo});
    s.push_back({QStringLiteral("Stod"), QStringLiteral("St Od"), 44, {}, vpravo});
    s.push_back({QStringLiteral("Stdo"), QStringLiteral("St do"), 44, {}, vpravo});
    return s;
}
} // namespace

void pripravTiskVykonu(report::TemplateReport &r, db::Database &ucet, int rok)
{
    report::ListSource zdroj({QStringLiteral("Vykon"), QStringLiteral("Text"), QStringLiteral("Strediska"),
                              QStringLiteral("Interval")});
    for (const db::Record &z : ucet.select(QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo"))) {
        const PovolenyVykon v = PovolenyVykon::zeZaznamu(z);
        QStringList st;
        // Negative slots are unused and skipped, while cost centre 0 is a real one: slots 0, 5, -1
        // print as "0, 5".
        for (int s : v.st)
            if (s >= 0)
                st << QString::number(s);
        // Empty only when both bounds are negative; 10 and 20 give "10 - 20".
        const QString interval =
            v.stod >= 0 || v.stdo >= 0 ? QString::number(v.stod) + QStringLiteral(" - ") + QString::number(v.stdo) : QString();
        zdroj.add({v.vykon, v.text, st.join(QStringLiteral(", ")), interval});
    }
    r.setDataSet(QStringLiteral("PovoleneVykony"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

bool tiskniVykony(db::Database &ucet, int rok)
{
    report::TemplateReport r;
    pripravTiskVykonu(r, ucet, rok);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_povolene_vykony"));
}

TForm5::TForm5(QWidget *parent)
    : SeznamRegistru({QStringLiteral("Form5"), QStringLiteral("Povolené výkony"), QStringLiteral("Vykony"),
                      QStringLiteral("By_Vykon"), QKeySequence(Qt::Key_Insert)},
                     sloupceVykonu(), parent)
{
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(acTisk);
    // Has to run in this constructor's body: rozloz ends in the virtual nastavAkce, which would
    // not reach the override below from the base constructor.
    rozloz({acPridat, acUpravit, acSmazat, acTisk, acZpet}, 860);
}

TForm6 *TForm5::detail()
{
    // Made on first use, then reused for adding and editing alike.
    if (!m_detail)
        m_detail = new TForm6(this);
    return m_detail;
}

void TForm5::nastavAkce()
{
    SeznamRegistru::nastavAkce();
    acTisk->setEnabled(maRadky());
}

void TForm5::acPridatExecute()
{
    // The default record has pocitadlo 0, so zapis_vykon inserts a row and returns its new key.
    vDetailu(*detail(), PovolenyVykon{}, zapis_vykon);
}

void TForm5::acUpravitExecute()
{
    // Without a current row the record has no fields, and no dialog opens.
    const db::Record r = aktualni();
    if (r.count() > 0)
        vDetailu(*detail(), PovolenyVykon::zeZaznamu(r), zapis_vykon);
}

void TForm5::acSmazatExecute()
{
    smazAktualni(QStringLiteral("Opravdu chcete vypustit označený výkon?"), {}, smaz_vykon);
}

void TForm5::acTiskExecute()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniVykony(*m_db, m_firma.rok); });
}

} // namespace ledger
