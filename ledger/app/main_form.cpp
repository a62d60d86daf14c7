#include "ledger/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/tag.h"
#include "framework/preview/report_groups_window.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "ledger/app/company_opening.h"
#include "ledger/app/ledger_state.h"
#include "ledger/journal/company_folders.h"
#include "ledger/registers/basic_parameters_form.h"
#include "ledger/registers/chart_of_accounts_form.h"
#include "ledger/registers/company_identity_form.h"
#include "ledger/registers/cost_centres_form.h"
#include "ledger/registers/lookup_lists.h"
#include "ledger/registers/predefined_texts_form.h"
#include "ledger/shell/vat_rates.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace ledger {

struct TForm1::Akce {
    const char *caption;
    const char *name;
    int tag;
    bool cm; // refused in a foreign-currency company
    void (TForm1::*handler)();
};

namespace {
QFrame *panel(QWidget *parent, const char *name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    return p;
}

bool maTabulkuUcet(const StavUcetnictvi &s, const QString &tabulka)
{
    return s.maFirmu() && maTabulku(s.slozkaUcet(), tabulka);
}

// Dialogs are made on first use and kept for the run.
template <class Okno>
Okno &jednou(Okno *&okno, QWidget *parent)
{
    if (!okno)
        okno = new Okno(parent);
    return *okno;
}

// A register window reads the open company again at every opening.
template <class Okno>
void otevriRegistr(Okno &okno, const framework::Firma &firma)
{
    okno.otevri(firma);
    ui::execDialog(okno);
}
} // namespace

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    // Hidden again when the main form is first shown.
    framework::cekej(QStringLiteral("Spouštím Účetnictví..."));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvat"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    framework::setHelpFile(this, QStringLiteral("uc"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);
    setCentralWidget(Image1);

    Panel2 = panel(Image1, "Panel2");
    auto *horni = new QHBoxLayout(Panel2);
    auto *nadpis = new QLabel(QStringLiteral("Účetnictví"), Panel2);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    lbFirma = new QLabel(framework::textBezFirmy(), Panel2);
    lbFirma->setObjectName(QStringLiteral("lbFirma"));
    lbFirma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(40);
    ComboBox1->hide();
    SpeedButton33 = new QPushButton(QStringLiteral("Změnit"), Panel2);
    SpeedButton33->setObjectName(QStringLiteral("SpeedButton33"));
    SpeedButton34 = new QPushButton(QStringLiteral("Upravit"), Panel2);
    SpeedButton34->setObjectName(QStringLiteral("SpeedButton34"));
    horni->addWidget(nadpis);
    horni->addWidget(lbFirma, 1);
    horni->addWidget(ComboBox1, 1);
    horni->addWidget(SpeedButton33);
    horni->addWidget(SpeedButton34);
    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->hide();

    Panel1 = panel(Image1, "Panel1");
    Panel3 = panel(Image1, "Panel3");
    Panel4 = panel(Image1, "Panel4");
    Panel5 = panel(Image1, "Panel5");
    Panel15 = panel(Image1, "Panel15");
    auto *registry = new QVBoxLayout(Panel1);
    auto *agenda = new QVBoxLayout(Panel3);
    auto *vykazy = new QVBoxLayout(Panel4);
    auto *puvodni = new QHBoxLayout(Panel5);
    auto *ciziMena = new QVBoxLayout(Panel15);
    QPalette olive = Panel15->palette();
    olive.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));
    Panel15->setPalette(olive);
    auto *jenCizi = new QLabel(QStringLiteral("JEN  CIZÍ  MĚNA"), Panel15);
    jenCizi->setObjectName(QStringLiteral("Label24"));
    Label25 = new QLabel(QStringLiteral("soubor byl vytvořen xx.xx.xxxx v xx.xx hod."), Panel15);
    Label25->setObjectName(QStringLiteral("Label25"));
    ciziMena->addWidget(jenCizi);
    ciziMena->addWidget(Label25);
    Panel15->hide();

    using T = TForm1;
    const Akce panel1[] = {
        {"Základní parametry", "acZakladniParametry", 1, true, &T::acZakladniParametryExecute},
        {"Adresář", "acAdresarObchPartneru", 1, false, nullptr},
        {"Účetní rozvrh", "acUcetniRozvrh", 0, false, &T::acUcetniRozvrhExecute},
        {"Povolené výkony", "acPovoleneVykony", 1, true, nullptr},
        {"Střediska", "acStrediska", 1, true, &T::acStrediskaExecute},
        {"Předsazované texty", "acPredsazovaneTexty", 1, true, &T::acPredsazovaneTextyExecute},
        {"Souvztažnosti", "acSouvztaznosti", 1, true, nullptr},
        {"Náklady minulého roku", "acNakladyMinulehoRoku", 1, true, nullptr},
        {"Výstupy", "acTiskoveSestavy", 0, false, &T::acTiskoveSestavyExecute},
    };
    const Akce panel3[] = {
        {"Měsíční účtování", "acMesicniUctovani", 1, true, &T::acMesicniUctovaniExecute},
        {"Prohlížení", "acProhlizeni", 1, false, nullptr},
        {"nové", "acProhlizeniNove", 1, false, nullptr},
        {"Zápočty", "acZapocty", 1, true, nullptr},
        {"Úplná kontrola", "acUplnaKontrola", 1, true, &T::acUplnaKontrolaExecute},
        {"Tisk dokladů", "acTiskDokladu", 1, false, nullptr},
        {"Roční převody", "acRocniPrevody", 1, true, nullptr},
        {"Dohrání účetních položek", "acDohraniSouboru", 1, true, nullptr},
        {"Vstup do saldokonta", "acVstupDoSaldokonta", 1, false, nullptr},
        {"Pohledávky a závazky", "acPohledavkyZavazky", 1, false, nullptr},
        {"Univerzální výstup", "acUniverzalniVystup", 1, false, nullptr},
        {"Cizí měna", "acCiziMena", 1, true, nullptr},
    };
    const Akce panel4[] = {
        {"Nedokončená výroba", "acNedokoncenaVyroba", 1, true, nullptr},
        {"Rozpuštění režií", "acRozpusteniRezii", 1, true, nullptr},
        {"Kalkulace", "acVstupDoKalkulaci", 1, true, nullptr},
        {"DPH", "acDPH", 1, true, nullptr},
        {"Kontrolní hlášení", "acKontrolniHlaseni", 1, false, nullptr},
        {"Souhrnné hlášení", "acSouhrnneHlaseni", 1, false, nullptr},
        {"Peněžní tok", "acCashFlow", 1, true, &T::acCashFlowExecute},
        {"Podnikové výkazy", "acPodnikoveVykazy", 0, false, &T::acPodnikoveVykazyExecute},
        {"Portál EPO", "acPortalEpo", 0, false, &T::acPortalEpoExecute},
        {"Rozvaha", "acRozvahaPrispevkova", 0, false, nullptr},
        {"Výkaz ZaZ", "acVykazZS", 0, false, nullptr},
    };
    for (const Akce &a : panel1)
        pridejAkci(registry, a);
    for (const Akce &a : panel3)
        pridejAkci(agenda, a);
    for (const Akce &a : panel4)
        pridejAkci(vykazy, a);
    akce(QStringLiteral("acPodnikoveVykazy"))->setToolTip(QStringLiteral("Rozvaha a výkaz zisků a ztráty pro podniky"));
    puvodni->addWidget(new QLabel(QStringLiteral("Původní"), Panel5));
    auto *puvodniSloupec = new QVBoxLayout;
    pridejAkci(puvodniSloupec, {"Obratová předvaha", "acObratovaPredvaha", 1, false, nullptr});
    pridejAkci(puvodniSloupec, {"Pohyby na účtu", "acPohybyNaUctu", 1, false, nullptr});
    pridejAkci(puvodniSloupec, {"Podnikové výkazy", "acRozvahaVykazZisku", 1, false, &T::acRozvahaVykazZiskuExecute});
    for (int i = 0; i < puvodniSloupec->count(); ++i)
        puvodni->addWidget(puvodniSloupec->itemAt(i)->widget());
    delete puvodniSloupec;
    QAction *upravit = pridejAkci(nullptr, {"Upravit", "acUpravitFirmu", 1, false, &T::acUpravitFirmuExecute});
    QAction *konec = pridejAkci(nullptr, {"Konec", "acKonec", 0, false, nullptr});
    konec->setShortcut(QKeySequence(Qt::Key_Escape));
    for (auto *l : {registry, agenda, vykazy})
        l->addStretch();

    auto *layout = new QVBoxLayout(Image1);
    layout->addWidget(Panel2);
    auto *sloupce = new QHBoxLayout;
    auto *levy = new QVBoxLayout;
    levy->addWidget(Panel1);
    levy->addWidget(Panel15);
    levy->addStretch();
    sloupce->addLayout(levy);
    sloupce->addWidget(Panel3, 0, Qt::AlignTop);
    sloupce->addStretch();
    sloupce->addWidget(Panel4, 0, Qt::AlignTop);
    layout->addLayout(sloupce, 1);
    layout->addWidget(Panel5);
    resize(820, 620);

    connect(SpeedButton33, &QPushButton::clicked, this, [this] { framework::guarded([this] { SpeedButton33Click(); }); });
    connect(SpeedButton34, &QPushButton::clicked, upravit, &QAction::trigger);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(konec, &QAction::triggered, this, &QWidget::close);

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QAction *TForm1::pridejAkci(QVBoxLayout *column, const Akce &a)
{
    auto *action = new QAction(QString::fromUtf8(a.caption), this);
    action->setObjectName(QString::fromLatin1(a.name));
    framework::setTag(action, a.tag);
    action->setProperty("cm", a.cm);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { framework::guarded([&] { ActionList1Execute(action); }); });
    m_handlers.insert(action, a.handler);
    if (column) {
        QPushButton *b = framework::tlacitkoAkce(action, column);
        if (!column->parentWidget())
            b->setParent(Image1);
    }
    return action;
}

QAction *TForm1::akce(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TForm1::FormCreate(const QString &exeDir)
{
    framework::NastavGlobal(exeDir);
    const QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("uc"), {});
    if (!firma.isEmpty())
        zaloz_soubory(firma);
    else
        bezFirmy();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    framework::necekej();
}

void TForm1::bezFirmy()
{
    m_stav = {};
    zavri_firmu();
    lbFirma->setText(framework::textBezFirmy());
    Label7->clear();
    Panel15->hide();
    nastav_akce_vykazu();
}

void TForm1::ukoncit()
{
    m_konec = true;
    QTimer::singleShot(0, this, &QWidget::close);
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    bool otevreno = false;
    const bool ok = framework::guarded([&] {
        VysledekOtevreni v =
            ledger::zaloz_soubory(firma, {[](const QString &text) { framework::cekej(text); }, [] { framework::necekej(); }});
        if (!v.hlaseni.isEmpty())
            ui::error(v.hlaseni);
        if (v.stav == Otevreni::ChybiOsnova) {
            for (const QString &soubor : v.chybejici)
                ui::error(zprava_chybi_osnova(soubor));
            ukoncit();
            return;
        }
        if (v.stav == Otevreni::UkoncitProgram) {
            ukoncit();
            return;
        }
        m_stav = std::move(v.ucetnictvi);
        cti_konfiguracni_soubor();
        framework::Hodnoty hodnoty(m_stav.slozkaUcet());
        if (kontroluj_sazby_dph(hodnoty, m_stav.firma.rok,
                                [](const QString &otazka) { return framework::dotaz(otazka); }))
            m_stav.nactiSazby(hodnoty);
        framework::nacti_pozadi(Image1, hodnoty);
        nastav_akce_vykazu();
        otevreno = true;
    });
    if (!ok || !otevreno)
        bezFirmy();
    return otevreno;
}

void TForm1::cti_konfiguracni_soubor()
{
    const StavUcetnictvi &s = m_stav;
    Label7->setText(s.firma.nazev);
    lbFirma->setText(s.firma.hlavicka);
    Panel15->setVisible(s.cizi_mena);
    if (s.cizi_mena)
        Label25->setText(s.popis_ciziho_souboru);
}

bool TForm1::cizi_mena()
{
    if (!je_cizi_mena(Label7->text()))
        return false;
    ui::information(QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná."));
    return true;
}

void TForm1::nastav_akce_vykazu()
{
    const int typ = m_stav.rid_ucet.typ_organizace;
    akce(QStringLiteral("acPodnikoveVykazy"))->setVisible(typ == 1);
    akce(QStringLiteral("acVykazZS"))->setVisible(typ == 2);
    akce(QStringLiteral("acRozvahaPrispevkova"))->setVisible(typ == 2);
}

void TForm1::ActionList1Execute(QAction *action)
{
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    if (action->property("cm").toBool() && cizi_mena())
        return;
    const auto handler = m_handlers.value(action);
    if (handler)
        (this->*handler)();
    else if (action->objectName() != QLatin1String("acKonec"))
        otevriRegistrovane(action->objectName());
}

bool TForm1::otevriRegistrovane(const QString &name)
{
    return framework::otevriRegistrovane(name, this, m_stav.firma);
}

void TForm1::SpeedButton33Click()
{
    QStringList firmy = nacti_firmy(framework::globals().DirDataRoot);
    // An empty list could never be left: nothing to pick, and "Změnit" disabled.
    if (firmy.isEmpty()) {
        ui::information(QStringLiteral("Nebyla nalezena žádná firma. Novou firmu založíte v obslužném programu "
                                       "tlačítkem „Založit novou firmu“."));
        return;
    }
    ComboBox1->clear();
    SpeedButton33->setEnabled(false);
    SpeedButton34->setEnabled(false);
    firmy.sort();
    ComboBox1->addItems(firmy);
    ComboBox1->setCurrentIndex(int(firmy.indexOf(m_stav.firma.nazev)));
    ComboBox1->show();
    lbFirma->hide();
    if (isVisible())
        ComboBox1->showPopup();
    m_stav = {};
    zavri_firmu();
}

void TForm1::ComboBox1Change()
{
    const QString firma = ComboBox1->currentText();
    if (firma.isEmpty())
        return;
    // Remembered only once it opened, so the next start never begins with a company that fails.
    if (zaloz_soubory(firma))
        framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("uc"), firma);
    update();
    ComboBox1->hide();
    lbFirma->show();
    SpeedButton33->setEnabled(true);
    SpeedButton34->setEnabled(true);
    if (m_stav.maFirmu())
        framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::Image1DblClick()
{
    if (!m_stav.maFirmu())
        return;
    framework::guarded([this] {
        framework::Hodnoty hodnoty(m_stav.slozkaUcet());
        framework::vyber_pozadi(Image1, hodnoty);
    });
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::acZakladniParametryExecute()
{
    if (!zakladni_parametry(jednou(m_form2, this), m_stav.firma))
        return;
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_stav.slozkaUcet());
    if (!rid)
        throw db::Error(rid.error());
    m_stav.rid_ucet = rid.value();
    framework::Hodnoty hodnoty(m_stav.slozkaUcet());
    m_stav.nactiSazby(hodnoty);
    nastav_akce_vykazu();
}

void TForm1::acUcetniRozvrhExecute()
{
    TForm156 &rozvrh = jednou(m_form156, this);
    rozvrh.setVyber(false);
    otevriRegistr(rozvrh, m_stav.firma);
}

void TForm1::acStrediskaExecute()
{
    otevriRegistr(jednou(m_form7, this), m_stav.firma);
}

void TForm1::acPredsazovaneTextyExecute()
{
    otevriRegistr(jednou(m_form8, this), m_stav.firma);
}

void TForm1::acUpravitFirmuExecute()
{
    upravit_firmu(jednou(m_form15, this), m_stav.firma);
    ledger::cti_konfiguracni_soubor(m_stav);
    cti_konfiguracni_soubor();
    framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::acTiskoveSestavyExecute()
{
    for (const framework::OtevriOkno &vytvor : framework::takeOutputForms())
        vytvor(this, m_stav.firma);
    jednou(m_skupiny, this).skupiny(QStringLiteral("ucetnictvi_tisky"), QStringLiteral("Tiskové sestavy"));
}

void TForm1::acMesicniUctovaniExecute()
{
    otevriRegistrovane(QStringLiteral("acMesicniUctovani"));
}

void TForm1::acUplnaKontrolaExecute()
{
    otevriRegistrovane(QStringLiteral("acUplnaKontrola"));
}

void TForm1::acPodnikoveVykazyExecute()
{
    if (!maTabulkuUcet(m_stav, QStringLiteral("VykazyH"))) {
        ui::information(QStringLiteral("Nenalezen soubor výkazů pro tento rok."));
        return;
    }
    otevriRegistrovane(QStringLiteral("acPodnikoveVykazy"));
}

void TForm1::acRozvahaVykazZiskuExecute()
{
    ui::information(QStringLiteral("Tyto výkazy jsou již neplatné. Použijte volbu napravo."));
    if (cizi_mena())
        return;
    otevriRegistrovane(QStringLiteral("acRozvahaVykazZisku"));
}

void TForm1::acCashFlowExecute()
{
    if (!maTabulkuUcet(m_stav, QStringLiteral("Cash_Flo"))) {
        ui::information(QStringLiteral("Soubor \"CASH_FLO.DB\" nebyl nalezen - nelze pokračovat.\n\n"
                                       "Soubor založíte volbou v OBSLUŽNÝCH."));
        return;
    }
    otevriRegistrovane(QStringLiteral("acCashFlow"));
}

void TForm1::acPortalEpoExecute()
{
    // The portal's host is a setting; the path and query are the portal's own.
    QString host = io::IniFile(framework::zorvatIni())
                       .readString(QStringLiteral("Ucet"), QStringLiteral("portal_epo"), QStringLiteral("https://adisspr.mfcr.cz"));
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    framework::otevri_dokument(host + QStringLiteral("/pmd/epo/formulare?nacteni=1"));
}

} // namespace ledger
