/*
 * Gives the register lists their common behaviour: a query shown in a grid, keys that edit or
 * delete, and a reload that finds its place again. A derived window supplies the query and the
 * state of its actions, calls otevriSlozku and then nacti, and passes its actions to napoj if the
 * grid should react to keys. Edits and deletions end in nacti, so the grid shows what the database
 * holds even after a failure.
 */
#include "payroll/registers/register_list.h"

#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

namespace payroll {

SeznamRegistru::SeznamRegistru(const QString &jmeno, const QString &titulek, std::vector<ui::TableColumn> sloupce,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    m_model = new ui::TableModel(std::move(sloupce), this);
    DBGrid1 = framework::mrizkaRegistru(this, m_model);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nastavAkce(); });
}

// The model is a child object and would be destroyed only after the member m_db, so it is emptied
// while the database still exists.
SeznamRegistru::~SeznamRegistru()
{
    m_model->clear();
}

void SeznamRegistru::otevriSlozku(const QString &dirMzdy)
{
    // Emptied first, because the next line closes the database its rows came from.
    m_model->clear();
    m_db = std::make_unique<db::Database>(dirMzdy);
}

void SeznamRegistru::nacti(const QVariant &naKlic, int jinak)
{
    if (!m_db)
        return;
    m_model->setQuery(*m_db, dotaz(), parametry());
    const int r = naKlic.isValid() ? m_model->rowOf(QStringLiteral("Pocitadlo"), naKlic) : -1;
    const int n = m_model->rowCount();
    // The key wins if its row is found; otherwise the position is clamped to the rows left. After
    // deleting the last of 5 rows, jinak is 4 and n is 4, so row 3 becomes current; an empty list
    // gets -1.
    DBGrid1->setCurrentRow(r >= 0 ? r : (n > 0 ? std::clamp(jinak, 0, n - 1) : -1));
    // Needed besides the signal, which stays silent when the current row does not change.
    nastavAkce();
}

bool SeznamRegistru::maRadky() const
{
    return m_model->rowCount() > 0;
}

db::Record SeznamRegistru::aktualni() const
{
    return m_model->recordAt(DBGrid1->currentRow());
}

qint64 SeznamRegistru::aktualniPocitadlo() const
{
    return m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo")).toLongLong();
}

void SeznamRegistru::napoj(QAction *upravit, QAction *smazat, const QKeySequence &mazani)
{
    m_upravit = upravit;
    m_smazat = smazat;
    m_mazani = mazani;
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { upravitZMrizky(); });
}

void SeznamRegistru::upravitZMrizky()
{
    if (m_upravit && m_upravit->isEnabled())
        m_upravit->trigger();
}

void SeznamRegistru::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    DBGrid1->setFocus();
}

void SeznamRegistru::upravEditorem(QDialog &editor, const std::function<io::Result<qint64>()> &uloz)
{
    // Taken before the dialog runs, so a cancelled or failed edit returns to this row. A key is
    // used rather than a position because a changed number can move the row in the sorted list.
    qint64 zpet = aktualniPocitadlo();
    if (ui::execDialog(editor) == QDialog::Accepted) {
        const io::Result<qint64> r = uloz();
        if (r)
            zpet = r.value();
        else
            ui::error(r.error());
    }
    nacti(zpet);
    DBGrid1->setFocus();
}

void SeznamRegistru::smazAktualni(const QString &otazka, const QString &titulek,
                                  const std::function<io::Status(db::Database &, qint64)> &smaz)
{
    if (!m_db || !maRadky())
        return;
    // With no key passed to nacti, this position picks the row that moved up into the deleted
    // one's place.
    const int radek = DBGrid1->currentRow();
    if (framework::dotaz(otazka, titulek)) {
        if (const io::Status s = smaz(*m_db, aktualniPocitadlo()); !s)
            ui::error(s.error());
        nacti({}, radek);
    }
    DBGrid1->setFocus();
}

bool SeznamRegistru::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && m_upravit) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Enter is consumed here so that QDialog does not press its default button. It goes
        // through the virtual method, which lets a window edit by its own rule.
        if (framework::jeEnter(event)) {
            upravitZMrizky();
            return true;
        }
        // The delete key is consumed even while the action is disabled.
        if (m_smazat && QKeySequence(k->keyCombination()) == m_mazani) {
            if (m_smazat->isEnabled())
                m_smazat->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace payroll
