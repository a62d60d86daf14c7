#include "invoicing/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/window_registry.h"
#include "invoicing/app/windows.h"
#include "invoicing/data/received_invoice_book.h"
#include "invoicing/posting/journal_transfer.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace invoicing {

struct TForm1::Akce {
    const char *caption;
    const char *name;
    bool firma; // tag 1: refused while no company is open
    void (TForm1::*handler)();
};

namespace {
const QString kKlic = QStringLiteral("fa");
} // namespace

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvat"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    framework::setHelpFile(this, QStringLiteral("fa"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
    Image1->setScaledContents(true);
    framework::poklepNaPozadi(Image1, [this] { Image1DblClick(); });
    setCentralWidget(Image1);
    auto *layout = new QVBoxLayout(Image1);

    Panel2 = new QFrame(Image1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    auto *horni = new QHBoxLayout(Panel2);
    auto *nadpis = new QLabel(QStringLiteral("Faktury"), Panel2);
    nadpis->setObjectName(QStringLiteral("Panel6"));
    horni->addWidget(nadpis);
    m_volba = std::make_unique<framework::VolbaFirmy>(Panel2, horni, QStringLiteral("btZmenitPodnik"));
    layout->addWidget(Panel2);

    lbPolozekNaPrevod = new QLabel(Image1);
    lbPolozekNaPrevod->setObjectName(QStringLiteral("lbPolozekNaPrevod"));
    lbPocitac = new QLabel(Image1);
    lbPocitac->setObjectName(QStringLiteral("lbPocitac"));
    layout->addWidget(lbPolozekNaPrevod);
    layout->addWidget(lbPocitac);

    using T = TForm1;
    const Akce ruzne[] = {{"Adresy", "acAdresar", true, nullptr},
                          {"Vlastní bankovní účty", "acBankovniUcty", true, nullptr},
                          {"Roční převod", "acRocniPrevod", true, nullptr}};
    const Akce vydane[] = {{"Fakturace", "acFakturace", true, &T::acFakturaceExecute},
                           {"Fakturace skladová", "acFakturaceSkladova", true, &T::acFakturaceSkladovaExecute},
                           {"Zrušení skladové fakturace", "acZruseniSkladoveFakturace", true,
                            &T::acZruseniSkladoveFakturaceExecute},
                           {"Odběrná místa", "acAktivaceOdbernihoMista", true, nullptr},
                           {"Archiv faktur", "acArchivFaktur", true, nullptr},
                           {"Úroky z prodlení", "acUrokyZProdleni", true, &T::acUrokyZProdleniExecute},
                           {"Neskladové položky", "acNeskladovePolozky", false, nullptr}};
    const Akce prijate[] = {{"Aktualizace", "acFapAktualizace", true, &T::acFapAktualizaceExecute},
                            {"Bankovní příkazy", "acFapBankovniPrikazy", true, &T::acFapBankovniPrikazyExecute},
                            {"Tisk", "acFapTisk", true, nullptr},
                            {"Servisní chody", "acFapServisniChody", true, &T::acFapServisniChodyExecute},
                            {"Kontrola na účetnictví", "acFapKontrolaNaUcetnictvi", true, nullptr}};
    auto *sloupce = new QHBoxLayout;
    QVBoxLayout *l = nullptr;
    sloupce->addWidget(skupina(QStringLiteral("Panel3"), QStringLiteral("Různé"), l), 0, Qt::AlignTop);
    for (const Akce &a : ruzne)
        pridejAkci(l, a);
    sloupce->addWidget(skupina(QStringLiteral("Panel4"), QStringLiteral("Vydané faktury"), l), 0, Qt::AlignTop);
    for (const Akce &a : vydane)
        pridejAkci(l, a);
    sloupce->addWidget(skupina(QStringLiteral("Panel5"), QStringLiteral("Přijaté faktury - kniha"), l), 0, Qt::AlignTop);
    scCisloKnihy = new QLineEdit(l->parentWidget());
    scCisloKnihy->setObjectName(QStringLiteral("scCisloKnihy"));
    scCisloKnihy->setMaximumWidth(40);
    framework::filtrujCelaCisla(scCisloKnihy, 2);
    l->addWidget(scCisloKnihy);
    for (const Akce &a : prijate)
        pridejAkci(l, a);
    layout->addLayout(sloupce, 1);

    pnPrubeh = new QFrame(Image1);
    pnPrubeh->setObjectName(QStringLiteral("pnPrubeh"));
    pnPrubeh->setFrameShape(QFrame::Panel);
    pnPrubeh->setAutoFillBackground(true);
    auto *prubeh = new QHBoxLayout(pnPrubeh);
    lbPrubeh = new QLabel(pnPrubeh);
    lbPrubeh->setObjectName(QStringLiteral("lbPrubeh"));
    btPrerusit = new QPushButton(QStringLiteral("přerušit"), pnPrubeh);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));
    ProgressBar1 = new QProgressBar(pnPrubeh);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    prubeh->addWidget(lbPrubeh, 1);
    prubeh->addWidget(ProgressBar1, 1);
    prubeh->addWidget(btPrerusit);
    pnPrubeh->hide();
    layout->addWidget(pnPrubeh);

    QAction *zmenit = pridejAkci(nullptr, {"Změnit", "acZmenitPodnik", false, &T::acZmenitPodnikExecute});
    QAction *konec = pridejAkci(nullptr, {"Konec", "acKonec", false, &T::acKonecExecute});
    konec->setShortcut(QKeySequence(Qt::Key_Escape));
    auto *btKonec = new QPushButton(konec->text(), Image1);
    btKonec->setObjectName(QStringLiteral("btKonec"));
    layout->addWidget(btKonec, 0, Qt::AlignRight);
    resize(820, 580);

    connect(m_volba->zmenit, &QPushButton::clicked, zmenit, &QAction::trigger);
    connect(btKonec, &QPushButton::clicked, konec, &QAction::trigger);
    connect(btPrerusit, &QPushButton::clicked, this, &TForm1::btPrerusitClick);
    connect(scCisloKnihy, &QLineEdit::textChanged, this, &TForm1::scCisloKnihyChange);
    connect(m_volba->seznam, &QComboBox::activated, this, [this] { framework::guarded([this] { ComboBox1Change(); }); });

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

QFrame *TForm1::skupina(const QString &name, const QString &titulek, QVBoxLayout *&sloupec)
{
    auto *p = new QFrame(Image1);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    sloupec = new QVBoxLayout(p);
    auto *t = new QLabel(titulek, p);
    t->setObjectName(name + QStringLiteral("Titulek"));
    sloupec->addWidget(t);
    return p;
}

QAction *TForm1::pridejAkci(QVBoxLayout *sloupec, const Akce &a)
{
    QAction *akce = framework::pridejAkci(this, QString::fromLatin1(a.name), QString::fromUtf8(a.caption));
    framework::setTag(akce, a.firma ? 1 : 0);
    m_handlers.insert(akce, a.handler);
    connect(akce, &QAction::triggered, this, [this, akce] { framework::guarded([&] { ActionList1Execute(akce); }); });
    if (sloupec)
        framework::tlacitkoAkce(akce, sloupec);
    return akce;
}

QAction *TForm1::akce(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TForm1::FormCreate(const QString &exeDir)
{
    framework::NastavGlobal(exeDir);
    const QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), kKlic, {});
    if (!firma.isEmpty())
        zaloz_soubory(firma);
    else
        bezFirmy();
    lbPolozekNaPrevod->clear();
    lbPocitac->clear();
    scCisloKnihy->setText(QStringLiteral("1"));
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
    ulozRidiciSoubory();
    if (m_stav.maFirmu() && ledger::maTabulku(m_stav.dir_faktury, ledger::tabulkaUctovano())
        && framework::dotaz(QStringLiteral("Zúčtované položky převést do účetnictví?")))
        preved_provizorni_polozky_do_ucetnictvi();
}

void TForm1::preved_provizorni_polozky_do_ucetnictvi()
{
    zobrazPrubeh(QStringLiteral("NAHRÁVÁM  DOSUD  ZÚČTOVANÉ  POLOŽKY."), 12);
    btPrerusit->setEnabled(true);
    QCoreApplication::processEvents();
    PrubehPrevodu prubeh;
    prubeh.zacatek = [this](int maximum) { ProgressBar1->setRange(0, maximum); };
    prubeh.krok = [this](int hotovo) {
        posunPrubeh(hotovo);
        QCoreApplication::processEvents();
        if (hotovo == 12)
            btPrerusit->setEnabled(false);
        return !m_preruseni;
    };
    const VysledekPrevodu v = invoicing::preved_provizorni_polozky_do_ucetnictvi(m_stav, prubeh);
    skryjPrubeh();
    btPrerusit->setEnabled(true);
    if (v.zprava.isEmpty())
        return;
    if (v.konec == KonecPrevodu::Prevedeno || v.konec == KonecPrevodu::Uzavreno || v.konec == KonecPrevodu::Pouzivano)
        ui::information(v.zprava);
    else
        ui::error(v.zprava);
}

void TForm1::ulozRidiciSoubory()
{
    if (const io::Status s = uloz_ridici_soubory(m_stav); !s)
        ui::error(s.error());
}

void TForm1::bezFirmy()
{
    m_stav = {};
    framework::nastavAktivniFirmu(QString());
    m_volba->popisek->setText(framework::textBezFirmy());
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    std::optional<VysledekOtevreni> v;
    framework::guarded([&] {
        v = invoicing::zaloz_soubory(
            firma, [](const QString &otazka) { return framework::dotaz(otazka); }, framework::prubehSCekanim());
    });
    if (v && v->stav != Otevreni::Otevreno) {
        m_konec = true;
        framework::ukonciProgram(this, v->zprava);
    }
    if (!v || v->stav != Otevreni::Otevreno) {
        bezFirmy();
        return false;
    }
    if (!v->zprava.isEmpty())
        ui::error(v->zprava);
    m_stav = std::move(v->faktury);
    cti_konfiguracni_soubor();
    lbPocitac->setText(popis_pocitace(m_stav.rid_fa_z.kde_je_ucetnictvi, m_stav.dir_ucet, m_stav.dir_ucetnictvi));
    framework::guarded([this] {
        framework::Hodnoty hodnoty(m_stav.dir_ucet);
        framework::nacti_pozadi(Image1, hodnoty);
    });
    return true;
}

void TForm1::cti_konfiguracni_soubor()
{
    m_volba->popisek->setText(m_stav.firma.hlavicka);
}

void TForm1::ActionList1Execute(QAction *action)
{
    if (!framework::smiBezetAkce(action, m_stav.maFirmu()))
        return;
    const auto handler = m_handlers.value(action);
    if (handler)
        (this->*handler)();
    else
        otevriOkno(action->objectName());
}

bool TForm1::otevriOkno(const QString &akce, int kniha, RidKni *ridKni)
{
    if (const OtevriOknoFaktur otevri = oknoFaktur(akce)) {
        Predani p{m_stav, kniha, ridKni};
        otevri(this, p);
        // A raised invoice number survives a crash or a change of company.
        ulozRidiciSoubory();
        return true;
    }
    return framework::otevriRegistrovane(akce, this, m_stav.firma);
}

void TForm1::acFakturaceExecute()
{
    m_stav.seznamy = nacti_seznamy(m_stav.dir_ucet);
    if (!otevriOkno(QStringLiteral("acFakturace")))
        return;
    lbPocitac->setText(nastav_ucetnictvi(m_stav, m_stav.rid_fa_z.kde_je_ucetnictvi));
    lbPolozekNaPrevod->setText(kolik_polozek_ceka_na_zuctovani(m_stav.dir_faktury));
}

void TForm1::acFakturaceSkladovaExecute()
{
    const ChybejiciSoubory chybi = testuj_zasoby(m_stav.dir_zasoby);
    if (chybi.konec()) {
        ui::error(chybi.zprava());
        return;
    }
    if (!otevriOkno(QStringLiteral("acFakturaceSkladova")))
        return;
    lbPocitac->setText(nastav_ucetnictvi(m_stav, m_stav.rid_fa_s.kde_je_ucetnictvi));
    lbPolozekNaPrevod->setText(kolik_polozek_ceka_na_zuctovani(m_stav.dir_faktury));
}

void TForm1::acZruseniSkladoveFakturaceExecute()
{
    const ChybejiciSoubory chybi = testuj_zasoby(m_stav.dir_zasoby);
    if (chybi.konec()) {
        ui::error(chybi.zprava());
        return;
    }
    otevriOkno(QStringLiteral("acZruseniSkladoveFakturace"));
}

void TForm1::acUrokyZProdleniExecute()
{
    nastav_ucetnictvi(m_stav, m_stav.rid_fa_z.kde_je_ucetnictvi);
    const QString chybi = chybi_denik_pro_uroky(m_stav.dir_ucetnictvi);
    if (!chybi.isEmpty()) {
        ui::error(chybi);
        return;
    }
    otevriOkno(QStringLiteral("acUrokyZProdleni"));
}

void TForm1::scCisloKnihyChange()
{
    const bool platne = cislo_knihy(scCisloKnihy->text()).has_value();
    akce(QStringLiteral("acFapAktualizace"))->setEnabled(platne);
    akce(QStringLiteral("acFapServisniChody"))->setEnabled(platne);
}

void TForm1::otevriKnihu(const QString &akce)
{
    const std::optional<int> n = cislo_knihy(scCisloKnihy->text());
    if (!n)
        return;
    {
        db::Database faktury(m_stav.dir_faktury);
        zaloz_knihu_faktur(faktury, *n);
    }
    otevriOkno(akce, *n);
}

void TForm1::acFapAktualizaceExecute()
{
    otevriKnihu(QStringLiteral("acFapAktualizace"));
}

void TForm1::acFapServisniChodyExecute()
{
    otevriKnihu(QStringLiteral("acFapServisniChody"));
}

void TForm1::acFapBankovniPrikazyExecute()
{
    const QString akce = QStringLiteral("acFapBankovniPrikazy");
    if (!oknoFaktur(akce)) {
        framework::otevriRegistrovane(akce, this, m_stav.firma);
        return;
    }
    io::Result<RidKni> rid = cti_ridici_soubor_pro_knihu_faktur(m_stav.dir_faktury);
    if (!rid) {
        ui::error(rid.error());
        return;
    }
    otevriOkno(akce, 0, &rid.value());
    const io::Status s = Zapis_ridici_soubor_pro_knihu_faktur(m_stav.dir_faktury, rid.value());
    if (!s)
        ui::error(s.error());
}

void TForm1::acZmenitPodnikExecute()
{
    // What the company left changed (raised invoice numbers above all) is kept before it goes.
    ulozRidiciSoubory();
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
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), kKlic, firma);
    zaloz_soubory(firma);
    update();
    m_volba->zavri();
    if (m_stav.maFirmu())
        framework::notifyCompanyChanged(m_stav.firma);
}

void TForm1::acKonecExecute()
{
    if (pnPrubeh->isVisible()) {
        btPrerusitClick();
        return;
    }
    close();
}

void TForm1::btPrerusitClick()
{
    m_preruseni = true;
}

void TForm1::zobrazPrubeh(const QString &text, int maximum)
{
    m_preruseni = false;
    lbPrubeh->setText(text);
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(0);
    pnPrubeh->show();
}

void TForm1::posunPrubeh(int hodnota)
{
    ProgressBar1->setValue(hodnota);
}

void TForm1::skryjPrubeh()
{
    pnPrubeh->hide();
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

} // namespace invoicing
