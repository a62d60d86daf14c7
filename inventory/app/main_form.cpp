#include "inventory/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "inventory/app/parameters_form.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace inventory {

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
    framework::setHelpFile(this, QStringLiteral("za"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
    Image1->setScaledContents(true);
    framework::poklepNaPozadi(Image1, [this] { Image1DblClick(); });
    setCentralWidget(Image1);

    Panel2 = framework::panelOkna(Image1, QStringLiteral("Panel2"));
    auto *horni = new QHBoxLayout(Panel2);
    auto *nadpis = new QLabel(QStringLiteral("Zásoby"), Panel2);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    horni->addWidget(nadpis);
    m_volba = std::make_unique<framework::VolbaFirmy>(Panel2, horni, QStringLiteral("btZmenitFirmu"));

    using T = TForm1;
    const std::vector<std::vector<Akce>> skupiny{
        {{"Nastavení parametrů", "acNastaveni", true, &T::acNastaveniExecute},
         {"Materiálové skupiny", "acMaterialoveSkupiny", true, nullptr},
         {"Druhy pohybů", "acDruhyPohybu", true, nullptr}},
        {{"Tisk ceníku", "acTiskCeniku", true, nullptr},
         {"Tisk pohybů", "acTiskPohybu", true, nullptr},
         {"Inventurní soupis", "acInventurniSoupis", true, nullptr}},
        {{"Ceník a skladové karty", "acProhlizeniCeniku", true, nullptr},
         {"Tisk skladových dokladů", "acTiskDokladu", true, nullptr},
         {"Prohlížení pohybů", "acProhlizeniPohybu", true, nullptr},
         {"Zadávání měsíčních pohybů", "acCenikPohyby", true, &T::acCenikPohybyExecute},
         {"Účetní předpis", "acUcetniPredpis", true, nullptr},
         {"Zúčtování zásob", "acZuctovaniZasob", true, &T::acZuctovaniZasobExecute}},
        {{"Dohrání souborů", "acDohraniSouboru", true, nullptr},
         {"Roční převod", "acRocniPrevod", true, nullptr},
         {"Kontrola stavu zásob", "acKontrolaStavuZasob", true, nullptr}},
    };
    auto *layout = new QVBoxLayout(Image1);
    layout->addWidget(Panel2);
    auto *sloupce = new QHBoxLayout;
    for (std::size_t i = 0; i < skupiny.size(); ++i) {
        QFrame *p = framework::panelOkna(Image1, QStringLiteral("Panel%1").arg(i + 3));
        auto *l = new QVBoxLayout(p);
        for (const Akce &a : skupiny[i])
            pridejAkci(l, a);
        l->addStretch();
        sloupce->addWidget(p, 0, Qt::AlignTop);
    }
    layout->addLayout(sloupce, 1);
    QAction *zmenit = pridejAkci(nullptr, {"Změnit", "acZmenitFirmu", false, &T::acZmenitFirmuExecute});
    QAction *konec = pridejAkci(nullptr, {"Konec", "acKonec", false, nullptr});
    konec->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *btKonec = new QPushButton(konec->text(), Image1);
    btKonec->setObjectName(QStringLiteral("btKonec"));
    layout->addWidget(btKonec, 0, Qt::AlignRight);
    resize(800, 560);

    connect(m_volba->zmenit, &QPushButton::clicked, zmenit, &QAction::trigger);
    connect(btKonec, &QPushButton::clicked, konec, &QAction::trigger);
    connect(m_volba->seznam, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
    connect(konec, &QAction::triggered, this, &QWidget::close);

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QAction *TForm1::pridejAkci(QVBoxLayout *skupina, const Akce &a)
{
    auto *action = new QAction(QString::fromUtf8(a.caption), this);
    action->setObjectName(QString::fromLatin1(a.name));
    framework::setTag(action, a.firma ? 1 : 0);
    addAction(action);
    if (QLatin1String(a.name) != QLatin1String("acKonec"))
        connect(action, &QAction::triggered, this, [this, action] { framework::guarded([&] { ActionList1Execute(action); }); });
    m_handlers.insert(action, a.handler);
    if (skupina)
        framework::tlacitkoAkce(action, skupina);
    return action;
}

QAction *TForm1::akce(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TForm1::FormCreate(const QString &exeDir)
{
    framework::NastavGlobal(exeDir);
    const QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("za"), {});
    if (!firma.isEmpty())
        zaloz_soubory(firma);
    else
        bezFirmy();
    m_stav.vykony.clear();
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
    framework::nastavAktivniFirmu(QString());
    m_volba->popisek->setText(framework::textBezFirmy());
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    bool otevreno = false;
    const bool ok = framework::guarded([&] {
        VysledekOtevreni v = inventory::zaloz_soubory(firma, framework::prubehSCekanim());
        if (v.stav != Otevreni::Otevreno) {
            m_konec = true;
            framework::ukonciProgram(this, v.zprava);
            return;
        }
        if (!v.zprava.isEmpty())
            ui::error(v.zprava);
        m_stav = std::move(v.zasoby);
        cti_konfiguracni_soubor();
        framework::Hodnoty hodnoty(m_stav.dir_ucet);
        framework::nacti_pozadi(Image1, hodnoty);
        otevreno = true;
    });
    if (!ok || !otevreno)
        bezFirmy();
    return otevreno;
}

void TForm1::cti_konfiguracni_soubor()
{
    m_volba->popisek->setText(m_stav.firma.hlavicka);
}

void TForm1::Nacti_vykony()
{
    m_stav.vykony = nacti_vykony(m_stav.dir_ucet);
}

void TForm1::ActionList1Execute(QAction *action)
{
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    const auto handler = m_handlers.value(action);
    if (handler)
        (this->*handler)();
    else
        otevriRegistrovane(action->objectName());
}

bool TForm1::otevriRegistrovane(const QString &name)
{
    return framework::otevriRegistrovane(name, this, m_stav.firma);
}

void TForm1::acNastaveniExecute()
{
    if (!m_form5)
        m_form5 = new TForm5(this);
    if (!m_form5->otevri(m_stav.rid_zas, m_stav.dir_zasoby, m_stav.firma.hlavicka))
        return;
    m_stav.rid_zas = m_form5->rid();
    m_stav.dir_ucetnictvi = dir_ucetnictvi(m_stav.rid_zas, m_stav.firma.nazev);
}

void TForm1::acCenikPohybyExecute()
{
    if (m_stav.vykony.isEmpty())
        Nacti_vykony();
    otevriRegistrovane(QStringLiteral("acCenikPohyby"));
}

void TForm1::acZuctovaniZasobExecute()
{
    if (!framework::registeredWindow(QStringLiteral("acZuctovaniZasob"))) {
        otevriRegistrovane(QStringLiteral("acZuctovaniZasob"));
        return;
    }
    const io::Result<QString> informace = priprav_zuctovani(m_stav);
    if (!informace) {
        ui::error(informace.error());
        return;
    }
    m_informaceZuctovani = informace.value();
    otevriRegistrovane(QStringLiteral("acZuctovaniZasob"));
}

void TForm1::acZmenitFirmuExecute()
{
    QStringList firmy = ledger::nacti_firmy(framework::globals().DirDataRoot);
    firmy.sort();
    m_volba->nabidni(firmy, m_stav.firma.nazev.toUpper());
    bezFirmy();
}

void TForm1::ComboBox1Change()
{
    const QString firma = m_volba->seznam->currentText();
    if (firma.isEmpty())
        return;
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("za"), firma);
    zaloz_soubory(firma);
    m_stav.vykony.clear();
    update();
    m_volba->zavri();
    if (m_stav.maFirmu())
        framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::Image1DblClick()
{
    if (!m_stav.maFirmu())
        return;
    framework::guarded([this] {
        framework::Hodnoty hodnoty(m_stav.dir_ucet);
        framework::vyber_pozadi(Image1, hodnoty);
    });
}

} // namespace inventory
