/*
 * Builds the employee list dialog and wires it up; the work behind the actions is done in other
 * methods of the class. The constructor creates the filter panel and the employee grid, then the
 * empty tab pages, then the actions, and only then fills the pages, because their button rows take
 * finished actions. Last of all propoj() connects the actions and the filter widgets. From then on
 * a change of row in DBGrid1 leads to radekZmenen(), a change of tab may reload the details, and a
 * triggered action, apart from acZpet, reaches an Execute method.
 */
#include "payroll/employees/list_form.h"

#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace payroll {

namespace {

QCheckBox *zaskrtavatko(QWidget *rodic, const char *jmeno, const QString &text)
{
    auto *c = new QCheckBox(text, rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

framework::TklEdit *edit(QWidget *rodic, const char *jmeno)
{
    auto *e = new framework::TklEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// The model has to exist first, because it is attached before the grid is returned. The five grids
// of the window all come from here and are read-only, so data changes go through the actions.
ui::DataGrid *mrizka(QWidget *rodic, const char *jmeno, ui::TableModel *model)
{
    auto *g = new ui::DataGrid(rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSourceModel(model);
    return g;
}

// Declared widths widened to the header text in the grid's own font, so no caption is cut.
std::vector<ui::TableColumn> sloupceSHlavickou(const QWidget *rodic, std::vector<ui::TableColumn> sloupce)
{
    // The columns are prepared before their grid exists, so the font is that of the page which
    // will be its parent. Bold is measured because it usually takes more room than the normal
    // weight.
    QFont f = rodic->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // The 24 pixels are added to the caption, not to the declared width. A caption 66 pixels wide
    // needs 90, so a declared 80 grows to 90 while a declared 110 stays.
    for (ui::TableColumn &c : sloupce)
        c.width = std::max(c.width, fm.horizontalAdvance(c.title) + 24);
    return sloupce;
}

// The text comes later from info() as lines joined by newlines. It is pinned to the top left,
// since a QLabel centres its text vertically by default, and it can be selected by mouse for
// copying.
QLabel *popisInfo(QWidget *rodic, const char *jmeno)
{
    auto *l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Pracovníci"));
    framework::setHelpFile(this, QStringLiteral("mz_pracovnici"));

    QGroupBox *filtr = panelFiltru();
    seznamPracovniku();

    // ---- detail pages
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *tsFixni = new QWidget(PageControl1);
    auto *tsDeti = new QWidget(PageControl1);
    auto *tsEPodani = new QWidget(PageControl1);
    auto *tsInfo = new QWidget(PageControl1);
    auto *tsIspv = new QWidget(PageControl1);
    // The order of the tabs is part of the logic, since other code goes by index: 0 and 1 reload
    // the details, 1 and 2 are opened by the marks scMajiDeti and scMajiEPodani, and 4 changes
    // what a double click in the list does. A tab inserted before the last one shifts these
    // numbers.
    PageControl1->addTab(tsFixni, QStringLiteral("Fixní položky"));
    PageControl1->addTab(tsDeti, QStringLiteral("Děti a vyživující osoby"));
    PageControl1->addTab(tsEPodani, QStringLiteral("e-Podání"));
    PageControl1->addTab(tsInfo, QStringLiteral("Info"));
    PageControl1->addTab(tsIspv, QStringLiteral("ISPV"));

    // The pages copy the action pointers into their button rows while they are being built, so the
    // actions must exist before the first page is filled.
    vytvorAkce();
    strankaFixni(tsFixni);
    strankaDeti(tsDeti);
    strankaEPodani(tsEPodani);
    strankaInfo(tsInfo);
    strankaIspv(tsIspv);

    // ---- layout
    btPrepocetDovolene = framework::tlacitkoAkce(acPrepocetDovolene, this, QStringLiteral("btPrepocetDovolene"));
    auto *btDalsi = new QPushButton(QStringLiteral("Další"), this);
    btDalsi->setObjectName(QStringLiteral("btDalsi"));
    // The menu is made a child of the button because setMenu() does not take ownership of it.
    auto *menu = new QMenu(btDalsi);
    menu->addAction(acSmazat);
    btDalsi->setMenu(menu);
    auto *tlacitka = framework::radekTlacitek(this, {acFiltr, acVse, acPridat, acUpravit, acTiskni});
    tlacitka->addWidget(btDalsi);
    tlacitka->addWidget(btPrepocetDovolene);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this));
    auto *stred = new QHBoxLayout;
    stred->addWidget(DBGrid1, 1);
    stred->addWidget(PageControl1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(filtr);
    layout->addLayout(stred, 1);
    layout->addLayout(tlacitka);

    m_casovac = new QTimer(this);
    // Starting a running QTimer begins its interval again, so a quick series of starts less than
    // 200 ms apart ends in a single call of vyzivujici().
    m_casovac->setSingleShot(true);
    m_casovac->setInterval(200);
    connect(m_casovac, &QTimer::timeout, this, [this] { framework::guarded([this] { vyzivujici(); }); });

    // Connected last, when the widgets and actions named in propoj() exist. It also keeps
    // construction quiet: adding the first tab makes QTabWidget emit currentChanged(0), which
    // would otherwise call detaily() from inside the constructor.
    propoj();
    resize(1100, 680);
}

// The filter above the list: number, name, order, keys, two optional values and the marks.
QGroupBox *TForm6::panelFiltru()
{
    auto *filtr = new QGroupBox(this);
    auto *ff = new QGridLayout(filtr);
    scCislo = edit(filtr, "scCislo");
    framework::filtrujCelaCisla(scCislo, 6);
    scJmeno = edit(filtr, "scJmeno");
    ComboBox1 = new QComboBox(filtr);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(poradiPracovniku());
    scfKlice = edit(filtr, "scfKlice");
    // Without items the index is -1. propoj() shows the edit beside the box only for an index
    // above 0, so the first entry also leaves it hidden.
    scVolitText1 = new QComboBox(filtr);
    scVolitText1->setObjectName(QStringLiteral("scVolitText1"));
    scVolit1 = edit(filtr, "scVolit1");
    scVolitText2 = new QComboBox(filtr);
    scVolitText2->setObjectName(QStringLiteral("scVolitText2"));
    scVolit2 = edit(filtr, "scVolit2");
    scMajiDeti = zaskrtavatko(filtr, "scMajiDeti", QStringLiteral("Mají děti"));
    scMajiEPodani = zaskrtavatko(filtr, "scMajiEPodani", QStringLiteral("Mají ePodání"));
    scRocniZuctovani = zaskrtavatko(filtr, "scRocniZuctovani", QStringLiteral("Roční zúčtování"));
    scAktivni = zaskrtavatko(filtr, "scAktivni", QStringLiteral("Aktivní"));
    scNemaKalendar = zaskrtavatko(filtr, "scNemaKalendar", QStringLiteral("Nemá kalendář"));
    cbTypSlevySoc = zaskrtavatko(filtr, "cbTypSlevySoc", QStringLiteral("Sleva soc. poj. zamtele"));
    scfDpp = zaskrtavatko(filtr, "scfDpp", QStringLiteral("DPP"));
    scfDpc = zaskrtavatko(filtr, "scfDpc", QStringLiteral("DPČ"));
    scfZnacka = zaskrtavatko(filtr, "scfZnacka", QStringLiteral("Označené záznamy"));
    scfNarokNaSlevu = zaskrtavatko(filtr, "scfNarokNaSlevu", QStringLiteral("Nárok na slevu v"));
    scfNarokNaSlevu->setToolTip(QStringLiteral("Seznam pracovníků s modulem 61 a poznámkou 5."));
    scfNarokNaSlevuMesic = new QSpinBox(filtr);
    scfNarokNaSlevuMesic->setObjectName(QStringLiteral("scfNarokNaSlevuMesic"));
    scfNarokNaSlevuMesic->setRange(1, 12);
    ff->addWidget(new QLabel(QStringLiteral("Číslo"), filtr), 0, 0);
    ff->addWidget(scCislo, 0, 1);
    ff->addWidget(new QLabel(QStringLiteral("Jméno"), filtr), 0, 2);
    ff->addWidget(scJmeno, 0, 3);
    ff->addWidget(new QLabel(QStringLiteral("Třídit podle"), filtr), 0, 4);
    ff->addWidget(ComboBox1, 0, 5);
    ff->addWidget(new QLabel(QStringLiteral("Klíče"), filtr), 1, 0);
    ff->addWidget(scfKlice, 1, 1);
    ff->addWidget(scVolitText1, 1, 2);
    ff->addWidget(scVolit1, 1, 3);
    ff->addWidget(scVolitText2, 1, 4);
    ff->addWidget(scVolit2, 1, 5);
    // Column counter for row 2: the six marks land in columns 0 to 5, as wide as the two rows
    // above. The remaining marks start again in row 3.
    int sl = 0;
    for (QWidget *w : {static_cast<QWidget *>(scMajiDeti), static_cast<QWidget *>(scMajiEPodani),
                       static_cast<QWidget *>(scRocniZuctovani), static_cast<QWidget *>(scAktivni),
                       static_cast<QWidget *>(scNemaKalendar), static_cast<QWidget *>(cbTypSlevySoc)})
        ff->addWidget(w, 2, sl++);
    ff->addWidget(scfDpp, 3, 0);
    ff->addWidget(scfDpc, 3, 1);
    ff->addWidget(scfZnacka, 3, 2);
    ff->addWidget(scfNarokNaSlevu, 3, 3);
    ff->addWidget(scfNarokNaSlevuMesic, 3, 4);
    return filtr;
}

// The employees, in red those whose employment has an end; a click in the first column marks the row.
void TForm6::seznamPracovniku()
{
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    // The mark must stay the first column, since the click handlers below test for column 0. Its
    // text is computed: the function looks the employee number up in m_oznaceno. Marks are held by
    // number, not by row, so another sort order does not move them to someone else.
    m_model = new ui::TableModel(
        {{QStringLiteral("Znacka"), QStringLiteral("X"), 24, {}, Qt::AlignCenter, true,
          [this](const db::Record &r) {
              const int c = r.value(QStringLiteral("Cislo")).toInt();
              return QVariant(std::find(m_oznaceno.begin(), m_oznaceno.end(), c) != m_oznaceno.end() ? QStringLiteral("X")
                                                                                                      : QString());
          }},
         {QStringLiteral("Cislo"), QStringLiteral("Číslo"), 60, {}, vpravo},
         {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 150},
         {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 100},
         {QStringLiteral("klice"), QStringLiteral("Rozl. klíče"), 100},
         {QStringLiteral("narozen"), QStringLiteral("Narozen"), 80, {}, vpravo}},
        this);
    DBGrid1 = mrizka(this, "DBGrid1", m_model);
    // The common painting runs first and the red text colour is set after it. The test asks only
    // whether pomer_do holds a date, so an employment that ends next year is red today. pomer_do
    // is not among the columns above, so the list query has to deliver it.
    DBGrid1->setCellPainter([this](ui::GridCell &cell) {
        framework::kresli_radek_mrizky(cell);
        if (m_model->value(cell.row, QStringLiteral("pomer_do")).toDate().isValid())
            cell.option.palette.setColor(QPalette::Text, Qt::red);
    });
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            prepniZnacku(i.row());
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            return;
        // On the survey page the row opens the employee's prescription, as Enter does.
        if (PageControl1->currentIndex() == 4)
            acIspvPracovnik->trigger();
        else
            framework::guarded([this] { acUpravitExecute(); });
    });
    // This is tied to the selection model the grid has now. Qt views get a new one when another
    // model is set, so swapping the model later would mean connecting again.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { radekZmenen(); }); });
}

void TForm6::vytvorAkce()
{
    auto akce = [this](const char *jmeno, const QString &text, const QKeySequence &k = {}) {
        return framework::pridejAkci(this, QString::fromLatin1(jmeno), text, k);
    };
    acPridat = akce("acPridat", QStringLiteral("Přidat"));
    acUpravit = akce("acUpravit", QStringLiteral("Upravit"));
    acSmazat = akce("acSmazat", QStringLiteral("Smazat"));
    acTiskni = akce("acTiskni", QStringLiteral("Výstupy"));
    acPrepocetDovolene = akce("acPrepocetDovolene", QStringLiteral("Přepočet nároku na dovolenou"));
    acFiltr = akce("acFiltr", QStringLiteral("Filtrovat"), Qt::Key_F3);
    acVse = akce("acVse", QStringLiteral("Vše"));
    // Escape goes through this action, so the key and the button close the window by the same
    // reject().
    acZpet = akce("acZpet", QStringLiteral("Zpět"), Qt::Key_Escape);
    acFixniPridat = akce("acFixniPridat", QStringLiteral("Přidat"));
    acFixniUpravit = akce("acFixniUpravit", QStringLiteral("Upravit"));
    acFixniSmazat = akce("acFixniSmazat", QStringLiteral("Smazat"));
    acDetiPridat = akce("acDetiPridat", QStringLiteral("Přidat"));
    acDetiUpravit = akce("acDetiUpravit", QStringLiteral("Upravit"));
    acDetiSmazat = akce("acDetiSmazat", QStringLiteral("Smazat"));
    acVyzivujePridat = akce("acVyzivujePridat", QStringLiteral("+"));
    acVyzivujeUpravit = akce("acVyzivujeUpravit", QStringLiteral("..."));
    acVyzivujeSmazat = akce("acVyzivujeSmazat", QStringLiteral("-"));
    acEpodPridat = akce("acEpodPridat", QStringLiteral("Přidat"));
    acEPodaniSmazat = akce("acEPodaniSmazat", QStringLiteral("Smazat"));
    acEPortal = akce("acEPortal", QStringLiteral("e-Portál"));
    acIspvVsichni = akce("acIspvVsichni", QStringLiteral("Předpis pro všechny pracovníky"));
    acIspvPracovnik = akce("acIspvPracovnik", QStringLiteral("Předpis pro pracovníka číslo "));
    acIspvSubjekt = akce("acIspvSubjekt", QStringLiteral("Předpis pro ekonomický subjekt"));
    acIspvXml = akce("acIspvXml", QStringLiteral("Vytvoření XML souboru"));
    acIspvPortal = akce("acIspvPortal", QStringLiteral("Portál ISPV"));
    acPriruckaIspv = akce("acPriruckaIspv", QStringLiteral("Příručka ISPV"));
    acPriruckaIspv->setToolTip(QStringLiteral("Návod pro vyplňování údajů ISPV"));
    // The grids' own keys are handled by the event filter, not as window shortcuts.
    for (QAction *a : {acPridat, acUpravit, acSmazat})
        a->setShortcut({});
}

void TForm6::strankaFixni(QWidget *tsFixni)
{
    m_fixni = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 50},
                                  {QStringLiteral("sl_slovy"), QStringLiteral("Slovy"), 140, {}, {}, true,
                                   [this](const db::Record &r) {
                                       // m_stav is read when a cell is asked for, not when the
                                       // model is built here, and the text is empty while m_stav
                                       // is null.
                                       return QVariant(m_stav ? m_stav->seznamy.sloupec_slovy(r.value(QStringLiteral("Sloupec")).toInt())
                                                              : QString());
                                   }},
                                  {QStringLiteral("Kcs"), QStringLiteral("Kč"), 70},
                                  {QStringLiteral("Ucet"), QStringLiteral("Účet"), 100},
                                  {QStringLiteral("Kod_banky"), QStringLiteral("Banka"), 50},
                                  {QStringLiteral("Variabilni"), QStringLiteral("VS"), 80},
                                  {QStringLiteral("Konstantni"), QStringLiteral("KS"), 50},
                                  {QStringLiteral("Specificky"), QStringLiteral("SS"), 80}},
                                 this);
    gridFixni = mrizka(tsFixni, "gridFixni", m_fixni);
    gridFixni->installEventFilter(this);
    auto *lf = new QVBoxLayout(tsFixni);
    lf->addWidget(gridFixni);
    lf->addLayout(framework::radekTlacitek(tsFixni, {acFixniPridat, acFixniUpravit, acFixniSmazat}));
}

void TForm6::strankaDeti(QWidget *tsDeti)
{
    // The declared widths are only minimums here. Poradi shows why: of its 40 pixels the added 24
    // leave 16 for the caption, so the column is widened as soon as the text needs more.
    m_deti = new ui::TableModel(sloupceSHlavickou(tsDeti, {{QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 110},
                                 {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80},
                                 {QStringLiteral("Datum_narozeni"), QStringLiteral("Narození"), 80},
                                 {QStringLiteral("Poradi"), QStringLiteral("Pořadí"), 40},
                                 {QStringLiteral("Odpocitatelna_dan"), QStringLiteral("Zvýhodnění"), 70},
                                 {QStringLiteral("Bydliste"), QStringLiteral("Bydliště"), 120},
                                 {QStringLiteral("rc"), QStringLiteral("Rodné číslo"), 90}}),
                                this);
    gridDeti = mrizka(tsDeti, "gridDeti", m_deti);
    gridDeti->installEventFilter(this);
    connect(gridDeti, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_deti->rowCount() > 0)
            framework::guarded([this] { acDetiUpravitExecute(); });
    });
    // The field names differ from those of the children above: DatumNarozeni and RodneCislo here,
    // Datum_narozeni and rc there. They have to match what the query in vyzivujici() returns.
    m_vyzivuje = new ui::TableModel(sloupceSHlavickou(tsDeti, {{QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 110},
                                     {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80},
                                     {QStringLiteral("DatumNarozeni"), QStringLiteral("Datum narození"), 80},
                                     {QStringLiteral("RodneCislo"), QStringLiteral("Rodné číslo"), 90},
                                     {QStringLiteral("MesiceVyzivovani"), QStringLiteral("Měsíce vyživování"), 100}}),
                                    this);
    gridVyzivuje = mrizka(tsDeti, "gridVyzivuje", m_vyzivuje);
    auto *ld = new QVBoxLayout(tsDeti);
    ld->addWidget(gridDeti);
    ld->addLayout(framework::radekTlacitek(tsDeti, {acDetiPridat, acDetiUpravit, acDetiSmazat}));
    ld->addWidget(gridVyzivuje);
    ld->addLayout(framework::radekTlacitek(tsDeti, {acVyzivujePridat, acVyzivujeUpravit, acVyzivujeSmazat}));
}

void TForm6::strankaEPodani(QWidget *tsEPodani)
{
    // Pocitadlo is not shown, yet acEPodaniSmazatExecute() reads it from this model as the key of
    // the row to delete, so the query behind the grid must include it.
    m_epodani = new ui::TableModel({{QStringLiteral("Soubor"), QStringLiteral("XML soubor"), 140},
                                    {QStringLiteral("Odeslano"), QStringLiteral("Vytvořen"), 120},
                                    {QStringLiteral("Typ_podani"), QStringLiteral("Typ"), 40},
                                    {QStringLiteral("Platnost_ke_dni"), QStringLiteral("Ke dni"), 80}},
                                   this);
    gridEPodani = mrizka(tsEPodani, "gridEPodani", m_epodani);
    auto *le = new QVBoxLayout(tsEPodani);
    le->addWidget(gridEPodani);
    le->addLayout(framework::radekTlacitek(tsEPodani, {acEpodPridat, acEPodaniSmazat, acEPortal}));
}

void TForm6::strankaInfo(QWidget *tsInfo)
{
    PageControl2 = new QTabWidget(tsInfo);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // The six labels start empty and are themselves the pages of PageControl2. info() clears and
    // refills them, so a label added here has to be added to its clearing loop too.
    lbInfoOsobni = popisInfo(PageControl2, "lbInfoOsobni");
    lbInfoPlat = popisInfo(PageControl2, "lbInfoPlat");
    lbInfoVolitelne = popisInfo(PageControl2, "lbInfoVolitelne");
    lbInfoCssz = popisInfo(PageControl2, "lbInfoCssz");
    lbInfoPrumery = popisInfo(PageControl2, "lbInfoPrumery");
    lbInfoCizozemec = popisInfo(PageControl2, "lbInfoCizozemec");
    PageControl2->addTab(lbInfoOsobni, QStringLiteral("Osobní"));
    PageControl2->addTab(lbInfoPlat, QStringLiteral("Plat"));
    PageControl2->addTab(lbInfoVolitelne, QStringLiteral("Volitelná a Texty"));
    PageControl2->addTab(lbInfoCssz, QStringLiteral("ČSSZ"));
    PageControl2->addTab(lbInfoPrumery, QStringLiteral("Průměry"));
    PageControl2->addTab(lbInfoCizozemec, QStringLiteral("Cizozemec"));
    (new QVBoxLayout(tsInfo))->addWidget(PageControl2);
}

void TForm6::strankaIspv(QWidget *tsIspv)
{
    auto *li = new QVBoxLayout(tsIspv);
    auto *jsem = new QGroupBox(QStringLiteral("Jsem"), tsIspv);
    rgJsem = new QButtonGroup(jsem);
    auto *lj = new QHBoxLayout(jsem);
    for (const QString &t : {QStringLiteral("Středisko"), QStringLiteral("Hlavní pracoviště")}) {
        auto *r = new QRadioButton(t, jsem);
        // The size is taken before the button is added, so Středisko gets id 0 and Hlavní
        // pracoviště id 1. The handler at the end of this method relies on the 1.
        rgJsem->addButton(r, rgJsem->buttons().size());
        lj->addWidget(r);
    }
    li->addWidget(jsem);
    // Holds what only the main workplace needs, so one setVisible() call shows or hides the lot.
    // acIspvPracovnik and acPriruckaIspv sit outside the panel and stay visible in both cases.
    pnIspvHlavni = new QWidget(tsIspv);
    pnIspvHlavni->setObjectName(QStringLiteral("pnIspvHlavni"));
    auto *lh = new QVBoxLayout(pnIspvHlavni);
    cbUzavrenePololeti = new QComboBox(pnIspvHlavni);
    cbUzavrenePololeti->setObjectName(QStringLiteral("cbUzavrenePololeti"));
    cbUzavrenePololeti->addItems({QStringLiteral("1. pololetí"), QStringLiteral("2. pololetí")});
    lh->addWidget(new QLabel(QStringLiteral("Uzavřené pololetí"), pnIspvHlavni));
    lh->addWidget(cbUzavrenePololeti);
    lh->addLayout(framework::radekTlacitek(pnIspvHlavni, {acIspvSubjekt, acIspvPortal, acIspvXml, acIspvVsichni}));
    li->addWidget(pnIspvHlavni);
    li->addLayout(framework::radekTlacitek(tsIspv, {acIspvPracovnik, acPriruckaIspv}));
    // The note must stay a direct child of the page, because Zobraz_ispv_individualni() takes its
    // parent as the ISPV page when it checks which tab is open. It starts hidden and that method
    // decides from then on.
    lbIspvPoznamka = new QLabel(QStringLiteral("Má individuální údaje ISPV a bude zařazen do zpracování."), tsIspv);
    lbIspvPoznamka->setObjectName(QStringLiteral("lbIspvPoznamka"));
    lbIspvPoznamka->hide();
    li->addWidget(lbIspvPoznamka);
    li->addStretch();
    // Moving from one radio button to the other toggles two ids, so this runs twice. Asking
    // checkedId() for the current state, instead of using the signal's arguments, makes the last
    // run leave the right result.
    connect(rgJsem, &QButtonGroup::idToggled, this, [this] { pnIspvHlavni->setVisible(rgJsem->checkedId() == 1); });
}

void TForm6::propoj()
{
    // The method pointer f is captured by value, because the parameters of hlidane are gone by the
    // time the action is triggered. The calls share the wrapper framework::guarded, so a new
    // action with an Execute method belongs in the list below.
    auto hlidane = [this](QAction *a, void (TForm6::*f)()) {
        connect(a, &QAction::triggered, this, [this, f] { framework::guarded([this, f] { (this->*f)(); }); });
    };
    hlidane(acPridat, &TForm6::acPridatExecute);
    hlidane(acUpravit, &TForm6::acUpravitExecute);
    hlidane(acSmazat, &TForm6::acSmazatExecute);
    hlidane(acTiskni, &TForm6::acTiskniExecute);
    hlidane(acPrepocetDovolene, &TForm6::acPrepocetDovoleneExecute);
    hlidane(acFiltr, &TForm6::acFiltrExecute);
    hlidane(acVse, &TForm6::acVseExecute);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    hlidane(acFixniPridat, &TForm6::acFixniPridatExecute);
    hlidane(acFixniUpravit, &TForm6::acFixniUpravitExecute);
    hlidane(acFixniSmazat, &TForm6::acFixniSmazatExecute);
    hlidane(acDetiPridat, &TForm6::acDetiPridatExecute);
    hlidane(acDetiUpravit, &TForm6::acDetiUpravitExecute);
    hlidane(acDetiSmazat, &TForm6::acDetiSmazatExecute);
    hlidane(acVyzivujePridat, &TForm6::acVyzivujePridatExecute);
    hlidane(acVyzivujeUpravit, &TForm6::acVyzivujeUpravitExecute);
    hlidane(acVyzivujeSmazat, &TForm6::acVyzivujeSmazatExecute);
    hlidane(acEpodPridat, &TForm6::acEpodPridatExecute);
    hlidane(acEPodaniSmazat, &TForm6::acEPodaniSmazatExecute);
    hlidane(acEPortal, &TForm6::acEPortalExecute);
    hlidane(acPriruckaIspv, &TForm6::acPriruckaIspvExecute);
    // For the next three actions the names of action and method do not match, so the pairs have to
    // be read from here: Vsichni is the global prescription, Pracovnik the individual one, Subjekt
    // the one called PredpisMi.
    hlidane(acIspvVsichni, &TForm6::acIspvGlobalniPredpisExecute);
    hlidane(acIspvPracovnik, &TForm6::acIspvIndividualniPredpisExecute);
    hlidane(acIspvSubjekt, &TForm6::acIspvPredpisMiExecute);
    hlidane(acIspvXml, &TForm6::acIspvXmlExecute);
    hlidane(acIspvPortal, &TForm6::acIspvPortalExecute);

    // activated comes only from a choice made by the user, not from setCurrentIndex(), so code can
    // set the order without starting obnov().
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([this] { obnov(); }); });
    // Ticking the mark opens the page it is about, tab 1 here and tab 2 below. If the tab really
    // changes, the currentChanged handler runs as well. Unticking leaves the tab alone.
    connect(scMajiDeti, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            PageControl1->setCurrentIndex(1);
    });
    connect(scMajiEPodani, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            PageControl1->setCurrentIndex(2);
    });
    for (QComboBox *c : {scVolitText1, scVolitText2})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c](int i) {
            framework::TklEdit *e = c == scVolitText1 ? scVolit1 : scVolit2;
            // Index 0 or -1 hides the edit, and so does a box that is itself not visible, which
            // includes the time before the dialog is shown.
            e->setVisible(c->isVisible() && i > 0);
            if (isVisible() && i > 0)
                e->setFocus();
        });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0 || i == 1) {
            framework::guarded([this] { detaily(); });
            // With the focus back in the list, the arrow keys go on walking through the employees
            // after a change of tab.
            DBGrid1->setFocus();
        }
        // Called for each tab, since the method itself returns unless the ISPV page is open.
        // m_stav is tested here because the folder is taken from it before the call.
        if (m_stav)
            Zobraz_ispv_individualni(m_stav->dir_mzdy(), cislo());
    });
}

} // namespace payroll
