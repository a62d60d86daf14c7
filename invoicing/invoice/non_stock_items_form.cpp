/*
 * Runs two dialogs over the non-stock lines: a filtered list and the editor of one line, which the
 * list owns and reuses. The list learns its company first and opens the database each time it is
 * shown; without a database it stays empty and its commands return early. Adding, editing and
 * deleting follow one path: fill or ask, write to the table, then read the list again and stand on
 * a chosen counter, where 0 means the first row. The filter box feeds the list, the searches and
 * the print alike, so they work on the same lines.
 */
#include "invoicing/invoice/non_stock_items_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/company_folders.h"
#include "platform/db/db.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {

// The default length of 20 serves the amount boxes; text boxes pass their own limit.
QLineEdit *pole(QWidget *parent, const QString &jmeno, int delka = 20)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(jmeno);
    e->setMaxLength(delka);
    return e;
}

// The button takes its name from the action by swapping the two-letter prefix: acUlozit gives
// btUlozit. setVybrat finds its button by such a name, so renaming an action also renames what has
// to be looked up.
QPushButton *tlacitko(QAction *a, QWidget *parent)
{
    return framework::tlacitkoAkce(a, parent, QStringLiteral("bt") + a->objectName().mid(2));
}

std::vector<ui::TableColumn> sloupce()
{
    std::vector<ui::TableColumn> s;
    // The columns follow the field mapping, so a field added there shows up in the grid by itself,
    // titled with its column name.
    for (const auto &f : neskladovePolozky().fields())
        s.push_back({f.name(), f.name(), f.name() == QLatin1String("Text") ? 260 : 80});
    return s;
}

} // namespace

void pripravTiskNeskladovych(report::TemplateReport &r, db::Database &faktury, const QString &filtr, int rok)
{
    // The statement and the values come from the same pair of functions as the list, which keeps
    // the printed lines and their order equal to those on screen.
    db::Query q = faktury.query(dotaz_neskladovych(filtr));
    q.bindAll(parametry_neskladovych(filtr));
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("FNeskladovePolozky"), zdroj);
    r.setVariable(QStringLiteral("roro"), rok);
}

TForm160::TForm160(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form160"));
    setWindowTitle(QStringLiteral("Neskladová položka"));
    // The limits 50 and 5 repeat the widths of the Text and MJ columns in neskladovePolozky;
    // change them together.
    edText = pole(this, QStringLiteral("edText"), 50);
    edMJ = pole(this, QStringLiteral("edMJ"), 5);
    edMnozstvi = pole(this, QStringLiteral("edMnozstvi"));
    edCenaBez = pole(this, QStringLiteral("edCenaBez"));
    edCelkemBez = pole(this, QStringLiteral("edCelkemBez"));
    edSleva = pole(this, QStringLiteral("edSleva"));
    edProcDph = pole(this, QStringLiteral("edProcDph"));
    QAction *ulozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::Key_F2));
    QAction *storno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), QKeySequence(Qt::Key_Escape));

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Text"), edText);
    f->addRow(QStringLiteral("MJ"), edMJ);
    f->addRow(QStringLiteral("Množství"), edMnozstvi);
    f->addRow(QStringLiteral("Cena bez DPH (Kč)"), edCenaBez);
    f->addRow(QStringLiteral("Celkem bez DPH (Kč)"), edCelkemBez);
    f->addRow(QStringLiteral("Sleva (% nebo Kč)"), edSleva);
    f->addRow(QStringLiteral("Sazba DPH (%)"), edProcDph);
    auto *t = new QHBoxLayout;
    t->addStretch();
    t->addWidget(tlacitko(ulozit, this));
    t->addWidget(tlacitko(storno, this));
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(t);
    // The size is fixed at what the layout asks for, but at least 420 wide.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    connect(ulozit, &QAction::triggered, this, [this] { framework::guarded([this] { btUlozitClick(); }); });
    connect(storno, &QAction::triggered, this, &QDialog::reject);
}

// Must run before each showing, because the dialog object is reused and would otherwise keep the
// previous line. The counter has no box of its own: it waits in m_pocitadlo until collect puts it
// back, and the update finds its row by it.
void TForm160::load(const NeskladovaPolozka &p)
{
    m_pocitadlo = p.Pocitadlo;
    edText->setText(p.Text);
    edMJ->setText(p.MJ);
    // A new line shows plain zeros; a stored one its amounts with grouping.
    const bool nova = p.Pocitadlo == 0;
    auto castka = [nova](double v) { return nova ? QStringLiteral("0") : castka_dialogu(v); };
    edMnozstvi->setText(castka(p.Mnozstvi));
    edCenaBez->setText(castka(p.CenaBez));
    edCelkemBez->setText(castka(p.CelkemBez));
    edSleva->setText(castka(p.Sleva));
    edProcDph->setText(castka(p.ProcDph));
}

io::Result<NeskladovaPolozka> TForm160::collect() const
{
    NeskladovaPolozka p;
    p.Pocitadlo = m_pocitadlo;
    p.Text = edText->text();
    p.MJ = edMJ->text();
    // Pairs each box with its member so that one loop can read them all. The loop stops at the
    // first unreadable amount, so the message concerns the topmost bad box.
    const std::pair<QLineEdit *, double NeskladovaPolozka::*> castky[] = {
        {edMnozstvi, &NeskladovaPolozka::Mnozstvi}, {edCenaBez, &NeskladovaPolozka::CenaBez},
        {edCelkemBez, &NeskladovaPolozka::CelkemBez}, {edSleva, &NeskladovaPolozka::Sleva},
        {edProcDph, &NeskladovaPolozka::ProcDph}};
    for (const auto &[e, clen] : castky) {
        const io::Result<double> v = castka_z_dialogu(e->text());
        if (!v)
            return io::Result<NeskladovaPolozka>::failure(v.error());
        p.*clen = *v;
    }
    return p;
}

// Runs at each opening, so a reused dialog starts in the text box again.
void TForm160::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    edText->setFocus();
}

// The dialog closes as accepted only after collect has succeeded. The callers rely on this when
// they take collect().value() without testing it.
void TForm160::btUlozitClick()
{
    const io::Result<NeskladovaPolozka> p = collect();
    if (!p) {
        ui::error(p.error());
        return;
    }
    accept();
}

TForm159::TForm159(QWidget *parent) : QDialog(parent), m_dialog(new TForm160(this))
{
    setObjectName(QStringLiteral("Form159"));
    setWindowTitle(QStringLiteral("Neskladové položky"));
    edFiltr = pole(this, QStringLiteral("edFiltr"), 50);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setCellPainter(framework::kresli_radek_mrizky);
    acVybrat = framework::pridejAkci(this, QStringLiteral("acVybrat"), QStringLiteral("Vybrat"));
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acPridat->setToolTip(QStringLiteral("Přidá nový záznam"));
    acUpravit = framework::pridejAkci(this, QStringLiteral("acUpravit"), QStringLiteral("Upravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acSmazat->setToolTip(QStringLiteral("Smaže záznam"));
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    acFiltruj = framework::pridejAkci(this, QStringLiteral("acFiltruj"), QStringLiteral("Filtruj"));
    acVse = framework::pridejAkci(this, QStringLiteral("acVse"), QStringLiteral("Vše"));

    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(QStringLiteral("Text"), this));
    filtr->addWidget(edFiltr, 1);
    filtr->addWidget(tlacitko(acFiltruj, this));
    filtr->addWidget(tlacitko(acVse, this));
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acVybrat, acPridat, acUpravit, acSmazat, acNahled})
        tlacitka->addWidget(tlacitko(a, this));
    tlacitka->addStretch();
    tlacitka->addWidget(tlacitko(acZpet, this));
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtr);
    l->addWidget(DBGrid1, 1);
    l->addLayout(tlacitka);
    resize(820, 440);

    // Turns a member function into a slot that runs inside framework::guarded, so each command
    // gets the same error handling. Vybrat and Zpět only close the dialog and are connected
    // directly.
    auto chran = [this](void (TForm159::*f)()) { return [this, f] { framework::guarded([this, f] { (this->*f)(); }); }; };
    connect(acVybrat, &QAction::triggered, this, &QDialog::accept);
    connect(acPridat, &QAction::triggered, this, chran(&TForm159::acPridatExecute));
    connect(acUpravit, &QAction::triggered, this, chran(&TForm159::acUpravitExecute));
    connect(acSmazat, &QAction::triggered, this, chran(&TForm159::acSmazatExecute));
    connect(acNahled, &QAction::triggered, this, chran(&TForm159::acNahledExecute));
    connect(acFiltruj, &QAction::triggered, this, chran(&TForm159::acFiltrujExecute));
    connect(acVse, &QAction::triggered, this, chran(&TForm159::acVseExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // Activating a row edits it; on an empty list acUpravit is disabled, so the same gesture adds
    // a line instead.
    connect(DBGrid1, &ui::DataGrid::activated, this, [this] {
        (acUpravit->isEnabled() ? acUpravit : acPridat)->trigger();
    });
}

TForm159::~TForm159()
{
    // The members are destroyed before the child widgets, so the grid has to let go of the model
    // while both still exist.
    DBGrid1->setSourceModel(nullptr);
    m_model.reset();
}

void TForm159::otevri(const framework::Firma &firma)
{
    // Only remembers the company; its database is opened in showEvent, so this has to be called
    // before the dialog is shown.
    m_firma = firma;
}

void TForm159::setVybrat(bool ukazat)
{
    // The button is hidden separately from its action; both must change together.
    acVybrat->setVisible(ukazat);
    if (auto *b = findChild<QPushButton *>(QStringLiteral("btVybrat")))
        b->setVisible(ukazat);
}

void TForm159::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    framework::guarded([this] {
        m_db.reset();
        const QString faktury = m_firma.agenda(framework::Agenda::Faktury);
        // Without an open company or the table FNesPol, m_db stays empty and acFiltrujExecute then
        // shows an empty grid. The filter text left from the last showing is applied again.
        if (m_firma.otevrena() && ledger::maTabulku(faktury, QStringLiteral("FNesPol")))
            m_db = std::make_unique<db::Database>(faktury);
        acFiltrujExecute();
    });
    DBGrid1->setFocus();
}

// Gives 0 when no row is current, which the commands take as nothing to work on.
qint64 TForm159::aktualni() const
{
    if (!m_model || DBGrid1->currentRow() < 0)
        return 0;
    return m_model->value(DBGrid1->currentRow(), QStringLiteral("Pocitadlo")).toLongLong();
}

NeskladovaPolozka TForm159::vybrana() const
{
    // Without a current row the result is a default line with counter 0, which load would treat as
    // a new one.
    if (!m_model || DBGrid1->currentRow() < 0)
        return {};
    return neskladovePolozky().read(m_model->recordAt(DBGrid1->currentRow()));
}

void TForm159::obnov(qint64 pocitadlo)
{
    // The grid is detached first so that it does not draw from a model being dropped or refilled.
    // The model is created once and afterwards only gets a new query.
    DBGrid1->setSourceModel(nullptr);
    if (!m_db) {
        m_model.reset();
        stavAkci();
        return;
    }
    const QVariantMap p = parametry_neskladovych(edFiltr->text());
    const QString sql = dotaz_neskladovych(edFiltr->text());
    if (!m_model)
        m_model = std::make_unique<ui::TableModel>(*m_db, sql, p, sloupce());
    else
        m_model->setQuery(*m_db, sql, p);
    DBGrid1->setSourceModel(m_model.get());
    // Counter 0, or one that the filter hides, falls back to row 0; an empty list gets -1, meaning
    // no current row.
    const int radek = pocitadlo ? m_model->rowOf(QStringLiteral("Pocitadlo"), pocitadlo) : -1;
    DBGrid1->setCurrentRow(radek >= 0 ? radek : (DBGrid1->rowCount() > 0 ? 0 : -1));
    stavAkci();
}

// acPridat is left out on purpose of this loop's rule: an empty list must still accept its first
// line, and the grid's activation handler falls back on it.
void TForm159::stavAkci()
{
    const bool radky = DBGrid1->rowCount() > 0;
    for (QAction *a : {acVybrat, acUpravit, acSmazat, acNahled})
        a->setEnabled(radky);
}

void TForm159::acFiltrujExecute()
{
    obnov(0);
}

void TForm159::acVseExecute()
{
    edFiltr->clear();
    obnov(0);
}

void TForm159::acPridatExecute()
{
    if (!m_db)
        return;
    m_dialog->load({});
    if (ui::execDialog(*m_dialog) != QDialog::Accepted)
        return;
    const NeskladovaPolozka p = m_dialog->collect().value();
    pridej_neskladovou(*m_db, p);
    // The new line is looked up by its text, not by the returned key. If another line has the same
    // text, the list stands on the first of them.
    auto najdi = [&]() -> qint64 {
        const auto s = seznam_neskladovych(*m_db, edFiltr->text());
        const int i = radek_textu(s, p.Text);
        return i < 0 ? 0 : s[std::size_t(i)].Pocitadlo;
    };
    qint64 id = najdi();
    // The filter may hide the line just added: with the filter "práce" a new "Doprava" is not
    // found. The filter is then cleared and the search repeated over all lines, so that the user
    // sees what was added.
    if (id == 0) {
        edFiltr->clear();
        id = najdi();
    }
    obnov(id);
    DBGrid1->setFocus();
}

void TForm159::acUpravitExecute()
{
    if (!m_db || aktualni() == 0)
        return;
    m_dialog->load(vybrana());
    if (ui::execDialog(*m_dialog) != QDialog::Accepted)
        return;
    const NeskladovaPolozka p = m_dialog->collect().value();
    uprav_neskladovou(*m_db, p);
    // The edited line keeps its counter, so the list finds it even if a new text moved it in the
    // order. If it no longer fits the filter, the first row becomes current.
    obnov(p.Pocitadlo);
    DBGrid1->setFocus();
}

void TForm159::acSmazatExecute()
{
    if (!m_db || aktualni() == 0 || !framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    const qint64 smazany = aktualni();
    // Taken before the delete, while the row numbers still include the line being removed;
    // afterwards the same number would point to the line behind it.
    const qint64 predchozi = pocitadlo_po_smazani(seznam_neskladovych(*m_db, edFiltr->text()), DBGrid1->currentRow());
    smaz_neskladovou(*m_db, smazany);
    obnov(predchozi);
    DBGrid1->setFocus();
}

void TForm159::acNahledExecute()
{
    if (!m_db || DBGrid1->rowCount() == 0)
        return;
    framework::tiskniZMrizky(DBGrid1, [this] {
        report::TemplateReport r;
        // The report is filled inside the callback with the filter text and the company's year.
        pripravTiskNeskladovych(r, *m_db, edFiltr->text(), m_firma.rok);
        framework::ZobrazSablonu(r, QStringLiteral("fv_neskladove_polozky"));
    });
}

} // namespace invoicing
