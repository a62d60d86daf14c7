#include "payroll/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "payroll/app/error_log.h"
#include "payroll/app/windows.h"
#include "payroll/app/working_month.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace payroll {

namespace {
// Tags of the actions: 0 runs always, 1 needs the open company, 2 works on the company opened last.
constexpr int Vzdy = 0, SFirmou = 1, PosledniFirma = 2;

std::function<void(QWidget *, StavMezd &)> &oknoStruktury()
{
    static std::function<void(QWidget *, StavMezd &)> okno;
    return okno;
}

QString webovaStranka(const QString &klic, const QString &host, const QString &cesta)
{
    const QString h = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Mzdy"), klic, host);
    return h + cesta;
}

const QString hostCssz = QStringLiteral("https://eportal.cssz.cz");
const QString hostMpsv = QStringLiteral("https://developer.mpsv.cz");
} // namespace

struct TForm1::Akce {
    const char *caption;
    const char *name;
    int tag;
    void (TForm1::*handler)();
};

void TForm1::nastavOknoStruktury(std::function<void(QWidget *, StavMezd &)> okno)
{
    oknoStruktury() = std::move(okno);
}

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    framework::nastav_styl_programu();
    framework::instaluj_napovedu();
    framework::setHelpFile(this, QStringLiteral("mz"));
    setWindowTitle(QStringLiteral("Zorvat"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *plocha = new QWidget(this);
    setCentralWidget(plocha);
    auto *layout = new QVBoxLayout(plocha);
    auto *horni = new QHBoxLayout;
    auto *nadpis = new QLabel(QStringLiteral("Mzdy"), plocha);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    horni->addWidget(nadpis);
    m_volba = std::make_unique<framework::VolbaFirmy>(plocha, horni, QStringLiteral("btZmenit"));
    horni->addWidget(new QLabel(QStringLiteral("Měsíc"), plocha));
    scMesicMezd = new QSpinBox(plocha);
    scMesicMezd->setObjectName(QStringLiteral("scMesicMezd"));
    scMesicMezd->setRange(1, 12);
    horni->addWidget(scMesicMezd);
    layout->addLayout(horni);

    using T = TForm1;
    const std::vector<Akce> sloupce[] = {
        {{"Pracovníci", "acPracovnici", SFirmou, nullptr},
         {"Stroje", "acStroje", SFirmou, nullptr},
         {"Fixní položky", "acFixniPolozky", SFirmou, nullptr},
         {"Externí vstup", "acExterniVstup", SFirmou, nullptr},
         {"Pojišťovny a fondy", "acPojistovnyFondy", SFirmou, nullptr},
         {"Pracovní kalendář", "acPracovniKalendar", SFirmou, nullptr},
         {"Evidence docházky", "acEvidenceDochazky", PosledniFirma, nullptr},
         {"Nastavení mezd", "acNastaveniParametru", SFirmou, nullptr},
         {"Parametry výplatní listiny", "acNastaveniVL", SFirmou, nullptr},
         {"Účetní předpis", "acNastaveniUcetnihoPredpisu", SFirmou, nullptr}},
        {{"Hrubé mzdy a náhrady", "acHrubeMzdyNahrady", SFirmou, &T::acHrubeMzdyNahradyExecute},
         {"Výpočet výplat", "acVypocetVyplat", SFirmou, &T::acVypocetVyplatExecute},
         {"Prohlížení mezd", "acProhlizetZakladniSoubory", SFirmou, nullptr},
         {"Zúčtování mezd", "acZuctovaniMezd", SFirmou, &T::acZuctovaniMezdExecute},
         {"Zúčtování mechanizace", "acZuctovaniMechanizace", SFirmou, &T::acZuctovaniMechanizaceExecute},
         {"Uzávěrky", "acUzaverky", SFirmou, nullptr},
         {"Průměry na náhrady", "acPrumeryNaNahrady", SFirmou, nullptr},
         {"Průměry na nemoc", "acPrumeryNaNemoc", SFirmou, nullptr},
         {"Původní ePortál (web)", "acPortalCssz", SFirmou, &T::acPortalCsszExecute},
         {"Složka výstupů", "acSlozkaVystupu", Vzdy, &T::acSlozkaVystupuExecute},
         {"Roční převod", "acRocniPrevod", SFirmou, nullptr}},
        {{"Základní měsíční chody", "acZakladniMesicniChody", SFirmou, &T::acZakladniMesicniChodyExecute},
         {"Položková statistika", "acPolozkovaStatistika", SFirmou, nullptr},
         {"Sumární statistika", "acSumarniStatistika", SFirmou, nullptr},
         {"Mzdové listy a seznamy pracovníků", "acMzdoveListySeznamyPracovniku", SFirmou, nullptr},
         {"Hromadné oznámení zdrav. poj.", "acPotvrzeni", SFirmou, nullptr},
         {"Zápočtové listy", "acZapoctoveListy", SFirmou, nullptr},
         {"Sumář podle středisek", "acSumarPodleStredisek", SFirmou, nullptr},
         {"Výpočet daně a daňového zvýhodnění", "acRocniZuctovaniDane", SFirmou, nullptr},
         {"Přehled o výši pojistného", "acPrehledOVysiPojistneho", SFirmou, nullptr}},
        {{"Načtení identifikačních údajů", "acNasteniIdentifikacnichUdaju", PosledniFirma, nullptr},
         {"Doregistrace zaměstnavatele", "acDoregistraceZamtele", PosledniFirma, nullptr},
         {"Nastavení zaměstnavatele", "acNastaveniZamestnavatele", PosledniFirma, nullptr},
         {"Dotazník zaměstnance", "acDotaznikZamce", PosledniFirma, nullptr},
         {"Personalistika", "acPersonalistika", PosledniFirma, nullptr},
         {"Registrace zaměstnance", "acRegistraceZamestnance", PosledniFirma, nullptr},
         {"Nastavení měsíčního hlášení", "acNastaveniMH", PosledniFirma, nullptr},
         {"Měsíční hlášení", "acMesicniHlaseni", PosledniFirma, nullptr},
         {"Atributy", "acAtributy", PosledniFirma, nullptr},
         {"ePortál JMHZ (web)", "acWebEPortalJmhz", Vzdy, &T::acWebEPortalJmhzExecute},
         {"Pokyny k vyplnění MH (web)", "acWebPokynyKVyplneniMH", Vzdy, &T::acWebPokynyKVyplneniMHExecute},
         {"Katalog kontrol MH (web)", "acWebKatalogKontrolMH", Vzdy, &T::acWebKatalogKontrolMHExecute}},
    };
    const char *nadpisy[] = {"Číselníky a nastavení", "Zpracování", "Výstupy", "Měsíční hlášení zaměstnavatele"};
    auto *radek = new QHBoxLayout;
    int cislo = 0;
    for (const auto &sloupec : sloupce) {
        auto *p = new QGroupBox(QString::fromUtf8(nadpisy[cislo]), plocha);
        p->setObjectName(QStringLiteral("Panel%1").arg(++cislo));
        auto *l = new QVBoxLayout(p);
        for (const Akce &a : sloupec)
            pridejAkci(l, a);
        l->addStretch();
        radek->addWidget(p, 0, Qt::AlignTop);
    }
    layout->addLayout(radek, 1);
    pridejAkci(nullptr, {"Změnit", "acZmenitFirmu", Vzdy, &T::acZmenitFirmuExecute});
    QAction *konec = framework::konecNaEsc(this);
    konec->setText(QStringLiteral("Konec (Esc)"));
    auto *btKonec = new QPushButton(konec->text(), plocha);
    btKonec->setObjectName(QStringLiteral("btKonec"));
    layout->addWidget(btKonec, 0, Qt::AlignRight);
    resize(980, 560);

    connect(m_volba->zmenit, &QPushButton::clicked, akce(QStringLiteral("acZmenitFirmu")), &QAction::trigger);
    connect(btKonec, &QPushButton::clicked, konec, &QAction::trigger);
    connect(m_volba->seznam, &QComboBox::activated, this, [this] { chranene([this] { ComboBox1Change(); }); });
    connect(scMesicMezd, &QSpinBox::valueChanged, this, [this](int m) { scMesicMezdChange(m); });

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QAction *TForm1::pridejAkci(QVBoxLayout *sloupec, const Akce &a)
{
    auto *action = new QAction(QString::fromUtf8(a.caption), this);
    action->setObjectName(QString::fromLatin1(a.name));
    framework::setTag(action, a.tag);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, action] { chranene([&] { ActionList1Execute(action); }); });
    m_handlers.insert(action, a.handler);
    if (sloupec)
        framework::tlacitkoAkce(action, sloupec);
    return action;
}

QAction *TForm1::akce(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TForm1::chranene(const std::function<void()> &body)
{
    framework::guarded([&] {
        try {
            body();
        } catch (const std::exception &e) {
            zapis_chybu(souborLogu(), QString::fromUtf8(e.what()), framework::globals().PosledniAkce);
            throw;
        } catch (...) {
            zapis_chybu(souborLogu(), QStringLiteral("Nastala neočekávaná chyba."), framework::globals().PosledniAkce);
            throw;
        }
    });
}

void TForm1::FormCreate(const QString &exeDir)
{
    framework::NastavGlobal(exeDir);
    framework::cekej(QStringLiteral("Spouštím Mzdy..."));
    const QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), {});
    // A key that is no plain company folder name counts as no company.
    if (ledger::platny_nazev_firmy(firma))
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
    // The company of the last run was opened by FormCreate: opening it again here would repeat
    // the opening's messages.
    scMesicMezd->setFocus();
    framework::necekej();
}

void TForm1::bezFirmy()
{
    m_stav = {};
    framework::nastavAktivniFirmu(QString());
    m_volba->popisek->setText(framework::textBezFirmy());
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    bool otevreno = false;
    const bool ok = framework::guarded([&] {
        PrubehOtevreni prubeh;
        prubeh.aktualizace = framework::prubehSCekanim();
        if (oknoStruktury())
            prubeh.struktura = [this](StavMezd &s) { oknoStruktury()(this, s); };
        VysledekOtevreni v = payroll::zaloz_soubory(firma, prubeh);
        switch (v.stav) {
        case Otevreni::RokPred2009:
        case Otevreni::UkoncitProgram:
            m_konec = true;
            framework::ukonciProgram(this, v.zprava);
            return;
        case Otevreni::ChybaSloupcu:
            ui::error(v.zprava);
            return;
        default:
            break;
        }
        // The company stays selected even when the opening stopped at the ledger's files.
        m_stav = std::move(v.mzdy);
        m_posledni = m_stav;
        m_volba->popisek->setText(m_stav.firma.hlavicka);
        {
            const QSignalBlocker b(scMesicMezd);
            scMesicMezd->setValue(m_stav.mesic_mezd);
        }
        if (!v.zprava.isEmpty())
            ui::error(v.zprava);
        for (const QString &i : std::as_const(v.informace))
            ui::information(i);
        otevreno = v.stav == Otevreni::Otevreno;
    });
    if (!ok || !m_stav.maFirmu())
        bezFirmy();
    return otevreno;
}

void TForm1::acZmenitFirmuExecute()
{
    QStringList firmy = ledger::nacti_firmy(framework::globals().DirDataRoot);
    firmy.sort();
    m_volba->nabidni(firmy, m_stav.firma.nazev);
    m_stav = {};
    framework::nastavAktivniFirmu(QString());
}

void TForm1::ComboBox1Change()
{
    const QString firma = m_volba->seznam->currentText();
    if (firma.isEmpty())
        return;
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("mz"), firma);
    zaloz_soubory(firma);
    update();
    m_volba->zavri();
    if (m_stav.maFirmu())
        framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::scMesicMezdChange(int mesic)
{
    m_stav.mesic_mezd = mesic;
}

void TForm1::ActionList1Execute(QAction *action)
{
    framework::globals().PosledniAkce = action->text();
    const int t = framework::tag(action);
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    if (t == PosledniFirma && !m_posledni.maFirmu()) {
        ui::information(QStringLiteral("Nejdříve vyberte firmu."));
        return;
    }
    if (const auto handler = m_handlers.value(action))
        (this->*handler)();
    else
        otevriOkno(action->objectName(), t == PosledniFirma && !m_stav.maFirmu() ? m_posledni : m_stav);
}

void TForm1::otevriOkno(const QString &akce, StavMezd &stav)
{
    if (const OtevriOknoMezd okno = oknoMezd(akce))
        okno(this, stav);
    else
        framework::otevriRegistrovane(akce, this, stav.firma);
}

bool TForm1::test_aktivniho_mesice(bool hrube)
{
    m_stav.kontext.aktivniMesic = scMesicMezd->value();
    const TestMesice t = payroll::test_aktivniho_mesice(hrube ? UcelMesice::HrubeMzdy : UcelMesice::Vyplaty,
                                                        m_stav.kontext.aktivniMesic, m_stav.prvni_nezuctovany_mesic,
                                                        m_stav.firma.rok, vstup_do_uzavrenych_mesicu(m_stav.dir_mzdy()));
    if (!t.zprava.isEmpty())
        ui::information(t.zprava);
    if (!t.pokracovat)
        scMesicMezd->setFocus();
    return t.pokracovat;
}

void TForm1::acHrubeMzdyNahradyExecute()
{
    if (test_aktivniho_mesice(true))
        otevriOkno(QStringLiteral("acHrubeMzdyNahrady"), m_stav);
}

void TForm1::acVypocetVyplatExecute()
{
    if (test_aktivniho_mesice(false))
        otevriOkno(QStringLiteral("acVypocetVyplat"), m_stav);
}

void TForm1::acZakladniMesicniChodyExecute()
{
    const io::Result<RidPom> rid = cti_pomocny_ridici_soubor(m_stav.dir_mzdy());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    m_stav.rid_pom = rid.value();
    otevriOkno(QStringLiteral("acZakladniMesicniChody"), m_stav);
    const io::Status s = zapis_pomocny_ridici_soubor(m_stav.dir_mzdy(), m_stav.rid_pom);
    if (!s)
        throw std::runtime_error(s.error().toStdString());
}

void TForm1::zuctovani(const QString &akce, bool mechanizace)
{
    const io::Status s = priprav_zuctovani(m_stav, mechanizace);
    if (!s) {
        ui::error(s.error());
        return;
    }
    otevriOkno(akce, m_stav);
}

void TForm1::acZuctovaniMezdExecute()
{
    zuctovani(QStringLiteral("acZuctovaniMezd"), false);
    // The posting wrote the month's date into the record.
    m_stav.prvni_nezuctovany_mesic = prvni_nezuctovany_mesic(m_stav.rid_mzdy);
    scMesicMezd->setValue(mesic_volice(m_stav.prvni_nezuctovany_mesic));
}

void TForm1::acZuctovaniMechanizaceExecute()
{
    zuctovani(QStringLiteral("acZuctovaniMechanizace"), true);
}

void TForm1::acSlozkaVystupuExecute()
{
    framework::otevri_slozku(framework::globals().DirVystupy);
}

void TForm1::acPortalCsszExecute()
{
    framework::otevri_dokument(
        webovaStranka(QStringLiteral("HostCssz"), hostCssz, QStringLiteral("/web/portal/fasBridge?formID=LoadForm.fo")));
}

void TForm1::acWebEPortalJmhzExecute()
{
    framework::otevri_dokument(webovaStranka(QStringLiteral("HostCssz"), hostCssz, QStringLiteral("/web/portal/sluzby-jmhz")));
}

void TForm1::acWebPokynyKVyplneniMHExecute()
{
    framework::otevri_dokument(webovaStranka(
        QStringLiteral("HostMpsv"), hostMpsv,
        QStringLiteral("/api-list/jednotne-mesicni-hlaseni-zamestnavatelu/documentation/pokyny-k-vyplneni-mh")));
}

void TForm1::acWebKatalogKontrolMHExecute()
{
    framework::otevri_dokument(webovaStranka(
        QStringLiteral("HostMpsv"), hostMpsv,
        QStringLiteral("/api-list/jednotne-mesicni-hlaseni-zamestnavatelu/documentation/katalog-kontrol-mh")));
}

} // namespace payroll
