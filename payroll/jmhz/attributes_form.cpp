/*
 * Edits the attribute register in a dialog: a filtered grid beside the fields of its current
 * record. otevri turns the filter fields into a query that fills the grid, and nactiRadek copies
 * the current row into the edits. Typing runs through zmena, which checks the whole record and
 * lets aktualizuj switch the buttons. The flags zmeneno, pridavani and chyby hold the state of the
 * edit, while m_nacitani mutes the handlers when code moves the row or fills the edits. zobraz
 * must come first, since it opens the database the other steps use.
 */
#include "payroll/jmhz/attributes_form.h"

#include "framework/base/globals.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace payroll {

namespace {
QLineEdit *edit(QWidget *parent, const char *jmeno)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(jmeno));
    return e;
}
// A number picked from a code list; the button stands beside the read-only edit.
QHBoxLayout *sVyberem(QWidget *parent, QLineEdit *e, const char *ciselnik)
{
    e->setReadOnly(true);
    auto *bt = new QPushButton(QStringLiteral("..."), parent);
    bt->setObjectName(QStringLiteral("bt") + e->objectName().mid(2));
    bt->setMaximumWidth(30);
    // The connection outlives this call, so the lambda copies the pointer ciselnik; the text
    // behind it must live as long as the window, which string literals do.
    QObject::connect(bt, &QPushButton::clicked, e, [e, ciselnik] {
        framework::guarded([&] { e->setText(framework::ciselnik_klic(QLatin1String(ciselnik), e->text())); });
    });
    auto *l = new QHBoxLayout;
    l->addWidget(e, 1);
    l->addWidget(bt);
    return l;
}
// Blank, non-numeric and overflowing text all give 0, so " 7 " is 7 and "7a" is 0. A caller that
// must tell blank from 0 has to look at the text first, as filtr does.
int cislo(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}
} // namespace

TAtributy::TAtributy(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Atributy"));
    setWindowTitle(QStringLiteral("Atributy"));
    cbTrideni = new QComboBox(this);
    cbTrideni->setObjectName(QStringLiteral("cbTrideni"));
    cbTrideni->addItems({QStringLiteral("(netříděno)"), QStringLiteral("ID"), QStringLiteral("Název"), QStringLiteral("Funkce")});
    // The index is cast straight to jmhz::Trideni in filtr, so the order of the entries must match
    // the enum. Sorting by ID is preset.
    cbTrideni->setCurrentIndex(1);
    edFAtribut = edit(this, "edFAtribut");
    edFNazev = edit(this, "edFNazev");
    edFFunkce = edit(this, "edFFunkce");
    edFInformace = edit(this, "edFInformace");
    cbCiselniky = new QCheckBox(QStringLiteral("Číselníky"), this);
    cbCiselniky->setObjectName(QStringLiteral("cbCiselniky"));
    btFiltrovat = new QPushButton(QStringLiteral("Filtrovat"), this);
    btFiltrovat->setObjectName(QStringLiteral("btFiltrovat"));
    btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));

    // The Funkce column shows the description from the code list, while the record keeps the
    // number. ID and Informace have no column but are read from the same records, so the query has
    // to deliver them.
    model = new ui::TableModel(
        {{QStringLiteral("Atribut"), QStringLiteral("Atribut"), 60},
         {QStringLiteral("Nazev"), QStringLiteral("Název"), 260},
         {QStringLiteral("Funkce"), QStringLiteral("Funkce"), 150, {}, {}, true,
          [](const db::Record &r) {
              return framework::ciselnik_popis(QStringLiteral("mz_atributy_funkce"), r.value(QStringLiteral("Funkce")).toString());
          }},
         {QStringLiteral("Korekce"), QStringLiteral("Korekce"), 60},
         {QStringLiteral("Parametry"), QStringLiteral("Parametry"), 120},
         {QStringLiteral("Ciselnik"), QStringLiteral("Číselník"), 150},
         {QStringLiteral("Pokyny"), QStringLiteral("Pokyny"), 150}},
        this);
    grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grAtributy"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);

    stranky = new QTabWidget(this);
    auto *udaje = new QWidget;
    edAtribut = edit(udaje, "edAtribut");
    edAtribut->setMaxLength(10);
    edNazev = edit(udaje, "edNazev");
    edNazev->setMaxLength(200);
    edCiselnik = edit(udaje, "edCiselnik");
    edCiselnik->setMaxLength(50);
    edPokyny = edit(udaje, "edPokyny");
    edPokyny->setMaxLength(200);
    edFunkce = edit(udaje, "edFunkce");
    edKorekce = edit(udaje, "edKorekce");
    edParametry = edit(udaje, "edParametry");
    edParametry->setMaxLength(200);
    auto *fu = new QFormLayout(udaje);
    fu->addRow(QStringLiteral("Atribut"), edAtribut);
    fu->addRow(QStringLiteral("Název"), edNazev);
    fu->addRow(QStringLiteral("Číselník"), edCiselnik);
    fu->addRow(QStringLiteral("Pokyny"), edPokyny);
    auto *registrace = new QGroupBox(QStringLiteral("Registrace zaměstnance"), udaje);
    auto *fr = new QFormLayout(registrace);
    fr->addRow(QStringLiteral("Funkce"), sVyberem(registrace, edFunkce, "mz_atributy_funkce"));
    fr->addRow(QStringLiteral("Korekce"), sVyberem(registrace, edKorekce, "mz_atributy_korekce"));
    fr->addRow(QStringLiteral("Parametry"), edParametry);
    fu->addRow(registrace);
    auto *informace = new QWidget;
    memInformace = new QPlainTextEdit(informace);
    memInformace->setObjectName(QStringLiteral("memInformace"));
    (new QVBoxLayout(informace))->addWidget(memInformace);
    stranky->addTab(udaje, QStringLiteral("Údaje"));
    stranky->addTab(informace, QStringLiteral("Informace"));
    memChyby = new QPlainTextEdit(this);
    memChyby->setObjectName(QStringLiteral("memChyby"));
    memChyby->setReadOnly(true);
    memChyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    memChyby->setMaximumHeight(50);
    memChyby->hide();

    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"));
    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S));
    // setShortcuts replaces the whole list, so Ctrl+S is named again beside F2.
    acUlozit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::Key_F2)});
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acNahled = framework::pridejAkci(this, QStringLiteral("acNahled"), QStringLiteral("Náhled"));

    auto *filtrovani = new QGridLayout;
    filtrovani->addWidget(new QLabel(QStringLiteral("Třídění"), this), 0, 0);
    filtrovani->addWidget(cbTrideni, 0, 1);
    filtrovani->addWidget(new QLabel(QStringLiteral("Atribut"), this), 0, 2);
    filtrovani->addWidget(edFAtribut, 0, 3);
    filtrovani->addWidget(new QLabel(QStringLiteral("Název"), this), 0, 4);
    filtrovani->addWidget(edFNazev, 0, 5);
    filtrovani->addWidget(new QLabel(QStringLiteral("Funkce"), this), 1, 0);
    filtrovani->addLayout(sVyberem(this, edFFunkce, "mz_atributy_funkce"), 1, 1);
    filtrovani->addWidget(new QLabel(QStringLiteral("Informace (malá/velká)"), this), 1, 2);
    filtrovani->addWidget(edFInformace, 1, 3);
    filtrovani->addWidget(cbCiselniky, 1, 4);
    auto *ft = new QHBoxLayout;
    ft->addWidget(btFiltrovat);
    ft->addWidget(btVse);
    filtrovani->addLayout(ft, 1, 5);
    pnUlozit = new QWidget(this);
    auto *lu = new QHBoxLayout(pnUlozit);
    lu->addWidget(framework::tlacitkoAkce(acUlozit, pnUlozit, QStringLiteral("btUlozit")));
    lu->addWidget(framework::tlacitkoAkce(acStorno, pnUlozit, QStringLiteral("btStorno")));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acPridat, this, QStringLiteral("btPridat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acSmazat, this, QStringLiteral("btSmazat")));
    tlacitka->addWidget(framework::tlacitkoAkce(acNahled, this, QStringLiteral("btNahled")));
    tlacitka->addStretch();
    tlacitka->addWidget(pnUlozit);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    // From here on the local name edit hides the helper function edit, so further fields have to
    // be made above this line.
    auto *edit = new QVBoxLayout;
    edit->addWidget(stranky, 1);
    edit->addWidget(memChyby);
    auto *stred = new QHBoxLayout;
    stred->addWidget(grid, 3);
    stred->addLayout(edit, 2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(filtrovani);
    l->addLayout(stred, 1);
    l->addLayout(tlacitka);
    resize(1100, 600);

    connect(btFiltrovat, &QPushButton::clicked, this, [this] { framework::guarded([this] { btFiltrovatClick(); }); });
    connect(btVse, &QPushButton::clicked, this, [this] { framework::guarded([this] { btVseClick(); }); });
    for (QLineEdit *e : {edFAtribut, edFNazev, edFInformace})
        connect(e, &QLineEdit::returnPressed, this, [this] { framework::guarded([this] { btFiltrovatClick(); }); });
    // textChanged also fires on setText, so values chosen through the pickers count as edits
    // although edFunkce and edKorekce are read-only. load silences it with m_nacitani.
    for (QLineEdit *e : {edAtribut, edNazev, edCiselnik, edPokyny, edFunkce, edKorekce, edParametry})
        connect(e, &QLineEdit::textChanged, this, [this] { zmena(); });
    connect(memInformace, &QPlainTextEdit::textChanged, this, [this] { zmena(); });
    const auto spoj = [this](QAction *a, void (TAtributy::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { framework::guarded([this, h] { (this->*h)(); }); });
    };
    spoj(acPridat, &TAtributy::acPridatExecute);
    spoj(acUlozit, &TAtributy::acUlozitExecute);
    spoj(acStorno, &TAtributy::acStornoExecute);
    spoj(acSmazat, &TAtributy::acSmazatExecute);
    spoj(acZpet, &TAtributy::acZpetExecute);
    spoj(acNahled, &TAtributy::acNahledExecute);
    // Runs when the current row moves, by the user or by code. It must be connected after
    // setSourceModel, since a Qt view gets a new selection model together with its model.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        framework::guarded([&] {
            if (m_nacitani || i.row() == m_radek)
                return;
            if (!mohuOdejit()) {
                // The refused move is undone: with edits in row 2 and a click on row 5, the grid
                // goes back to row 2. The flag makes this handler ignore the step back.
                m_nacitani = true;
                grid->setCurrentRow(m_radek);
                m_nacitani = false;
                return;
            }
            nactiRadek();
        });
    });
}

bool TAtributy::zobraz(const QString &dirSablony)
{
    // The window is kept between openings, so emplace drops the earlier database object and opens
    // the folder given now.
    m_sablony.emplace(dirSablony);
    // the register is delivered with the program, never made here
    if (!m_sablony->tableExists(QStringLiteral("atributy"))) {
        ui::error(QStringLiteral("Ve složce šablon chybí tabulka atributů."));
        return false;
    }
    otevri(aktualniId());
    return true;
}

QString TAtributy::aktualniId() const
{
    const int r = grid->currentRow();
    return r < 0 ? QString() : model->value(r, QStringLiteral("ID")).toString();
}

jmhz::FiltrAtributu TAtributy::filtr() const
{
    jmhz::FiltrAtributu f;
    f.atribut = edFAtribut->text();
    f.nazev = edFNazev->text();
    f.informace = edFInformace->text();
    // -1 stands for no function chosen. cislo alone would turn a blank field into 0, which is a
    // number of its own: blank gives -1, "0" gives 0, "3" gives 3.
    f.funkce = edFFunkce->text().trimmed().isEmpty() ? -1 : cislo(edFFunkce->text());
    f.ciselniky = cbCiselniky->isChecked();
    f.trideni = static_cast<jmhz::Trideni>(cbTrideni->currentIndex());
    return f;
}

// Runs the query of the current filter and reloads the edits without asking, so callers settle
// unsaved edits first.
void TAtributy::otevri(const QString &naId)
{
    const auto [sql, p] = jmhz::dotazAtributu(filtr());
    m_nacitani = true;
    model->setQuery(*m_sablony, sql, p);
    const int r = model->rowOf(QStringLiteral("ID"), naId);
    // An id that the filter no longer lets through falls back to row 0, and an empty result to -1,
    // no row.
    grid->setCurrentRow(r >= 0 ? r : (model->rowCount() > 0 ? 0 : -1));
    m_nacitani = false;
    // Called by hand because the row handler was muted, and needed even when the row number stays
    // the same, since another record may now stand there.
    nactiRadek();
}

void TAtributy::btFiltrovatClick()
{
    // aktualniId is read after the question, because a save made there reopens the list on the
    // saved record.
    if (mohuOdejit())
        otevri(aktualniId());
}

void TAtributy::btVseClick()
{
    for (QLineEdit *e : {edFAtribut, edFNazev, edFFunkce, edFInformace})
        e->clear();
    cbCiselniky->setChecked(false);
    btFiltrovatClick();
}

// Fills the edits without marking them as changed. It ends with m_nacitani false whatever it was
// before, so a caller cannot wrap it in its own muted section.
void TAtributy::load(const jmhz::Atribut &a)
{
    m_nacitani = true;
    edAtribut->setText(a.atribut);
    edNazev->setText(a.nazev);
    edCiselnik->setText(a.ciselnik);
    edPokyny->setText(a.pokyny);
    edFunkce->setText(QString::number(a.funkce));
    edKorekce->setText(QString::number(a.korekce));
    edParametry->setText(a.parametry);
    memInformace->setPlainText(a.informace);
    m_nacitani = false;
}

jmhz::Atribut TAtributy::collect() const
{
    jmhz::Atribut a;
    // While adding, the grid may still stand on an existing row; taking its id would point the
    // save at that record.
    a.id = pridavani ? QString() : aktualniId();
    a.atribut = edAtribut->text();
    a.nazev = edNazev->text();
    a.ciselnik = edCiselnik->text();
    a.pokyny = edPokyny->text();
    a.funkce = cislo(edFunkce->text());
    a.korekce = cislo(edKorekce->text());
    a.parametry = edParametry->text();
    a.informace = memInformace->toPlainText();
    return a;
}

// Makes the edits match the grid's current row and ends any editing or adding in progress. Without
// a row the edits get a blank record, in which Funkce and Korekce read 0.
void TAtributy::nactiRadek()
{
    m_radek = grid->currentRow();
    jmhz::Atribut a;
    if (m_radek >= 0) {
        const db::Record r = model->recordAt(m_radek);
        a.id = r.value(QStringLiteral("ID")).toString();
        a.atribut = r.value(QStringLiteral("Atribut")).toString();
        a.nazev = r.value(QStringLiteral("Nazev")).toString();
        a.funkce = r.value(QStringLiteral("Funkce")).toInt();
        a.parametry = r.value(QStringLiteral("Parametry")).toString();
        a.korekce = r.value(QStringLiteral("Korekce")).toInt();
        a.ciselnik = r.value(QStringLiteral("Ciselnik")).toString();
        a.informace = r.value(QStringLiteral("Informace")).toString();
        a.pokyny = r.value(QStringLiteral("Pokyny")).toString();
    }
    load(a);
    zmeneno = pridavani = chyby = false;
    memChyby->hide();
    aktualizuj();
}

void TAtributy::zmena()
{
    if (m_nacitani)
        return;
    zmeneno = true;
    const QStringList c = jmhz::kontrolaAtributu(collect());
    chyby = !c.isEmpty();
    memChyby->setPlainText(c.join(QLatin1Char('\n')));
    memChyby->setVisible(chyby);
    aktualizuj();
}

// Turns the flags into button states, so it has to run after they change. Valid edits enable
// Uložit and Storno and block Přidat and Smazat; with errors Uložit is blocked as well.
void TAtributy::aktualizuj()
{
    pnUlozit->setVisible(zmeneno);
    acUlozit->setEnabled(zmeneno && !chyby);
    acStorno->setEnabled(zmeneno);
    acPridat->setEnabled(!zmeneno);
    acSmazat->setEnabled(!zmeneno && grid->currentRow() >= 0);
}

void TAtributy::acPridatExecute()
{
    load(jmhz::Atribut());
    // Set before zmena, whose collect reads it to leave the id empty. zmena is called by hand
    // because load muted the change signals, so the blank record counts as changed at once and can
    // be cancelled.
    pridavani = true;
    zmena();
    stranky->setCurrentIndex(0);
    edAtribut->setFocus();
}

void TAtributy::acUlozitExecute()
{
    // mohuOdejit hands this method over as its save, past the disabled action, so the state is
    // tested here too.
    if (!zmeneno || chyby)
        return;
    // The flags are cleared only after the save: collect still needs pridavani, and a save that
    // throws leaves the edits marked as unsaved.
    const QString id = jmhz::ulozAtribut(*m_sablony, collect());
    zmeneno = pridavani = false;
    otevri(id);
}

void TAtributy::acStornoExecute()
{
    nactiRadek();
}

void TAtributy::acSmazatExecute()
{
    const QString id = aktualniId();
    if (id.isEmpty() || !framework::dotaz(QStringLiteral("Smazat záznam?")))
        return;
    jmhz::smazAtribut(*m_sablony, id);
    otevri(QString());
}

void TAtributy::pripravNahled(report::TemplateReport &r)
{
    // The filter fields are read as they stand now, so the print follows them even when Filtrovat
    // has not been pressed since. zobraz must have opened the database.
    const auto [sql, p] = jmhz::dotazAtributu(filtr());
    report::ListSource zdroj({QStringLiteral("Atribut"), QStringLiteral("Nazev")});
    for (const db::Record &a : m_sablony->select(sql, p))
        zdroj.add({a.value(QStringLiteral("Atribut")), a.value(QStringLiteral("Nazev"))});
    r.setDataSet(QStringLiteral("atributy"), report::RowSet::read(zdroj));
}

void TAtributy::acNahledExecute()
{
    report::TemplateReport r;
    pripravNahled(r);
    framework::ZobrazSablonu(r, QStringLiteral("mz_datovy_model_atributu"));
}

bool TAtributy::mohuOdejit()
{
    return framework::DotazUlozitZmeny(zmeneno, pridavani, chyby, [this] { acUlozitExecute(); });
}

// Closes the window only when nothing is unsaved; otherwise it asks and leaves the window open.
// QDialog::reject is named outright to pass by the override below, whose question is not needed
// here.
void TAtributy::acZpetExecute()
{
    if (!zmeneno) {
        QDialog::reject();
        return;
    }
    if (mohuOdejit() && !zmeneno)
        nactiRadek();
}

// The window's close button comes here through QDialog's close handling. Unlike acZpetExecute,
// this path closes the window right after mohuOdejit agrees.
void TAtributy::reject()
{
    framework::guarded([this] {
        if (!zmeneno || mohuOdejit())
            QDialog::reject();
    });
}

void registrujAtributy()
{
    framework::registerWindow(QStringLiteral("acAtributy"), [](QWidget *parent, const framework::Firma &) {
        // One window serves repeated openings, with its filter kept; the QPointer turns null by
        // itself if the window is destroyed along with its parent.
        static QPointer<TAtributy> okno;
        TAtributy &o = framework::kept(okno, parent);
        if (o.zobraz(framework::globals().DirSablony))
            ui::execDialog(o);
    });
}

} // namespace payroll
