/*
 * Shows the table Min_rok in a grid, rebuilds it from the previous year's journal and previews it
 * as a report. otevri must come first: it opens the company's database, and without that the
 * reload, the rebuild and the preview return at once. Each show then makes sure the table exists
 * and loads it through nacti. The grid model reads through m_cursor, which reads from m_db, so the
 * code lets go of them in that order: model, cursor, then database or table.
 */
#include "ledger/costing/last_year_costs_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/costing/last_year_costs.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

using namespace costing;

void pripravTiskMinulehoRoku(report::TemplateReport &r, db::Database &ucet, int rok)
{
    // The field names follow the column order of the SELECT below, because the values are copied
    // by position.
    report::ListSource zdroj({QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"), QStringLiteral("U4"),
                              QStringLiteral("Kcs_Md"), QStringLiteral("Kcs_Dal")});
    // Without the table the report still gets its data set, with no rows, and both year variables.
    if (ucet.tableExists(QStringLiteral("Min_rok")))
        for (const db::Record &z :
             ucet.select(QStringLiteral("SELECT U1, U2, U3, U4, Kcs_Md, Kcs_Dal FROM Min_rok ORDER BY U3, U4, U1, U2")))
            zdroj.add({z.value(0), z.value(1), z.value(2), z.value(3), z.value(4), z.value(5)});
    r.setDataSet(QStringLiteral("MinRok"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
    // For rok 2024 the report gets roro 2024 and min_roro 2023.
    r.setVariable(QStringLiteral("min_roro"), rok - 1);
}

TForm55::TForm55(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form55"));
    setWindowTitle(QStringLiteral("Náklady minulého roku"));
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const QString castka = QStringLiteral("###,###,###,##0.00");
    m_model = new ui::TableModel({{QStringLiteral("U3"), QStringLiteral("Střed."), 60, {}, vpravo},
                                  {QStringLiteral("U4"), QStringLiteral("Výkon"), 60, {}, vpravo},
                                  {QStringLiteral("U1"), QStringLiteral("SU"), 50, {}, vpravo},
                                  {QStringLiteral("U2"), QStringLiteral("AU"), 50, {}, vpravo},
                                  {QStringLiteral("Kcs_Md"), QStringLiteral("Částka MD"), 130, castka, vpravo},
                                  {QStringLiteral("Kcs_Dal"), QStringLiteral("Částka DAL"), 130, castka, vpravo}},
                                 this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    Button3 = new QPushButton(QStringLiteral("Vytvořit nový soubor"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Keeps Enter elsewhere in the window from starting a rebuild through an automatic default
    // button.
    Button3->setAutoDefault(false);
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(Button3);
    tlacitka->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(tlacitka);
    layout->addWidget(DBGrid1);
    resize(560, 480);

    connect(Button3, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button3Click(); }); });
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

TForm55::~TForm55()
{
    // The model is a child object and outlives the members, so it must drop its cursor before
    // m_cursor is destroyed.
    m_model->clear();
}

void TForm55::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // The old cursor belongs to the old database, so both the model and the cursor are released
    // before m_db is replaced.
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(QStringLiteral("Náklady minulého roku - ") + firma.hlavicka);
}

void TForm55::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] {
        framework::vzhled(this);
        // nacti opens a cursor on Min_rok, so the table has to exist by then, even if empty.
        if (m_db)
            zaloz_databazi(*m_db);
        nacti();
        DBGrid1->setFocus();
    });
}

void TForm55::nacti()
{
    if (!m_db)
        return;
    // The table may have been replaced: the cursor is opened again over the new one.
    m_model->clear();
    m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Min_rok"), QStringLiteral("By_Ucet"));
    m_model->setCursor(m_cursor.get());
    // An empty table has no row to select, hence -1.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void TForm55::Button3Click()
{
    if (!m_db)
        return;
    // The build may replace Min_rok, so nothing here may still hold the table open.
    m_model->clear();
    m_cursor.reset();
    const Sestaveni s = sestav_min_rok(*m_db, m_firma.ucet(), ucetMinulehoRoku(m_firma), [] {
        return framework::dotaz(QStringLiteral("Data minulého roku již existují. Přepsat?"));
    });
    // Runs after every outcome, because the cursor was dropped above. After a refusal or an error
    // the grid shows the earlier rows again, and only an error brings a message.
    nacti();
    if (s.stav == VysledekSestaveni::Chyba)
        ui::warning(s.chyba);
    DBGrid1->setFocus();
}

void TForm55::acNahledExecute()
{
    if (!m_db)
        return;
    // The report selects its rows afresh from Min_rok and does not move the grid's cursor.
    framework::tiskniZMrizky(DBGrid1, [this] {
        report::TemplateReport r;
        pripravTiskMinulehoRoku(r, *m_db, m_firma.rok);
        framework::ZobrazSablonu(r, QStringLiteral("uc_naklady_minrok_ucet"));
    });
}

} // namespace ledger
