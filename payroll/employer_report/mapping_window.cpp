/*
 * Lets the user choose the payslip columns of each report element and stores them in Atributy2.
 * Opening the window connects the database, creates missing rows and loads the joined list; each
 * move in the grid then shows the details of the current row. The column text changes only through
 * the picker, which marks a pending change that has to be saved or dropped. The flag m_nacitani
 * tells the signal handlers that the code itself is changing the grid or the text, and m_radek
 * remembers the row whose details are shown.
 */
#include "payroll/employer_report/mapping_window.h"

#include "framework/base/globals.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/tag.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "payroll/columns/column_picker.h"
#include "payroll/employer_report/mapping.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll::hlaseni {

namespace {
const QString S(const char *t) { return QString::fromUtf8(t); }
} // namespace

TNastaveniMH::TNastaveniMH(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(S("TNastaveniMH"));
    setWindowTitle(S("Nastavení měsíčního hlášení"));
    framework::setHelpFile(this, S("mzJmhzNastaveniMH"));
    resize(900, 600);

    ui::TableColumn atribut{S("Atribut"), S("Atribut"), 70};
    ui::TableColumn nazev{S("Nazev"), S("Název"), 380};
    ui::TableColumn modul{S("Modul"), S("Modul"), 50};
    ui::TableColumn sloupce{S("Sloupce"), S("Vámi nastavené sloupce"), 200};
    // Only the displayed columns are listed; ID, Informace and Pokyny are also in the query and
    // are read by name through value.
    m_model = new ui::TableModel({atribut, nazev, modul, sloupce}, this);
    DBGrid1 = new ui::DataGrid(this);
    DBGrid1->setObjectName(S("DBGrid1"));
    DBGrid1->setOptions(ui::DataGrid::readOnlyOptions());
    DBGrid1->setSourceModel(m_model);
    DBGrid1->setCellPainter([](ui::GridCell &c) { framework::kresli_radek_mrizky(c); });

    edSloupce = new QLineEdit(this);
    edSloupce->setObjectName(S("edSloupce"));
    edSloupce->setReadOnly(true);
    btHledat = new QPushButton(S("..."), this);
    btHledat->setObjectName(S("btHledat"));
    edPokyny = new QLineEdit(this);
    edPokyny->setObjectName(S("edPokyny"));
    edPokyny->setReadOnly(true);
    mmInformace = new QPlainTextEdit(this);
    mmInformace->setObjectName(S("mmInformace"));
    mmInformace->setReadOnly(true);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(S("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->hide();

    // Adding the action to the window is what makes its shortcut work, whether or not a button
    // shows it.
    auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &klavesa) {
        auto *a = new QAction(text, this);
        a->setObjectName(S(jmeno));
        a->setShortcut(klavesa);
        addAction(a);
        return a;
    };
    acUlozit = akce("acUlozit", S("Uložit"), QKeySequence(S("Ctrl+S")));
    acUlozit->setToolTip(S("Klávesová zkratka"));
    acStorno = akce("acStorno", S("Storno"), {});
    // As a shortcut, Escape reaches acZpetExecute and its question about unsaved changes instead
    // of the dialog's own closing.
    acZpet = akce("acZpet", S("Zpět"), QKeySequence(Qt::Key_Escape));
    acObnovit = akce("acObnovit", S("Obnovit"), QKeySequence(Qt::Key_F5));
    acFiltrovat = akce("acFiltrovat", S("Filtrovat"), {});
    acVse = akce("acVse", S("Vše"), {});
    connect(acUlozit, &QAction::triggered, this, &TNastaveniMH::acUlozitExecute);
    connect(acStorno, &QAction::triggered, this, &TNastaveniMH::acStornoExecute);
    connect(acZpet, &QAction::triggered, this, &TNastaveniMH::acZpetExecute);
    connect(acObnovit, &QAction::triggered, this, &TNastaveniMH::acObnovitExecute);
    connect(acFiltrovat, &QAction::triggered, this, &TNastaveniMH::acObnovitExecute);
    connect(acVse, &QAction::triggered, this, &TNastaveniMH::acObnovitExecute);
    connect(btHledat, &QPushButton::clicked, this, &TNastaveniMH::VyberSloupceExecute);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TNastaveniMH::VyberSloupceExecute);
    // Fires for setText as well as for typing, so loading a row must be told apart by m_nacitani.
    // As the field is read-only, what passes the guard is a new choice from the picker.
    connect(edSloupce, &QLineEdit::textChanged, this, [this] {
        if (m_nacitani)
            return;
        nastavZmenu(true);
        scChyby->clear();
        scChyby->hide();
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) { posun(i.row()); });

    // The button copies the action's text once and follows its enabled state from then on through
    // the changed signal.
    auto tlacitko = [this](QAction *a) {
        auto *b = new QPushButton(a->text(), this);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        return b;
    };
    btUlozit = tlacitko(acUlozit);
    btUlozit->setObjectName(S("btUlozit"));
    auto *v = new QVBoxLayout(this);
    auto *horni = new QHBoxLayout;
    horni->addWidget(tlacitko(acFiltrovat));
    horni->addWidget(tlacitko(acVse));
    horni->addWidget(tlacitko(acObnovit));
    horni->addStretch();
    horni->addWidget(tlacitko(acZpet));
    v->addLayout(horni);
    v->addWidget(DBGrid1, 3);
    auto *s = new QHBoxLayout;
    s->addWidget(new QLabel(S("Vámi nastavené sloupce"), this));
    s->addWidget(edSloupce, 1);
    s->addWidget(btHledat);
    v->addLayout(s);
    v->addWidget(edPokyny);
    v->addWidget(mmInformace, 1);
    auto *spodek = new QHBoxLayout;
    spodek->addWidget(scChyby, 1);
    spodek->addWidget(btUlozit);
    spodek->addWidget(tlacitko(acStorno));
    v->addLayout(spodek);
    // Has to come last: it uses btUlozit, and the buttons learn the disabled state of their
    // actions only once they are connected.
    nastavZmenu(false);
}

// The steps depend on each other: the list query needs the attached alias, and the missing rows
// must exist before the list is read. It can be called again on the same window, and emplace then
// replaces the earlier connection.
void TNastaveniMH::otevri(const QString &dirMzdy, const QString &dirSablony)
{
    m_dirMzdy = dirMzdy;
    m_mzdy.emplace(dirMzdy);
    m_mzdy->attach(kAliasSablon, dirSablony);
    zmeneno = pridavani = false;
    zalozMapovani(*m_mzdy);
    NactiSeznam();
}

void TNastaveniMH::NactiSeznam()
{
    m_nacitani = true;
    m_model->setQuery(*m_mzdy, dotazMapovani());
    m_nacitani = false;
    // No row counts as shown now, so posun cannot take the coming move for one away from an edited
    // row.
    m_radek = -1;
    DBGrid1->setCurrentRow(m_model->rowCount() ? 0 : -1);
    // If setCurrentRow has already signalled the move, m_radek equals the row and this call does
    // nothing; if the current row did not change, no signal came and this call shows the details.
    posun(DBGrid1->currentRow());
}

void TNastaveniMH::posun(int radek)
{
    if (m_nacitani || radek == m_radek)
        return;
    if (zmeneno && m_radek >= 0) {
        const int zpet = m_radek;
        if (!framework::DotazUlozitZmeny(zmeneno, pridavani, false, [this] { acUlozitExecute(); })) {
            // On a false answer the grid returns to the earlier row. ZobrazPrvek is not run and
            // m_radek is unchanged, so the unsaved text stays in edSloupce.
            m_nacitani = true;
            DBGrid1->setCurrentRow(zpet);
            m_nacitani = false;
            return;
        }
    }
    m_radek = DBGrid1->currentRow();
    ZobrazPrvek();
}

// Fills the detail fields from the current row, or empties them when there is none, and ends any
// pending change. The texts come from the loaded model, without a database read.
void TNastaveniMH::ZobrazPrvek()
{
    const int r = DBGrid1->currentRow();
    // Without the flag, setText would run the textChanged handler and mark the freshly loaded row
    // as edited.
    m_nacitani = true;
    edSloupce->setText(r >= 0 ? m_model->value(r, S("Sloupce")).toString() : QString());
    m_nacitani = false;
    mmInformace->setPlainText(r >= 0 ? m_model->value(r, S("Informace")).toString() : QString());
    const QString pokyny = r >= 0 ? m_model->value(r, S("Pokyny")).toString() : QString();
    edPokyny->setText(pokyny);
    edPokyny->setVisible(!pokyny.trimmed().isEmpty());
    pridavani = false;
    nastavZmenu(false);
}

// The one place where the change flag and the state of the save and cancel controls are set
// together; the save button is visible only while a change is pending.
void TNastaveniMH::nastavZmenu(bool z)
{
    zmeneno = z;
    acUlozit->setEnabled(z && scChyby->toPlainText().isEmpty());
    acStorno->setEnabled(z);
    btUlozit->setVisible(z);
}

void TNastaveniMH::VyberSloupceExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    const QString vyber = VyberSloupce(this, m_dirMzdy, m_model->value(r, S("Modul")).toInt(), edSloupce->text());
    // The handler of textChanged marks the change here; nothing is written to the database until
    // acUlozitExecute.
    if (vyber != edSloupce->text())
        edSloupce->setText(vyber);
}

void TNastaveniMH::acUlozitExecute()
{
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return;
    const QString id = m_model->value(r, S("ID")).toString();
    nastavZmenu(false);
    m_mzdy->exec(S("UPDATE Atributy2 SET Sloupce = :s WHERE ID = :id"), {{S("s"), edSloupce->text()}, {S("id"), id}});
    zmeneno = pridavani = false;
    // The grid still holds the old text after the update, so the list is read again.
    acObnovitExecute();
}

// Reloading the fields from the model is enough to cancel, because the model keeps the stored text
// until the next query.
void TNastaveniMH::acStornoExecute()
{
    ZobrazPrvek();
}

void TNastaveniMH::acZpetExecute()
{
    if (!zmeneno) {
        QDialog::reject();
        return;
    }
    // With a change pending the window stays open: after the question the row is shown afresh,
    // which clears the flag, so the next Zpět closes it.
    framework::DotazUlozitZmeny(zmeneno, pridavani, false, [this] { acUlozitExecute(); });
    ZobrazPrvek();
}

void TNastaveniMH::acObnovitExecute()
{
    const int r = DBGrid1->currentRow();
    // The row is remembered by its ID, since its position may differ after the new query. If the
    // ID is gone the first row is taken, or -1 for an empty list.
    const QString id = r >= 0 ? m_model->value(r, S("ID")).toString() : QString();
    zmeneno = false;
    m_nacitani = true;
    m_model->setQuery(*m_mzdy, dotazMapovani());
    const int novy = m_model->rowOf(S("ID"), id);
    DBGrid1->setCurrentRow(novy >= 0 ? novy : (m_model->rowCount() ? 0 : -1));
    m_nacitani = false;
    // The flag kept posun silent during the reload, so the shown row and its details are brought
    // up to date by hand.
    m_radek = DBGrid1->currentRow();
    ZobrazPrvek();
}

} // namespace payroll::hlaseni

namespace payroll {

void registrujNastaveniMH()
{
    using namespace hlaseni;
    framework::registerWindow(S("acNastaveniMH"), [](QWidget *parent, const framework::Firma &firma) {
        // The pointer outlives the single call, and QPointer turns null when the window is
        // destroyed, so it never dangles.
        static QPointer<TNastaveniMH> okno;
        TNastaveniMH &o = framework::kept(okno, parent);
        try {
            // Runs on every opening, so a kept window also gets the current folders and a fresh
            // list. On a db::Error the message is shown and the dialog is not.
            o.otevri(firma.agenda(framework::Agenda::Mzdy), framework::globals().DirSablony);
        } catch (const db::Error &e) {
            ui::error(e.message());
            return;
        }
        ui::execDialog(o);
    });
}

} // namespace payroll
