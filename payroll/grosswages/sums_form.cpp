/*
 * Shows one month's gross wages summed in four ways, one tab for each grouping. The constructor
 * builds a model and a grid per tab, and otevri then opens the database and fills the four models.
 * One index from 0 to 3 ties together the heading columns, tab title, model, grid and query, so a
 * change in the order of the groupings must be made in all of them.
 */
#include "payroll/grosswages/sums_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "payroll/grosswages/gross_browse.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

TForm20::TForm20(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Sumarizace hrubých mezd"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    const ui::TableColumn pracovnik{QStringLiteral("Cislo_pracovnika"), QStringLiteral("Pracovník"), 70, {}, vpravo};
    const ui::TableColumn sloupec{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 60, {}, vpravo};
    const QString kc = QStringLiteral("#,##0.00");
    const std::vector<ui::TableColumn> sumy = {{QStringLiteral("Kc_cel"), QStringLiteral("Kč"), 90, kc},
                                               {QStringLiteral("Dny_od"), QStringLiteral("Dny odpr."), 70},
                                               {QStringLiteral("Dny_neod"), QStringLiteral("Dny neodpr."), 70},
                                               {QStringLiteral("Hod_od"), QStringLiteral("Hod. odpr."), 70},
                                               {QStringLiteral("Hod_neod"), QStringLiteral("Hod. neodpr."), 70},
                                               {QStringLiteral("Hod_vedl"), QStringLiteral("Hod. vedl."), 70}};
    // The leading columns show the grouping: by worker and column, by worker, by column and
    // worker, by column. The order must match strankySum and sql_sum.
    const std::vector<ui::TableColumn> hlavy[] = {{pracovnik, sloupec}, {pracovnik}, {sloupec, pracovnik}, {sloupec}};
    for (int i = 0; i < 4; ++i) {
        // A copy is extended, so the shared lists stay intact: page 0 gets 2 + 6 = 8 columns, page
        // 1 gets 1 + 6 = 7.
        std::vector<ui::TableColumn> c = hlavy[i];
        c.insert(c.end(), sumy.begin(), sumy.end());
        model[i] = new ui::TableModel(c, this);
        grid[i] = new ui::DataGrid(PageControl1);
        grid[i]->setObjectName(QStringLiteral("DBGrid%1").arg(i + 1));
        grid[i]->setOptions(ui::DataGrid::readOnlyOptions());
        grid[i]->setSourceModel(model[i]);
        grid[i]->setCellPainter([](ui::GridCell &cell) { framework::kresli_radek_mrizky(cell); });
        PageControl1->addTab(grid[i], strankySum()[i]);
    }
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *l = new QVBoxLayout(this);
    l->addWidget(PageControl1, 1);
    l->addLayout(dole);
    resize(720, 520);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Connected after the tabs are added, so building them moves no focus. The range test covers
    // the index -1 that Qt sends when no tab is current.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < 4)
            grid[i]->setFocus();
    });
}

// Defined here, where the database type held by m_db is complete, as its deletion requires.
TForm20::~TForm20() = default;

void TForm20::otevri(const QString &dirMzdy, int mesic)
{
    framework::vzhled(this);
    // A repeated opening replaces the previous connection, and the loop then points the four
    // models at the new one.
    m_db = std::make_unique<db::Database>(dirMzdy);
    for (int i = 0; i < 4; ++i) {
        model[i]->setQuery(*m_db, sql_sum(i, mesic));
        // An empty result gets row -1, meaning no current row.
        grid[i]->setCurrentRow(model[i]->rowCount() > 0 ? 0 : -1);
    }
    // The tab used last stays selected on reopening, so currentChanged does not fire and the focus
    // has to be set here.
    grid[PageControl1->currentIndex()]->setFocus();
}

} // namespace payroll
