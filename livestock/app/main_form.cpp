#include "livestock/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "livestock/app/settings_form.h"
#include "livestock/app/windows.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace livestock {

struct TForm1::Akce {
    const char *caption;
    const char *name;
    bool firma; // refused while no company is open
    void (TForm1::*handler)();
};


TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvat"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    framework::setHelpFile(this, QStringLiteral("zv"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
    Image1->setScaledContents(true);
    framework::poklepNaPozadi(Image1, [this] { Image1DblClick(); });
    setCentralWidget(Image1);

    Panel1 = framework::panelOkna(Image1, QStringLiteral("Panel1"));
    auto *horni = new QHBoxLayout(Panel1);
    m_volba = std::make_unique<framework::VolbaFirmy>(Panel1, horni, QStringLiteral("btZmenitPodnik"));
    m_volba->zmenit->setText(QStringLiteral("změnit"));
    auto *nadpis = new QLabel(QStringLiteral("Zivuzid"), Panel1);
    nadpis->setObjectName(QStringLiteral("Label1"));
    horni->addWidget(nadpis);

    using T = TForm1;
    const std::vector<std::vector<Akce>> skupiny{
        {{"Zadávání pohybů", "acZadavaniPohybuMesice", true, &T::acZadavaniPohybuMesiceExecute},
         {"Ruční doplnění hodnot", "acDoplneniHodnot", true, nullptr},
         {"Seznamy dokladů", "acPohybySeznamy", true, nullptr},
         {"Prohlížení", "acPohybyProhlizeni", true, nullptr},
         {"Kategorie", "acKategorie", true, nullptr},
         {"Dodavatelé a odběratelé", "acDodavateleOdberatele", true, nullptr},
         {"Stáje", "acStaje", true, nullptr},
         {"Druhy pohybů", "acPovoleneDruhyPohybu", true, nullptr},
         {"Evidence položková", "acEvidencePolozkova", true, &T::acEvidencePolozkovaExecute},
         {"Evidence hromadná", "acEvidenceHromadna", true, &T::acEvidenceHromadnaExecute}},
        {{"Účetní předpis", "acAktualizaceUcetnihoPredpisu", true, nullptr},
         {"Zúčtování měsíčních pohybů", "acZuctovaniMesicnichPohybu", true, &T::acZuctovaniMesicnichPohybuExecute},
         {"Plán odpisů", "acPlanOdpisu", true, nullptr},
         {"Roční daňové odpisy", "acRocniDanoveOdpisy", true, nullptr},
         {"Roční převod", "acRocniPrevod", true, nullptr},
         {"Změna daňových odpisů", "acZmenaDanovychOdpisu", true, nullptr},
         {"Změna účetních odpisů", "acZmenaUcetnichOdpisu", true, nullptr},
         {"Deník zvířat", "acSestavyDenikZvirat", true, nullptr},
         {"Statistika pohybů", "acSestavyStatistikaPohybu", true, nullptr},
         {"Položkové seznamy", "acSestavyPolozkoveSeznamy", true, nullptr},
         {"Krmné dny", "acSestavyKrmneDny", true, nullptr}},
        {{"ÚE skotu", "acUESkot", true, &T::acUESkotExecute},
         {"Stájový registr skotu", "acStajovyRegistrSkotu", true, nullptr},
         {"ÚE prasat", "acUEPrasata", true, &T::acUEPrasataExecute},
         {"Stájový registr prasat", "acStajovyRegistrPrasat", true, nullptr},
         {"Smazat záznamy v měsíci", "acSmazatZaznamyVMesici", false, nullptr},
         {"Nastavení", "acNastaveni", true, &T::acNastaveniExecute}},
    };
    auto *layout = new QVBoxLayout(Image1);
    layout->addWidget(Panel1);
    auto *sloupce = new QHBoxLayout;
    for (std::size_t i = 0; i < skupiny.size(); ++i) {
        QFrame *p = framework::panelOkna(Image1, QStringLiteral("Panel%1").arg(i + 2));
        auto *l = new QVBoxLayout(p);
        for (const Akce &a : skupiny[i])
            pridejAkci(l, a);
        l->addStretch();
        sloupce->addWidget(p, 0, Qt::AlignTop);
    }
    layout->addLayout(sloupce, 1);
    QAction *zmenit = pridejAkci(nullptr, {"změnit", "acZmenitPodnik", false, &T::acZmenitPodnikExecute});
    QAction *konec = pridejAkci(nullptr, {"Konec", "acKonec", false, nullptr});
    konec->setToolTip(QStringLiteral("Ukončení programu Zivuzid"));
    konec->setShortcut(QKeySequence(Qt::Key_Escape));
    resize(800, 560);

    connect(m_volba->zmenit, &QPushButton::clicked, zmenit, &QAction::trigger);
    connect(zmenit, &QAction::changed, this, [this, zmenit] { m_volba->zmenit->setEnabled(zmenit->isEnabled()); });
    connect(m_volba->seznam, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(konec, &QAction::triggered, this, &QWidget::close);

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QAction *TForm1::pridejAkci(QVBoxLayout *skupina, const Akce &a)
{
    std::function<void(QAction *)> spust = [this](QAction *ac) { ActionList1Execute(ac); };
    if (QLatin1String(a.name) == QLatin1String("acKonec"))
        spust = nullptr;
    QAction *action = framework::akceOkna(this, QString::fromUtf8(a.caption), QString::fromLatin1(a.name), a.firma,
                                          skupina, std::move(spust));
    m_handlers.insert(action, a.handler);
    return action;
}

QAction *TForm1::akce(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TForm1::FormCreate(const QString &exeDir)
{
    const QString firma = framework::firmaPriStartu(exeDir, QStringLiteral("zv"));
    if (!firma.isEmpty())
        zaloz_soubory(firma);
    else
        bezFirmy();
    framework::necekej();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TForm1::FormShow()
{
    if (m_omezeniUplatnena)
        return;
    m_omezeniUplatnena = true;
    uplatniOmezeni();
}

void TForm1::uplatniOmezeni()
{
    const QString seznam = seznam_omezeni(framework::zorvatIni());
    for (QAction *a : actions())
        a->setEnabled(!akce_zakazana(seznam, a->objectName()));
}

void TForm1::bezFirmy()
{
    m_stav = {};
    framework::nastavAktivniFirmu(QString());
    m_volba->popisek->setText(framework::textBezFirmy());
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    using framework::StavOkna;
    const StavOkna stav = framework::otevriFirmuOkna(this, [&]() -> framework::OtevreniFirmy {
        VysledekOtevreni v = livestock::zaloz_soubory(firma, framework::prubehSCekanim());
        if (v.stav != Otevreni::Otevreno)
            return {StavOkna::Konec, v.zprava};
        m_stav = std::move(v.zvirata);
        m_volba->popisek->setText(m_stav.firma.hlavicka);
        framework::pozadiFirmy(Image1, m_stav.firma);
        return {StavOkna::Otevreno, v.zprava};
    });
    m_konec = stav == StavOkna::Konec;
    if (stav != StavOkna::Otevreno)
        bezFirmy();
    return stav == StavOkna::Otevreno;
}

void TForm1::ActionList1Execute(QAction *action)
{
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    const auto handler = m_handlers.value(action);
    if (handler)
        (this->*handler)();
    else
        otevri(action->objectName());
}

void TForm1::otevri(const QString &akce, PredaniZvirat &predani)
{
    if (const OtevriOknoZvirat okno = oknoZvirat(akce))
        okno(this, predani);
    else
        framework::otevriRegistrovane(akce, this, m_stav.firma);
}

void TForm1::otevri(const QString &akce)
{
    PredaniZvirat predani{m_stav};
    otevri(akce, predani);
}

void TForm1::acZadavaniPohybuMesiceExecute()
{
    const QString chyba = chyba_zadavani_pohybu(m_stav.rid_zvir);
    if (!chyba.isEmpty()) {
        ui::error(chyba);
        return;
    }
    PredaniZvirat predani{m_stav};
    predani.kategorieUE = m_stav.ciselniky.Zkontroluj_nastaveni_UE();
    otevri(QStringLiteral("acZadavaniPohybuMesice"), predani);
}

void TForm1::acEvidencePolozkovaExecute()
{
    pocatecniStavy(QStringLiteral("acEvidencePolozkova"), false);
}

void TForm1::acEvidenceHromadnaExecute()
{
    pocatecniStavy(QStringLiteral("acEvidenceHromadna"), true);
}

void TForm1::pocatecniStavy(const QString &akce, bool hromadna)
{
    const io::Status s = pocatecni_stavy_povoleny(m_stav.dir_zvirata, hromadna);
    if (!s) {
        ui::error(s.error());
        return;
    }
    otevri(akce);
}

void TForm1::acZuctovaniMesicnichPohybuExecute()
{
    const QString akce = QStringLiteral("acZuctovaniMesicnichPohybu");
    if (!oknoZvirat(akce) && !framework::registeredWindow(akce)) {
        otevri(akce);
        return;
    }
    const io::Result<QString> informace = priprav_zuctovani(m_stav);
    if (!informace) {
        ui::error(informace.error());
        return;
    }
    PredaniZvirat predani{m_stav};
    predani.informace = informace.value();
    otevri(akce, predani);
}

void TForm1::acUESkotExecute()
{
    otevriRegistr(QStringLiteral("acUESkot"));
}

void TForm1::acUEPrasataExecute()
{
    otevriRegistr(QStringLiteral("acUEPrasata"));
}

void TForm1::otevriRegistr(const QString &akce)
{
    const OtevriOknoZvirat okno = oknoZvirat(akce);
    if (!okno) {
        otevri(akce);
        return;
    }
    PredaniZvirat predani{m_stav};
    predani.ue_skot = pole_ue_skotu(m_stav.rid_zvir);
    predani.ue_skot_soubor = Hlaseni_o_souboru_UE_skot(m_stav.dir_zvirata);
    predani.dir_vystupy = framework::globals().DirVystupy;
    predani.ue_prasat = pole_ue_prasat(m_stav.rid_zvir);
    okno(this, predani);
    // Each registry window stores back only its own fields.
    const io::Status s = akce == QLatin1String("acUESkot") ? uloz_ue_skotu(m_stav, predani.ue_skot)
                                                           : uloz_ue_prasat(m_stav, predani.ue_prasat);
    if (!s)
        ui::error(s.error());
}

void TForm1::acNastaveniExecute()
{
    if (!m_form33)
        m_form33 = new TForm33(this);
    m_form33->otevri(m_stav);
}

void TForm1::acZmenitPodnikExecute()
{
    QStringList firmy = ledger::nacti_firmy(framework::globals().DirDataRoot);
    firmy.sort();
    // With nothing to choose the button stays, so the choice can be left.
    akce(QStringLiteral("acZmenitPodnik"))->setEnabled(firmy.isEmpty());
    m_volba->nabidni(firmy, m_stav.firma.nazev.toUpper());
    bezFirmy();
}

void TForm1::ComboBox1Change()
{
    const QString firma = framework::prevezmiVolbu(*m_volba, QStringLiteral("zv"));
    if (firma.isEmpty())
        return;
    zaloz_soubory(firma);
    akce(QStringLiteral("acZmenitPodnik"))->setEnabled(true);
    framework::dokonciVolbu(this, *m_volba, m_stav.firma);
}

void TForm1::Image1DblClick()
{
    framework::zmenPozadiFirmy(Image1, m_stav.firma);
}

} // namespace livestock
