/*
 * Shows ledger registers in read-only grids. NahledRegistru reads a whole table through a cursor
 * on an index, and TForm11 and TForm12 only supply its names and columns; TForm156 runs a query
 * that dotaz_osnovy builds from two filter boxes. In both kinds otevri merely stores the company
 * and the reading happens when the window is shown, so otevri has to come before show. If the
 * company is not open or the table does not exist, the grid is left without a model.
 */
#include "invoicing/registers/register_lookups_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "invoicing/registers/chart_lookup.h"
#include "ledger/journal/company_folders.h"
#include "ledger/registers/register_prints.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {
// St1..St10, Stod, Stdo; "..." stands for -1 (no centre).
void pridejStrediska(std::vector<ui::TableColumn> &s)
{
    QStringList pole;
    for (int i = 1; i <= 10; ++i)
        pole << QStringLiteral("St%1").arg(i);
    pole << QStringLiteral("Stod") << QStringLiteral("Stdo");
    // p is captured by value because the function is kept in the column and runs long after this
    // loop and its list are gone.
    for (const QString &p : pole)
        s.push_back({p, p, 36, {}, Qt::AlignRight | Qt::AlignVCenter, true, [p](const db::Record &r) -> QVariant {
                         const QVariant v = r.value(p);
                         // Only the displayed value changes. A row with St1 = 1 and St3 = -1 shows
                         // "1" and "..."; a null stays null.
                         return !v.isNull() && v.toInt() == -1 ? QVariant(QStringLiteral("...")) : v;
                     }});
}

std::vector<ui::TableColumn> sloupceVykonu()
{
    std::vector<ui::TableColumn> s{{QStringLiteral("Vykon"), QStringLiteral("Vykon"), 50},
                                   {QStringLiteral("Text"), QStringLiteral("Text"), 200}};
    // The centres are appended after the two leading columns, so St1 is column 2 here.
    pridejStrediska(s);
    return s;
}

std::vector<ui::TableColumn> sloupceOsnovy()
{
    // These five come before the centres, which puts St1 at column 5 and St3 at column 7; code
    // that addresses cells by number depends on this order.
    std::vector<ui::TableColumn> s{{QStringLiteral("Su"), QStringLiteral("SU"), 40},
                                   {QStringLiteral("Au"), QStringLiteral("AU"), 40},
                                   {QStringLiteral("Nazev"), QStringLiteral("Název"), 240},
                                   {QStringLiteral("Aktivni"), QStringLiteral("AKT/PAS"), 60},
                                   {QStringLiteral("Priznani"), QStringLiteral("Přiznání"), 60}};
    pridejStrediska(s);
    return s;
}

ui::DataGrid *mrizka(QWidget *parent)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(QStringLiteral("DBGrid1"));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setCellPainter(framework::kresli_radek_mrizky);
    return g;
}

QPushButton *tlacitko(QAction *a, QWidget *parent)
{
    // The button is named after its action with the two-letter prefix exchanged: acZpet gives
    // btZpet.
    return framework::tlacitkoAkce(a, parent, QStringLiteral("bt") + a->objectName().mid(2));
}
} // namespace

NahledRegistru::NahledRegistru(const QString &jmeno, const QString &titulek, const QString &tabulka,
                               const QString &index, std::vector<ui::TableColumn> sloupce, QWidget *parent)
    : QDialog(parent), m_tabulka(tabulka), m_index(index), m_sloupce(std::move(sloupce))
{
    setObjectName(jmeno);
    setWindowTitle(titulek);
    DBGrid1 = mrizka(this);
    QAction *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    auto *l = new QVBoxLayout(this);
    l->addWidget(DBGrid1, 1);
    l->addWidget(tlacitko(zpet, this), 0, Qt::AlignRight);
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    resize(720, 420);
}

// The members are destroyed before the child widgets, so the grid must drop its pointer to the
// model before the model goes.
NahledRegistru::~NahledRegistru()
{
    DBGrid1->setSourceModel(nullptr);
    m_model.reset();
}

void NahledRegistru::otevri(const framework::Firma &firma)
{
    // A window already on screen keeps its old rows; the new company takes effect at the next
    // show.
    m_firma = firma;
}

void NahledRegistru::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    framework::guarded([this] {
        // Everything is rebuilt on each show, so rows or a whole table added while the window was
        // hidden appear. The order runs from the grid back to the database, as the model uses the
        // cursor and the cursor the database.
        DBGrid1->setSourceModel(nullptr);
        m_model.reset();
        m_cursor.reset();
        m_db.reset();
        // The table is looked for before the cursor is opened on it; without it the grid simply
        // stays empty.
        if (!m_firma.otevrena() || !ledger::maTabulku(m_firma.ucet(), m_tabulka))
            return;
        m_db = std::make_unique<db::Database>(m_firma.ucet());
        m_cursor = std::make_unique<db::Cursor>(*m_db, m_tabulka, m_index);
        m_model = std::make_unique<ui::TableModel>(*m_cursor, m_sloupce);
        DBGrid1->setSourceModel(m_model.get());
        DBGrid1->setCurrentRow(DBGrid1->rowCount() > 0 ? 0 : -1);
    });
    DBGrid1->setFocus();
}

TForm11::TForm11(QWidget *parent)
    : NahledRegistru(QStringLiteral("Form11"), QStringLiteral("Povolené výkony"), QStringLiteral("Vykony"),
                     QStringLiteral("By_Vykon"), sloupceVykonu(), parent)
{
}

// The header text differs from the field name: "Cislo" is shown as "KJ". By_Cislo gives the row
// order.
TForm12::TForm12(QWidget *parent)
    : NahledRegistru(QStringLiteral("Form12"), QStringLiteral("Kalkulační jednotky"), QStringLiteral("Kalk_jed"),
                     QStringLiteral("By_Cislo"),
                     {{QStringLiteral("Cislo"), QStringLiteral("KJ"), 80}, {QStringLiteral("Text"), QStringLiteral("Název"), 240}},
                     parent)
{
}

TForm156::TForm156(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form156"));
    setWindowTitle(QStringLiteral("Účtová osnova"));
    edSU = new framework::TklEdit(this);
    edSU->setObjectName(QStringLiteral("edSU"));
    edSU->setEditType(framework::etBarCode);
    edNazev = new QLineEdit(this);
    edNazev->setObjectName(QStringLiteral("edNazev"));
    DBGrid1 = mrizka(this);
    acFiltrovat = framework::pridejAkci(this, QStringLiteral("acFiltrovat"), QStringLiteral("Filtrovat"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("SU"), this));
    filtr->addWidget(edSU);
    filtr->addWidget(new QLabel(QStringLiteral("Název"), this));
    filtr->addWidget(edNazev, 1);
    filtr->addWidget(tlacitko(acFiltrovat, this));
    filtr->addWidget(tlacitko(acVse, this));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(tlacitko(acNahled, this));
    tlacitka->addStretch();
    tlacitka->addWidget(tlacitko(acZpet, this));
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtr);
    l->addWidget(DBGrid1, 1);
    l->addLayout(tlacitka);
    resize(900, 480);

    // The guard sits in the connections, not in the acXxxExecute methods. A direct caller
    // therefore runs unguarded, except through showEvent, which guards FormShow and the filtering
    // inside it.
    connect(acFiltrovat, &QAction::triggered, this, [this] { framework::guarded([this] { acFiltrovatExecute(); }); });
    connect(acVse, &QAction::triggered, this, [this] { framework::guarded([this] { acVseExecute(); }); });
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    edSU->clear();
    edNazev->clear();
}

TForm156::~TForm156()
{
    DBGrid1->setSourceModel(nullptr);
    m_model.reset();
}

void TForm156::otevri(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm156::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    framework::guarded([this] { FormShow(); });
}

void TForm156::FormShow()
{
    m_db.reset();
    if (m_firma.otevrena() && ledger::maTabulku(m_firma.ucet(), QStringLiteral("Osnova")))
        m_db = std::make_unique<db::Database>(m_firma.ucet());
    // The boxes are not cleared, so text left from the last time, or set before show, filters the
    // first rows seen.
    acFiltrovatExecute();
    DBGrid1->setFocus();
}

void TForm156::acFiltrovatExecute()
{
    // The grid is detached while the query is exchanged and attached again below, so it never
    // draws from a model in the middle of the change.
    DBGrid1->setSourceModel(nullptr);
    if (!m_db) {
        // Without a database there is nothing to query, and the grid stays detached.
        m_model.reset();
        return;
    }
    const ledger::DotazOsnovy d = dotaz_osnovy(edSU->text(), edNazev->text());
    // The columns are the same for every filter, so the model is built once and later calls
    // replace only the query and its parameters.
    if (!m_model)
        m_model = std::make_unique<ui::TableModel>(*m_db, d.sql(), d.params, sloupceOsnovy());
    else
        m_model->setQuery(*m_db, d.sql(), d.params);
    DBGrid1->setSourceModel(m_model.get());
    DBGrid1->setCurrentRow(DBGrid1->rowCount() > 0 ? 0 : -1);
}

void TForm156::acVseExecute()
{
    // Clearing the boxes does not filter by itself; the call below does.
    edSU->clear();
    edNazev->clear();
    acFiltrovatExecute();
}

void TForm156::acNahledExecute()
{
    if (!m_db)
        return;
    const int radek = DBGrid1->currentRow();
    // The print takes the text in the boxes now, not the filter last applied. Text typed without
    // pressing "Filtrovat" changes the printout while the grid still shows the earlier rows.
    ledger::tiskniOsnovu(*m_db, dotaz_osnovy(edSU->text(), edNazev->text()), m_firma.rok);
    // The row noted before the print is selected again, so the user returns to the same account.
    DBGrid1->setCurrentRow(radek);
    DBGrid1->setFocus();
}

} // namespace invoicing
