/*
 * Does the common work of a register window: the grid over one table, the actions, and finding the
 * right row after a change. A derived constructor passes the table and columns and then calls
 * rozloz, which uses the actions and grid made here. otevri opens the company's database, the next
 * showing builds the cursor in nacti, and later changes come back to nacti with the key to stand
 * on.
 */
#include "ledger/registers/register_list.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

SeznamRegistru::SeznamRegistru(const Tabulka &t, std::vector<ui::TableColumn> sloupce, QWidget *parent)
    : QDialog(parent)
    , m_t(t)
{
    setObjectName(t.jmeno);
    setWindowTitle(t.titulek);
    m_model = new ui::TableModel(std::move(sloupce), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), t.pridat);
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    // These name virtual functions, so the call through this runs the derived window's version.
    // The calls happen only when an action is triggered, not during construction.
    const std::pair<QAction *, void (SeznamRegistru::*)()> obsluhy[] = {
        {acPridat, &SeznamRegistru::acPridatExecute},
        {acUpravit, &SeznamRegistru::acUpravitExecute},
        {acSmazat, &SeznamRegistru::acSmazatExecute},
        {acTisk, &SeznamRegistru::acTiskExecute}};
    // obsluha is captured by value, as the array ends with the constructor.
    for (const auto &[akce, obsluha] : obsluhy)
        connect(akce, &QAction::triggered, this, [this, obsluha] { framework::guarded([&] { (this->*obsluha)(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Triggering the action makes a double click respect its disabled state.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
}

SeznamRegistru::~SeznamRegistru()
{
    // The model is a child object and outlives the members, m_cursor among them.
    m_model->clear(); // before the cursor goes
}

void SeznamRegistru::rozloz(const QList<QAction *> &akce, int sirka)
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(framework::radekTlacitek(this, akce));
    layout->addWidget(DBGrid1);
    resize(sirka, 480);
    nastavAkce();
}

void SeznamRegistru::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // Model first, then cursor, then database: each is released before the thing it depends on.
    m_model->clear();
    m_cursor.reset();
    m_db = std::make_unique<db::Database>(firma.agenda(m_t.agenda));
    setWindowTitle(m_t.titulek + QStringLiteral(" - ") + firma.hlavicka);
}

void SeznamRegistru::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::guarded([this] { FormShow(); });
}

void SeznamRegistru::FormShow()
{
    framework::vzhled(this);
    nacti();
    DBGrid1->setFocus();
}

void SeznamRegistru::nacti(const QVariant &naKlic)
{
    // A cursor is missing only until the first reading after otevri; from then on a reload is
    // enough.
    if (m_db && !m_cursor) {
        m_cursor = std::make_unique<db::Cursor>(*m_db, m_t.tabulka, m_t.index);
        m_model->setCursor(m_cursor.get());
    } else {
        m_model->reload();
    }
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic);
    // Falls back to the first row when the key is not found, and to -1 when there are no rows.
    DBGrid1->setCurrentRow(r >= 0 ? r : (maRadky() ? 0 : -1));
    nastavAkce();
}

bool SeznamRegistru::maRadky() const
{
    return m_model->rowCount() > 0;
}

void SeznamRegistru::nastavAkce()
{
    acUpravit->setEnabled(maRadky());
    acSmazat->setEnabled(maRadky());
    acPridat->setEnabled(m_db != nullptr);
}

db::Record SeznamRegistru::aktualni() const
{
    return m_model->recordAt(DBGrid1->currentRow());
}

bool SeznamRegistru::potvrzeno(QDialog &detail)
{
    if (ui::execDialog(detail) == QDialog::Accepted)
        return true;
    // After a cancelled dialog nothing is read again, so the current row stays and only the focus
    // needs restoring.
    DBGrid1->setFocus();
    return false;
}

void SeznamRegistru::smazAktualni(const QString &otazka, const QString &titulek,
                                  const std::function<void(db::Database &, qint64)> &smaz)
{
    const int r = DBGrid1->currentRow();
    // Checked from left to right, so the user is not asked when no row is current.
    if (!m_db || r < 0 || !framework::dotaz(otazka, titulek))
        return;
    const QString klic = QStringLiteral("Pocitadlo");
    // Must be read before smaz, while row numbers still fit: the following row, or for the last
    // one the row before it.
    const QVariant dalsi = m_model->value(r + 1 < m_model->rowCount() ? r + 1 : r - 1, klic);
    smaz(*m_db, m_model->value(r, klic).toLongLong());
    nacti(dalsi);
}

bool SeznamRegistru::eventFilter(QObject *watched, QEvent *event)
{
    // Enter is used up here when it starts editing, so the grid does not act on it too.
    if (watched == DBGrid1 && framework::jeEnter(event) && acUpravit->isEnabled()) {
        acUpravit->trigger();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ledger
