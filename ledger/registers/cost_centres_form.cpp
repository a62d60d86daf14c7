/*
 * Shows the cost centres of one company in a grid where the user can change nothing but the name.
 * otevri hands over the database and has to come before the window is shown, since FormShow stops
 * early without one. Each show first recounts Stredisk and then opens the cursor, or reloads the
 * model if the cursor already exists. The model reads its rows through a plain pointer to that
 * cursor, so it has to be cleared before the cursor or the database is replaced.
 */
#include "ledger/registers/cost_centres_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/registers/cost_centre_form.h"
#include "ledger/registers/cost_centres.h"
#include "ledger/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Střediska"));

    const auto vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // Pocitadlo is not a column here, yet acUpravitExecute asks the model for it by field name to
    // find the row again.
    m_model = new ui::TableModel({{QStringLiteral("Stred"), QStringLiteral("Středisko"), 70, {}, vpravo},
                                  {QStringLiteral("Text"), QStringLiteral("Název"), 200},
                                  {QStringLiteral("Poc_osn"), QStringLiteral("Počet osnov"), 90, {}, vpravo},
                                  {QStringLiteral("Poc_vyk"), QStringLiteral("Počet výkonů"), 90, {}, vpravo}},
                                 this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *horni = new QHBoxLayout;
    for (QAction *a : {acPridat, acSmazat, acUpravit})
        horni->addWidget(framework::tlacitkoAkce(a, this));
    auto *tisk = new QPushButton(QStringLiteral("Tisk"), this);
    tisk->setObjectName(QStringLiteral("Button2"));
    horni->addWidget(tisk);
    horni->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(DBGrid1);
    resize(520, 480);

    // Adding and deleting just show a message, so they run without the guard that the handlers
    // working with the database get.
    connect(acPridat, &QAction::triggered, this, [this] { acPridatExecute(); });
    connect(acSmazat, &QAction::triggered, this, [this] { acSmazatExecute(); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(tisk, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button2Click(); }); });
    // A double click triggers the action instead of calling the handler, so it takes the same
    // guarded path as the button and Enter.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, acUpravit, &QAction::trigger);
}

TForm7::~TForm7()
{
    m_model->clear(); // before the cursor goes
}

TFStrDet *TForm7::detail()
{
    // Created on first use and owned by this window. The same dialog serves each later edit, so
    // its text must be set anew before it runs.
    if (!m_detail)
        m_detail = new TFStrDet(this);
    return m_detail;
}

void TForm7::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // The order matters: the model lets go of the cursor, the cursor goes while its database still
    // exists, and then the database is replaced. FormShow sees the empty cursor and opens a new
    // one.
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.ucet());
    setWindowTitle(QStringLiteral("Střediska - ") + firma.hlavicka);
}

void TForm7::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void TForm7::FormShow()
{
    framework::vzhled(this);
    DBGrid1->setFocus();
    if (!m_db)
        return;
    // Must run before the cursor is opened or reloaded, otherwise the grid would show the centres
    // and counts as they were before the update.
    aktualizuj_strediska(*m_db);
    if (!m_cursor) {
        m_cursor = std::make_unique<db::Cursor>(*m_db, QStringLiteral("Stredisk"), QStringLiteral("By_Stred"));
        m_model->setCursor(m_cursor.get());
    } else {
        m_model->reload();
    }
    // Row -1 leaves nothing selected in an empty grid, and acUpravitExecute then returns without
    // doing anything.
    DBGrid1->setCurrentRow(m_model->rowCount() > 0 ? 0 : -1);
}

void TForm7::acPridatExecute()
{
    ui::information(
        QStringLiteral("Středisko se přidá automaticky, pokud jeho nové číslo přiřadíte k účtovému rozvrhu nebo výkonu."));
}

void TForm7::acSmazatExecute()
{
    ui::information(QStringLiteral(
        "Středisko se smaže automaticky, pokud nebude použito u žádného účtu účtovému rozvrhu nebo výkonu."));
}

void TForm7::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0)
        return;
    // The key is taken before the dialog runs, because the reload after the update rebuilds the
    // rows and the edited one is looked up by it.
    const QVariant klic = m_model->value(r, QStringLiteral("Pocitadlo"));
    TFStrDet *d = detail();
    d->scNazev->setText(m_model->value(r, QStringLiteral("Text")).toString());
    if (ui::execDialog(*d) != QDialog::Accepted)
        return;
    db::Transaction t(*m_db);
    m_db->exec(QStringLiteral("UPDATE Stredisk SET Text = :T WHERE Pocitadlo = :P"),
               {{QStringLiteral("T"), d->scNazev->text()}, {QStringLiteral("P"), klic}});
    t.commit();
    m_model->reload();
    DBGrid1->setCurrentRow(m_model->rowOf(QStringLiteral("Pocitadlo"), klic));
}

void TForm7::Button2Click()
{
    if (m_db)
        framework::tiskniZMrizky(DBGrid1, [this] { tiskniStrediska(*m_db, m_firma.rok); });
}

bool TForm7::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the event here, so neither the grid nor the dialog handles the same
    // Enter again.
    if (watched == DBGrid1 && framework::jeEnter(event)) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
