/*
 * Common base of the register windows: a grid over a query, the standard actions, keyboard and
 * double-click handling, and reloading after a change. A derived window supplies the query,
 * creates its own actions and then calls rozloz from its constructor. For each use, otevri must
 * come before showing, because the show event loads the rows. Reloads go through nacti, which
 * reruns the query, chooses the current row and updates the enabled actions. The database is owned
 * by the window, the state passed to otevri is only pointed to.
 */
#include "livestock/registers/register_window.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace livestock {

SeznamZvirat::SeznamZvirat(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce,
                           QWidget *parent)
    : QDialog(parent)
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    m_model = new ui::TableModel(std::move(sloupce), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), Qt::Key_Insert);
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    // Calls through these member pointers are still virtual, so a derived window's override runs
    // although the wiring is done here once.
    const std::pair<QAction *, void (SeznamZvirat::*)()> obsluhy[] = {{acPridat, &SeznamZvirat::acPridatExecute},
                                                                      {acOpravit, &SeznamZvirat::acOpravitExecute},
                                                                      {acSmazat, &SeznamZvirat::acSmazatExecute},
                                                                      {acTisk, &SeznamZvirat::acTiskExecute}};
    for (const auto &[akce, obsluha] : obsluhy)
        connect(akce, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Double click corrects the row when that is allowed, otherwise it goes to dvojklik.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        framework::guarded([this] {
            if (acOpravit->isEnabled())
                acOpravit->trigger();
            else
                dvojklik();
        });
    });
    // Needs the model to be in the grid already, since Qt gives a view a new selection model
    // whenever its model is set.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nastavAkce(); });
}

SeznamZvirat::~SeznamZvirat()
{
    // The database member is destroyed before the QDialog base deletes its children, so the model
    // must let go of it now.
    m_model->clear();
}

// To be called once the derived constructor has created every action its nastavAkce touches,
// because that method runs here.
QVBoxLayout *SeznamZvirat::rozloz(const QList<QAction *> &akce, int sirka)
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, akce));
    layout->addWidget(DBGrid1);
    resize(sirka, 480);
    nastavAkce();
    return layout;
}

void SeznamZvirat::otevri(StavZvirat &stav)
{
    // Only the address is kept, so the state must outlive the use of the window.
    m_stav = &stav;
    // Emptied first, so the model holds nothing from the old database when the assignment below
    // closes it.
    m_model->clear();
    m_db = std::make_unique<db::Database>(stav.dir_zvirata);
}

void SeznamZvirat::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, so a window kept between uses reads its rows again each time.
    framework::guarded([this] { FormShow(); });
}

void SeznamZvirat::FormShow()
{
    framework::vzhled(this);
    nacti();
    DBGrid1->setFocus();
}

void SeznamZvirat::nacti(const QVariant &naKlic, int jinak)
{
    if (!m_db)
        return;
    m_model->setQuery(*m_db, dotaz(), parametry());
    const int r = naKlic.isValid() ? m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic) : -1;
    const int n = m_model->rowCount();
    // A row found by key wins, otherwise the index jinak is used, limited to the rows there are.
    // After deleting index 4 of five rows, n is 4 and the clamp gives 3, the new last row; after
    // deleting index 1 it stays 1, the row that moved up. An empty list must skip the clamp, whose
    // upper bound would be -1, below the lower one.
    DBGrid1->setCurrentRow(r >= 0 ? r : (n > 0 ? std::clamp(jinak, 0, n - 1) : -1));
    // Called directly because the row count can change while the current row index does not, and
    // then no signal need arrive.
    nastavAkce();
}

bool SeznamZvirat::maRadky() const
{
    return m_model->rowCount() > 0;
}

void SeznamZvirat::nastavAkce()
{
    acOpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
}

void SeznamZvirat::dvojklik() {}

db::Record SeznamZvirat::aktualni() const
{
    return m_model->recordAt(DBGrid1->currentRow());
}

qint64 SeznamZvirat::aktualniPocitadlo() const
{
    return m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo")).toLongLong();
}

bool SeznamZvirat::upravenoDialogem(QDialog &dialog)
{
    const bool ok = ui::execDialog(dialog) == QDialog::Accepted;
    DBGrid1->setFocus();
    return ok;
}

void SeznamZvirat::poPridani(bool pridano, qint64 zpet, const QString &pole, int cislo)
{
    // Runs before the reload, so the query already sees whatever it changes.
    poZmene();
    // Stands on the row zpet first. After an addition the new row is then looked up by the value
    // cislo in the field pole, as its id is not passed in.
    nacti(zpet);
    if (pridano)
        DBGrid1->setCurrentRow(m_model->rowOf(pole, cislo));
}

void SeznamZvirat::smazAktualni(const QString &otazka, const QString &titulek,
                                const std::function<io::Status(db::Database &, qint64)> &smaz)
{
    if (!m_db || !maRadky())
        return;
    // Remembered before the deletion, since the reload below has no key to search for and goes by
    // this index.
    const int radek = DBGrid1->currentRow();
    if (framework::dotaz(otazka, titulek)) {
        if (const io::Status s = smaz(*m_db, aktualniPocitadlo()); !s)
            ui::error(s.error());
    }
    // Reached also when the question is declined or the deletion fails; the reload then returns to
    // the same index.
    poZmene();
    nacti({}, radek);
    DBGrid1->setFocus();
}

bool SeznamZvirat::eventFilter(QObject *watched, QEvent *event)
{
    // Handled only for the grid, so Delete and Enter keep their usual meaning in the edit fields
    // of derived windows.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (framework::jeEnter(event)) {
            if (acOpravit->isEnabled())
                acOpravit->trigger();
            // Consumed even when correcting is disabled, so Enter does not travel on to the
            // dialog's default button.
            return true;
        }
        if (key == Qt::Key_Delete) {
            if (acSmazat->isEnabled())
                acSmazat->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace livestock
