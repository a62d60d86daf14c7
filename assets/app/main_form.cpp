#include "assets/app/main_form.h"

#include "assets/app/password_form.h"
#include "assets/app/small_asset_transfer.h"
#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace assets {

struct TForm1::Akce {
    const char *caption;
    const char *name;
    void (TForm1::*handler)();
};

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvat Majetek"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    framework::setHelpFile(this, QStringLiteral("ma"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
    Image1->setScaledContents(true);
    framework::poklepNaPozadi(Image1, [this] { Image1DblClick(); });
    setCentralWidget(Image1);

    Panel2 = new QFrame(Image1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    auto *horni = new QHBoxLayout(Panel2);
    auto *nadpis = new QLabel(QStringLiteral("Majetek"), Panel2);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    horni->addWidget(nadpis);
    m_volba = std::make_unique<framework::VolbaFirmy>(Panel2, horni, QStringLiteral("Button1"));

    using T = TForm1;
    const struct {
        const char *nazev;
        std::vector<Akce> akce;
    } skupiny[] = {
        {"Dlouhodobý majetek",
         {{"Aktualizace", "acDmAktualizace", nullptr},
          {"Zúčtování", "acDmZuctovani", nullptr},
          {"Tisk", "acDmTisk", nullptr}}},
        {"Drobný dlouhodobý majetek",
         {{"Místnosti", "acDdmMistnosti", nullptr},
          {"Osoby a skupiny", "acDdmOsobySkupiny", nullptr},
          {"Aktualizace", "acDdmAktualizace", nullptr},
          {"Tisk", "acDdmTisk", nullptr},
          {"Výběry", "acDdmVybery", nullptr}}},
        {"Různé",
         {{"Inventurní soupis a místní seznam", "acInventurniSoupis", nullptr},
          {"Roční převod", "acRocniPrevody", nullptr},
          {"Převod HIM do DHIM", "acPrevodHim2Dhim", &T::acPrevodHim2DhimExecute}}},
    };
    auto *layout = new QVBoxLayout(Image1);
    layout->addWidget(Panel2);
    auto *sloupce = new QHBoxLayout;
    int cislo = 3;
    for (const auto &s : skupiny) {
        auto *p = new QGroupBox(QString::fromUtf8(s.nazev), Image1);
        p->setObjectName(QStringLiteral("Panel%1").arg(cislo++));
        p->setAutoFillBackground(true);
        auto *l = new QVBoxLayout(p);
        for (const Akce &a : s.akce)
            pridejAkci(l, a);
        l->addStretch();
        sloupce->addWidget(p, 0, Qt::AlignTop);
    }
    layout->addLayout(sloupce, 1);
    QAction *konec = pridejAkci(nullptr, {"Konec", "acKonec", nullptr});
    konec->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *btKonec = new QPushButton(konec->text(), Image1);
    btKonec->setObjectName(QStringLiteral("btKonec"));
    layout->addWidget(btKonec, 0, Qt::AlignRight);
    resize(800, 560);

    connect(m_volba->zmenit, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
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
    const bool konec = QLatin1String(a.name) == QLatin1String("acKonec");
    framework::setTag(action, konec ? 0 : 1);
    addAction(action);
    if (!konec)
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
    const QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("ma"), {});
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

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    framework::guarded([this] {
        const io::Status s = uloz_ridici_soubor(m_stav);
        if (!s)
            ui::error(s.error());
    });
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
        VysledekOtevreni v = assets::zaloz_soubory(firma, framework::prubehSCekanim());
        if (v.stav != Otevreni::Otevreno) {
            m_konec = true;
            framework::ukonciProgram(this, v.zprava);
            return;
        }
        if (!v.zprava.isEmpty())
            ui::error(v.zprava);
        m_stav = std::move(v.majetek);
        m_volba->popisek->setText(m_stav.firma.hlavicka);
        framework::Hodnoty hodnoty(m_stav.dir_ucet);
        framework::nacti_pozadi(Image1, hodnoty);
        otevreno = true;
    });
    if (!ok || !otevreno)
        bezFirmy();
    return otevreno;
}

void TForm1::ActionList1Execute(QAction *action)
{
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    const auto handler = m_handlers.value(action);
    if (handler)
        (this->*handler)();
    else if (const OtevriOknoMajetku okno = oknoMajetku(action->objectName()))
        framework::guarded([&] { okno(this, m_stav); });
    else
        framework::otevriRegistrovane(action->objectName(), this, m_stav.firma);
}

void TForm1::Button1Click()
{
    QStringList firmy = ledger::nacti_firmy(framework::globals().DirDataRoot);
    firmy.sort();
    m_volba->nabidni(firmy, m_stav.firma.nazev);
    bezFirmy();
}

void TForm1::ComboBox1Change()
{
    const QString firma = m_volba->seznam->currentText();
    if (firma.isEmpty())
        return;
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("ma"), firma);
    zaloz_soubory(firma);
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

void TForm1::acPrevodHim2DhimExecute()
{
    const QString soubor = souborHeslaPrevodu(framework::DirAplikace());
    const bool nove = !hesloPrevoduNastaveno(soubor);
    TFHeslo dialog(nove, this);
    const bool zadano = ui::execDialog(dialog) == QDialog::Accepted;
    if (nove) {
        if (!zadano)
            return;
        const QString chyba = chybaNovehoHesla(dialog.heslo(), dialog.znovu());
        if (!chyba.isEmpty()) {
            ui::error(chyba);
            return;
        }
        if (!ulozHesloPrevodu(soubor, dialog.heslo())) {
            ui::error(QStringLiteral("Heslo nelze uložit."));
            return;
        }
    } else if (!zadano || !overHesloPrevodu(soubor, dialog.heslo())) {
        ui::error(QStringLiteral("Chybné heslo"));
        return;
    }
    prevod_him_do_dhim(m_stav.dir_inv_maj);
    ui::information(QStringLiteral("Hotovo"));
}

} // namespace assets
