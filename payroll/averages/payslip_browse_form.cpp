/*
 * Shows computed payslip rows in a read-only grid inside a modal window. One window class serves
 * both the negative payslips and a single month's table; the two functions at the end choose the
 * table and the heading. The month variant first makes sure that its table exists, because the
 * window queries it as soon as it is constructed.
 */
#include "payroll/averages/payslip_browse_form.h"

#include "framework/base/calendar.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {

// Each entry gives the field, its heading and the width; only Hodnota adds a number format. The
// same list serves Zaporna and the month tables, so a field added here must exist in both.
std::vector<ui::TableColumn> sloupceListiny()
{
    return {{QStringLiteral("Mesic"), QStringLiteral("Měsíc"), 50},
            {QStringLiteral("Cislo_pracovnika"), QStringLiteral("# prac."), 60},
            {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 150},
            {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 100},
            {QStringLiteral("Modul"), QStringLiteral("Modul"), 50},
            {QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 55},
            {QStringLiteral("Co_je_to"), QStringLiteral("Kategorie mzdy"), 180},
            {QStringLiteral("Hodnota"), QStringLiteral("Hodnota"), 100, QStringLiteral("#,##0.00")},
            {QStringLiteral("Poznamka"), QStringLiteral("Poznámka"), 200}};
}

} // namespace

TForm66::TForm66(QWidget *parent, const QString &dirMzdy, const QString &tabulka, const QString &hlavicka,
                 const QString &nadpis)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm66"));
    setWindowTitle(hlavicka);
    // SQL cannot bind a table name as a parameter, so it is put into the query text; callers must
    // pass a fixed name. Pocitadlo comes last in the sort to settle the order of rows with the
    // same employee, module and column.
    db::Database mzdy(dirMzdy);
    // The table name is ours (Zaporna or Listin<mm>), never typed by the user.
    auto *model = new ui::TableModel(
        mzdy, QStringLiteral("SELECT * FROM %1 ORDER BY Cislo_pracovnika, Modul, Sloupec, Pocitadlo").arg(tabulka), {},
        sloupceListiny(), this);
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setOptions(ui::DataGrid::readOnlyOptions());
    m_grid->setSourceModel(model);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("BitBtn1"));
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    // The negative payslips pass no heading and get the general one; the month view passes its own
    // with the month's name.
    auto *titulek = new QLabel(nadpis.isEmpty() ? QStringLiteral("Prohlížíme výplatní listiny") : nadpis, this);
    titulek->setObjectName(QStringLiteral("lbNadpis"));
    layout->addWidget(titulek);
    layout->addWidget(m_grid, 1);
    auto *dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(zpet);
    layout->addLayout(dole);
    resize(960, 560);
    m_grid->setFocus();
}

void prohlizej_zaporne_vyplaty(QWidget *parent, const QString &dirMzdy, const QString &hlavicka)
{
    // Zaporna is not tested for here, so it must exist before the call.
    TForm66 okno(parent, dirMzdy, QStringLiteral("Zaporna"), hlavicka);
    ui::execDialog(okno);
}

bool prohlizej_vyplatni_listinu(QWidget *parent, const QString &dirMzdy, int mesic, int rok, const QString &hlavicka)
{
    {
        // The inner block ends this Database object before the window makes its own.
        db::Database mzdy(dirMzdy);
        // The range is tested first, so listina is not asked for a table of month 0 or 13 here.
        if (mesic < 1 || mesic > 12 || !mzdy.tableExists(listina(mesic))) {
            ui::information(QStringLiteral("Výplatní listina za %1 neexistuje.").arg(framework::nazev_mesice(mesic, rok)));
            return false;
        }
    }
    TForm66 okno(parent, dirMzdy, listina(mesic), hlavicka,
                 QStringLiteral("Prohlížíme výplatní listiny - %1").arg(framework::nazev_mesice(mesic, rok)));
    // The dialog's own result is not used; true means only that the listing was shown.
    ui::execDialog(okno);
    return true;
}

} // namespace payroll
