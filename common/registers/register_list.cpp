/*
 * Drives a register's list window: loads the subclass's statement into the grid, keeps the current
 * row across reloads and runs the add, edit, delete, print and refresh actions. otevri() only
 * notes the company; the database opens on first use and the rows load when the window is shown.
 * Nearly everything then goes through nacti(), which reloads and selects the row of a given
 * Pocitadlo. m_pocitadlo follows the grid's current row and is what a later reload returns to.
 * Actions started from the window run inside framework::guarded().
 */
#include "common/registers/register_list.h"

#include "common/data/data_module.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

namespace {
// Recognises cost-centre columns by field name: "St" followed by a digit, or exactly Stod or Stdo,
// in any case. "Stroj" fails on its third character, and a bare "St" is too short to match.
bool jeStredisko(const QString &pole)
{
    return pole.startsWith(QLatin1String("St"), Qt::CaseInsensitive) && pole.size() > 2
        && (pole.at(2).isDigit() || pole.compare(QLatin1String("Stod"), Qt::CaseInsensitive) == 0
            || pole.compare(QLatin1String("Stdo"), Qt::CaseInsensitive) == 0);
}
} // namespace

SeznamRegistru::SeznamRegistru(const QString &name, const QString &caption, framework::Agenda agenda,
                               const QString &tabulka, std::vector<ui::TableColumn> sloupce, bool sedeStrediska,
                               QWidget *parent)
    : QWidget(parent), m_agenda(agenda), m_tabulka(tabulka), m_model(new ui::TableModel(std::move(sloupce), this))
{
    setObjectName(name);
    setWindowTitle(caption);

    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    // The grey for -1 is set after framework::Radek(), so that it has the last word on the text
    // colour of the cell.
    DBGrid1->setCellPainter([sedeStrediska](ui::GridCell &cell) {
        framework::Radek(cell);
        if (sedeStrediska && jeStredisko(cell.field) && cell.grid->value(cell.row, cell.field).toInt() == -1
            && !cell.grid->value(cell.row, cell.field).isNull())
            cell.option.palette.setColor(QPalette::Text, Qt::gray);
    });
    DBGrid1->installEventFilter(this);

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acTisk = framework::pridejAkci(this, QStringLiteral("acTisk"), QStringLiteral("Tisk"));
    acObnovit = framework::pridejAkci(this, QStringLiteral("acObnovit"), QStringLiteral("Obnovit"),
                                      QKeySequence(Qt::CTRL | Qt::Key_R));
    // Shortcuts work only while the focus is inside this list, so Ctrl+R does not clash with
    // another list in the same window.
    for (QAction *a : {acPridat, acUpravit, acSmazat, acTisk, acObnovit})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    auto *horni = new QHBoxLayout;
    for (QAction *a : {acPridat, acUpravit, acTisk})
        horni->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    auto *dalsi = new QPushButton(QStringLiteral("Další"), this);
    dalsi->setObjectName(QStringLiteral("btDalsi"));
    auto *menu = new QMenu(dalsi);
    menu->addAction(acSmazat);
    menu->addAction(acObnovit);
    dalsi->setMenu(menu);
    horni->addWidget(dalsi);
    horni->addStretch();
    m_stred = new QHBoxLayout;
    m_stred->addWidget(DBGrid1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addLayout(m_stred);

    connect(acPridat, &QAction::triggered, this, [this] { framework::guarded([this] { acPridatExecute(); }); });
    connect(acUpravit, &QAction::triggered, this, [this] { framework::guarded([this] { acUpravitExecute(); }); });
    connect(acSmazat, &QAction::triggered, this, [this] { framework::guarded([this] { acSmazatExecute(); }); });
    connect(acTisk, &QAction::triggered, this, [this] { framework::guarded([this] { acTiskExecute(); }); });
    connect(acObnovit, &QAction::triggered, this, [this] { framework::guarded([this] { acObnovitExecute(); }); });
    // Double-click and Enter go through the action rather than calling acUpravitExecute(), so they
    // share its enabled state and its guard.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (acUpravit->isEnabled())
            acUpravit->trigger();
    });
    // A model reset can change whether there are rows at all, which is what the actions depend on.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { nastavAkce(); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        // An invalid index, as when the model is emptied, leaves the remembered counter alone.
        if (i.isValid())
            m_pocitadlo = m_model->value(i.row(), QStringLiteral("Pocitadlo")).toLongLong();
    });
    nastavAkce();
}

// Drops the old company's connection and rows. Nothing is read here: databaze() opens the new
// folder when next asked, and nacti() fills the grid on the next show or refresh.
void SeznamRegistru::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    m_db.reset();
    m_pocitadlo = 0;
    m_model->clear();
}

db::Database &SeznamRegistru::databaze()
{
    // Opened once and kept until otevri() resets it. The agenda given to the constructor decides
    // between the payroll and the ledger folder of the company.
    if (!m_db) {
        const QString slozka = m_agenda == framework::Agenda::Mzdy ? NactiFirmu(m_firma).dbMzdy : NactiFirmu(m_firma).dbUcet;
        io::Result<db::Database> r = otevriTabulku(slozka, m_tabulka);
        if (!r)
            throw db::Error(r.error());
        m_db.emplace(r.value());
    }
    return *m_db;
}

void SeznamRegistru::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not reload the list under the user.
    if (!event->spontaneous())
        framework::guarded([this] { nacti(m_pocitadlo); });
}

// The counter is taken by value on purpose of order: callers pass m_pocitadlo itself, and the
// row-change handler may overwrite that member while the model is being refilled.
void SeznamRegistru::nacti(qint64 pocitadlo)
{
    m_model->clear();
    const Dotaz d = dotaz();
    m_model->setQuery(databaze(), d.sql, d.params);
    const int r = m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo);
    // When the wanted counter is not in the list, the negative index becomes row 0; an empty list
    // gets -1, no current row.
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    m_pocitadlo = m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo")).toLongLong();
    nastavAkce();
    DBGrid1->setFocus();
}

// "Přidat" and "Obnovit" stay enabled on an empty list, since neither needs a row.
void SeznamRegistru::nastavAkce()
{
    const bool radky = m_model->rowCount() > 0;
    for (QAction *a : {acUpravit, acSmazat, acTisk})
        a->setEnabled(radky);
}

void SeznamRegistru::acPridatExecute()
{
    db::Database &db = databaze();
    if (!detail(db, 0))
        return;
    // detail() reports only that it saved, not which row, so the new record is looked up as the
    // one with the highest Pocitadlo.
    const io::Result<int> posledni = MaxInteger(db, m_tabulka, QStringLiteral("Pocitadlo"));
    if (!posledni)
        throw db::Error(posledni.error());
    nacti(posledni.value());
}

void SeznamRegistru::acUpravitExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    m_pocitadlo = m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
    // A cancelled dialog skips the reload; after a save the list is read again and returns to the
    // edited row.
    if (detail(databaze(), m_pocitadlo))
        acObnovitExecute();
}

void SeznamRegistru::acSmazatExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    const Dotaz d = dotaz();
    // The statement names the table; checked before the user is asked.
    const io::Result<QString> tabulka = tabulkaZDotazu(d.sql);
    if (!tabulka)
        throw db::Error(tabulka.error());
    if (!framework::dotaz(QStringLiteral("Smazat záznam?"), titulekPotvrzeni()))
        return;
    // Collected in display order, so the grid row r indexes this vector directly.
    std::vector<qint64> pocitadla;
    for (int i = 0; i < m_model->rowCount(); ++i)
        pocitadla.push_back(m_model->value(i, QStringLiteral("Pocitadlo")).toLongLong());
    // The row to land on must be worked out before the delete, while the deleted record's
    // neighbours are still known.
    const qint64 dalsi = pocitadloPoSmazani(pocitadla, r);
    const io::Status s = SmazatZaznam(databaze(), d.sql, pocitadla[size_t(r)]);
    // The list is reloaded before a failed delete is reported, so the grid shows the table's real
    // state behind the message.
    nacti(dalsi);
    if (!s)
        throw db::Error(s.error());
}

void SeznamRegistru::acTiskExecute()
{
    // The row is remembered across the print and selected again, together with the focus.
    const int r = DBGrid1->currentRow();
    tisk(databaze(), dotaz());
    DBGrid1->setCurrentRow(r);
    DBGrid1->setFocus();
}

void SeznamRegistru::acObnovitExecute()
{
    const int r = DBGrid1->currentRow();
    // Without a current row the last remembered counter is used instead.
    if (r >= 0)
        m_pocitadlo = m_model->value(r, QStringLiteral("Pocitadlo")).toLongLong();
    nacti(m_pocitadlo);
}

// Enter on the grid opens the detail, and returning true keeps the grid from handling the key as
// well. When editing is disabled the key passes through as usual.
bool SeznamRegistru::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && acUpravit->isEnabled()) {
            acUpravit->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace common
