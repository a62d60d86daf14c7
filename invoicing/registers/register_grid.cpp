/*
 * Edits one table of the invoicing agenda in a grid dialog. otevri builds a chain of database,
 * cursor, model and grid, and the chain is taken apart from the grid end because each link works
 * through the one before it. A cell edit passes the limit check in ModelRegistru::setData, then
 * the base model's write, and zapsano raises m_poZapisu for poZavreniEditoru to consume.
 * pamatujBunku and obnovBunku bracket a model reset and carry the current cell over it by key.
 * m_novy marks the last added row until zahodPrazdny decides whether it stays.
 */
#include "invoicing/registers/register_grid.h"

#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "invoicing/data/invoicing_registers.h"
#include "platform/ui/datagrid.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace invoicing {

ModelRegistru::ModelRegistru(db::Cursor &cursor, std::vector<ui::TableColumn> columns, QObject *parent)
    : ui::TableModel(cursor, std::move(columns), parent), m_tabulka(cursor.table())
{
}

bool ModelRegistru::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == Qt::EditRole && index.isValid() && index.column() < int(columns().size())) {
        // The check comes before the base class writes, so a refusal leaves the stored value as it
        // was and its text goes out through writeFailed. Other roles and columns beyond the list
        // skip it and go straight to the base.
        const QString chyba = chyba_hodnoty(m_tabulka, columns()[size_t(index.column())].field, value);
        if (!chyba.isEmpty()) {
            emit writeFailed(chyba);
            return false;
        }
    }
    if (!ui::TableModel::setData(index, value, role))
        return false;
    emit zapsano();
    return true;
}

RegistrFaktur::RegistrFaktur(const Popis &popis, std::vector<ui::TableColumn> sloupce, QWidget *parent)
    : QDialog(parent), m_popis(popis), m_sloupce(std::move(sloupce))
{
    setObjectName(popis.jmeno);
    setWindowTitle(popis.titulek);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    framework::setTag(DBGrid1, 1);
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    // The filter sees the grid's keys before the grid does, which lets Insert and Down on the last
    // row be taken over.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) { poZavreniEditoru(hint); });
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(DBGrid1, 1);
    resize(560, 420);
}

// The grid is a child widget and is deleted by the QObject base only after the members are gone,
// so it has to let go of the model here.
RegistrFaktur::~RegistrFaktur()
{
    // The model reads through the cursor: it goes first.
    DBGrid1->setSourceModel(nullptr);
    m_model.reset();
}

void RegistrFaktur::otevri(const framework::Firma &firma)
{
    DBGrid1->setSourceModel(nullptr);
    m_model.reset();
    m_cursor.reset();
    m_db.reset();
    // The bookmark belongs to the cursor just released and means nothing to the next one.
    m_novy.reset();
    // With no company open m_cursor stays null, which is what pridej, smaz and zahodPrazdny test.
    if (!firma.otevrena())
        return;
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Faktury));
    m_cursor = std::make_unique<db::Cursor>(*m_db, m_popis.tabulka, m_popis.index);
    m_model = std::make_unique<ModelRegistru>(*m_cursor, m_sloupce);
    m_model->setEditable(true);
    connect(m_model.get(), &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
    DBGrid1->setSourceModel(m_model.get());
    // After the grid's own handlers, which clear the current cell.
    connect(m_model.get(), &QAbstractItemModel::modelAboutToBeReset, this, &RegistrFaktur::pamatujBunku);
    connect(m_model.get(), &QAbstractItemModel::modelReset, this, &RegistrFaktur::obnovBunku);
    connect(m_model.get(), &ModelRegistru::zapsano, this, [this] { m_poZapisu = true; });
    DBGrid1->setCurrentRow(DBGrid1->rowCount() > 0 ? 0 : -1);
}

void RegistrFaktur::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    DBGrid1->setOptions(ui::DataGrid::editableOptions());
    DBGrid1->setFocus();
}

void RegistrFaktur::pridej()
{
    if (!m_cursor)
        return;
    framework::guarded([this] {
        // An earlier added row that is still blank goes first, so repeated Insert does not pile up
        // blank rows.
        zahodPrazdny();
        m_cursor->append();
        m_cursor->post();
        // The row is posted at once to get a bookmark. After the reload the bookmark finds it
        // again wherever the cursor's order puts it; recNo counts from 1 and grid rows from 0, so
        // record 4 is row 3.
        m_novy = m_cursor->bookmark();
        m_model->reload();
        m_cursor->gotoBookmark(*m_novy);
        const int radek = m_cursor->recNo() - 1;
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(radek, 0));
        DBGrid1->setFocus();
    });
}

void RegistrFaktur::smaz()
{
    const int radek = DBGrid1->currentRow();
    if (!m_cursor || radek < 0 || !framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    framework::guarded([&] {
        m_cursor->moveTo(radek + 1);
        m_cursor->remove();
        m_model->reload();
        // Deleting the last of five rows (radek 4) selects row 3; deleting the only row gives -1,
        // no selection.
        DBGrid1->setCurrentRow(qMin(radek, DBGrid1->rowCount() - 1));
    });
}

void RegistrFaktur::zahodPrazdny()
{
    if (!m_novy || !m_cursor)
        return;
    const db::Cursor::Bookmark novy = *m_novy;
    // Cleared up front, so the row is judged once whichever way this returns. If it was deleted
    // meanwhile, the bookmark is not found and nothing happens.
    m_novy.reset();
    if (!m_cursor->gotoBookmark(novy))
        return;
    const db::Record r = m_cursor->record();
    // Only the grid's own columns count, and one filled value keeps the row; a 0 is a value, not a
    // blank.
    for (const ui::TableColumn &s : m_sloupce)
        if (!r.value(s.field).isNull() && !r.value(s.field).toString().isEmpty())
            return;
    m_cursor->remove();
    m_model->reload();
}

void RegistrFaktur::pamatujBunku()
{
    const QModelIndex i = DBGrid1->currentIndex();
    // The row is remembered by key, since its number may change when the table is read again.
    m_klic = i.isValid() ? m_model->value(i.row(), QStringLiteral("Pocitadlo")) : QVariant();
    m_sloupec = i.isValid() ? i.column() : 0;
}

void RegistrFaktur::obnovBunku()
{
    if (m_klic.isNull())
        return;
    const int radek = m_model->rowOf(QStringLiteral("Pocitadlo"), m_klic);
    if (radek >= 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(radek, m_sloupec));
}

void RegistrFaktur::poZavreniEditoru(int hint)
{
    // An editor closed without a successful write needs no help here; the flag limits the move to
    // cells that were stored.
    if (!m_poZapisu)
        return;
    m_poZapisu = false;
    const int krok = hint == QAbstractItemDelegate::EditNextItem ? 1 : hint == QAbstractItemDelegate::EditPreviousItem ? -1 : 0;
    const QModelIndex i = DBGrid1->currentIndex();
    DBGrid1->setFocus();
    if (krok == 0 || !i.isValid())
        return;
    // Beyond the first or last column the index is invalid, so editing ends there instead of
    // wrapping to another row.
    const QModelIndex dalsi = i.siblingAtColumn(i.column() + krok);
    if (!dalsi.isValid())
        return;
    DBGrid1->setCurrentIndex(dalsi);
    DBGrid1->edit(dalsi);
}

void RegistrFaktur::done(int r)
{
    // accept and reject both end in done, so a blank row is dropped either way, while the cursor
    // is still open.
    framework::guarded([this] { zahodPrazdny(); });
    QDialog::done(r);
}

bool RegistrFaktur::eventFilter(QObject *watched, QEvent *event)
{
    // While a cell is edited the editor has the focus and its keys are its own.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && DBGrid1->hasFocus()) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // In an empty grid the current row and rowCount() - 1 are both -1, so Down adds the first
        // row too.
        const bool posledni = DBGrid1->currentRow() == DBGrid1->rowCount() - 1;
        if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && k->modifiers() == Qt::NoModifier && posledni)) {
            pridej();
            return true;
        }
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::ControlModifier) {
            smaz();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace invoicing
