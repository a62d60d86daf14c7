/*
 * Manages REGZEC submissions: the main window lists the rows of regzec with the employees attached
 * to the selected one through pod_zam, and generates its XML. Adding and editing run in a small
 * detail dialog that returns the submission's key or -1; employees are picked in another dialog
 * that keeps its marks in os_karty.znacka. After a change the lists are queried again and the
 * submission is found by key, because its row number may shift. zobraz must succeed before the
 * window is shown, since the action handlers rely on the database, attribute registry and duties
 * it loads.
 */
#include "payroll/jmhz/registration_forms.h"

#include "framework/base/globals.h"
#include "framework/forms/code_list_picker.h"
#include "framework/forms/code_lists.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "payroll/jmhz/validation_form.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace payroll {

namespace {
const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;

// Object names are plain ASCII, so Latin-1 is enough for them; the captions hold Czech letters and
// have to be decoded as UTF-8.
QAction *akce(QWidget *w, const char *jmeno, const char *text, const QKeySequence &k = {})
{
    return framework::pridejAkci(w, QLatin1String(jmeno), QString::fromUtf8(text), k);
}
} // namespace

TPodaniRegzecDetail::TPodaniRegzecDetail(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PodaniRegzecDetail"));
    setWindowTitle(QStringLiteral("Detail podání Registrace zaměstnance"));
    edAkce = new QLineEdit(this);
    edAkce->setObjectName(QStringLiteral("edAkce"));
    // Read-only, so the user can change the action only through the code list behind btAkce.
    edAkce->setReadOnly(true);
    btAkce = new QPushButton(QStringLiteral("..."), this);
    btAkce->setObjectName(QStringLiteral("btAkce"));
    edPlatno = new QLineEdit(this);
    edPlatno->setObjectName(QStringLiteral("edPlatno"));
    memChyby = new QPlainTextEdit(this);
    memChyby->setObjectName(QStringLiteral("memChyby"));
    memChyby->setReadOnly(true);
    memChyby->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    memChyby->setMaximumHeight(60);
    acUlozit = akce(this, "acUlozit", "Uložit", QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = akce(this, "acStorno", "Storno", Qt::Key_Escape);

    auto *radekAkce = new QHBoxLayout;
    radekAkce->addWidget(edAkce, 1);
    radekAkce->addWidget(btAkce);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Akce"), radekAkce);
    f->addRow(QStringLiteral("Platno ke dni"), edPlatno);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(memChyby);
    l->addLayout(tlacitka);

    connect(btAkce, &QPushButton::clicked, this, [this] {
        framework::guarded([this] { edAkce->setText(framework::ciselnik_klic(QStringLiteral("mz_akce_regzec"), edAkce->text())); });
    });
    // textChanged fires for setText as well as for typing, so a code chosen in the picker is
    // checked the same way as a typed date.
    connect(edAkce, &QLineEdit::textChanged, this, [this] { zkontroluj(); });
    connect(edPlatno, &QLineEdit::textChanged, this, [this] { zkontroluj(); });
    connect(acUlozit, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitExecute(); }); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
}

// Prepares the reused dialog for one run. Only a pointer to the database is kept, so mzdy has to
// outlive the run. aid is used in edit mode; for a new submission the caller passes -1.
void TPodaniRegzecDetail::nacti(db::Database &mzdy, Rezim mode, int aid)
{
    m_mzdy = &mzdy;
    m_mode = mode;
    m_id = aid;
    ulozeno = -1;
    if (mode == Rezim::emAdd) {
        edAkce->clear();
        edPlatno->setText(io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
    } else {
        const auto r = mzdy.select(QStringLiteral("SELECT * FROM regzec WHERE pocitadlo = :pocitadlo"),
                                   {{QStringLiteral("pocitadlo"), aid}});
        // When the key finds no row, both fields are left empty instead of calling front() on an
        // empty result.
        edAkce->setText(r.empty() ? QString() : r.front().value(QStringLiteral("akce")).toString());
        edPlatno->setText(r.empty() ? QString() : r.front().value(QStringLiteral("platno")).toDate().toString(QStringLiteral("d.M.yyyy")));
    }
    // textChanged stays silent when the new text equals the old one, for example when the dialog
    // is opened again with the same values, so the check is also run directly.
    zkontroluj();
}

// Sets the state of the dialog from its two fields: the messages of kontrolaPodani fill the red
// box, which is hidden when there are none, and saving is enabled only then. The date is read as
// d.M.yyyy, so 5.3.2025 means 5 March 2025; text that doesn't parse is passed on as an invalid
// QDate.
bool TPodaniRegzecDetail::zkontroluj()
{
    const QStringList chyby =
        jmhz::kontrolaPodani(edAkce->text(), QDate::fromString(edPlatno->text().trimmed(), QStringLiteral("d.M.yyyy")));
    memChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    memChyby->setVisible(!chyby.isEmpty());
    acUlozit->setEnabled(chyby.isEmpty());
    return chyby.isEmpty();
}

void TPodaniRegzecDetail::acUlozitExecute()
{
    if (!zkontroluj())
        return;
    const int akce = edAkce->text().trimmed().toInt();
    const QDate platno = QDate::fromString(edPlatno->text().trimmed(), QStringLiteral("d.M.yyyy"));
    // A new row gets its key from pridejPodani, while an edited one keeps the key it was opened
    // with. Either way ulozeno ends up as the key by which the main window selects the row.
    if (m_mode == Rezim::emAdd) {
        ulozeno = jmhz::pridejPodani(*m_mzdy, akce, platno);
    } else {
        jmhz::upravPodani(*m_mzdy, m_id, akce, platno);
        ulozeno = m_id;
    }
    accept();
}

// Runs the dialog modally and returns the key of the saved submission, or -1 when the user leaves
// without saving. One dialog object serves both adding and editing, which is why nacti resets its
// state before each run.
int TPodaniRegzecDetail::Execute(db::Database &mzdy, Rezim mode, int aid, QWidget *parent)
{
    static QPointer<TPodaniRegzecDetail> okno;
    TPodaniRegzecDetail &o = framework::kept(okno, parent);
    o.nacti(mzdy, mode, aid);
    return ui::execDialog(o) == QDialog::Accepted ? o.ulozeno : -1;
}

TVyberZamestnancu::TVyberZamestnancu(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VyberZamestnancu"));
    setWindowTitle(QStringLiteral("Výběr zaměstnanců"));
    model = new ui::TableModel(
        {{QStringLiteral("znacka"), QStringLiteral("X"), 30, {}, Qt::AlignCenter, true,
          [](const db::Record &r) { return r.value(QStringLiteral("znacka")).toBool() ? QStringLiteral("X") : QString(); }},
         {QStringLiteral("narozen"), QStringLiteral("Narozen"), 90, {}, vpravo},
         {QStringLiteral("cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
         {QStringLiteral("prijmeni"), QStringLiteral("Příjmení"), 160},
         {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 120}},
        this);
    grid = new ui::DataGrid(this);
    grid->setObjectName(QStringLiteral("grZamestnanci"));
    grid->setOptions(ui::DataGrid::readOnlyOptions());
    grid->setSourceModel(model);
    btVse = new QPushButton(QStringLiteral("Vše"), this);
    btVse->setObjectName(QStringLiteral("btVse"));
    btNic = new QPushButton(QStringLiteral("Nic"), this);
    btNic->setObjectName(QStringLiteral("btNic"));
    btPridat = new QPushButton(QStringLiteral("<--- Přidat označené"), this);
    btPridat->setObjectName(QStringLiteral("btPridat"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(btPridat);
    tlacitka->addWidget(btVse);
    tlacitka->addWidget(btNic);
    tlacitka->addStretch();
    tlacitka->addWidget(btZpet);
    auto *l = new QVBoxLayout(this);
    l->addWidget(grid, 1);
    l->addLayout(tlacitka);
    resize(520, 420);

    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            framework::guarded([&] { prepniZnacku(i.row()); });
    });
    connect(btVse, &QPushButton::clicked, this, [this] { framework::guarded([this] { nastavVse(true); }); });
    connect(btNic, &QPushButton::clicked, this, [this] { framework::guarded([this] { nastavVse(false); }); });
    connect(btPridat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
}

// Starts each picking with no marks. They are stored in the cards themselves, so those left from
// an earlier run, even a cancelled one, would otherwise be picked again.
void TVyberZamestnancu::nacti(db::Database &mzdy)
{
    m_mzdy = &mzdy;
    mzdy.exec(QStringLiteral("UPDATE os_karty SET znacka = :z"), {{QStringLiteral("z"), false}});
    // pocitadlo isn't shown in the grid, but prepniZnacku needs it to update the right card.
    model->setQuery(mzdy, QStringLiteral("SELECT pocitadlo, znacka, narozen, cislo, prijmeni, jmeno FROM os_karty ORDER BY cislo"));
    grid->setCurrentRow(model->rowCount() > 0 ? 0 : -1);
}

// Writes the opposite of the shown mark to the card, then reloads so that the grid shows what is
// stored. The row is found again by its key, not by its old position.
void TVyberZamestnancu::prepniZnacku(int radek)
{
    const QVariant klic = model->value(radek, QStringLiteral("pocitadlo"));
    m_mzdy->exec(QStringLiteral("UPDATE os_karty SET znacka = :Stav WHERE pocitadlo = :pocitadlo"),
                 {{QStringLiteral("Stav"), !model->value(radek, QStringLiteral("znacka")).toBool()}, {QStringLiteral("pocitadlo"), klic}});
    model->reload();
    grid->setCurrentRow(model->rowOf(QStringLiteral("pocitadlo"), klic));
}

void TVyberZamestnancu::nastavVse(bool stav)
{
    // Marking all cards doesn't change their order by cislo, so the row number is enough to
    // restore the position.
    const int radek = grid->currentRow();
    m_mzdy->exec(QStringLiteral("UPDATE os_karty SET znacka = :z"), {{QStringLiteral("z"), stav}});
    model->reload();
    grid->setCurrentRow(radek);
}

// Reads the marks back from the database instead of the grid, and so has to be called after nacti
// and before the marks are reset by the next run.
QList<int> TVyberZamestnancu::oznaceni() const
{
    QList<int> c;
    for (const db::Record &r : m_mzdy->select(QStringLiteral("SELECT cislo FROM os_karty WHERE znacka ORDER BY cislo")))
        c << r.value(0).toInt();
    return c;
}

TPodaniRegzec::TPodaniRegzec(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PodaniRegzec"));
    setWindowTitle(QStringLiteral("Podání Registrace zaměstnance"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_podani_registrace_zamestnance"));
    mdPodani = new ui::TableModel(
        {{QStringLiteral("pocitadlo"), QStringLiteral("Číslo"), 50, {}, vpravo},
         {QStringLiteral("akce"), QStringLiteral("Akce"), 330, {}, {}, true,
          [](const db::Record &r) {
              // The code and its description are joined for display only; the record keeps the
              // bare code, which acVygenerovatExecute later reads as a number.
              const QString k = r.value(QStringLiteral("akce")).toString();
              return k + QStringLiteral(" - ") + framework::ciselnik_popis(QStringLiteral("mz_akce_regzec"), k);
          }},
         {QStringLiteral("platno"), QStringLiteral("Platno ke dni"), 90, QStringLiteral("d.M.yyyy"), vpravo},
         {QStringLiteral("oznaceno"), QStringLiteral("Stav"), 110, {}, {}, true,
          [](const db::Record &r) {
              return r.value(QStringLiteral("oznaceno")).toBool() ? QStringLiteral("Úspěšně podáno") : QStringLiteral("...");
          }},
         {QStringLiteral("vygenerovano"), QStringLiteral("Vygenerováno"), 130}},
        this);
    grPodani = new ui::DataGrid(this);
    grPodani->setObjectName(QStringLiteral("grPodani"));
    grPodani->setOptions(ui::DataGrid::readOnlyOptions());
    grPodani->setSourceModel(mdPodani);
    mdZamestnanci = new ui::TableModel({{QStringLiteral("narozen"), QStringLiteral("Narozen"), 90, {}, vpravo},
                                        {QStringLiteral("cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
                                        {QStringLiteral("prijmeni"), QStringLiteral("Příjmení"), 160},
                                        {QStringLiteral("jmeno"), QStringLiteral("Jméno"), 120}},
                                       this);
    grZamestnanci = new ui::DataGrid(this);
    grZamestnanci->setObjectName(QStringLiteral("grZamestnanci"));
    grZamestnanci->setOptions(ui::DataGrid::readOnlyOptions());
    grZamestnanci->setSourceModel(mdZamestnanci);
    pbPrubeh = new QProgressBar(this);
    pbPrubeh->setObjectName(QStringLiteral("pbPrubeh"));
    pbPrubeh->hide();

    acPridat = akce(this, "acPridat", "Přidat");
    acUpravit = akce(this, "acUpravit", "Upravit");
    acSmazat = akce(this, "acSmazat", "Smazat");
    acZmenitStav = akce(this, "acZmenitStav", "Změnit stav");
    acPridatZam = akce(this, "acPridatZam", "Přidat");
    acOdebrat = akce(this, "acOdebrat", "Odebrat");
    acVygenerovat = akce(this, "acVygenerovat", "Vygenerovat XML");
    acZpet = akce(this, "acZpet", "Zpět", Qt::Key_Escape);

    auto *skPodani = new QGroupBox(QStringLiteral("Podání"), this);
    auto *lp = new QVBoxLayout(skPodani);
    lp->addWidget(grPodani, 1);
    auto *tp = new QHBoxLayout;
    for (auto [a, n] : {std::pair{acPridat, "btPridat"}, std::pair{acUpravit, "btUpravit"}, std::pair{acSmazat, "btSmazat"},
                        std::pair{acZmenitStav, "btZmenitStav"}})
        tp->addWidget(framework::tlacitkoAkce(a, skPodani, QLatin1String(n)));
    tp->addStretch();
    lp->addLayout(tp);
    auto *skZam = new QGroupBox(QStringLiteral("Zaměstnanci"), this);
    auto *lz = new QVBoxLayout(skZam);
    lz->addWidget(grZamestnanci, 1);
    auto *tz = new QHBoxLayout;
    tz->addWidget(framework::tlacitkoAkce(acPridatZam, skZam, QStringLiteral("btPridatZam")));
    tz->addWidget(framework::tlacitkoAkce(acOdebrat, skZam, QStringLiteral("btOdebrat")));
    tz->addStretch();
    lz->addLayout(tz);
    auto *dole = new QHBoxLayout;
    dole->addWidget(pbPrubeh, 1);
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acVygenerovat, this, QStringLiteral("btVygenerovat")));
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(skPodani, 3);
    l->addWidget(skZam, 2);
    l->addLayout(dole);
    resize(820, 600);

    // Connects an action to a member function. The pointer h is captured by value, because the
    // connection outlives this constructor's local variables.
    const auto spoj = [this](QAction *a, void (TPodaniRegzec::*h)()) {
        connect(a, &QAction::triggered, this, [this, h] { framework::guarded([this, h] { (this->*h)(); }); });
    };
    spoj(acPridat, &TPodaniRegzec::acPridatExecute);
    spoj(acUpravit, &TPodaniRegzec::acUpravitExecute);
    spoj(acSmazat, &TPodaniRegzec::acSmazatExecute);
    spoj(acZmenitStav, &TPodaniRegzec::acZmenitStavExecute);
    spoj(acPridatZam, &TPodaniRegzec::acPridatZamExecute);
    spoj(acOdebrat, &TPodaniRegzec::acOdebratExecute);
    spoj(acVygenerovat, &TPodaniRegzec::acVygenerovatExecute);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // The employee list depends on the current submission, so it is reloaded whenever another row
    // becomes current.
    connect(grPodani->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { otevriZamestnance(); }); });
    // A model reset drops the current row without emitting currentRowChanged, so it needs a
    // connection of its own; otherwise the employees of the previous submission could stay on
    // screen.
    connect(mdPodani, &QAbstractItemModel::modelReset, this, [this] { framework::guarded([this] { otevriZamestnance(); }); });
}

// Loads everything the window works with for one company and returns false when the duties can't
// be read, in which case the caller must not show the window. The duties are read first, so a
// failure leaves the members from the previous opening untouched.
bool TPodaniRegzec::zobraz(const framework::Firma &firma)
{
    pbPrubeh->hide();
    const io::Result<jmhz::Povinnosti> p = jmhz::NactiPovinnosti(jmhz::souborPovinnosti(framework::globals().DirSablony));
    if (!p) {
        ui::error(p.error());
        return false;
    }
    m_povinnosti = *p;
    m_firma = firma;
    m_mzdy.emplace(firma.agenda(framework::Agenda::Mzdy));
    // This database is local and closes when the method returns, so m_registr has to hold all it
    // needs by then.
    db::Database sablony(framework::globals().DirSablony);
    m_registr = jmhz::RegistrAtributu::nacti(sablony);
    m_zamestnavatel = jmhz::nactiNastaveni(jmhz::dataIni(firma.slozka));
    // The argument is taken from the list as it was before the new query, so reopening the window
    // returns to the same submission if its key is still found.
    otevriPodani(aktualniPodani());
    return true;
}

// Returns the key of the selected submission, not its row number, or -1 when no row is current.
int TPodaniRegzec::aktualniPodani() const
{
    const int r = grPodani->currentRow();
    return r < 0 ? -1 : mdPodani->value(r, QStringLiteral("pocitadlo")).toInt();
}

// Selects within the rows already loaded, without a new query. An unknown key falls back to the
// first row, and an empty list to no row.
void TPodaniRegzec::jdiNaPodani(int id)
{
    const int r = mdPodani->rowOf(QStringLiteral("pocitadlo"), id);
    grPodani->setCurrentRow(r >= 0 ? r : (mdPodani->rowCount() > 0 ? 0 : -1));
}

// Queries the submissions again, newest date first, and selects naId. If that key isn't found,
// jinakPosledni decides between the last row and the first; an empty list gets no current row.
void TPodaniRegzec::otevriPodani(int naId, bool jinakPosledni)
{
    mdPodani->setQuery(*m_mzdy, QStringLiteral("SELECT * FROM regzec ORDER BY platno DESC, pocitadlo DESC"));
    const int r = mdPodani->rowOf(QStringLiteral("pocitadlo"), naId);
    if (r >= 0)
        grPodani->setCurrentRow(r);
    else
        grPodani->setCurrentRow(mdPodani->rowCount() == 0 ? -1 : jinakPosledni ? mdPodani->rowCount() - 1 : 0);
    // Called directly as well, so that the employees and the actions are refreshed even if the
    // current row number stayed the same and no signal came.
    otevriZamestnance();
}

void TPodaniRegzec::otevriZamestnance()
{
    // The signals connected in the constructor can arrive before zobraz has opened the database.
    if (!m_mzdy)
        return;
    // The LEFT JOIN keeps an employee whose card is gone: the number still shows, with an empty
    // name, and can be removed. z.pocitadlo is the key of the link row that acOdebratExecute
    // deletes. With no submission selected the parameter is -1.
    mdZamestnanci->setQuery(*m_mzdy,
                            QStringLiteral("SELECT z.pocitadlo, z.cislo, k.narozen, k.prijmeni, k.jmeno FROM pod_zam z "
                                           "LEFT JOIN os_karty k ON k.cislo = z.cislo WHERE z.podani = :podani ORDER BY z.cislo"),
                            {{QStringLiteral("podani"), aktualniPodani()}});
    if (mdZamestnanci->rowCount() > 0 && grZamestnanci->currentRow() < 0)
        grZamestnanci->setCurrentRow(0);
    aktualizujAkce();
}

// A submission marked as successfully submitted is locked: it can't be edited, deleted, given
// other employees or generated again. Changing its state stays enabled, as this is the way to
// unlock it.
void TPodaniRegzec::aktualizujAkce()
{
    const int r = grPodani->currentRow();
    const bool je = r >= 0;
    const bool oznaceno = je && mdPodani->value(r, QStringLiteral("oznaceno")).toBool();
    const bool zamestnanci = mdZamestnanci->rowCount() > 0;
    acUpravit->setEnabled(je && !oznaceno);
    acSmazat->setEnabled(je && !oznaceno);
    acZmenitStav->setEnabled(je);
    acPridatZam->setEnabled(je && !oznaceno);
    // The employee list belongs to the selected submission, so having rows in it already implies
    // that one is selected.
    acOdebrat->setEnabled(zamestnanci && !oznaceno);
    acVygenerovat->setEnabled(zamestnanci && !oznaceno);
}

void TPodaniRegzec::acPridatExecute()
{
    const int id = TPodaniRegzecDetail::Execute(*m_mzdy, Rezim::emAdd, -1, this);
    // A saved date can place the row anywhere in the ordering, so it is found by its key. After a
    // cancel the submission selected before stays current.
    otevriPodani(id >= 0 ? id : aktualniPodani());
}

void TPodaniRegzec::acUpravitExecute()
{
    const int akt = aktualniPodani();
    if (akt < 0)
        return;
    const int id = TPodaniRegzecDetail::Execute(*m_mzdy, Rezim::emEdit, akt, this);
    otevriPodani(id >= 0 ? id : akt);
}

void TPodaniRegzec::acSmazatExecute()
{
    const int akt = aktualniPodani();
    if (akt < 0 || !framework::dotaz(QStringLiteral("Nevratně smazat podání REGZEC?")))
        return;
    const int r = grPodani->currentRow();
    // The key of the following row has to be read before the deletion. With keys 12, 9, 4 in the
    // list, deleting 9 moves to 4; deleting 4 leaves -1, which matches no row, so the last
    // remaining one, 9, is selected.
    const int dalsi = r + 1 < mdPodani->rowCount() ? mdPodani->value(r + 1, QStringLiteral("pocitadlo")).toInt() : -1;
    jmhz::smazPodani(*m_mzdy, akt);
    otevriPodani(dalsi, true);
}

void TPodaniRegzec::acZmenitStavExecute()
{
    const int r = grPodani->currentRow();
    if (r < 0)
        return;
    const bool oznaceno = mdPodani->value(r, QStringLiteral("oznaceno")).toBool();
    // zmenStavPodani isn't told the target state, so the same call serves both directions and only
    // the question differs.
    if (!framework::dotaz(oznaceno ? QStringLiteral("Podání jste již označil jako Úspěšně podané. Chcete označení zrušit?")
                                   : QStringLiteral("Bylo podání řádně přijato a zpracováno na ČSSZ?")))
        return;
    const int akt = aktualniPodani();
    jmhz::zmenStavPodani(*m_mzdy, akt);
    otevriPodani(akt);
}

void TPodaniRegzec::acPridatZamExecute()
{
    const int akt = aktualniPodani();
    if (akt < 0)
        return;
    TVyberZamestnancu &v = framework::kept(m_vyber, this);
    v.nacti(*m_mzdy);
    if (ui::execDialog(v) != QDialog::Accepted)
        return;
    // The marks are read only after the dialog was accepted; leaving it with btZpet adds nobody.
    jmhz::pridejZamestnance(*m_mzdy, akt, v.oznaceni());
    otevriZamestnance();
}

void TPodaniRegzec::acOdebratExecute()
{
    const int r = grZamestnanci->currentRow();
    if (r < 0 || !framework::dotaz(QStringLiteral("Odebrat pracovníka z podání?")))
        return;
    // Deletes only the link between the employee and the submission; the card in os_karty isn't
    // touched.
    m_mzdy->exec(QStringLiteral("DELETE FROM pod_zam WHERE pocitadlo = :p"),
                 {{QStringLiteral("p"), mdZamestnanci->value(r, QStringLiteral("pocitadlo"))}});
    otevriZamestnance();
}

// Returns the one validation window, which this form keeps and reuses for each generated XML.
TValidaceXml *TPodaniRegzec::validace()
{
    return &framework::kept(m_validace, this);
}

// Generates the XML of the selected submission, stores it and opens the validation window. A
// failed result stops here with a message and stores nothing. Messages in v->chyby don't stop it:
// the XML is stored anyway and the messages are handed to the window along with it.
void TPodaniRegzec::acVygenerovatExecute()
{
    const int r = grPodani->currentRow();
    if (r < 0)
        return;
    const int akt = aktualniPodani();
    jmhz::ZdrojRegzec z;
    // z only points to the form's own database, registry and duties, which stay in place while
    // GenerujXml runs.
    z.mzdy = &*m_mzdy;
    z.registr = &m_registr;
    z.povinnosti = &m_povinnosti;
    z.zamestnavatel = m_zamestnavatel;
    z.nazevFirmy = m_firma.udaje.Adr1;
    z.jmennyProstor = jmhz::jmennyProstor(jmhz::hostSchemat(), QStringLiteral("/REGZEC/2025"));
    z.produkt = jmhz::produktProgramu();
    z.verze = jmhz::verzeProgramu();
    // Generation runs on the GUI thread, so events are processed here to let the bar repaint. User
    // input is held back; otherwise a click could change the selection or start another action
    // halfway through.
    z.prubeh = [this](int hotovo, int celkem) {
        pbPrubeh->setMaximum(celkem);
        pbPrubeh->setValue(hotovo);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    pbPrubeh->setValue(0);
    pbPrubeh->show();
    const QString mzdy = m_firma.agenda(framework::Agenda::Mzdy);
    const io::Result<jmhz::VysledekRegzec> v = jmhz::GenerujXml(z, akt, mzdy);
    pbPrubeh->hide();
    if (!v) {
        ui::error(v.error());
        return;
    }
    // Both values are read by the row number r, so this has to come before otevriPodani below,
    // which queries the list again and may move the rows.
    const int akce = mdPodani->value(r, QStringLiteral("akce")).toInt();
    const QDate platno = mdPodani->value(r, QStringLiteral("platno")).toDate();
    const QString vystupy = framework::globals().DirVystupy;
    TValidaceXml *okno = validace();
    okno->priprav(jmhz::nazevSouboruRegzec(vystupy, akce, platno), mzdy, vystupy, v->chyby.join(QStringLiteral("\r\n")),
                  QString::fromUtf8(v->xml));
    // The database gets the XML as the generated bytes, whereas the validation window was given it
    // decoded to text.
    jmhz::ulozGenerovani(*m_mzdy, akt, v->xml, io::Clock::now());
    // Refreshes the list before the modal window opens, so that the row behind it already reflects
    // the stored generation.
    otevriPodani(akt, true);
    ui::execDialog(*okno);
}

void registrujRegistraciZamestnancu()
{
    framework::registerWindow(QStringLiteral("acRegistraceZamestnance"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TPodaniRegzec> okno;
        TPodaniRegzec &o = framework::kept(okno, parent);
        // When the duties couldn't be loaded, zobraz has already shown the error and the window
        // isn't opened.
        if (o.zobraz(firma))
            ui::execDialog(o);
    });
}

} // namespace payroll
