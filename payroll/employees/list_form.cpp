#include "payroll/employees/list_form.h"
#include "payroll/employees/employee_outputs.h"
#include "payroll/employees/ispv.h"

#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/grid_painters.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/report_groups_window.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "payroll/app/windows.h"
#include "payroll/control/settings_fields.h"
#include "payroll/employees/card_form.h"
#include "payroll/fixed/children.h"
#include "payroll/fixed/children_form.h"
#include "payroll/fixed/fixed_items_form.h"
#include "platform/io/clock.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace payroll {

namespace {

const QString nedostupne = QStringLiteral("Tato funkce zatím není k dispozici.");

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

ui::DataGrid *mrizka(QWidget *rodic, const char *jmeno, ui::TableModel *model)
{
    auto *g = new ui::DataGrid(rodic);
    g->setObjectName(QString::fromLatin1(jmeno));
    g->setOptions(ui::DataGrid::readOnlyOptions());
    g->setSourceModel(model);
    return g;
}

QLabel *popisInfo(QWidget *rodic, const char *jmeno)
{
    auto *l = new QLabel(rodic);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QString anoNe(const QVariant &v)
{
    return v.toBool() ? QStringLiteral("ANO") : QStringLiteral("ne");
}

QString tecky(const QVariant &v)
{
    return v.isNull() || v.toDouble() == 0 ? QStringLiteral("...") : framework::desetinny_text(v.toDouble());
}

QString datum(const QVariant &v)
{
    return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("d.M.yyyy")) : QString();
}

QString ispvIni(const QString &mzdy)
{
    return QDir(mzdy).filePath(QStringLiteral("Ispv_sum.ini"));
}

// The note of the ISPV page: only while that page is shown, for an employee with his own prescription.
void Zobraz_ispv_individualni(TForm6 &f, const QString &mzdy, int cislo)
{
    if (f.PageControl1->currentWidget() != f.lbIspvPoznamka->parentWidget())
        return;
    const io::IniFile ind(QDir(mzdy).filePath(QStringLiteral("Ispv_ind.ini")));
    f.lbIspvPoznamka->setVisible(cislo > 0 && Ma_individualni_ispv(ind, cislo));
}

// The outputs and e-submission windows of later work: each entry says so until it lands.
void zastupceTisku(const QString &skupina)
{
    const QString ini = QDir(framework::globals().DirSablony).filePath(QStringLiteral("Skupiny.ini"));
    QStringList jmena;
    if (skupina == QStringLiteral("pracovnici_tisky"))
        jmena = {QStringLiteral("Form183"), QStringLiteral("Form184"), QStringLiteral("Form179"), QStringLiteral("Form123"),
                 QStringLiteral("FMZ_117"), QStringLiteral("Form146"), QStringLiteral("Form147"), QStringLiteral("Form135"),
                 QStringLiteral("Form180"), QStringLiteral("fmz001"),  QStringLiteral("Form181"), QStringLiteral("Form192")};
    else
        jmena = {QStringLiteral("Form171"), QStringLiteral("Form139"), QStringLiteral("Form185"), QStringLiteral("Form186"),
                 QStringLiteral("Form182"), QStringLiteral("Form178"), QStringLiteral("Form175")};
    for (const QString &j : jmena) {
        if (framework::printForm(j))
            continue;
        auto *w = new QLabel(nedostupne);
        w->setObjectName(j);
        w->setAlignment(Qt::AlignCenter);
        framework::registerPrintForm(w);
    }
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Pracovníci"));
    setProperty("helpPage", QStringLiteral("mz_pracovnici"));

    // ---- filter panel
    auto *filtr = new QGroupBox(this);
    auto *ff = new QGridLayout(filtr);
    scCislo = edit(filtr, "scCislo");
    framework::filtrujCelaCisla(scCislo, 6);
    scJmeno = edit(filtr, "scJmeno");
    ComboBox1 = new QComboBox(filtr);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(poradiPracovniku());
    scfKlice = edit(filtr, "scfKlice");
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

    // ---- employee grid
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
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
        if (i.column() != 0)
            framework::guarded([this] { acUpravitExecute(); });
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { framework::guarded([this] { radekZmenen(); }); });

    // ---- detail pages
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *tsFixni = new QWidget(PageControl1);
    auto *tsDeti = new QWidget(PageControl1);
    auto *tsEPodani = new QWidget(PageControl1);
    auto *tsInfo = new QWidget(PageControl1);
    auto *tsIspv = new QWidget(PageControl1);
    PageControl1->addTab(tsFixni, QStringLiteral("Fixní položky"));
    PageControl1->addTab(tsDeti, QStringLiteral("Děti a vyživující osoby"));
    PageControl1->addTab(tsEPodani, QStringLiteral("e-Podání"));
    PageControl1->addTab(tsInfo, QStringLiteral("Info"));
    PageControl1->addTab(tsIspv, QStringLiteral("ISPV"));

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

    m_fixni = new ui::TableModel({{QStringLiteral("Sloupec"), QStringLiteral("Sloupec"), 50},
                                  {QStringLiteral("sl_slovy"), QStringLiteral("Slovy"), 140, {}, {}, true,
                                   [this](const db::Record &r) {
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

    m_deti = new ui::TableModel({{QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 110},
                                 {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80},
                                 {QStringLiteral("Datum_narozeni"), QStringLiteral("Narození"), 80},
                                 {QStringLiteral("Poradi"), QStringLiteral("Pořadí"), 40},
                                 {QStringLiteral("Odpocitatelna_dan"), QStringLiteral("Zvýhodnění"), 70},
                                 {QStringLiteral("Bydliste"), QStringLiteral("Bydliště"), 120},
                                 {QStringLiteral("rc"), QStringLiteral("Rodné číslo"), 90}},
                                this);
    gridDeti = mrizka(tsDeti, "gridDeti", m_deti);
    gridDeti->installEventFilter(this);
    connect(gridDeti, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_deti->rowCount() > 0)
            framework::guarded([this] { acDetiUpravitExecute(); });
    });
    m_vyzivuje = new ui::TableModel({{QStringLiteral("Prijmeni"), QStringLiteral("Příjmení"), 110},
                                     {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 80},
                                     {QStringLiteral("DatumNarozeni"), QStringLiteral("Datum narození"), 80},
                                     {QStringLiteral("RodneCislo"), QStringLiteral("Rodné číslo"), 90},
                                     {QStringLiteral("MesiceVyzivovani"), QStringLiteral("Měsíce vyživování"), 100}},
                                    this);
    gridVyzivuje = mrizka(tsDeti, "gridVyzivuje", m_vyzivuje);
    auto *ld = new QVBoxLayout(tsDeti);
    ld->addWidget(gridDeti);
    ld->addLayout(framework::radekTlacitek(tsDeti, {acDetiPridat, acDetiUpravit, acDetiSmazat}));
    ld->addWidget(gridVyzivuje);
    ld->addLayout(framework::radekTlacitek(tsDeti, {acVyzivujePridat, acVyzivujeUpravit, acVyzivujeSmazat}));

    m_epodani = new ui::TableModel({{QStringLiteral("Soubor"), QStringLiteral("XML soubor"), 140},
                                    {QStringLiteral("Odeslano"), QStringLiteral("Vytvořen"), 120},
                                    {QStringLiteral("Typ_podani"), QStringLiteral("Typ"), 40},
                                    {QStringLiteral("Platnost_ke_dni"), QStringLiteral("Ke dni"), 80}},
                                   this);
    gridEPodani = mrizka(tsEPodani, "gridEPodani", m_epodani);
    auto *le = new QVBoxLayout(tsEPodani);
    le->addWidget(gridEPodani);
    le->addLayout(framework::radekTlacitek(tsEPodani, {acEpodPridat, acEPodaniSmazat, acEPortal}));

    PageControl2 = new QTabWidget(tsInfo);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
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

    auto *li = new QVBoxLayout(tsIspv);
    auto *jsem = new QGroupBox(QStringLiteral("Jsem"), tsIspv);
    rgJsem = new QButtonGroup(jsem);
    auto *lj = new QHBoxLayout(jsem);
    for (const QString &t : {QStringLiteral("Středisko"), QStringLiteral("Hlavní pracoviště")}) {
        auto *r = new QRadioButton(t, jsem);
        rgJsem->addButton(r, rgJsem->buttons().size());
        lj->addWidget(r);
    }
    li->addWidget(jsem);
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
    lbIspvPoznamka = new QLabel(QStringLiteral("Má individuální údaje ISPV a bude zařazen do zpracování."), tsIspv);
    lbIspvPoznamka->setObjectName(QStringLiteral("lbIspvPoznamka"));
    lbIspvPoznamka->hide();
    li->addWidget(lbIspvPoznamka);
    li->addStretch();
    connect(rgJsem, &QButtonGroup::idToggled, this, [this] { pnIspvHlavni->setVisible(rgJsem->checkedId() == 1); });

    // ---- layout
    btPrepocetDovolene = framework::tlacitkoAkce(acPrepocetDovolene, this, QStringLiteral("btPrepocetDovolene"));
    auto *btDalsi = new QPushButton(QStringLiteral("Další"), this);
    btDalsi->setObjectName(QStringLiteral("btDalsi"));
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
    m_casovac->setSingleShot(true);
    m_casovac->setInterval(200);
    connect(m_casovac, &QTimer::timeout, this, [this] { framework::guarded([this] { vyzivujici(); }); });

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
    for (QAction *a : {acIspvVsichni, acIspvPracovnik, acIspvSubjekt, acIspvXml, acIspvPortal})
        connect(a, &QAction::triggered, this, [] { ui::information(nedostupne); });

    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { framework::guarded([this] { obnov(); }); });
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
            e->setVisible(c->isVisible() && i > 0);
            if (isVisible() && i > 0)
                e->setFocus();
        });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0 || i == 1) {
            framework::guarded([this] { detaily(); });
            DBGrid1->setFocus();
        }
        if (m_stav)
            Zobraz_ispv_individualni(*this, m_stav->dir_mzdy(), cislo());
    });
    resize(1100, 680);
}

TForm6::~TForm6() = default;

db::Database &TForm6::db()
{
    return *m_db;
}

TForm7 *TForm6::karta()
{
    if (!m_karta)
        m_karta = new TForm7(this);
    return m_karta;
}

ModulyFixnich TForm6::moduly() const
{
    return ModulyFixnich::z(m_stav->rid_mzdy);
}

void TForm6::otevri(StavMezd &stav)
{
    m_stav = &stav;
    m_db = std::make_unique<db::Database>(stav.dir_mzdy());
    framework::vzhled1(this);
    seznamyVolitelnych();
    ComboBox1->setCurrentIndex(0);
    resetFiltru();
    framework::skupiny_index = 0;
    const QString ini = ispvIni(stav.dir_mzdy());
    const int pololeti = framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"), 1);
    cbUzavrenePololeti->setCurrentIndex(pololeti == 2 ? 1 : 0);
    const int typ = framework::cti_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"), 0);
    rgJsem->button(typ == 1 ? 1 : 0)->setChecked(true);
    pnIspvHlavni->setVisible(typ == 1);
    obnov();
    viditelnostPrepoctu();
    DBGrid1->setFocus();
}

void TForm6::done(int r)
{
    if (m_stav) {
        const QString ini = ispvIni(m_stav->dir_mzdy());
        framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("UZAVRENE_pololeti"),
                                   cbUzavrenePololeti->currentIndex() + 1);
        framework::zapis_ini_cislo(ini, QStringLiteral("NASTAVENI"), QStringLiteral("TYP_STREDISKA"),
                                   std::max(0, rgJsem->checkedId()));
    }
    QDialog::done(r);
}

void TForm6::seznamyVolitelnych()
{
    QStringList polozky{QStringLiteral("vyber volitelné")};
    for (int n = 1; n <= 10; ++n) {
        const QString t = m_stav->rid_mzdy.volitText(n).trimmed();
        if (!t.isEmpty() && t != QStringLiteral("nezadáno"))
            polozky << QStringLiteral("%1 %2").arg(n, 2, 10, QLatin1Char('0')).arg(t);
    }
    for (auto [c, e] : {std::pair{scVolitText1, scVolit1}, std::pair{scVolitText2, scVolit2}}) {
        c->blockSignals(true);
        c->clear();
        c->addItems(polozky);
        c->setCurrentIndex(0);
        c->blockSignals(false);
        c->setVisible(polozky.size() > 1);
        e->clear();
        e->setVisible(false);
    }
}

void TForm6::resetFiltru()
{
    for (framework::TklEdit *e : {scCislo, scJmeno, scfKlice, scVolit1, scVolit2})
        e->clear();
    for (QComboBox *c : {scVolitText1, scVolitText2})
        c->setCurrentIndex(0);
    for (QCheckBox *c : {scMajiDeti, scMajiEPodani, scRocniZuctovani, scAktivni, scNemaKalendar, cbTypSlevySoc, scfDpp,
                         scfDpc, scfZnacka, scfNarokNaSlevu})
        c->setChecked(false);
    scfNarokNaSlevuMesic->setValue(m_stav ? std::clamp(m_stav->mesic_mezd, 1, 12) : 1);
}

FiltrPracovniku TForm6::filtr() const
{
    FiltrPracovniku f;
    f.oznacene = scfZnacka->isChecked();
    f.oznaceno = m_oznaceno;
    f.klice = scfKlice->text();
    f.narokNaSlevu = scfNarokNaSlevu->isChecked();
    f.narokMesic = scfNarokNaSlevuMesic->value();
    f.majiDeti = scMajiDeti->isChecked();
    f.majiEPodani = scMajiEPodani->isChecked();
    f.rocniZuctovani = scRocniZuctovani->isChecked();
    f.aktivni = scAktivni->isChecked();
    f.slevaSoc = cbTypSlevySoc->isChecked();
    f.nemaKalendar = scNemaKalendar->isChecked();
    f.cislo = scCislo->text();
    auto dimenze = [](const QComboBox *c, const framework::TklEdit *e, int &n, QString &hodnota) {
        if (c->currentIndex() > 0 && !e->isHidden()) {
            n = framework::na_cele_cislo(c->currentText().left(2));
            hodnota = e->text();
        }
    };
    dimenze(scVolitText1, scVolit1, f.volit1, f.hodnota1);
    dimenze(scVolitText2, scVolit2, f.volit2, f.hodnota2);
    f.jmeno = scJmeno->text();
    f.dpp = scfDpp->isChecked();
    f.dpc = scfDpc->isChecked();
    f.poradi = ComboBox1->currentIndex();
    return f;
}

void TForm6::obnov(qint64 naPocitadlo)
{
    m_dotaz = dotaz_pracovniku(db(), filtr());
    m_model->setQuery(db(), m_dotaz.sql, m_dotaz.params);
    const int r = naPocitadlo != 0 ? m_model->rowOf(QStringLiteral("Pocitadlo"), naPocitadlo) : -1;
    DBGrid1->setCurrentRow(m_model->rowCount() == 0 ? -1 : std::max(r, 0));
    radekZmenen();
}

db::Record TForm6::aktualni() const
{
    const int r = DBGrid1->currentRow();
    return r < 0 ? db::Record() : m_model->recordAt(r);
}

int TForm6::cislo() const
{
    const db::Record r = aktualni();
    return r.count() ? r.value(QStringLiteral("Cislo")).toInt() : 0;
}

void TForm6::radekZmenen()
{
    const bool ma = m_model->rowCount() > 0;
    acUpravit->setEnabled(ma);
    acSmazat->setEnabled(ma);
    const db::Record r = aktualni();
    info(r);
    detaily();
    const int c = cislo();
    Zobraz_ispv_individualni(*this, m_stav->dir_mzdy(), c);
    if (c > 0) {
        acIspvPracovnik->setText(QStringLiteral("Předpis pro pracovníka číslo %1").arg(c));
        m_epodani->setQuery(db(), QStringLiteral("SELECT * FROM epodani WHERE Cislo_pracovnika = :c ORDER BY Odeslano DESC"),
                            {{QStringLiteral("c"), c}});
    } else {
        m_epodani->clear();
    }
    acEPodaniSmazat->setEnabled(m_epodani->rowCount() > 0);
    m_casovac->start();
}

void TForm6::detaily()
{
    const QVariantMap c{{QStringLiteral("c"), cislo()}};
    m_deti->setQuery(db(), QStringLiteral("SELECT * FROM Deti WHERE Cislo_pracovnika = :c ORDER BY Pocitadlo"), c);
    m_fixni->setQuery(db(), QStringLiteral("SELECT * FROM Fixni WHERE Cislo_pracovnika = :c ORDER BY Sloupec, Pocitadlo"), c);
    if (m_deti->rowCount() > 0)
        gridDeti->setCurrentRow(0);
    if (m_fixni->rowCount() > 0)
        gridFixni->setCurrentRow(0);
    acFixniUpravit->setEnabled(m_fixni->rowCount() > 0);
    acFixniSmazat->setEnabled(m_fixni->rowCount() > 0);
    acDetiUpravit->setEnabled(m_deti->rowCount() > 0);
    acDetiSmazat->setEnabled(m_deti->rowCount() > 0);
    acFixniPridat->setEnabled(m_model->rowCount() > 0);
    acDetiPridat->setEnabled(m_model->rowCount() > 0);
}

void TForm6::vyzivujici()
{
    if (!m_db || !db().tableExists(QStringLiteral("Vyzivuje")) || cislo() == 0) {
        m_vyzivuje->clear();
    } else {
        m_vyzivuje->setQuery(db(), dotazVyzivujicich(), {{QStringLiteral("CisloPracovnika"), cislo()}});
        if (m_vyzivuje->rowCount() > 0)
            gridVyzivuje->setCurrentRow(0);
    }
    const bool deti = m_deti->rowCount() > 0;
    acVyzivujePridat->setEnabled(deti);
    acVyzivujeUpravit->setEnabled(deti && gridVyzivuje->currentRow() >= 0);
    acVyzivujeSmazat->setEnabled(deti && gridVyzivuje->currentRow() >= 0);
}

void TForm6::info(const db::Record &r)
{
    for (QLabel *l : {lbInfoOsobni, lbInfoPlat, lbInfoVolitelne, lbInfoCssz, lbInfoPrumery, lbInfoCizozemec})
        l->clear();
    if (r.count() == 0 || !m_stav)
        return;
    auto v = [&r](const char *pole) {
        const int i = r.indexOf(QString::fromLatin1(pole));
        return i < 0 ? QVariant() : r.value(i);
    };
    auto t = [&v](const char *pole) { return v(pole).toString(); };
    const SeznamyMezd &s = m_stav->seznamy;
    const VetaRidiciMzdy &rid = m_stav->rid_mzdy;
    const int minule = v("Cislo_min_rok").toInt();
    const int pf = v("Cislo_penz_fondu").toInt();
    const int sporit = v("Cely_plat_sporit").toInt();
    QStringList o{
        QStringLiteral("Číslo: %1    minulý rok: %2").arg(t("Cislo"), minule == 0 ? QStringLiteral("nebyl") : QString::number(minule)),
        QStringLiteral("Dovolená loni: %1 dní, %2 hod.    nárok letos: %3")
            .arg(framework::format_cisla(v("Dovolena_nevycerpano").toDouble()),
                 framework::format_cisla(v("DOVOLENA_NEVYCERPANO_HOD").toDouble()),
                 framework::format_cisla(v("Dovolena_narok").toDouble())),
        QStringLiteral("Rodné příjmení: ") + t("Prijmeni_puvodni"),
        QStringLiteral("Rodné číslo: ") + t("rc"),
        QStringLiteral("Narozen: %1, %2").arg(datum(v("narozen")), t("Misto_narozeni")),
        QStringLiteral("Bydliště: %1, %2, %3  %4").arg(t("Ulice"), t("Bydliste"), t("PSC"), t("Posta")),
        QStringLiteral("Podepsal prohlášení: ") + anoNe(v("Podepsal_prohlaseni")),
        QStringLiteral("Zaměstnanec: ") + anoNe(v("Zamestnanec")),
        QStringLiteral("Člen odborů: ") + anoNe(v("Clenstvi_OS")),
        QStringLiteral("Důchodce: ") + anoNe(v("Duchodce")),
        QStringLiteral("Student: ") + anoNe(v("Student")),
        QStringLiteral("Osamělá osoba: ") + anoNe(v("Osamela_osoba")),
        QStringLiteral("Roční zúčtování: ") + anoNe(v("Rocni_zuctovani")),
        QStringLiteral("Plat spořit do slouce: ") + (sporit == 0 ? QStringLiteral("ne") : QString::number(sporit)),
        QStringLiteral("Zdravotní pojišťovna: %1 (%2)").arg(s.Jmeno_pojistovny(v("Cislo_zdrav_poj").toInt())).arg(v("Cislo_zdrav_poj").toInt()),
        pf == 0 ? QStringLiteral("žádný penzijní fond")
                : QStringLiteral("Penzijní fond: %1 (%2)  %3  %4")
                      .arg(s.Jmeno_pojistovny(pf)).arg(pf).arg(t("penz_fond_podnik_sazba"), t("penz_fond_podnik_smlouva")),
        QStringLiteral("Zaměstnán od: %1  do: %2").arg(datum(v("pomer_od")), datum(v("pomer_do"))),
        QStringLiteral("Týdenní pracovní doba: %1 hod.").arg(framework::desetinny_text(v("tpd").toDouble())),
        QStringLiteral("Osobní účet: ") + tecky(v("Osobni_ucet"))};
    lbInfoOsobni->setText(o.join(QLatin1Char('\n')));

    const QString slevaSoc = t("TYP_SLEVY_SOC").trimmed();
    QStringList p{text_invalidity(v("Invalidita").toInt()),
                  QStringLiteral("Daň platí pracovník: ") + tecky(v("Kdo_plati_dan")),
                  QStringLiteral("Sociální: ") + text_socialniho(v("Jake_socialni").toInt(), rid.procSoc(0), m_stav->legislativa),
                  QStringLiteral("Zdravotní: ")
                      + text_zdravotniho(v("Jake_zdravotni").toInt(), rid.procZdrav(0), parametry_mezd(rid).duchodce_neplati),
                  QStringLiteral("Daň: ") + text_dane(v("Jaka_dan").toInt(), m_stav->legislativa),
                  QStringLiteral("Sleva soc. poj. zaměstnavatele: ") + (slevaSoc.isEmpty() ? QStringLiteral("nemá") : slevaSoc),
                  QStringLiteral("Stálý plat: %1  Kč").arg(tecky(v("Staly_plat")))};
    for (int i = 1; i <= 5; ++i)
        p << QStringLiteral("%1: %2  Kč").arg(rid.osOhText(i), tecky(v(QStringLiteral("Os_oh_%1").arg(i).toLatin1().constData())));
    const double sazba = v("Sazba_OT").toDouble();
    p << QStringLiteral("Kmenové středisko: ") + tecky(v("Stredisko")) << QStringLiteral("Výkon: ") + tecky(v("Vykon"))
      << QStringLiteral("Sazba za osobní třídu: ")
            + (std::fabs(sazba) <= 0.001 ? QString() : framework::cislo_na_text(0, 2, sazba) + QStringLiteral(" Kč"))
      << QStringLiteral("Poplatník: ") + tecky(v("Odp_poplatnik")) << QStringLiteral("Invalidita: ") + tecky(v("Odp_invalidita"))
      << QStringLiteral("Student: ") + tecky(v("Odp_ostatni"))
      << QStringLiteral("Děti: %1").arg(soucet_slev(db(), v("Cislo").toInt()));
    lbInfoPlat->setText(p.join(QLatin1Char('\n')));

    QStringList vol;
    for (int i = 1; i <= 10; ++i) {
        const QString hlavicka = QStringLiteral("%1.  %2").arg(i).arg(rid.volitText(i)).left(i == 10 ? 25 : 24);
        vol << hlavicka + QStringLiteral(": ") + tecky(v(QStringLiteral("Volit_%1").arg(i).toLatin1().constData()));
    }
    vol << QString() << t("Text_ml");
    lbInfoVolitelne->setText(vol.join(QLatin1Char('\n')));

    const double cssz108 = v("CSSZ108").toDouble();
    lbInfoCssz->setText(QStringList{QStringLiteral("Stát: ") + t("CSSZ101"), QStringLiteral("Pohlaví: ") + t("CSSZ102"),
                                    QStringLiteral("Rodinný stav: ") + t("CSSZ103"),
                                    QStringLiteral("Počet dětí: ") + (v("CSSZ104").toInt() < 1 ? QString() : t("CSSZ104")),
                                    QStringLiteral("Občanství: ") + t("CSSZ105"),
                                    QStringLiteral("Druh činnosti: ") + text_druhu_cinnosti(t("Cssz_druh_cinnosti")),
                                    QStringLiteral("Místo výkonu: ") + t("CSSZ107"),
                                    QStringLiteral("Příjem: ") + (std::fabs(cssz108) <= 0.001 ? QString() : framework::desetinny_text(cssz108)),
                                    QStringLiteral("Druh důchodu: ") + t("CSSZ111"), QStringLiteral("Pobírán od: ") + t("CSSZ112"),
                                    QStringLiteral("Další předchozí: ") + t("CSSZ113"),
                                    QStringLiteral("Skutečný nástup: ") + t("CSSZ114")}
                            .join(QLatin1Char('\n')));

    const int rok = m_stav->firma.rok;
    auto prum = [&](const char *pole) {
        const double d = v(pole).toDouble();
        return std::fabs(d) <= 0.001 ? QStringLiteral("..") : framework::cislo_na_text(0, 2, d);
    };
    QStringList pr{QStringLiteral("Minulý rok %1: 4. čtvrtletí  %2 / %3").arg(rok - 1).arg(prum("PdovD4min"), prum("PdovH4min")),
                   QStringLiteral("Aktuální rok %1:").arg(rok)};
    for (int q = 1; q <= 4; ++q)
        pr << QStringLiteral("  %1. čtvrtletí  %2 / %3")
                  .arg(q)
                  .arg(prum(QStringLiteral("PdovD%1akt").arg(q).toLatin1().constData()),
                       prum(QStringLiteral("PdovH%1akt").arg(q).toLatin1().constData()));
    pr << QStringLiteral("Průměry na nemoc:");
    for (int m = 0; m <= 12; ++m)
        pr << QStringLiteral("  %1: %2").arg(m).arg(prum(QStringLiteral("Prum_nemoc_%1").arg(m).toLatin1().constData()));
    lbInfoPrumery->setText(pr.join(QLatin1Char('\n')));

    QStringList cz;
    for (const char *pole : {"CSSZ121", "CSSZ122", "CSSZ123", "CSSZ124", "CSSZ131", "CSSZ132", "CSSZ133", "CSSZ134",
                             "CSSZ135", "CSSZ136", "CSSZ137"})
        cz << t(pole);
    lbInfoCizozemec->setText(cz.join(QLatin1Char('\n')));
}

void TForm6::viditelnostPrepoctu()
{
    const int rok = m_stav->firma.rok;
    const QString nastaveni = QDir(m_stav->dir_mzdy()).filePath(QStringLiteral("Nastaveni.ini"));
    const bool proveden = framework::cti_ini_bool(nastaveni, QStringLiteral("dovolena%1").arg(rok),
                                                  QStringLiteral("proveden_prepocet"), false);
    btPrepocetDovolene->setVisible(rok == io::Clock::today().year() && !proveden);
}

bool TForm6::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        const bool ispv = PageControl1->currentIndex() == 4;
        QAction *a = nullptr;
        if (watched == DBGrid1) {
            if (k == Qt::Key_Return || k == Qt::Key_Enter)
                a = ispv ? acIspvPracovnik : acUpravit;
            else if (!ispv)
                a = k == Qt::Key_Insert ? acPridat : k == Qt::Key_Delete ? acSmazat : nullptr;
        } else if (watched == gridFixni || watched == gridDeti) {
            const bool f = watched == gridFixni;
            if (k == Qt::Key_Insert)
                a = f ? acFixniPridat : acDetiPridat;
            else if (k == Qt::Key_Return || k == Qt::Key_Enter)
                a = f ? acFixniUpravit : acDetiUpravit;
            else if (k == Qt::Key_Delete)
                a = f ? acFixniSmazat : acDetiSmazat;
        }
        if (a) {
            if (a->isEnabled())
                a->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::prepniZnacku(int radek)
{
    const int c = m_model->value(radek, QStringLiteral("Cislo")).toInt();
    prepni_oznaceni(m_oznaceno, c);
    m_model->reload();
    DBGrid1->setCurrentRow(radek);
}

void TForm6::otevriKartu(bool nova)
{
    const db::Record r = aktualni();
    const qint64 pocitadlo = nova || r.count() == 0 ? 0 : r.value(QStringLiteral("Pocitadlo")).toLongLong();
    const qint64 bylo = r.count() ? r.value(QStringLiteral("Pocitadlo")).toLongLong() : 0;
    TForm7 *k = karta();
    k->otevri(*m_stav, pocitadlo);
    ui::execDialog(*k);
    DBGrid1->setFocus();
    obnov(k->ulozeno() != 0 ? k->ulozeno() : bylo);
}

void TForm6::acPridatExecute()
{
    otevriKartu(true);
}

void TForm6::acUpravitExecute()
{
    if (m_model->rowCount() > 0)
        otevriKartu(false);
}

void TForm6::acSmazatExecute()
{
    const db::Record r = aktualni();
    if (r.count() == 0)
        return;
    const qint64 pocitadlo = r.value(QStringLiteral("Pocitadlo")).toLongLong();
    const int c = r.value(QStringLiteral("Cislo")).toInt();
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Smazání záznamu"),
                     QStringLiteral("Opravdu chcete vypustit označeného pracovníka?"), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No})
        != QMessageBox::Yes)
        return;
    acSmazat->setEnabled(false);
    const QStringList duvody = duvody_nesmazani(db(), c);
    acSmazat->setEnabled(true);
    if (!duvody.isEmpty()) {
        ui::information(zprava_nesmazani(c, duvody));
        DBGrid1->setFocus();
        return;
    }
    const QStringList s = smazane_s_pracovnikem(db(), c);
    if (!s.isEmpty())
        ui::information(zprava_pozor(s));
    const io::Status st = smaz_pracovnika(db(), pocitadlo, c);
    if (!st)
        ui::error(st.error());
    obnov();
}

void TForm6::acFiltrExecute()
{
    obnov();
    DBGrid1->setFocus();
}

void TForm6::acVseExecute()
{
    resetFiltru();
    obnov();
    DBGrid1->setFocus();
}

void TForm6::acTiskniExecute()
{
    pripravVystupyPracovniku(this, *m_stav);
    zastupceTisku(QStringLiteral("pracovnici_tisky"));
    framework::TFSkupiny okno(this);
    okno.skupiny(QStringLiteral("pracovnici_tisky"), QStringLiteral("Pracovníci - Výstupy"));
}

void TForm6::acPrepocetDovoleneExecute()
{
    // The one-off recomputation window of later work opens through the main window's registry.
    if (const OtevriOknoMezd okno = oknoMezd(QStringLiteral("acJednorazovyPrepocetDovolene"))) {
        okno(this, *m_stav);
        viditelnostPrepoctu();
        obnov();
    } else {
        ui::information(nedostupne);
    }
}

void TForm6::acFixniPridatExecute()
{
    if (cislo() == 0)
        return;
    if (!m_editorFixni)
        m_editorFixni = new TForm13(this);
    const db::Record r = aktualni();
    const qint64 p = upravFixniPracovnika(*m_editorFixni, db(), moduly(), m_stav->seznamy, cislo(),
                                          r.value(QStringLiteral("Prijmeni")).toString(),
                                          r.value(QStringLiteral("Jmeno")).toString(), 0);
    detaily();
    if (p != 0)
        gridFixni->setCurrentRow(std::max(0, m_fixni->rowOf(QStringLiteral("Pocitadlo"), p)));
    gridFixni->setFocus();
}

void TForm6::acFixniUpravitExecute()
{
    const int i = gridFixni->currentRow();
    if (i < 0)
        return;
    if (!m_editorFixni)
        m_editorFixni = new TForm13(this);
    const db::Record r = aktualni();
    const qint64 p = m_fixni->value(i, QStringLiteral("Pocitadlo")).toLongLong();
    upravFixniPracovnika(*m_editorFixni, db(), moduly(), m_stav->seznamy, cislo(),
                         r.value(QStringLiteral("Prijmeni")).toString(), r.value(QStringLiteral("Jmeno")).toString(), p);
    detaily();
    gridFixni->setCurrentRow(std::max(0, m_fixni->rowOf(QStringLiteral("Pocitadlo"), p)));
    gridFixni->setFocus();
}

void TForm6::acFixniSmazatExecute()
{
    const int i = gridFixni->currentRow();
    if (i < 0)
        return;
    if (framework::dotaz(QStringLiteral("Smazat fixní položku?"), QStringLiteral("Smazat záznam"))) {
        const io::Status s = smaz_fixni(db(), m_fixni->value(i, QStringLiteral("Pocitadlo")).toLongLong());
        if (!s)
            ui::error(s.error());
        detaily();
    }
    gridFixni->setFocus();
}

void TForm6::acDetiPridatExecute()
{
    if (cislo() == 0)
        return;
    if (!m_dite)
        m_dite = new TForm9(this);
    if (pridej_dite(*m_dite, db(), cislo(), m_stav->mesic_mezd, m_stav->firma.rok))
        detaily();
    vyzivujici();
}

void TForm6::acDetiUpravitExecute()
{
    const int i = gridDeti->currentRow();
    if (i < 0)
        return;
    if (!m_dite)
        m_dite = new TForm9(this);
    if (uprav_dite(*m_dite, db(), m_deti->value(i, QStringLiteral("Pocitadlo")).toLongLong()))
        detaily();
}

void TForm6::acDetiSmazatExecute()
{
    const int i = gridDeti->currentRow();
    if (i >= 0 && smaz_dite_s_dotazem(db(), m_deti->value(i, QStringLiteral("Pocitadlo")).toLongLong()))
        detaily();
    vyzivujici();
}

void TForm6::acVyzivujePridatExecute()
{
    if (!lze_pridat_vyzivujiciho(db(), cislo()))
        return;
    if (!m_vyzivujici)
        m_vyzivujici = new TVyzivujeDet(this);
    pridej_vyzivujiciho(*m_vyzivujici, db(), cislo());
    vyzivujici();
}

void TForm6::acVyzivujeUpravitExecute()
{
    const int i = gridVyzivuje->currentRow();
    if (i < 0)
        return;
    if (!m_vyzivujici)
        m_vyzivujici = new TVyzivujeDet(this);
    uprav_vyzivujiciho(*m_vyzivujici, db(), m_vyzivuje->value(i, QStringLiteral("ID")).toString(), cislo());
    vyzivujici();
}

void TForm6::acVyzivujeSmazatExecute()
{
    const int i = gridVyzivuje->currentRow();
    if (i >= 0)
        smaz_vyzivujiciho_s_dotazem(db(), m_vyzivuje->value(i, QStringLiteral("ID")).toString());
    vyzivujici();
}

void TForm6::acEpodPridatExecute()
{
    zastupceTisku(QStringLiteral("pracovnici_epodani"));
    framework::TFSkupiny okno(this);
    okno.skupiny(QStringLiteral("pracovnici_epodani"), QStringLiteral("Nové ePodání"));
    radekZmenen();
    gridEPodani->setFocus();
}

void TForm6::acEPodaniSmazatExecute()
{
    const int i = gridEPodani->currentRow();
    if (i < 0)
        return;
    if (ui::showBox({ui::BoxKind::Question, QStringLiteral("Smazání záznamu ePodání."),
                     QStringLiteral("Smazat záznam? (Vygenerovaný XML soubor bude zachován.)"),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No})
        != QMessageBox::Yes)
        return;
    db().exec(QStringLiteral("DELETE FROM epodani WHERE Pocitadlo = :p"),
              {{QStringLiteral("p"), m_epodani->value(i, QStringLiteral("Pocitadlo"))}});
    radekZmenen();
}

void TForm6::acEPortalExecute()
{
    const QString host = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), QStringLiteral("HostCssz"),
                                                 QStringLiteral("https://eportal.cssz.cz"));
    framework::otevri_dokument(host + QStringLiteral("/web/portal/fasBridge?formID=LoadForm.fo"));
}

void TForm6::acPriruckaIspvExecute()
{
    const QString soubor = QDir(framework::globals().DirSablony).filePath(QStringLiteral("ISPV2017_prirucka_web.pdf"));
    if (!QFileInfo::exists(soubor)) {
        ui::information(QStringLiteral("Soubor ISPV2017_prirucka_web.pdf nebyl nalezen ve složce šablon."));
        return;
    }
    framework::otevri_dokument(soubor);
}

void registrujPracovniky()
{
    registrujOknoMezd(QStringLiteral("acPracovnici"), [](QWidget *parent, StavMezd &stav) {
        {
            db::Database ucet(stav.dir_ucet());
            db::Database mzdy(stav.dir_mzdy());
            stav.seznamy.Nacti_vykony(ucet);
            stav.seznamy.Nacti_pojistovny(mzdy);
        }
        // Kept for the run: other windows read the current employee from it.
        TForm6 *okno = parent ? parent->findChild<TForm6 *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!okno)
            okno = new TForm6(parent);
        okno->otevri(stav);
        ui::execDialog(*okno);
    });
}

} // namespace payroll
