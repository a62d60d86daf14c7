/*
 * Shows the year's monthly reports in one grid, the relations of the selected report in a second,
 * and the relation's supporting persons, children and pension records in side panels. Selection
 * flows downwards: a report row sets the state of the report and loads its relations, a relation
 * row starts a short timer, and the timer loads the panels. One routine turns that state into
 * enabled or disabled actions, and the buttons and menus follow the actions. The payroll database
 * has to be opened before the dialog is shown, because showing it runs the first query.
 */
#include "payroll/employer_report/register_window.h"

#include "framework/base/globals.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/app/windows.h"
#include "payroll/employer_report/report_actions.h"
#include "payroll/employer_report/report_dialogs.h"
#include "payroll/employer_report/report_register.h"
#include "payroll/employer_report/report_tables.h"
#include "payroll/employer_report/report_xml.h"
#include "payroll/employer_report/supporting_person.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace payroll::hlaseni {

namespace {

const QString S(const char *t) { return QString::fromUtf8(t); }

// Without `hodnota` the column's value function stays empty; with it, the shown value is worked
// out from the whole record, as when a flag becomes "Ano" or "Ne".
ui::TableColumn sl(const char *pole, const char *titulek, int sirka,
                   std::function<QVariant(const db::Record &)> hodnota = {})
{
    ui::TableColumn c;
    c.field = S(pole);
    c.title = S(titulek);
    c.width = sirka;
    c.value = std::move(hodnota);
    return c;
}

// The button copies the action's text and tooltip once, here, so both have to be set on the action
// before the button is built. Only the enabled state is kept in step later, through the action's
// `changed` signal.
QPushButton *tlacitko(QAction *a, QWidget *parent)
{
    auto *b = new QPushButton(a->text(), parent);
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    b->setEnabled(a->isEnabled());
    b->setToolTip(a->toolTip());
    return b;
}

QToolButton *nabidka(const QString &text, const QList<QAction *> &akce, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setPopupMode(QToolButton::InstantPopup);
    // `setMenu` does not take ownership, so the button is made the menu's parent. The menu holds
    // the actions themselves, so their enabled state needs no copying as it does in `tlacitko`.
    auto *m = new QMenu(b);
    m->addActions(akce);
    b->setMenu(m);
    return b;
}

// A panel the user folds to its title.
QGroupBox *panel(const QString &titulek, QWidget *obsah, const QList<QPushButton *> &tlacitka, QWidget *parent)
{
    auto *g = new QGroupBox(titulek, parent);
    g->setCheckable(true);
    g->setChecked(true);
    auto *l = new QVBoxLayout(g);
    // Everything below the title sits in one inner widget, so that the group box's check mark can
    // hide or show buttons and grid with a single connection.
    auto *vnitrek = new QWidget(g);
    auto *v = new QVBoxLayout(vnitrek);
    v->setContentsMargins(0, 0, 0, 0);
    auto *h = new QHBoxLayout;
    for (QPushButton *b : tlacitka)
        h->addWidget(b);
    h->addStretch();
    v->addLayout(h);
    v->addWidget(obsah);
    l->addWidget(vnitrek);
    QObject::connect(g, &QGroupBox::toggled, vnitrek, &QWidget::setVisible);
    return g;
}

ui::DataGrid *mrizka(ui::TableModel *m, const QString &jmeno, QWidget *parent)
{
    auto *g = new ui::DataGrid(parent);
    g->setObjectName(jmeno);
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSourceModel(m);
    // The default row painting. A later `setCellPainter` replaces it, which is why the report and
    // relation grids call `kresli_radek_mrizky` themselves before adding their colours.
    g->setCellPainter([](ui::GridCell &c) { framework::kresli_radek_mrizky(c); });
    return g;
}

// Progress of a long run with "Přerušit"; the run asks `dal()` after every step.
class Prubeh {
public:
    Prubeh(QWidget *parent, const QString &titulek)
        : m_okno(parent)
    {
        m_okno.setObjectName(S("PrubehHlaseni"));
        m_okno.setWindowTitle(titulek);
        m_okno.setCancelButtonText(S("Přerušit"));
        m_okno.setWindowModality(Qt::WindowModal);
        // An empty range gives a busy bar without percentages, as the number of steps is not known
        // here. The window appears only when the run lasts longer than the 500 ms set below.
        m_okno.setRange(0, 0);
        m_okno.setMinimumDuration(500);
        m_okno.setAutoReset(false);
        m_okno.setAutoClose(false);
        // Cancelling only raises a flag. The run itself ends when it next calls `dal` and gets
        // false, so the step in progress is finished first.
        QObject::connect(&m_okno, &QProgressDialog::canceled, &m_okno, [this] { m_preruseno = true; });
    }
    // Events are processed here because the run occupies the GUI thread; without this the label
    // would not repaint and a click on "Přerušit" would not arrive. The flag is not lowered again,
    // so each run needs its own object.
    bool dal(const QString &text)
    {
        m_okno.setLabelText(text);
        QCoreApplication::processEvents();
        return !m_preruseno;
    }

private:
    QProgressDialog m_okno;
    bool m_preruseno = false;
};

} // namespace

// The order of construction matters: the actions come first because the buttons look them up in
// `akce`, then the models and grids, then the layout, then the selection signals. `aktualizujAkce`
// comes last, as it reads both the grids and the actions.
TPodani::TPodani(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(S("TPodani"));
    setWindowTitle(S("Přehled Podání měsíčních hlášení"));
    framework::setHelpFile(this, S("mzJmhzMesicniHlaseni"));
    resize(1200, 760);

    pridej("acPodaniPridatRadne", S("Řádné podání"), &TPodani::acPodaniPridatRadneExecute);
    pridej("acPodaniPridatOpravne", S("Opravné podání"), &TPodani::acPodaniPridatOpravneExecute);
    pridej("acPodaniUpravit", S("Upravit podání"), &TPodani::acPodaniUpravitExecute);
    pridej("acPodaniSmazat", S("Smazat"), &TPodani::acPodaniSmazatExecute);
    pridej("acPodaniPrepocitat", S("Přepočítat"), &TPodani::acPodaniPrepocitatExecute)
        ->setToolTip(S("Přepočítává všechny atributy označené hvězdičkou (*)"));
    pridej("acXmlBinding", S("Vygenerovat XML"), &TPodani::acXmlBindingExecute);
    pridej("acStavPodani", S("Změnit stav"), &TPodani::acStavPodaniExecute);
    pridej("acPodaniFiltrovat", S("Filtrovat"), &TPodani::NactiSeznam);
    // The handler is empty because the work is connected to `triggered` further down. The same
    // holds for the other actions registered with an empty function.
    pridej("acPodaniVse", S("Vše"), std::function<void()>([] {}));
    pridej("acPodaniObnovit", S("Obnovit"), &TPodani::acPodaniObnovitExecute);
    pridej("acZakladniOnlineKontrola", S("Základní online kontrola"), std::function<void()>([] {}));
    pridej("acKontrolaProhlizecJmhz", S("Kontrola v Prohlížeči JMHZ (web)"), &TPodani::acKontrolaProhlizecJmhzExecute);
    pridej("acPomerUpravit", S("Upravit poměr"), &TPodani::acPomerUpravitExecute);
    pridej("acSouhrnUpravit", S("Upravit souhrn"), &TPodani::acSouhrnUpravitExecute);
    pridej("acDetiUpravit", S("Upravit dítě"), &TPodani::acDetiUpravitExecute);
    pridej("acEldpUpravit", S("Upravit ELDP"), &TPodani::acEldpUpravitExecute);
    pridej("acVyzivujePridat", S("Přidat osobu"), &TPodani::acVyzivujePridatExecute);
    pridej("acVyzivujeUpravit", S("Upravit osobu"), &TPodani::acVyzivujeUpravitExecute);
    pridej("acVyzivujeSmazat", S("Smazat osobu"), &TPodani::acVyzivujeSmazatExecute);
    pridej("acPomeryBylyZamitnute", S("Označené poměry byly ZAMÍTNUTY"), std::function<void()>([] {}));
    pridej("acPomeryZpetNaOpravny", S("Označené poměry vrátit zpět na Opravné"), std::function<void()>([] {}));
    pridej("acPomeryOdznacitVse", S("Odznačit vše"), std::function<void()>([] {}));
    pridej("acPomeryObnovit", S("Obnovit"), &TPodani::nactiPomery);
    pridej("acDetiObnovit", S("Obnovit"), &TPodani::TimerDetail);
    pridej("acEldpObnovit", S("Obnovit"), &TPodani::TimerDetail);
    pridej("acVyzivujeObnovit", S("Obnovit osoby"), &TPodani::TimerDetail);
    for (const char *a : {"acAgenturyPridat", "acAgenturyUpravit", "acAgenturySmazat"})
        pridej(a, QString(), std::function<void()>([] { ui::information(S("Funkce není k dispozici.")); }));
    // The texts have to be filled in before the panels are built, since `tlacitko` reads an
    // action's text only once.
    akce[S("acAgenturyPridat")]->setText(S("Přidat"));
    akce[S("acAgenturyUpravit")]->setText(S("Upravit"));
    akce[S("acAgenturySmazat")]->setText(S("Smazat"));
    pridej("acZpet", S("Zpět"), std::function<void()>([] {}));
    connect(akce[S("acZpet")], &QAction::triggered, this, &QDialog::reject);
    connect(akce[S("acPodaniVse")], &QAction::triggered, this, [this] {
        edGuid->clear();
        NactiSeznam();
    });
    connect(akce[S("acZakladniOnlineKontrola")], &QAction::triggered, this, [this] { zakladniOnlineKontrola(this); });
    // A direct connection bypasses the guard that `pridej` puts round its handlers, so `guarded`
    // is called explicitly. The two actions share one method and differ only in the flag.
    connect(akce[S("acPomeryBylyZamitnute")], &QAction::triggered, this,
            [this] { framework::guarded([this] { acPomeryZamitnuteExecute(true); }); });
    connect(akce[S("acPomeryZpetNaOpravny")], &QAction::triggered, this,
            [this] { framework::guarded([this] { acPomeryZamitnuteExecute(false); }); });
    connect(akce[S("acPomeryOdznacitVse")], &QAction::triggered, this, [this] {
        oznacene.clear();
        // The ticks live in `oznacene` and not in the model, so clearing them changes no data the
        // view would notice; the repaint has to be asked for.
        grPomery->viewport()->update();
        aktualizujAkce();
    });

    m_podani = new ui::TableModel(
        {sl("A010", "Měsíc", 50),
         sl("A007", "Typ", 110, [](const db::Record &r) { return opravne(r) ? S("Opravné hlášení") : S("Řádné hlášení"); }),
         sl("A005", "Okamžik vyplnění", 140), sl("A001", "GUID", 280),
         sl("StavPodani", "Stav podání", 110,
            [](const db::Record &r) { return potvrzene(r) ? S("Potvrzené podání") : S("Nepodáno"); })},
        this);
    // The `Znacka` column yields no value, since its tick is drawn by the cell painter from
    // `oznacene`. The form type depends on the report as well as the row: in a regular report the
    // text is always "Řádný formulář", while in a corrective one `A016` equal to "R" marks a
    // rejected relation that goes out as regular again.
    m_pomery = new ui::TableModel(
        {sl("Znacka", " ", 24, [](const db::Record &) { return QVariant(); }), sl("RelCislo", "Číslo", 60),
         sl("A495", "Primární", 60, [](const db::Record &r) { return r.value(S("A495")).toBool() ? S("Ano") : S("Ne"); }),
         sl("A016", "Typ", 200,
            [this](const db::Record &r) {
                if (!jeOpravne)
                    return S("Řádný formulář");
                return r.value(S("A016")).toString() == S("R") ? S("Řádný formulář (zamítnutý poměr)")
                                                               : S("Opravný formulář");
            }), sl("A053", "Příjmení", 120), sl("A054", "Jméno", 100), sl("A051", "OIČ (ikMPSV)", 100),
         sl("A228", "ID PPV", 100), sl("A223", "Nástup", 80), sl("A012", "GUID", 280)},
        this);
    m_vyzivuje = new ui::TableModel({sl("A442", "Příjmení", 100), sl("A441", "Jméno", 80), sl("A443", "Narozen", 80),
                                     sl("A444", "Rodné číslo", 90), sl("A445", "Měsíce vyživování", 110)},
                                    this);
    m_deti = new ui::TableModel({sl("A440", "Pořadí", 50), sl("A436", "Příjmení", 100), sl("A435", "Jméno", 80),
                                 sl("A437", "Narozen", 80), sl("A438", "Rodné číslo", 90),
                                 sl("A439", "ZTPP", 50, [](const db::Record &r) {
                                     return r.value(S("A439")).toBool() ? S("Ano") : S("Ne");
                                 })},
                                this);
    m_eldp = new ui::TableModel({sl("A240", "Kód", 60), sl("A241", "Platnost od", 80), sl("A242", "Platnost do", 80)}, this);
    auto *agentury = new ui::TableModel({sl("ID", "Agentura", 200)}, this);

    grPodani = mrizka(m_podani, S("DBGridPodani"), this);
    grPodani->setCellPainter([this](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        // Corrective reports are written in blue. The colour is set after the common painting, so
        // it is not overwritten by it.
        if (opravne(m_podani->recordAt(c.row)))
            c.option.palette.setColor(QPalette::Text, Qt::blue);
    });
    grPomery = mrizka(m_pomery, S("DBGridPomery"), this);
    grPomery->setCellPainter([this](ui::GridCell &c) {
        framework::kresli_radek_mrizky(c);
        const db::Record r = m_pomery->recordAt(c.row);
        // Red marks the rejected relations of a corrective report. The count check skips a row for
        // which the model has no record.
        if (jeOpravne && r.count() && r.value(S("A016")).toString() == S("R"))
            c.option.palette.setColor(QPalette::Text, Qt::red);
        if (c.field == S("Znacka"))
            framework::kresli_zaskrtnuti(c, S("RelCislo"), oznacene);
    });
    grAgentury = mrizka(agentury, S("DBGridAgentury"), this);
    grVyzivuje = mrizka(m_vyzivuje, S("DBGridVyzivuje"), this);
    grDeti = mrizka(m_deti, S("DBGridDeti"), this);
    grEldp = mrizka(m_eldp, S("DBGridEldp"), this);

    // Delays the detail queries while the user moves through the relations. Each `start` begins
    // the 200 ms again: rows entered at 0, 100 and 150 ms cause one load, at about 350 ms, for the
    // last of them.
    tmDetail = new QTimer(this);
    tmDetail->setObjectName(S("TimerDetail"));
    tmDetail->setInterval(200);
    tmDetail->setSingleShot(true);
    connect(tmDetail, &QTimer::timeout, this, &TPodani::TimerDetail);

    edGuid = new QLineEdit(this);
    edGuid->setObjectName(S("edGuid"));
    chbProhlizec = new QCheckBox(S("Po generování otevřít v Prohlížeči JMHZ"), this);
    chbProhlizec->setObjectName(S("chbProhlizec"));
    lbOpravne = new QLabel(S("Poměry, které ČSSZ zamítla, označte a použijte „Označené poměry byly ZAMÍTNUTY“: "
                             "odešlou se znovu jako řádné formuláře s novým GUID."),
                           this);
    lbOpravne->setWordWrap(true);
    lbOpravne->hide();

    auto *hlavni = new QVBoxLayout(this);
    auto *filtr = new QHBoxLayout;
    filtr->addWidget(new QLabel(S("GUID (část)"), this));
    filtr->addWidget(edGuid);
    filtr->addWidget(tlacitko(akce[S("acPodaniFiltrovat")], this));
    filtr->addWidget(tlacitko(akce[S("acPodaniVse")], this));
    filtr->addStretch();
    hlavni->addLayout(filtr);
    auto *lista = new QHBoxLayout;
    lista->addWidget(nabidka(S("Přidat"), {akce[S("acPodaniPridatRadne")], akce[S("acPodaniPridatOpravne")]}, this));
    for (const char *a : {"acPodaniUpravit", "acPodaniPrepocitat", "acStavPodani", "acXmlBinding"})
        lista->addWidget(tlacitko(akce[S(a)], this));
    lista->addWidget(chbProhlizec);
    lista->addWidget(tlacitko(akce[S("acZakladniOnlineKontrola")], this));
    lista->addWidget(tlacitko(akce[S("acKontrolaProhlizecJmhz")], this));
    lista->addWidget(nabidka(S("Další"), {akce[S("acPodaniSmazat")], akce[S("acPodaniObnovit")]}, this));
    lista->addStretch();
    lista->addWidget(tlacitko(akce[S("acZpet")], this));
    hlavni->addLayout(lista);
    hlavni->addWidget(grPodani, 2);

    auto *spodek = new QHBoxLayout;
    auto *tab = new QTabWidget(this);
    auto *stranka = new QWidget(tab);
    auto *sv = new QVBoxLayout(stranka);
    auto *pl = new QHBoxLayout;
    pl->addWidget(tlacitko(akce[S("acPomerUpravit")], stranka));
    pl->addWidget(tlacitko(akce[S("acSouhrnUpravit")], stranka));
    pl->addWidget(nabidka(S("Další"),
                          {akce[S("acPomeryBylyZamitnute")], akce[S("acPomeryZpetNaOpravny")],
                           akce[S("acPomeryOdznacitVse")], akce[S("acPomeryObnovit")]},
                          stranka));
    pl->addStretch();
    sv->addLayout(pl);
    sv->addWidget(grPomery);
    sv->addWidget(lbOpravne);
    tab->addTab(stranka, S("Pracovní poměry v podání"));
    spodek->addWidget(tab, 3);
    auto *panely = new QVBoxLayout;
    auto b = [this](const char *a) { return tlacitko(akce[S(a)], this); };
    panely->addWidget(panel(S("Agentury práce"), grAgentury,
                            {b("acAgenturyPridat"), b("acAgenturyUpravit"), b("acAgenturySmazat")}, this));
    panely->addWidget(panel(S("Vyživující osoby"), grVyzivuje,
                            {b("acVyzivujeUpravit"), b("acVyzivujePridat"), b("acVyzivujeSmazat"),
                             b("acVyzivujeObnovit")},
                            this));
    panely->addWidget(panel(S("Děti"), grDeti, {b("acDetiUpravit"), b("acDetiObnovit")}, this));
    panely->addWidget(panel(S("ELDP"), grEldp, {b("acEldpUpravit"), b("acEldpObnovit")}, this));
    spodek->addLayout(panely, 2);
    hlavni->addLayout(spodek, 3);

    akce[S("acZpet")]->setShortcut(Qt::Key_Escape);
    // A `QAction` shortcut works only when the action belongs to a widget. The buttons merely
    // trigger their actions, so without this loop Escape would not reach `acZpet`.
    for (auto &[jmeno, a] : akce)
        addAction(a);
    // A Qt view gets a new selection model when its model is set, so these connections have to
    // come after `mrizka` has assigned the models.
    connect(grPodani->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { PodaniPosun(); });
    connect(grPomery->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { PomeryPosun(); });
    for (ui::DataGrid *g : {grVyzivuje, grDeti, grEldp})
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { aktualizujAkce(); });

    // Only a click in the first column, the one with the tick, changes the mark; clicks elsewhere
    // just select the row.
    connect(grPomery, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            prepniZnacku(i.row());
    });
    // Activating a row goes through the same action as the button, so the edit runs inside the
    // guard added by `pridej`.
    for (ui::DataGrid *g : {grVyzivuje, grDeti, grEldp})
        connect(g, &QAbstractItemView::activated, this, [this, g] {
            if (g == grVyzivuje)
                akce[S("acVyzivujeUpravit")]->trigger();
            else if (g == grDeti)
                akce[S("acDetiUpravit")]->trigger();
            else
                akce[S("acEldpUpravit")]->trigger();
        });
    aktualizujAkce();
}

QAction *TPodani::pridej(const char *jmeno, const QString &text, void (TPodani::*f)())
{
    return pridej(jmeno, text, std::function<void()>([this, f] { (this->*f)(); }));
}

// Registers the action in `akce` under its object name, the key by which buttons, menus and
// `aktualizujAkce` find it. Every handler passed here runs inside `framework::guarded`, so
// handlers may let a failed database call leave them.
QAction *TPodani::pridej(const char *jmeno, const QString &text, std::function<void()> f)
{
    auto *a = new QAction(text, this);
    a->setObjectName(S(jmeno));
    connect(a, &QAction::triggered, this, [f] { framework::guarded(f); });
    akce[S(jmeno)] = a;
    return a;
}

// Has to run before the dialog is shown. A window that is used again gets a fresh database object
// here, and the previous one is destroyed by `emplace`, so no reference to it may be kept between
// openings.
void TPodani::otevri(const QString &dirMzdy, const QString &slozkaFirmy, int rok, const NastaveniPrepoctu &n)
{
    m_dirMzdy = dirMzdy;
    m_slozkaFirmy = slozkaFirmy;
    m_rok = rok;
    m_nastaveni = n;
    m_mzdy.emplace(dirMzdy);
}

void TPodani::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Forgets the XML file of an earlier opening; until a new path is stored,
    // `acKontrolaProhlizecJmhzExecute` finds it empty and opens nothing.
    framework::globals().FXmlSoubor.clear();
    NactiSeznam();
    grPodani->setFocus();
}

void TPodani::NactiSeznam()
{
    if (!m_mzdy)
        return;
    QVariantMap p;
    m_podani->setQuery(*m_mzdy, dotazPodani(edGuid->text(), p), p);
    // Goes to the first report, or to no row when the filter finds none. `PodaniPosun` is then
    // called directly, because the row number may be the same as before and the selection signal
    // is not certain to come.
    grPodani->setCurrentRow(m_podani->rowCount() ? 0 : -1);
    PodaniPosun();
}

// Derives the whole state of the selected report; with no record the ID is empty, the month 0 and
// the flags false. The flags have to be set before `nactiPomery`, as the type column, the colours
// and the enabled actions read them. Ticks are dropped because they are relation numbers of the
// report just left.
void TPodani::PodaniPosun()
{
    const db::Record r = m_podani->recordAt(grPodani->currentRow());
    idPodani = r.count() ? r.value(S("ID")).toString() : QString();
    mesic = r.count() ? r.value(S("A010")).toInt() : 0;
    jeOpravne = r.count() && opravne(r);
    jePotvrzene = r.count() && potvrzene(r);
    maOpravneP = !idPodani.isEmpty() && maOpravne(*m_mzdy, idPodani);
    oznacene.clear();
    lbOpravne->setVisible(jeOpravne);
    nactiPomery();
}

void TPodani::nactiPomery()
{
    if (!m_mzdy)
        return;
    const QString byl = idPomeru;
    m_pomery->setQuery(*m_mzdy, S("SELECT * FROM Pomery WHERE IDPodani = :p ORDER BY RelCislo"), {{S("p"), idPodani}});
    // Row numbers can shift on a reload, so the relation is found again by its ID. If it is no
    // longer among the rows, the first row is taken, or -1 when the report has no relations.
    const int radek = m_pomery->rowOf(S("ID"), byl);
    grPomery->setCurrentRow(radek >= 0 ? radek : (m_pomery->rowCount() ? 0 : -1));
    PomeryPosun();
}

// The buttons react at once, the queries wait for the timer. `idPomeru` moves on to the new
// relation only when `TimerDetail` runs.
void TPodani::PomeryPosun()
{
    tmDetail->start();
    aktualizujAkce();
}

// Table and order column are joined into the SQL text because names cannot be bound as parameters.
// They therefore have to be constants of the code, as in `TimerDetail`; the relation's ID is
// bound.
void TPodani::nactiDetail(ui::TableModel *m, const QString &tabulka, const QString &poradi)
{
    m->setQuery(*m_mzdy, S("SELECT * FROM ") + tabulka + S(" WHERE IDPomery = :p ORDER BY ") + poradi,
                {{S("p"), idPomeru}});
}

void TPodani::TimerDetail()
{
    // The method is also called directly after an edit or by a refresh action. Stopping the timer
    // then prevents a second load of the same details.
    tmDetail->stop();
    if (!m_mzdy || m_podani->rowCount() == 0)
        return;
    const db::Record r = m_pomery->recordAt(grPomery->currentRow());
    idPomeru = r.count() ? r.value(S("ID")).toString() : QString();
    // Each tuple holds a model, its grid, its table and the column to sort by; a further detail
    // grid would need one more entry here.
    for (auto [m, g, t, o] : {std::tuple{m_vyzivuje, grVyzivuje, PVyzivuje, S("A442")},
                              std::tuple{m_deti, grDeti, PDeti, S("A440")}, std::tuple{m_eldp, grEldp, PEldp, S("A240")}}) {
        // The selected ID has to be read before the query replaces the rows; afterwards it leads
        // back to the same record, or to the first row if that record is gone.
        const QString byl = m->recordAt(g->currentRow()).count() ? m->value(g->currentRow(), S("ID")).toString() : QString();
        nactiDetail(m, t, o);
        const int radek = m->rowOf(S("ID"), byl);
        g->setCurrentRow(radek >= 0 ? radek : (m->rowCount() ? 0 : -1));
    }
    aktualizujAkce();
}

// The rules build on each other: a confirmed report can't be edited, a relation needs an editable
// report and a selected row, and a summary or child needs a primary relation. It has to be called
// after every change of the state or of a selection, since nothing recomputes it by itself.
void TPodani::aktualizujAkce()
{
    const bool podani = !idPodani.isEmpty();
    const bool upravitelne = podani && !jePotvrzene;
    const bool pomer = upravitelne && grPomery->currentRow() >= 0;
    const bool primarni = pomer && m_pomery->value(grPomery->currentRow(), S("A495")).toBool();
    auto nastav = [this](const char *a, bool zapnuto) { akce[S(a)]->setEnabled(zapnuto); };
    // A correction can be made only from a confirmed report. Once `maOpravne` finds a correction
    // to it, its state can no longer be changed, so the confirmation under that correction stays
    // in place.
    nastav("acPodaniPridatOpravne", podani && jePotvrzene);
    nastav("acPodaniUpravit", upravitelne);
    nastav("acPodaniSmazat", upravitelne);
    nastav("acPodaniPrepocitat", upravitelne);
    nastav("acXmlBinding", upravitelne);
    nastav("acStavPodani", podani && !maOpravneP);
    nastav("acPomerUpravit", pomer);
    nastav("acSouhrnUpravit", primarni);
    nastav("acDetiUpravit", primarni && grDeti->currentRow() >= 0);
    nastav("acEldpUpravit", upravitelne && grEldp->currentRow() >= 0);
    // Depends on the loaded children, so it is right only after `TimerDetail` has filled their
    // grid; that is why `TimerDetail` ends by calling this method again.
    nastav("acVyzivujePridat", grPomery->currentRow() >= 0 && m_deti->rowCount() > 0);
    nastav("acVyzivujeUpravit", grVyzivuje->currentRow() >= 0);
    nastav("acVyzivujeSmazat", grVyzivuje->currentRow() >= 0);
    nastav("acPomeryBylyZamitnute", !oznacene.isEmpty() && upravitelne);
    nastav("acPomeryZpetNaOpravny", !oznacene.isEmpty() && upravitelne);
}

void TPodani::prepniZnacku(int row)
{
    if (!jeOpravne)
        return;
    const int cislo = m_pomery->value(row, S("RelCislo")).toInt();
    // The sign carries the meaning in the call below, so zero and negative numbers can't be
    // marked.
    if (cislo <= 0)
        return;
    // A number already in the list is passed as negative, one not yet there as positive: for
    // relation 12 the first click sends 12 and the second sends -12.
    framework::uprav_seznam(oznacene, framework::jeVSeznamu(oznacene, QString::number(cislo)) ? -cislo : cislo);
    grPomery->viewport()->update();
    aktualizujAkce();
}

// True only when the pass ran to its end. An error is shown here, an interruption is not, and both
// return false; callers should reload in either case, since relations already recomputed stay
// written.
bool TPodani::prepocitej()
{
    io::Result<KonecPrepoctu> r = KonecPrepoctu::Hotovo;
    {
        // Gone before any box: a progress window outliving the run would show itself over it.
        Prubeh p(this, S("Přepočítat"));
        r = prepocitejPodani(*m_mzdy, idPodani, m_nastaveni, [&p](const QString &t) { return p.dal(t); });
    }
    if (!r) {
        ui::error(r.error());
        return false;
    }
    return *r == KonecPrepoctu::Hotovo;
}

void TPodani::acPodaniPridatRadneExecute()
{
    QString nove;
    // The dialog starts from the month of the selected report; the value it leaves here is the one
    // the relations are added for.
    int mesicNoveho = mesic;
    if (!pridejPodani(this, m_dirMzdy, m_rok, nove, mesicNoveho))
        return;
    io::Result<KonecPridani> r = KonecPridani::Hotovo;
    {
        Prubeh p(this, S("Přidávám pracovníky..."));
        r = pridejPomery(*m_mzdy, nove, mesicNoveho, m_rok,
                         [&p](int n) { return p.dal(S("Přidávám pracovníky... %1").arg(n)); });
    }
    if (!r || *r == KonecPridani::Preruseno) {
        if (!r)
            ui::error(r.error());
        NactiSeznam();
        return;
    }
    // The new report has to be selected before the recomputation, because `prepocitej` works on
    // `idPodani`, which `PodaniPosun` takes from the current row.
    NactiSeznam();
    grPodani->setCurrentRow(m_podani->rowOf(S("ID"), nove));
    PodaniPosun();
    const bool hotovo = prepocitej();
    // The reload does not depend on the result, as a stopped or failed pass has still rewritten
    // some relations. Only a complete one is announced.
    acPodaniObnovitExecute();
    if (hotovo)
        framework::hlaska(S("Hotovo."), 1, Qt::green, Qt::black);
}

void TPodani::acPodaniPridatOpravneExecute()
{
    if (!framework::dotaz(S("Chcete vytvořit opravné podání k podání za měsíc ") + QString::number(mesic) + S("?")))
        return;
    framework::cekej(S("Čekejte prosím..."));
    QString nove;
    // The inner guard keeps a failure from leaving the method, so the waiting message is always
    // taken down by `necekej`. `nove` is used only when the call succeeded.
    const bool hotovo = framework::guarded([&] { nove = opravnePodani(*m_mzdy, idPodani, io::Clock::now()); });
    NactiSeznam();
    if (hotovo) {
        grPodani->setCurrentRow(m_podani->rowOf(S("ID"), nove));
        PodaniPosun();
    }
    framework::necekej();
    if (hotovo)
        framework::hlaska(S("Hotovo"), 1, Qt::green, Qt::black);
}

void TPodani::acPodaniUpravitExecute()
{
    if (upravPodani(this, m_dirMzdy, idPodani))
        acPodaniObnovitExecute();
}

void TPodani::acPodaniSmazatExecute()
{
    // Guarded separately from the action, so that the list is reloaded even when the deletion
    // fails part way through.
    if (framework::dotaz(S("Opravdu chcete smazat tento záznam\nvčetně veškerých poměrů, dětí a ELDP?")))
        framework::guarded([this] { smazPodani(*m_mzdy, idPodani); });
    NactiSeznam();
}

void TPodani::acPodaniPrepocitatExecute()
{
    if (!framework::dotaz(S("Přepočtem můžou být smazány ruční úpravy MH. Přepočítat?")))
        return;
    if (!prepocitej()) {
        acPodaniObnovitExecute();
        return;
    }
    acPodaniObnovitExecute();
    // Runs only after a complete pass, and after the reload, so the grids already show the new
    // values when the check begins.
    kontrolaPoPrepoctu(this, *m_mzdy, idPodani, m_slozkaFirmy);
}

void TPodani::acXmlBindingExecute()
{
    // The report's file is written anew each time: the clerk says whether the last one may go.
    const QString cil = souborPodani(*m_mzdy, idPodani, framework::globals().DirVystupy);
    // The question is asked only when a path is known and the file exists; a refusal ends the
    // method before anything is generated.
    if (!cil.isEmpty() && QFileInfo::exists(cil)
        && !framework::dotaz(S("Soubor ") + QDir::toNativeSeparators(cil) + S(" již existuje. Chcete ho přepsat?"),
                             S("Vygenerovat XML")))
        return;
    const QString xml = vygenerujXml(this, *m_mzdy, idPodani, m_slozkaFirmy);
    // An empty path means no file was produced, so there is nothing to announce or open.
    if (xml.isEmpty())
        return;
    // Said in a box that waits for the clerk: the zip and the envelope lie beside the file.
    ui::information(S("Podání uloženo do souboru ") + QDir::toNativeSeparators(xml));
    if (chbProhlizec->isChecked())
        acKontrolaProhlizecJmhzExecute();
}

void TPodani::acStavPodaniExecute()
{
    const QString otazka = jePotvrzene ? S("Podání jste již označil jako přijaté. Chcete toto označení zrušit?")
                                       : S("Potvrdila vám ČSSZ přijetí podání (ať již částečné nebo kompletní)?");
    if (!framework::dotaz(otazka))
        return;
    // Writes the opposite of the state loaded with the row. The reload that follows is what
    // refreshes `jePotvrzene`, and with it the buttons that depend on it.
    upravRadek(*m_mzdy, Podani, idPodani, {{S("StavPodani"), !jePotvrzene}});
    acPodaniObnovitExecute();
}

// Unlike `NactiSeznam`, this keeps the user's place. Both IDs are copied first because reloading
// can move the selection and overwrite them. A report no longer listed gives way to the last row;
// for an empty list `rowCount() - 1` is -1, which means no row.
void TPodani::acPodaniObnovitExecute()
{
    const QString podani = idPodani, pomer = idPomeru;
    QVariantMap p;
    m_podani->setQuery(*m_mzdy, dotazPodani(edGuid->text(), p), p);
    const int radek = m_podani->rowOf(S("ID"), podani);
    grPodani->setCurrentRow(radek >= 0 ? radek : m_podani->rowCount() - 1);
    // Put back before `PodaniPosun`, since `nactiPomery` looks for the relation under this ID.
    idPomeru = pomer;
    PodaniPosun();
}

void TPodani::acKontrolaProhlizecJmhzExecute()
{
    const QString xml = framework::globals().FXmlSoubor;
    if (xml.isEmpty())
        return;
    const QFileInfo f(xml);
    // The page is expected beside the XML under the same name. Only the last suffix is dropped:
    // "a.b.xml" leads to "a.b.html".
    framework::otevri_dokument(f.path() + QLatin1Char('/') + f.completeBaseName() + S(".html"));
}

void TPodani::acPomerUpravitExecute()
{
    if (upravPomer(this, m_dirMzdy, idPomeru))
        nactiPomery();
}

void TPodani::acSouhrnUpravitExecute()
{
    // The summary is a record of its own, found through the relation it belongs to. An empty ID
    // opens no dialog.
    const QString id = m_mzdy->scalar(S("SELECT ID FROM Souhrny WHERE IDPomery = :p"), {{S("p"), idPomeru}}).toString();
    if (!id.isEmpty() && upravSouhrn(this, m_dirMzdy, id))
        nactiPomery();
}

void TPodani::acDetiUpravitExecute()
{
    if (upravDite(this, m_dirMzdy, m_deti->value(grDeti->currentRow(), S("ID")).toString()))
        TimerDetail();
}

void TPodani::acEldpUpravitExecute()
{
    if (upravEldp(this, m_dirMzdy, m_eldp->value(grEldp->currentRow(), S("ID")).toString()))
        TimerDetail();
}

void TPodani::acVyzivujePridatExecute()
{
    // Goes in empty for a new person and is read afterwards as the ID of the saved one. Selecting
    // by it has to follow `TimerDetail`, which would otherwise return to the row selected before.
    QString id;
    if (upravVyzivujici(this, *m_mzdy, id, idPomeru, idPodani)) {
        TimerDetail();
        grVyzivuje->setCurrentRow(m_vyzivuje->rowOf(S("ID"), id));
    }
}

void TPodani::acVyzivujeUpravitExecute()
{
    QString id = m_vyzivuje->value(grVyzivuje->currentRow(), S("ID")).toString();
    if (upravVyzivujici(this, *m_mzdy, id, idPomeru, idPodani)) {
        TimerDetail();
        grVyzivuje->setCurrentRow(m_vyzivuje->rowOf(S("ID"), id));
    }
}

void TPodani::acVyzivujeSmazatExecute()
{
    if (!framework::dotaz(S("Smazat záznam")))
        return;
    m_mzdy->exec(S("DELETE FROM PVyzivuje WHERE ID = :id"),
                 {{S("id"), m_vyzivuje->value(grVyzivuje->currentRow(), S("ID"))}});
    // The deleted ID is no longer found on this reload, so the selection goes to the first
    // remaining person, or to none.
    TimerDetail();
}

void TPodani::acPomeryZamitnuteExecute(bool zamitnout)
{
    QList<int> cisla;
    // Empty parts are skipped because `toInt` would turn them into relation number 0: ",12, 14,"
    // gives just 12 and 14.
    for (const QString &c : oznacene.split(QLatin1Char(','), Qt::SkipEmptyParts))
        cisla << c.trimmed().toInt();
    // the ticks stay for another try when the write fails
    if (zamitnout)
        zamitniPomery(*m_mzdy, idPodani, cisla);
    else
        vratNaOpravne(*m_mzdy, idPodani, cisla);
    oznacene.clear();
    // Reads `A016` anew, on which the type text and the red colour of the rows depend.
    nactiPomery();
}

} // namespace payroll::hlaseni

namespace payroll {

void registrujMesicniHlaseni()
{
    using namespace hlaseni;
    // The window is created once for each parent and found again among its direct children.
    // `otevri` runs at every opening, so a changed company, year or settings take effect, and it
    // has to come before `execDialog`, whose show event already queries the database.
    registrujOknoMezd(S("acMesicniHlaseni"), [](QWidget *parent, StavMezd &stav) {
        TPodani *okno = parent ? parent->findChild<TPodani *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TPodani(parent);
        okno->otevri(stav.dir_mzdy(), stav.firma.slozka, stav.firma.rok, nastaveniPrepoctu(stav));
        ui::execDialog(*okno);
    });
}

} // namespace payroll
