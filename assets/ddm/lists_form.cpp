/*
 * Two dialogs over the small-asset registers. The first shows a register of rooms, persons or
 * groups on the left and the Dhim items assigned to its current row on the right: a radio button
 * reloads the left grid, and a row change reloads the right one. The second edits persons and
 * groups in place through table cursors, with Insert and Ctrl+Delete caught by an event filter.
 * Both are started through otevri, which stores the database before anything is loaded, and the
 * second holds its cursors only while it is open.
 */
#include "assets/ddm/lists_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace assets {

namespace {

// The grid belongs to rodic, which deletes it. The model is only attached; the callers here give
// it the dialog as its parent.
ui::DataGrid *mrizka(QWidget *rodic, const char *jmeno, ui::TableModel *model, bool upravy)
{
    auto *g = new ui::DataGrid(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setOptions(upravy ? ui::DataGrid::editableOptions() : ui::DataGrid::readOnlyOptions());
    g->setSourceModel(model);
    g->setCellPainter(framework::kresli_radek_mrizky);
    return g;
}

// One choice of register: its table, the column that holds the name, and in index the Dhim column
// that refers to it.
struct Vyber {
    const char *tabulka, *druhy, *titulek, *index;
};
// The order must match the radio buttons, whose position is used as the index: 0 rooms, 1 persons,
// 2 groups.
constexpr Vyber kVybery[] = {{"Mistnost", "Nazev", "Název", "Mistnost"},
                             {"Osoby", "Jmeno", "Jméno", "Osoba"},
                             {"Skupiny", "Nazev", "Název", "Skupina"}};

std::vector<ui::TableColumn> polozky()
{
    std::vector<ui::TableColumn> out;
    const std::pair<const char *, const char *> s[] = {
        {"Stred", "Střed"}, {"Mistnost", "Místnost"}, {"Osoba", "Osoba"}, {"Skupina", "Skupina"},
        {"Cislo", "Inv. číslo"}, {"Nazev", "Název"}, {"Kusy", "Kusy"}, {"Cena", "Cena"},
        {"Celkem", "Celkem Kč"}, {"Mes_zar", "Měs.zař."}, {"Rok_zar", "Rok zař."}};
    for (const auto &[p, t] : s)
        out.push_back({QString::fromLatin1(p), QString::fromUtf8(t)});
    return out;
}

} // namespace

// ---- TForm19

TForm19::TForm19(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm19"));
    setWindowTitle(QStringLiteral("Výběr podle místností, osob, nebo skupin"));
    m_levy = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo")}, {QStringLiteral("Nazev"), QStringLiteral("Název")}}, this);
    m_levyOsoby = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo")}, {QStringLiteral("Nazev"), QStringLiteral("Jméno")}}, this);
    m_pravy = new ui::TableModel(polozky(), this);
    DBGrid1 = mrizka(this, "DBGrid1", m_levy, false);
    DBGrid2 = mrizka(this, "DBGrid2", m_pravy, false);
    auto *panel = new QGroupBox(QStringLiteral("Výběr podle"), this);
    auto *pl = new QVBoxLayout(panel);
    const QString texty[] = {QStringLiteral("místností"), QStringLiteral("odpovědných osob"), QStringLiteral("skupin")};
    for (int i = 0; i < 3; ++i) {
        m_vyber[size_t(i)] = new QRadioButton(texty[i], panel);
        m_vyber[size_t(i)]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        pl->addWidget(m_vyber[size_t(i)]);
        // clicked comes from the user and not from setChecked, so preselecting the first button
        // below loads nothing before a database is there.
        connect(m_vyber[size_t(i)], &QRadioButton::clicked, this, [this] { framework::guarded([this] { zmenaVyberu(); }); });
    }
    m_vyber[0]->setChecked(true);
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    pl->addStretch();
    pl->addWidget(framework::tlacitkoAkce(acZpet, panel, QStringLiteral("btZpet")));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(DBGrid2, 3);
    layout->addWidget(panel);
    resize(1100, 500);
}

void TForm19::otevri(db::Database &invMaj)
{
    // Must come before zmenaVyberu, which returns at once while no database is set.
    m_db = invMaj;
    framework::vzhled(this);
    zmenaVyberu();
    ui::execDialog(*this);
}

void TForm19::zmenaVyberu()
{
    if (!m_db)
        return;
    // The third button needs no test: if neither of the first two is checked, i ends at 2.
    int i = 0;
    while (i < 2 && !m_vyber[size_t(i)]->isChecked())
        ++i;
    const Vyber &v = kVybery[i];
    // The second column's title follows the register: "Jméno" for persons.
    ui::TableModel *levy = i == 1 ? m_levyOsoby : m_levy;
    // Drops the handler from the previous load; otherwise picking a register again could leave two
    // of them, and each row change would query twice.
    if (DBGrid1->selectionModel())
        disconnect(DBGrid1->selectionModel(), nullptr, this, nullptr);
    DBGrid1->setSourceModel(levy);
    // Connected only after the model is set, because the selection model belongs to the model now
    // in the grid.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { zmenaRadku(); }); });
    // Names of tables and columns cannot be bound as parameters, so they are inserted from the
    // constants above. The alias gives each register the same field name, even persons, whose
    // column is Jmeno.
    levy->setQuery(*m_db, QStringLiteral("SELECT Pocitadlo, Cislo, %1 AS Nazev FROM %2 ORDER BY Cislo, Pocitadlo")
                                 .arg(QLatin1String(v.druhy), QLatin1String(v.tabulka)));
    // An empty register gets -1, which makes zmenaRadku clear the items.
    DBGrid1->setCurrentRow(levy->rowCount() > 0 ? 0 : -1);
    // Called directly because the row signal need not fire when the current row number stays the
    // same after a reload.
    zmenaRadku();
    DBGrid1->setFocus();
}

void TForm19::zmenaRadku()
{
    if (!m_db)
        return;
    int i = 0;
    while (i < 2 && !m_vyber[size_t(i)]->isChecked())
        ++i;
    const int r = DBGrid1->currentRow();
    // With no current row there is no key to look up, and the items of the previous row must not
    // stay on screen.
    if (r < 0) {
        m_pravy->clear();
        return;
    }
    // The column comes from the constants and the key is bound. With persons chosen and number 4
    // current, the condition is Osoba = 4.
    m_pravy->setQuery(*m_db,
                      QStringLiteral("SELECT * FROM Dhim WHERE %1 = :klic ORDER BY Cislo, Pocitadlo").arg(QLatin1String(kVybery[i].index)),
                      {{QStringLiteral("klic"), (i == 1 ? m_levyOsoby : m_levy)->value(r, QStringLiteral("Cislo"))}});
}

// ---- TForm13

struct TForm13::Registr {
    QString tabulka;
    // Owned here, while the model, a child of the dialog, is handed a plain pointer to it. The
    // model therefore has to be cleared before the cursor is replaced or released.
    std::unique_ptr<db::Cursor> kurzor;
    ui::TableModel *model = nullptr;
    ui::DataGrid *grid = nullptr;
};

TForm13::TForm13(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Osoby a skupiny"));
    auto *layout = new QHBoxLayout(this);
    const std::tuple<const char *, const char *, const char *, const char *> registry[] = {
        {"Osoby", "Zodpovědné osoby", "Jmeno", "Jméno"}, {"Skupiny", "Skupiny DHIM", "Nazev", "Název"}};
    for (int i = 0; i < 2; ++i) {
        const auto &[tabulka, titulek, pole, nazev] = registry[i];
        auto r = std::make_unique<Registr>();
        r->tabulka = QLatin1String(tabulka);
        r->model = new ui::TableModel({{QStringLiteral("Cislo"), QStringLiteral("Číslo")},
                                       {QLatin1String(pole), QString::fromUtf8(nazev)}},
                                      this);
        auto *box = new QGroupBox(QString::fromUtf8(titulek), this);
        auto *bl = new QVBoxLayout(box);
        r->grid = mrizka(box, i ? "DBGrid2" : "DBGrid1", r->model, true);
        framework::setTag(r->grid, 1);  // the look keeps a grid of tag 1 editable
        // Lets eventFilter see Insert and Ctrl+Delete before the grid handles them.
        r->grid->installEventFilter(this);
        bl->addWidget(r->grid);
        bl->addWidget(new QLabel(QStringLiteral("Insert přidá řádek, Ctrl+Delete jej vypustí."), box));
        layout->addWidget(box);
        // A failed write is shown to the user as a message.
        connect(r->model, &ui::TableModel::writeFailed, this, [](const QString &zprava) { ui::error(zprava); });
        m_registry[size_t(i)] = std::move(r);
    }
    auto *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    resize(800, 450);
}

// Defined here, where Registr is a complete type, as the unique_ptr members need in order to
// delete it.
TForm13::~TForm13() = default;

void TForm13::otevri(db::Database &invMaj)
{
    m_db = invMaj;
    framework::vzhled(this);
    for (auto &r : m_registry) {
        // Detaches the model from any earlier cursor before the next line destroys that cursor.
        r->model->clear();
        r->kurzor = std::make_unique<db::Cursor>(*m_db, r->tabulka, QStringLiteral("By_Cislo"));
        r->model->setCursor(r->kurzor.get());
        r->model->setEditable(true);
        r->grid->setCurrentRow(r->model->rowCount() > 0 ? 0 : -1);
    }
    m_registry[0]->grid->setFocus();
    ui::execDialog(*this);
    // Runs once the dialog has closed. The model lets go first, then the cursor is released, and
    // the empty pointer makes eventFilter pass further keys on.
    for (auto &r : m_registry) {
        r->model->clear();
        r->kurzor.reset();
    }
}

bool TForm13::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    for (auto &r : m_registry) {
        // Skips the other register's grid, and both grids while no cursors are open.
        if (o != r->grid || !r->kurzor)
            continue;
        if (k->key() == Qt::Key_Insert) {
            framework::guarded([&] {
                // A new row takes the next number, so it never collides with one already kept.
                const qint64 dalsi =
                    m_db->scalar(QStringLiteral("SELECT coalesce(max(Cislo), 0) + 1 FROM %1").arg(r->tabulka)).toLongLong();
                // The number is set between append and post, so the row is stored with its key
                // already filled in.
                r->kurzor->append();
                r->kurzor->setValue(QStringLiteral("Cislo"), dalsi);
                r->kurzor->post();
                r->model->reload();
                // The reload may place the new row anywhere in the order, so it is found again by
                // its number.
                const int radek = r->model->rowOf(QStringLiteral("Cislo"), dalsi);
                // Column 1 is the name, the one value still to be typed; the number in column 0 is
                // already set.
                const QModelIndex jmeno = r->grid->model()->index(radek, 1);
                r->grid->setCurrentIndex(jmeno);
                r->grid->setFocus();
            });
            // Insert is consumed even if adding the row failed, so the grid does not act on it as
            // well.
            return true;
        }
        // Delete without Ctrl goes on to the grid.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            const int radek = r->grid->currentRow();
            // The question appears only when a row is current, and declining it changes nothing.
            if (radek >= 0 && framework::dotaz(QStringLiteral("Smazat záznam?")))
                framework::guarded([&] {
                    // The grid counts rows from 0 and the cursor from 1, so grid row 0 is cursor
                    // row 1. This relies on both showing the rows in the same order.
                    r->kurzor->moveTo(radek + 1);
                    r->kurzor->remove();
                    r->model->reload();
                });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace assets
