/*
 * Builds the list window of the chart of accounts: its columns, a side panel with three filter
 * inputs, and the query, detail and print of the base list. No copy of the filter is kept; filtr
 * reads the inputs each time and dotaz turns them into a query, so the inputs must be set before a
 * refresh. Both filter actions end in acObnovitExecute. The cost-centre columns come from a
 * function outside the unnamed namespace, because the list of performances appends the same ones.
 */
#include "common/registers/chart_of_accounts_form.h"

#include "common/registers/account_detail_form.h"
#include "common/registers/register_detail.h"
#include "common/registers/register_prints.h"
#include "framework/forms/form_actions.h"
#include "framework/ui/guard.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

// Gives twelve columns: ten slots, then the two ends of the interval. Changing one here changes
// the lists of accounts and of performances alike.
std::vector<ui::TableColumn> sloupceStredisek()
{
    std::vector<ui::TableColumn> s;
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // Counts from 1 because the database fields do: St1 to St10. The value structs count from 0,
    // so column St1 shows slot 0.
    for (int i = 1; i <= 10; ++i)
        s.push_back({QStringLiteral("St%1").arg(i), QStringLiteral("St%1").arg(i), 36, {}, vpravo});
    // The first text is the record's field, the second the heading. They differ in a capital
    // letter here: the field is Stod, the heading StOd.
    s.push_back({QStringLiteral("Stod"), QStringLiteral("StOd"), 40, {}, vpravo});
    s.push_back({QStringLiteral("Stdo"), QStringLiteral("StDo"), 40, {}, vpravo});
    return s;
}

namespace {
std::vector<ui::TableColumn> sloupceOsnovy()
{
    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<ui::TableColumn> s{{QStringLiteral("Su"), QStringLiteral("SU"), 40, {}, vpravo},
                                   {QStringLiteral("Au"), QStringLiteral("AU"), 40, {}, vpravo},
                                   {QStringLiteral("Nazev"), QStringLiteral("Název"), 260},
                                   {QStringLiteral("Aktivni"), QStringLiteral("Aktivní"), 60},
                                   {QStringLiteral("Priznani"), QStringLiteral("Přiznání"), 60}};
    // Appended after the account's own five columns, which makes seventeen in all.
    for (auto &c : sloupceStredisek())
        s.push_back(c);
    return s;
}
} // namespace

TfrmUctovaOsnova::TfrmUctovaOsnova(QWidget *parent)
    : SeznamRegistru(QStringLiteral("frmUctovaOsnova"), QStringLiteral("Účtová osnova"), framework::Agenda::Ucet,
                     QStringLiteral("Osnova"), sloupceOsnovy(), true, parent)
{
    seSuOd = cisloveEdit(this, QStringLiteral("seSuOd"), 3, false);
    seSuDo = cisloveEdit(this, QStringLiteral("seSuDo"), 3, false);
    edNazev = new QLineEdit(this);
    edNazev->setObjectName(QStringLiteral("edNazev"));
    auto *acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    auto *acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnFiltr"));
    auto *filtr = new QVBoxLayout(panel);
    filtr->addWidget(new QLabel(QStringLiteral("SU od-do"), panel));
    auto *odDo = new QHBoxLayout;
    odDo->addWidget(seSuOd);
    odDo->addWidget(seSuDo);
    filtr->addLayout(odDo);
    filtr->addWidget(new QLabel(QStringLiteral("Název"), panel));
    filtr->addWidget(edNazev);
    filtr->addWidget(framework::tlacitkoAkce(acFiltrovat, panel, QStringLiteral("btFiltrovat")));
    filtr->addWidget(framework::tlacitkoAkce(acVse, panel, QStringLiteral("btVse")));
    filtr->addStretch();
    stred()->addWidget(panel);
    // The window opens with both bounds 0 and no name, the same unfiltered state that acVseExecute
    // restores.
    seSuOd->setText(QStringLiteral("0"));
    seSuDo->setText(QStringLiteral("0"));

    // Qt does not support exceptions that leave a slot, so the work of both actions runs inside
    // guarded.
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { acFiltrovatExecute(); }); });
    connect(acVse, &QAction::triggered, this, [this] { framework::guarded([this] { acVseExecute(); }); });
}

// Creates the window on the first call and returns the same one afterwards. The list is its Qt
// parent and deletes it, so callers must not. As it is reused, the window has to be loaded anew
// for each record.
TfrmUctovaOsnovaDet *TfrmUctovaOsnova::detailOkno()
{
    if (!m_detail)
        m_detail = new TfrmUctovaOsnovaDet(this);
    return m_detail;
}

// An empty or non-numeric bound turns into 0, because toInt returns 0 on failure, and so counts as
// open: an empty first input with 300 in the second gives {0, 300}. The order of the values must
// follow the fields of FiltrOsnovy.
FiltrOsnovy TfrmUctovaOsnova::filtr() const
{
    return {seSuOd->text().toInt(), seSuDo->text().toInt(), edNazev->text()};
}

void TfrmUctovaOsnova::acFiltrovatExecute()
{
    acObnovitExecute();
}

// The inputs are reset first and the refresh comes last, since dotaz works from whatever the
// inputs hold when it is called.
void TfrmUctovaOsnova::acVseExecute()
{
    seSuOd->setText(QStringLiteral("0"));
    seSuDo->setText(QStringLiteral("0"));
    edNazev->clear();
    acFiltrovatExecute();
}

Dotaz TfrmUctovaOsnova::dotaz() const
{
    return dotazOsnovy(filtr());
}

bool TfrmUctovaOsnova::detail(db::Database &db, qint64 pocitadlo)
{
    return detailOkno()->ukaz(db, pocitadlo);
}

// Prints the query handed in instead of building one from the inputs, which may have been edited
// since.
void TfrmUctovaOsnova::tisk(db::Database &db, const Dotaz &d)
{
    tiskOsnovy(db, d)->preview();
}

} // namespace common
