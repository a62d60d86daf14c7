/*
 * Lists the groups whose stored states disagree in one grid and the movements of the chosen group
 * in another, and lets the user rewrite a group from its opening states or correct a single
 * movement. The chosen group drives the second grid, the rewrite and the print. otevri must set
 * the company and the database before the window is shown, because showing it runs the check at
 * once. Both edit dialogs take their numbers through DialogStavu. After a successful write the
 * group stays listed and only its state text changes.
 */
#include "inventory/monthend/stock_check_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/spreadsheet_export.h"
#include "framework/ui/window_registry.h"
#include "platform/db/db.h"
#include "platform/report/dbsource.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

namespace ks = kontrola_stavu;

namespace {

// The key by which a movement is read from the grid and found again after a reload. It is not
// among the columns of sloupcePohybu; the SELECT * of dotazSkupiny brings it.
const QString kKlic = QStringLiteral("Pocitadlo");

// The order here is that of the grid and, through columns(), of the exported titles. Titles hold
// Czech letters and are decoded as UTF-8; field names are plain ASCII.
std::vector<ui::TableColumn> sloupcePohybu()
{
    std::vector<ui::TableColumn> out;
    for (const auto &[pole, titulek] : std::initializer_list<std::pair<const char *, const char *>>{
             {"datum", "Datum"}, {"pohyb", "Pohyb"}, {"mnozstvi", "Množství"}, {"cena", "Cena"},
             {"celkem_Kc", "Celkem Kč"}, {"stav_mno", "Stav množství"}, {"stav_Kc", "Stav Kč"},
             {"dod_list", "Dod. list"}, {"odberatel", "Odběratel"}, {"doklad", "Doklad"},
             {"cis_fa", "Číslo faktury"}, {"polozka_ucetnictvi", "Položka účetnictví"}})
        out.push_back({QString::fromLatin1(pole), QString::fromUtf8(titulek), 80});
    return out;
}

} // namespace

// Replaces the whole list within a model reset, so views drop their indexes into the old one, the
// current row included. The caller has to choose a row again.
void SeznamSkupin::nastav(std::vector<ks::Skupina> skupiny)
{
    beginResetModel();
    m_skupiny = std::move(skupiny);
    endResetModel();
}

// Changes the state text of one group in place, without a new check, and announces only that cell,
// so the selection stays. A row outside the list is ignored, such as the -1 of a grid with no
// current row.
void SeznamSkupin::oznac(int radek, const QString &stav)
{
    if (radek < 0 || size_t(radek) >= m_skupiny.size())
        return;
    m_skupiny[size_t(radek)].Stav = stav;
    emit dataChanged(index(radek, 3), index(radek, 3));
}

int SeznamSkupin::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_skupiny.size());
}

int SeznamSkupin::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant SeznamSkupin::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_skupiny.size())
        return {};
    const ks::Skupina &s = m_skupiny[size_t(index.row())];
    // The two numbers, columns 1 and 2, stand to the right; for the others an empty value leaves
    // the alignment to the view.
    if (role == Qt::TextAlignmentRole)
        return index.column() == 1 || index.column() == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case 0: return s.Nomenklatura;
    case 1: return s.Mat_sk;
    case 2: return s.Sklad;
    default: return s.Stav;
    }
}

// The column numbers must follow those in data(). The vertical header and other roles go to the
// base class.
QVariant SeznamSkupin::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0: return QStringLiteral("Nomenklatura");
    case 1: return QStringLiteral("Mat_sk");
    case 2: return QStringLiteral("Sklad");
    default: return QStringLiteral("Stav");
    }
}

// Builds the boxes and buttons both dialogs share: popisek is the line above the boxes,
// titulekUlozit names the save button and its F2 action alike. Each button and its key do the same
// thing, and saving goes through ulozit(), of which TForm143 has its own.
DialogStavu::DialogStavu(QWidget *parent, const QString &popisek, const QString &titulekUlozit) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Stav"));
    edMnozstvi = new framework::TklEdit(this);
    edMnozstvi->setObjectName(QStringLiteral("edMnozstvi"));
    // The 7 here and the 2 below match the decimals that text_mnozstvi and text_kc produce, so a
    // proposed value fits its box.
    framework::filtrujDesetinna(edMnozstvi, 7, 20, true);
    edKc = new framework::TklEdit(this);
    edKc->setObjectName(QStringLiteral("edKc"));
    framework::filtrujDesetinna(edKc, 2, 16, true);
    auto *boxy = new QGridLayout;
    boxy->addWidget(new QLabel(popisek, this), 0, 0, 1, 2);
    boxy->addWidget(new QLabel(QStringLiteral("Množství"), this), 1, 0);
    boxy->addWidget(edMnozstvi, 1, 1);
    boxy->addWidget(new QLabel(QStringLiteral("Kč"), this), 2, 0);
    boxy->addWidget(edKc, 2, 1);
    btUlozit = new QPushButton(titulekUlozit, this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter in a number box
    // would then press one of them.
    for (QPushButton *b : {btUlozit, btStorno})
        b->setAutoDefault(false);
    auto *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), titulekUlozit, QKeySequence(Qt::Key_F2));
    auto *acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), QKeySequence(Qt::Key_Escape));
    connect(acUlozit, &QAction::triggered, this, [this] { ulozit(); });
    connect(btUlozit, &QPushButton::clicked, this, [this] { ulozit(); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btUlozit);
    tlacitka->addWidget(btStorno);
    // Kept in a member so that a derived dialog can add to it; TForm143 puts its text between the
    // boxes and the buttons.
    m_obsah = new QVBoxLayout(this);
    m_obsah->addLayout(boxy);
    m_obsah->addLayout(tlacitka);
}

// Reads both boxes without surrounding spaces and fails on the first that holds no number, quoting
// its text. The caller gets both states or an error, not one of the two.
io::Result<ks::Pocatek> DialogStavu::stavy() const
{
    using R = io::Result<ks::Pocatek>;
    for (framework::TklEdit *e : {edMnozstvi, edKc})
        if (!framework::platne_cislo(e->text().trimmed()))
            return R::failure(QStringLiteral("\"") + e->text() + QStringLiteral("\" není platné číslo."));
    return ks::Pocatek{framework::na_realne_cislo(edMnozstvi->text().trimmed()),
                       framework::na_realne_cislo(edKc->text().trimmed())};
}

void DialogStavu::ulozit()
{
    // A box without a number is told before the dialog closes, so nothing half-typed is written.
    if (const auto s = stavy(); !s) {
        ui::error(s.error());
        return;
    }
    accept();
}

TForm143::TForm143(QWidget *parent)
    : DialogStavu(parent, QStringLiteral("Počáteční stavy na začátku roku"), QStringLiteral("Uložit"))
{
    setObjectName(QStringLiteral("TForm143"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The text takes no focus, so the keyboard stays with the number boxes and the buttons.
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(text());
    // Position 0 holds the boxes; the buttons move from 1 to 2.
    m_obsah->insertWidget(1, Memo1);
    resize(520, 360);
}

QString TForm143::text()
{
    return QStringList{QStringLiteral("Program se pokouší z prvního pohybu letošního roku a jeho konečných "),
                       QStringLiteral("stavů po tomto pohybu dopočítat počáteční stavy na začátku letošního "),
                       QStringLiteral("roku."),
                       QString(),
                       QStringLiteral("Pravděpodobně tyto počáteční stavy nejsou správné, popřípadě nesedí "),
                       QStringLiteral("konečný stav po některém z pohybů. Do políček zadejte správné "),
                       QStringLiteral("hodnoty."),
                       QString(),
                       QStringLiteral("V každé případě si nejdříve vytiskněte původní stav, poté si zjistěte "),
                       QStringLiteral("skutečné "),
                       QStringLiteral("počáteční stavy na začátku roku a nakonec stiskně tlačítko Opravit.")}
        .join(QLatin1Char('\n'));
}

// Checks the numbers first and only then asks, as the rewrite goes over the whole group and cannot
// be taken back. A refusal leaves the dialog open with what was typed, so the user can still
// correct it or cancel.
void TForm143::ulozit()
{
    if (const auto s = stavy(); !s) {
        ui::error(s.error());
        return;
    }
    if (framework::dotaz(QStringLiteral("Nevratně se přepíší koncové stavy (označené zeleně)!\n"
                                        "Máte vytištěn původní stav a chcete pokračovat?"),
                         QStringLiteral("Přepis koncových stavů")))
        accept();
}

// Edits the states of one movement. It differs from the base only in its texts and name, so saving
// checks the numbers but asks no question; the title set here replaces the one from the base
// constructor.
TForm144::TForm144(QWidget *parent) : DialogStavu(parent, QStringLiteral("Konečný stav"), QStringLiteral("Ulozit"))
{
    setObjectName(QStringLiteral("TForm144"));
    setWindowTitle(QStringLiteral("Pohyb"));
}

// Builds and connects the window but reads no data, as there is no database before otevri().
TForm142::TForm142(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm142"));
    setWindowTitle(QStringLiteral("Kontrola stavu zásob"));
    m_skupiny = new SeznamSkupin(this);
    DBGrid1 = framework::mrizkaRegistru(this, m_skupiny);
    m_pohyby = new ui::TableModel(sloupcePohybu(), this);
    DBGrid2 = framework::mrizkaRegistru(this, m_pohyby);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));

    acZjistiNesrovnalosti = framework::pridejAkci(this, QStringLiteral("acZjistiNesrovnalosti"),
                                                  QStringLiteral("Zjisti nesrovnalosti"));
    acUpravitStavy = framework::pridejAkci(this, QStringLiteral("acUpravitStavy"), QStringLiteral("Upravit stavy"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    btUpravitRadek = new QPushButton(QStringLiteral("Upravit řádek"), this);
    btUpravitRadek->setObjectName(QStringLiteral("btUpravitRadek"));
    btTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btTisk->setObjectName(QStringLiteral("btTisk"));
    btExport = new QPushButton(QStringLiteral("Export"), this);
    btExport->setObjectName(QStringLiteral("btExport"));
    cbVsechny = new QCheckBox(QStringLiteral("Všechny nomenklatury"), this);
    cbVsechny->setObjectName(QStringLiteral("cbVsechny"));

    QHBoxLayout *radek = framework::radekTlacitek(this, {acZjistiNesrovnalosti, acUpravitStavy});
    // Inserting at count() - 1 puts each widget before the last item of the row, so they follow in
    // the order written and that item stays at the end.
    radek->insertWidget(radek->count() - 1, btUpravitRadek);
    radek->insertWidget(radek->count() - 1, btTisk);
    radek->insertWidget(radek->count() - 1, btExport);
    radek->insertWidget(radek->count() - 1, cbVsechny);
    QHBoxLayout *zpet = framework::radekTlacitek(this, {acZpet});
    radek->addLayout(zpet);
    auto *mrizky = new QHBoxLayout;
    mrizky->addWidget(DBGrid1, 1);
    mrizky->addWidget(DBGrid2, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radek);
    layout->addLayout(mrizky, 1);
    // Must come after the rows are built, since it reaches only the buttons that exist by now. One
    // added later would keep autoDefault and could catch an Enter meant for a grid.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    resize(1100, 560);

    // Turns a method into a handler without parameters that runs inside framework::guarded. It
    // fits signals with different arguments, the bool of clicked or the index of doubleClicked,
    // because Qt drops what a handler does not take.
    const auto hlidane = [this](void (TForm142::*fn)()) {
        return [this, fn] { framework::guarded([this, fn] { (this->*fn)(); }); };
    };
    connect(acZjistiNesrovnalosti, &QAction::triggered, this, hlidane(&TForm142::acZjistiNesrovnalostiExecute));
    connect(acUpravitStavy, &QAction::triggered, this, hlidane(&TForm142::acUpravitStavyExecute));
    connect(btUpravitRadek, &QPushButton::clicked, this, hlidane(&TForm142::UpravitRadekClick));
    connect(btTisk, &QPushButton::clicked, this, hlidane(&TForm142::TiskClick));
    connect(btExport, &QPushButton::clicked, this, hlidane(&TForm142::ExportClick));
    // The list holds only what the last run was asked for, so a change of the box needs a new run.
    // clicked comes from the user alone; setChecked in code would start nothing.
    connect(cbVsechny, &QCheckBox::clicked, this, hlidane(&TForm142::acZjistiNesrovnalostiExecute));
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, hlidane(&TForm142::UpravitRadekClick));
    // Moving through the groups loads their movements, except while the check refills the list and
    // m_nasleduj is false. The connection belongs to the grid's present selection model; giving
    // DBGrid1 another model would need a new one.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_nasleduj)
            framework::guarded([this] { nasleduj(); });
    });
}

// Lets go of the query while the database still exists. Members such as m_db are destroyed before
// QObject deletes the children, and the movement model is one of those children.
TForm142::~TForm142()
{
    m_pohyby->clear();
}

void TForm142::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    // Cleared first, because the next assignment destroys the previous database, on which the
    // model's query may still be open.
    m_pohyby->clear();
    m_db = std::make_unique<db::Database>(firma.agenda(framework::Agenda::Zasoby));
}

void TForm142::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(QStringLiteral("Kontrola stavu zásob - ") + m_firma.hlavicka);
    framework::vzhled(this);
    // Off until nasleduj() finds a chosen group. The window is reused, so the action could still
    // be on from the last showing.
    acUpravitStavy->setEnabled(false);
    framework::guarded([this] { acZjistiNesrovnalostiExecute(); });
    DBGrid1->setFocus();
}

void TForm142::acZjistiNesrovnalostiExecute()
{
    if (!m_db)
        return;
    // Row changes are ignored from here on: the reset and the choice of a row below would
    // otherwise load movements on their own, even for a list not yet ready. The call at the end
    // loads them once.
    m_nasleduj = false;
    DBGrid1->hide();
    DBGrid2->hide();
    m_skupiny->nastav(ks::zjisti_nesrovnalosti(*m_db, cbVsechny->isChecked()));
    // Narrow enough that "Stav" stays in sight beside the store.
    int sloupec = 0;
    for (int sirka : {100, 45, 42, 75})
        DBGrid1->setColumnWidth(sloupec++, sirka);
    // An empty list gives -1, which nasleduj() takes as no group.
    DBGrid1->setCurrentRow(m_skupiny->rowCount() > 0 ? 0 : -1);
    DBGrid1->show();
    DBGrid2->show();
    m_nasleduj = true;
    // Called directly because the signal was held back, and needed for an empty list too, where it
    // clears the movements of the previous run.
    nasleduj();
}

// Brings the second grid and the rewrite action into line with the chosen group. With no database
// or no valid row it empties the grid and switches the action off, so no movements of another
// group stay in view.
void TForm142::nasleduj()
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0 || r >= m_skupiny->rowCount()) {
        m_pohyby->clear();
        acUpravitStavy->setEnabled(false);
        return;
    }
    const ks::Skupina &s = m_skupiny->skupiny()[size_t(r)];
    m_pohyby->setQuery(*m_db, ks::dotazSkupiny(), ks::parametrySkupiny(s));
    DBGrid2->setCurrentRow(m_pohyby->rowCount() > 0 ? 0 : -1);
    acUpravitStavy->setEnabled(true);
}

// Reads the chosen group anew from the database and not from the grid, in the order the rewrite
// uses, so front() is the movement the opening states are derived from. Empty when no group is
// chosen.
std::vector<Pohyb> TForm142::pohybySkupiny() const
{
    const int r = DBGrid1->currentRow();
    if (!m_db || r < 0 || r >= m_skupiny->rowCount())
        return {};
    const ks::Skupina &s = m_skupiny->skupiny()[size_t(r)];
    return ks::pohyby_skupiny(*m_db, s);
}

void TForm142::acUpravitStavyExecute()
{
    const int r = DBGrid1->currentRow();
    const std::vector<Pohyb> radky = pohybySkupiny();
    if (radky.empty())
        return;
    const ks::Pocatek navrh = ks::navrh_pocatku(radky.front());
    TForm143 dialog(this);
    // The proposal passes through the boxes as text, so even untouched values come back rounded,
    // the quantity to 7 decimals and the value to 2.
    dialog.edMnozstvi->setText(ks::text_mnozstvi(navrh.mnozstvi));
    dialog.edKc->setText(ks::text_kc(navrh.kc));
    dialog.edMnozstvi->setFocus();
    if (ui::execDialog(dialog) != QDialog::Accepted)
        return;
    const auto pocatek = dialog.stavy();
    // The dialog already refuses bad numbers, but the boxes are read again here, and value() below
    // needs a result that holds one.
    if (!pocatek) {
        ui::error(pocatek.error());
        return;
    }
    const ks::Skupina s = m_skupiny->skupiny()[size_t(r)];
    if (const io::Status st = ks::prepis_stavy(*m_db, s, pocatek.value()); !st) {
        ui::error(st.error());
        return;
    }
    // The check is not run again, so the repaired group stays in sight with its mark; only the
    // movements are reloaded to show the new states.
    m_skupiny->oznac(r, ks::stavOpraven());
    nasleduj();
}

// Corrects the two states of the chosen movement and nothing else. The button, a double click and
// Enter all lead here, and the focus then returns to the movements, also when there was no row to
// edit.
void TForm142::UpravitRadekClick()
{
    const int g = DBGrid1->currentRow();
    const int r = DBGrid2->currentRow();
    if (r < 0 || r >= m_pohyby->rowCount()) {
        DBGrid2->setFocus();
        return;
    }
    // The key is noted and not only the row, because the reload after the write puts the cursor on
    // the first row.
    const qint64 pocitadlo = m_pohyby->value(r, kKlic).toLongLong();
    TForm144 dialog(this);
    dialog.edMnozstvi->setText(ks::text_mnozstvi(m_pohyby->value(r, QStringLiteral("stav_mno")).toDouble()));
    dialog.edKc->setText(ks::text_kc(m_pohyby->value(r, QStringLiteral("stav_Kc")).toDouble()));
    dialog.edMnozstvi->setFocus();
    if (ui::execDialog(dialog) == QDialog::Accepted) {
        const auto stavy = dialog.stavy();
        // If the boxes cannot be read, their error becomes the status and nothing is written, so
        // both kinds of failure end in the one message below.
        const io::Status st = stavy ? ks::oprav_radek(*m_db, pocitadlo, stavy->mnozstvi, stavy->kc)
                                    : io::Status::failure(stavy.error());
        if (!st) {
            ui::error(st.error());
        } else {
            // Marks the group as corrected by hand, which is a different mark from that of a full
            // rewrite.
            m_skupiny->oznac(g, ks::stavKorekce());
            nasleduj();
            // Returns to the movement just edited, or to the first row if it is no longer found.
            const int zpet = m_pohyby->rowOf(kKlic, pocitadlo);
            DBGrid2->setCurrentRow(zpet >= 0 ? zpet : 0);
        }
    }
    DBGrid2->setFocus();
}

void TForm142::TiskClick()
{
    // Filled from the list in memory and not by a new check, so the print shows the same groups as
    // the grid, with the marks of repairs made since the last run.
    report::ListSource seznam(
        {QStringLiteral("Nomenklatura"), QStringLiteral("Mat_sk"), QStringLiteral("Sklad"), QStringLiteral("Stav")});
    for (const ks::Skupina &s : m_skupiny->skupiny())
        seznam.add({s.Nomenklatura, s.Mat_sk, s.Sklad, s.Stav});
    report::TemplateReport r;
    // This name, Pohyby and popis_firmy must agree with those used in the template
    // za_kontrola_stavu. Despite its name, this set carries the list of groups.
    r.setDataSet(QStringLiteral("Ceník"), seznam);
    const int g = DBGrid1->currentRow();
    const bool vybrana = m_db && g >= 0 && g < m_skupiny->rowCount();
    if (!m_db)
        return;
    // With no group chosen, WHERE 0 gives the same columns and no rows, so the template still gets
    // its Pohyby data set.
    db::Query q = m_db->query(vybrana ? ks::dotazSkupiny() : QStringLiteral("SELECT * FROM Pohyby WHERE 0"));
    if (vybrana) {
        const ks::Skupina &s = m_skupiny->skupiny()[size_t(g)];
        q.bindAll(ks::parametrySkupiny(s));
    }
    report::QuerySource zdroj(q);
    r.setDataSet(QStringLiteral("Pohyby"), zdroj);
    r.setVariable(QStringLiteral("popis_firmy"), m_firma.hlavicka);
    framework::ZobrazSablonu(r, QStringLiteral("za_kontrola_stavu"));
    DBGrid2->setCurrentRow(m_pohyby->rowCount() > 0 ? 0 : -1);
}

// Exports the movements of the chosen group, not the list of groups; the titles come from the
// model, so they follow sloupcePohybu.
void TForm142::ExportClick()
{
    QStringList titulky;
    for (const ui::TableColumn &c : m_pohyby->columns())
        titulky << c.title;
    const io::Result<QString> v = framework::export_do_excelu(*m_pohyby, titulky);
    if (!v)
        ui::error(v.error());
}

// Enter in the movement grid opens the row for editing. Returning true ends the event here, so the
// grid does not act on it as well; everything else goes to the base class.
bool TForm142::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid2 && framework::jeEnter(event)) {
        framework::guarded([this] { UpravitRadekClick(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The window is kept in f and used again by later openings, so otevri() gives it the company and a
// newly opened database each time before it is shown. The QPointer turns null by itself if the
// window is deleted along with its parent.
void registerStockCheckWindow()
{
    framework::registerWindow(QStringLiteral("acKontrolaStavuZasob"), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<TForm142> f;
        framework::guarded([&] {
            TForm142 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
}

} // namespace inventory
