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
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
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
    Image1->installEventFilter(this);
    setCentralWidget(Image1);

    Panel2 = new QFrame(Image1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    auto *horni = new QHBoxLayout(Panel2);
    auto *nadpis = new QLabel(QStringLiteral("Majetek"), Panel2);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    lbFirma = new QLabel(framework::textBezFirmy(), Panel2);
    lbFirma->setObjectName(QStringLiteral("lbFirma"));
    lbFirma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(30);
    ComboBox1->hide();
    Button1 = new QPushButton(QStringLiteral("Změnit"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    horni->addWidget(nadpis);
    horni->addWidget(lbFirma, 1);
    horni->addWidget(ComboBox1, 1);
    horni->addWidget(Button1);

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

    connect(Button1, &QPushButton::clicked, this, [this] { framework::guarded([this] { Button1Click(); }); });
    connect(btKonec, &QPushButton::clicked, konec, &QAction::trigger);
    connect(ComboBox1, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });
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
    lbFirma->setText(framework::textBezFirmy());
}

void TForm1::ukoncit(const QString &zprava)
{
    if (!zprava.isEmpty())
        ui::error(zprava);
    m_konec = true;
    QTimer::singleShot(0, this, &QWidget::close);
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    bool otevreno = false;
    const bool ok = framework::guarded([&] {
        VysledekOtevreni v = assets::zaloz_soubory(
            firma, {[](const QString &text) { framework::cekej(text); }, [] { framework::necekej(); }});
        if (v.stav != Otevreni::Otevreno) {
            ukoncit(v.zprava);
            return;
        }
        if (!v.zprava.isEmpty())
            ui::error(v.zprava);
        m_stav = std::move(v.majetek);
        lbFirma->setText(m_stav.firma.hlavicka);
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
    else
        framework::otevriRegistrovane(action->objectName(), this, m_stav.firma);
}

void TForm1::Button1Click()
{
    ComboBox1->clear();
    QStringList firmy = ledger::nacti_firmy(framework::globals().DirDataRoot);
    firmy.sort();
    // With nothing to choose the list could never be left.
    Button1->setVisible(firmy.isEmpty());
    ComboBox1->addItems(firmy);
    ComboBox1->setCurrentIndex(int(firmy.indexOf(m_stav.firma.nazev)));
    lbFirma->hide();
    ComboBox1->show();
    ComboBox1->setFocus();
    if (isVisible() && !firmy.isEmpty())
        ComboBox1->showPopup();
    bezFirmy();
}

void TForm1::ComboBox1Change()
{
    const QString firma = ComboBox1->currentText();
    if (firma.isEmpty())
        return;
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("ma"), firma);
    zaloz_soubory(firma);
    update();
    ComboBox1->hide();
    lbFirma->show();
    Button1->show();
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

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
