/*
 * Builds the ledger's main window and ties its buttons to the open company held in m_stav. The
 * constructor makes the actions from tables of Akce, and smiBezet decides whether one may run.
 * Changing the company starts in SpeedButton33Click, which closes the old one; prevezmiFirmu then
 * calls zaloz_soubory, which fills m_stav and refreshes the labels and visible actions. Register
 * dialogs are kept in members and get the company at each opening, while other windows are opened
 * by their registered name. Handlers that change company data reread m_stav afterwards.
 */
#include "ledger/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/preview/report_groups_window.h"
#include "framework/store/value_store.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "ledger/app/company_opening.h"
#include "ledger/journal/company_folders.h"
#include "ledger/registers/basic_parameters_form.h"
#include "ledger/registers/chart_of_accounts_form.h"
#include "ledger/registers/company_identity_form.h"
#include "ledger/registers/cost_centres_form.h"
#include "ledger/registers/predefined_texts_form.h"
#include "framework/store/vat_rates.h"
#include "platform/db/db.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ledger {

// One row of a button panel. The name is the key for akce(), and several handlers use the same
// text to open the registered window. The handler may be null: then the base class gets no method
// to call.
struct TForm1::Akce {
    const char *caption;
    const char *name;
    int tag;
    bool cm; // refused in a foreign-currency company
    void (TForm1::*handler)();
};

namespace {
bool maTabulkuUcet(const StavUcetnictvi &s, const QString &tabulka)
{
    return s.maFirmu() && maTabulku(s.slozkaUcet(), tabulka);
}

// Dialogs are made on first use and kept for the run.
template <class Okno>
Okno &jednou(Okno *&okno, QWidget *parent)
{
    // The pointer comes by reference, so the first call fills the form's member and later calls
    // find it. The parent owns the window and deletes it with itself.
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
    : OknoAgendy({QStringLiteral("uc"), QStringLiteral("Zorvat"), nacti_firmy}, parent)
{
    // Hidden again when the main form is first shown.
    framework::cekej(QStringLiteral("Spouštím Účetnictví..."));

    QHBoxLayout *horni = horniPanel(QStringLiteral("Panel2"));
    QWidget *Panel2 = horni->parentWidget();
    nadpis(horni, QStringLiteral("Účetnictví"));
    volbaFirmy(horni, QStringLiteral("SpeedButton33"));
    m_volba->seznam->setMaxVisibleItems(40);
    SpeedButton34 = new QPushButton(QStringLiteral("Upravit"), Panel2);
    SpeedButton34->setObjectName(QStringLiteral("SpeedButton34"));
    horni->addWidget(SpeedButton34);
    // Hidden, but not idle: it holds the company name that cizi_mena() tests.
    Label7 = new QLabel(Panel2);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->hide();

    QFrame *Panel1 = framework::panelOkna(Image1, QStringLiteral("Panel1"));
    QFrame *Panel3 = framework::panelOkna(Image1, QStringLiteral("Panel3"));
    QFrame *Panel4 = framework::panelOkna(Image1, QStringLiteral("Panel4"));
    QFrame *Panel5 = framework::panelOkna(Image1, QStringLiteral("Panel5"));
    Panel15 = framework::panelOkna(Image1, QStringLiteral("Panel15"));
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
    // The x's stay until cti_konfiguracni_soubor() puts in the text of a foreign-currency company;
    // the panel is hidden up to then.
    Label25 = new QLabel(QStringLiteral("soubor byl vytvořen xx.xx.xxxx v xx.xx hod."), Panel15);
    Label25->setObjectName(QStringLiteral("Label25"));
    ciziMena->addWidget(jenCizi);
    ciziMena->addWidget(Label25);
    Panel15->hide();

    using T = TForm1;
    // Columns as in Akce: caption, name, tag, refusal in a foreign-currency company, handler.
    // Names used by akce() or otevriRegistrovane() elsewhere in this form must be changed there
    // too.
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
    pridejAkci(puvodni, {"Obratová předvaha", "acObratovaPredvaha", 1, false, nullptr});
    pridejAkci(puvodni, {"Pohyby na účtu", "acPohybyNaUctu", 1, false, nullptr});
    pridejAkci(puvodni, {"Podnikové výkazy", "acRozvahaVykazZisku", 1, false, &T::acRozvahaVykazZiskuExecute});
    // Belongs to no column; SpeedButton34 in the top bar triggers it through the connection made
    // below.
    QAction *upravit = pridejAkci(nullptr, {"Upravit", "acUpravitFirmu", 1, false, &T::acUpravitFirmuExecute});
    konec(false);
    // Added after the buttons, the stretch takes the spare height below them and keeps them at the
    // top.
    for (auto *l : {registry, agenda, vykazy})
        l->addStretch();

    auto *sloupce = new QHBoxLayout;
    auto *levy = new QVBoxLayout;
    levy->addWidget(Panel1);
    levy->addWidget(Panel15);
    levy->addStretch();
    sloupce->addLayout(levy);
    sloupce->addWidget(Panel3, 0, Qt::AlignTop);
    sloupce->addStretch();
    sloupce->addWidget(Panel4, 0, Qt::AlignTop);
    plocha()->addLayout(sloupce, 1);
    plocha()->addWidget(Panel5);
    resize(820, 620);

    tlacitkoZmenit([this] { SpeedButton33Click(); });
    connect(SpeedButton34, &QPushButton::clicked, upravit, &QAction::trigger);

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QAction *TForm1::pridejAkci(QBoxLayout *sloupec, const Akce &a)
{
    QAction *action = OknoAgendy::pridejAkci<TForm1>(sloupec, {a.caption, a.name, a.tag, a.handler});
    // Read back by smiBezet(); the row handed to the base class does not carry this mark.
    action->setProperty("cm", a.cm);
    return action;
}

void TForm1::bezFirmy()
{
    // Emptied before nastav_akce_vykazu(), which reads the organisation type from it.
    m_stav = {};
    zadnaFirma();
    Label7->clear();
    Panel15->hide();
    nastav_akce_vykazu();
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    using framework::StavOkna;
    // The lambda does the ledger's part of opening and tells the base class how it ended: Konec
    // for a missing chart or when the upgrade demands the end of the program, Otevreno otherwise.
    // An exception from the opening passes out of it to otevriFirmu.
    return otevriFirmu([&]() -> framework::OtevreniFirmy {
        VysledekOtevreni v = ledger::zaloz_soubory(firma, framework::prubehSCekanim());
        // Shown before the state is tested, so the message also appears when the program has to
        // end.
        if (!v.hlaseni.isEmpty())
            ui::error(v.hlaseni);
        if (v.stav == Otevreni::ChybiOsnova) {
            for (const QString &soubor : v.chybejici)
                ui::error(zprava_chybi_osnova(soubor));
            return {StavOkna::Konec, {}};
        }
        if (v.stav == Otevreni::UkoncitProgram)
            return {StavOkna::Konec, {}};
        m_stav = std::move(v.ucetnictvi);
        cti_konfiguracni_soubor();
        framework::Hodnoty hodnoty(m_stav.slozkaUcet());
        // The rates were already loaded during opening; a true result leads to a second read, so
        // that m_stav follows what the check left in the store.
        if (framework::kontroluj_sazby_dph(hodnoty, m_stav.firma.rok,
                                           [](const QString &otazka) { return framework::dotaz(otazka); }))
            m_stav.nactiSazby(hodnoty);
        nastav_akce_vykazu();
        return {StavOkna::Otevreno, {}};
    });
}

void TForm1::cti_konfiguracni_soubor()
{
    OknoAgendy::cti_konfiguracni_soubor();
    Label7->setText(m_stav.firma.nazev);
    Panel15->setVisible(m_stav.cizi_mena);
    if (m_stav.cizi_mena)
        Label25->setText(m_stav.popis_ciziho_souboru);
}

bool TForm1::cizi_mena()
{
    // Goes by the text of the hidden label, not by m_stav.cizi_mena. CM2024 is refused; an empty
    // label, with no company open, is not. When the result is true the message has already been
    // shown, so callers need not add one.
    if (!je_cizi_mena(Label7->text()))
        return false;
    ui::information(QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná."));
    return true;
}

void TForm1::nastav_akce_vykazu()
{
    // Type 1 shows acPodnikoveVykazy, type 2 the other two actions, and any other value hides all
    // three.
    const int typ = m_stav.rid_ucet.typ_organizace;
    akce(QStringLiteral("acPodnikoveVykazy"))->setVisible(typ == 1);
    akce(QStringLiteral("acVykazZS"))->setVisible(typ == 2);
    akce(QStringLiteral("acRozvahaPrispevkova"))->setVisible(typ == 2);
}

bool TForm1::smiBezet(QAction *action)
{
    // The base class decides first. Short-circuiting means the refusal message appears only for an
    // action marked cm that would otherwise run. An action without the property reads as false and
    // is not refused here.
    return OknoAgendy::smiBezet(action) && !(action->property("cm").toBool() && cizi_mena());
}

void TForm1::SpeedButton33Click()
{
    const QStringList firmy = nabidkaFirem();
    // An empty list could never be left: nothing to pick, and "Změnit" disabled.
    if (firmy.isEmpty()) {
        ui::information(QStringLiteral("Nebyla nalezena žádná firma. Novou firmu založíte v obslužném programu "
                                       "tlačítkem „Založit novou firmu“."));
        return;
    }
    // Needs the current name, so it must come before m_stav is emptied.
    nabidniFirmy(firmy, m_stav.firma.nazev);
    // Both buttons stay in the bar, disabled, until a pick.
    m_volba->zmenit->show();
    m_volba->zmenit->setEnabled(false);
    SpeedButton34->setEnabled(false);
    // The old company is closed before a new one is picked, both in this form and in the
    // framework's globals, so the buttons stay disabled in between.
    m_stav = {};
    zavri_firmu();
}

void TForm1::prevezmiFirmu(const QString &firma)
{
    // Only a company that opened is remembered; the buttons come back after a false result too.
    if (zaloz_soubory(firma))
        framework::zapamatujFirmu(klic(), firma);
    m_volba->zmenit->setEnabled(true);
    SpeedButton34->setEnabled(true);
}

void TForm1::acZakladniParametryExecute()
{
    if (!zakladni_parametry(jednou(m_form2, this), m_stav.firma))
        return;
    const io::Result<RidUcet> rid = cti_ridici_soubor(m_stav.slozkaUcet());
    if (!rid)
        throw db::Error(rid.error());
    // The form keeps copies of the control record and rates, so both are read again; the
    // organisation type then decides anew which statements are visible.
    m_stav.rid_ucet = rid.value();
    framework::Hodnoty hodnoty(m_stav.slozkaUcet());
    m_stav.nactiSazby(hodnoty);
    nastav_akce_vykazu();
}

void TForm1::acUcetniRozvrhExecute()
{
    TForm156 &rozvrh = jednou(m_form156, this);
    // The window is kept between openings, so the mode is set here every time and not inherited
    // from an earlier use.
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
    // Qualified, because the member of the same name hides it. This one rereads the company data
    // into m_stav, the member then shows it, and the notice goes out last so that listeners get
    // the fresh data.
    ledger::cti_konfiguracni_soubor(m_stav);
    cti_konfiguracni_soubor();
    framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::acTiskoveSestavyExecute()
{
    // The creators run with this form as parent and the open company, before the group window
    // opens.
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
    // Opening copies this table from the templates only if they hold one for the year, so it can
    // be missing in an opened company.
    if (!maTabulkuUcet(m_stav, QStringLiteral("VykazyH"))) {
        ui::information(QStringLiteral("Nenalezen soubor výkazů pro tento rok."));
        return;
    }
    otevriRegistrovane(QStringLiteral("acPodnikoveVykazy"));
}

void TForm1::acRozvahaVykazZiskuExecute()
{
    // The warning comes even in a foreign-currency company: the action is not marked cm, and the
    // refusal is made here after it.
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
    // All slashes at the end go, since the path added below begins with one; host// becomes host.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    framework::otevri_dokument(host + QStringLiteral("/pmd/epo/formulare?nacteni=1"));
}

} // namespace ledger
