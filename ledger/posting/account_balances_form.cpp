/*
 * Shows account balances in a grid and sends a month's document numbers to a template print. The
 * dialog gets its folder and accounts through nastav and its period through the public zust_
 * fields; all of them have to be set before it is shown, because showEvent already runs nacti.
 * Each load opens the ledger folder again and refills the grid from zustatky_uctu. TForm183 has no
 * window of its own and reads from the database its caller passes in.
 */
#include "ledger/posting/account_balances_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "ledger/posting/account_balances.h"
#include "ledger/posting/companion_widgets.h"
#include "platform/report/template.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ledger {

TForm145::TForm145(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form145"));
    setWindowTitle(QStringLiteral("Zůstatky na účtech"));
    m_vybrane = new QCheckBox(QStringLiteral("Pouze vybrané účty"), this);
    m_vybrane->setObjectName(QStringLiteral("cbVybraneUcty"));
    m_vybrane->setChecked(true);
    m_grid = mrizkaOkna(this, QStringLiteral("DBGrid1"),
                        {QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("Zůstatek")});
    QAction *obnovit = framework::pridejAkci(this, QStringLiteral("acObnovit"), QStringLiteral("Obnovit"), Qt::Key_F5);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // setShortcuts replaces the key given above, so Escape has to be listed again beside F8.
    zpet->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_F8)});
    auto *horni = new QHBoxLayout;
    horni->addWidget(m_vybrane);
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(horni);
    l->addWidget(m_grid);
    // clicked is not emitted by setChecked, so only the user's own change reloads the grid.
    connect(m_vybrane, &QCheckBox::clicked, this, [this] { framework::guarded([this] { nacti(); }); });
    connect(obnovit, &QAction::triggered, this, [this] { framework::guarded([this] { nacti(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    resize(360, 420);
}

void TForm145::nastav(const QString &ucetFolder, const std::array<qint16, 5> &zustatkoveUcty)
{
    m_ucet = ucetFolder;
    m_ucty = zustatkoveUcty;
}

void TForm145::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::vzhled(this);
    framework::guarded([this] { nacti(); });
    m_grid->setFocus();
}

void TForm145::nacti()
{
    // Emptied first, so an unset folder or a read that throws leaves no rows of an earlier load
    // behind.
    m_grid->setRowCount(0);
    if (m_ucet.isEmpty())
        return;
    db::Database ucet(m_ucet);
    const std::vector<ZustatekUctu> z = zustatky_uctu(ucet, zust_rok, zust_mesic, m_vybrane->isChecked(), m_ucty);
    m_grid->setRowCount(int(z.size()));
    for (int i = 0; i < int(z.size()); ++i) {
        bunkaOkna(m_grid, i, 0, QString::number(z[size_t(i)].su), true);
        bunkaOkna(m_grid, i, 1, QString::number(z[size_t(i)].au), true);
        bunkaOkna(m_grid, i, 2, framework::format_castky(z[size_t(i)].zustatek), true);
    }
    if (!z.empty())
        m_grid->selectRow(0);
}

// mesic and obdobi have to be filled beforehand. vystup "\r1 - 3\r5 - 6" is printed as two lines,
// "1 - 3" and "5 - 6": mid(1) drops the break in front of the first run.
bool TForm183::zjisti(db::Database &ucet, int rok)
{
    vystup = cisla_dokladu_v_mesici(ucet, rok, mesic);
    report::TemplateReport r;
    // The print breaks lines at new lines; the result keeps the carriage returns it is made of.
    r.setVariable(QStringLiteral("vystup"), QString(vystup).replace(u'\r', u'\n').mid(1));
    r.setVariable(QStringLiteral("obdobi"), obdobi);
    return framework::ZobrazSablonu(r, QStringLiteral("uc_doklady_v_mesici"));
}

} // namespace ledger
