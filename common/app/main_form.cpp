/*
 * Runs the main window: a company list above a row of tabs, whose actions open registers and tools
 * inside one extra tab that is otherwise hidden. Choosing a company passes through NactiFirmu,
 * which sets the global active company and reopens the registers already built. OtevriAgendu puts
 * a form into the extra tab and ZavriAktivniAgendu takes it out again, keeping the form for next
 * time. At most one form is shown there, held in m_agenda, and AktivniZalozka remembers the tab to
 * return to. Company data and registers are loaded only when first needed.
 */
#include "common/app/main_form.h"

#include "common/app/window_position.h"
#include "common/folders/folder_settings_form.h"
#include "common/reindex/reindex_form.h"
#include "common/registers/chart_of_accounts_form.h"
#include "common/registers/machines_form.h"
#include "common/registers/performances_form.h"
#include "framework/base/globals.h"
#include "framework/forms/agenda_window.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/program.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace common {

namespace {
const QString kSP = QStringLiteral("SP");
const QString kSpolecne = QStringLiteral("Spolecne");
const QString kAktivniZalozka = QStringLiteral("AktivniZalozka");
constexpr int kPosledniAgenda = 7; // tabs 0..7 hold buttons, 8 is "Aktivní agenda"
} // namespace

TfrmSpolecneHlavni::TfrmSpolecneHlavni(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    framework::nastav_styl_programu();
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("frmSpolecneHlavni"));
    setWindowTitle(QStringLiteral("Zorvat - Společné"));
    framework::setHelpFile(this, QStringLiteral("index"));

    auto *central = new QWidget(this);
    auto *horni = new QHBoxLayout;
    auto *zlaty = new QLabel(QStringLiteral("Zorvat"), central);
    zlaty->setObjectName(QStringLiteral("pnZorvat"));
    zlaty->setStyleSheet(QStringLiteral("background-color: #FFD700; font-weight: bold; padding: 6px 24px;"));
    cbFirmy = new QComboBox(central);
    cbFirmy->setObjectName(QStringLiteral("cbFirmy"));
    cbFirmy->setMaxVisibleItems(30);
    cbFirmy->setMinimumWidth(200);
    horni->addWidget(zlaty);
    horni->addWidget(cbFirmy);
    horni->addStretch();
    pcModuly = new QTabWidget(central);
    pcModuly->setObjectName(QStringLiteral("pcModuly"));
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(horni);
    layout->addWidget(pcModuly, 1);
    setCentralWidget(central);

    acUctovaOsnova = akce(QStringLiteral("acUctovaOsnova"), QStringLiteral("Účtová osnova"), &TfrmSpolecneHlavni::acUctovaOsnovaExecute);
    acVykony = akce(QStringLiteral("acVykony"), QStringLiteral("Výkony"), &TfrmSpolecneHlavni::acVykonyExecute);
    acStroje = akce(QStringLiteral("acStroje"), QStringLiteral("Stroje"), &TfrmSpolecneHlavni::acStrojeExecute);
    acObReindexaceDatovychSouboru = akce(QStringLiteral("acObReindexaceDatovychSouboru"), QStringLiteral("Reindexace dat"),
                                         &TfrmSpolecneHlavni::acObReindexaceDatovychSouboruExecute);
    AcObNastaveniSlozek = akce(QStringLiteral("AcObNastaveniSlozek"), QStringLiteral("Nastavení složek"),
                               &TfrmSpolecneHlavni::AcObNastaveniSlozekExecute);
    acZpet = akce(QStringLiteral("acZpet"), QStringLiteral("Zpět"), &TfrmSpolecneHlavni::acZpetExecute);
    // Escape returns from an open form to the tab it was started from.
    acZpet->setShortcut(QKeySequence(Qt::Key_Escape));

    // Comes before the agenda page is added, so that page gets the last index, after the button
    // tabs.
    vytvorZalozky();
    m_pgAgenda = new QWidget(pcModuly);
    m_pgAgenda->setObjectName(QStringLiteral("pgAgenda"));
    m_agendaLayout = new QVBoxLayout(m_pgAgenda);
    m_agendaLayout->setContentsMargins(0, 0, 0, 0);
    pcModuly->addTab(m_pgAgenda, QStringLiteral("Aktivní agenda"));

    // activated is sent for a choice by the user, not when the code changes the selection, so
    // filling the list does not switch companies.
    connect(cbFirmy, &QComboBox::activated, this, [this] { framework::guarded([this] { cbFirmyChange(); }); });

    // Built at once, unlike the registers. Its zpet signal closes the tab just as Escape does.
    m_reindexace = new TfrmReindexace(this);
    m_reindexace->hide();
    connect(m_reindexace, &TfrmReindexace::zpet, this, &TfrmSpolecneHlavni::ZavriAktivniAgendu);

    // The stored tab is restored before currentChanged is connected, so the first tab is filled
    // once, by the direct call below, and later ones as they are selected.
    FormCreate(exeDir);
    naplnZalozku(pcModuly->currentIndex());
    connect(pcModuly, &QTabWidget::currentChanged, this, &TfrmSpolecneHlavni::naplnZalozku);
}

// Saves the current tab for the next start. If a form is open, the tab it was opened from is
// saved, because the agenda tab cannot be restored without its form.
TfrmSpolecneHlavni::~TfrmSpolecneHlavni()
{
    int zalozka = pcModuly->currentIndex();
    if (zalozka > kPosledniAgenda)
        zalozka = AktivniZalozka;
    framework::zapis_ini_cislo(framework::zorvatIni(), kSpolecne, kAktivniZalozka, zalozka);
    disconnect(pcModuly, nullptr, this, nullptr); // no tab is built on the way out
    pcModuly->setCurrentIndex(0);
    pcModuly->setTabVisible(pcModuly->indexOf(m_pgAgenda), false);
}

QAction *TfrmSpolecneHlavni::akce(const QString &name, const QString &caption, void (TfrmSpolecneHlavni::*handler)())
{
    return framework::akceOkna(this, caption, name, 0, nullptr, [this, handler](QAction *) { (this->*handler)(); });
}

// Restores the company and the tab from the last session. A stored index outside 0 to 7, such as 8
// or -1, becomes 0.
void TfrmSpolecneHlavni::FormCreate(const QString &exeDir)
{
    framework::globals().AktivniFirma = framework::firmaPriStartu(exeDir, kSP);
    const int zalozka = framework::cti_ini_cislo(framework::zorvatIni(), kSpolecne, kAktivniZalozka, 0);
    pcModuly->setCurrentIndex(zalozka >= 0 && zalozka <= kPosledniAgenda ? zalozka : 0);
    AktivniZalozka = pcModuly->currentIndex();
    pcModuly->setTabVisible(pcModuly->indexOf(m_pgAgenda), false);
    UpdateActions();
}

void TfrmSpolecneHlavni::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // The flag makes FormShow run once, at the first show.
    if (!event->spontaneous() && !m_zobrazeno) {
        m_zobrazeno = true;
        framework::guarded([this] { FormShow(); });
    }
}

void TfrmSpolecneHlavni::FormShow()
{
    // The order matters: NactiFirmu takes the company from the selection that NactiFirmy makes.
    NactiFirmy();
    NactiFirmu();
    NactiPoziciOkna();
}

void TfrmSpolecneHlavni::NactiFirmy()
{
    // Keeps clearing and refilling the list from sending signals.
    const QSignalBlocker blok(cbFirmy);
    cbFirmy->clear();
    const QString root = framework::globals().DirDataRoot;
    if (QFileInfo(root).isDir())
        cbFirmy->addItems(ledger::nacti_firmy_uctu(root));
    // Stays -1 when the active company is not in this root. The list then shows no selection, and
    // NactiFirmu clears the active company.
    int vybrana = -1;
    for (int i = 0; i < cbFirmy->count(); ++i)
        if (cbFirmy->itemText(i).compare(framework::globals().AktivniFirma, Qt::CaseInsensitive) == 0)
            vybrana = i;
    cbFirmy->setCurrentIndex(vybrana);
}

// Makes the selected company the active one. Only its folders are set here; m_udajeZKorene marks
// that the company data are still to be read by firma.
void TfrmSpolecneHlavni::NactiFirmu()
{
    const QString nazev = cbFirmy->currentIndex() >= 0 ? cbFirmy->currentText() : QString();
    framework::globals().AktivniFirma = nazev;
    const QString root = framework::globals().DirDataRoot;
    m_firma = nazev.isEmpty() ? framework::Firma{} : framework::firmaVeSlozce(root, nazev);
    m_udajeZKorene = nazev.isEmpty() ? QString() : root;
    // Registers not yet built are skipped; registr opens them on the current company when they are
    // first wanted.
    for (SeznamRegistru *r : std::initializer_list<SeznamRegistru *>{m_osnova, m_vykony, m_stroje})
        if (r)
            r->otevri(firma());
    UpdateActions();
}

const framework::Firma &TfrmSpolecneHlavni::firma()
{
    if (!m_udajeZKorene.isEmpty()) {
        // The folders are what the registers need; the company data only add the header.
        const io::Result<framework::Firma> f = ledger::nactiFirmu(m_udajeZKorene, m_firma.nazev);
        if (f)
            m_firma = f.value();
        // Cleared after a failed read too, so the read is not repeated at each call and m_firma
        // keeps its folders. NactiFirmu sets the mark again.
        m_udajeZKorene.clear();
    }
    return m_firma;
}

void TfrmSpolecneHlavni::cbFirmyChange()
{
    // The open form is put away before its data change to another company. The choice is
    // remembered last, once NactiFirmu has set it.
    ZavriAktivniAgendu();
    NactiFirmu();
    framework::zapamatujFirmu(kSP, framework::globals().AktivniFirma);
}

void TfrmSpolecneHlavni::UpdateActions()
{
    const bool firma = !framework::globals().AktivniFirma.isEmpty();
    for (QAction *a : {acUctovaOsnova, acVykony, acStroje})
        a->setEnabled(firma);
}

// Takes the pointer by reference, so the new form is stored in the caller's member and returned as
// it is next time. It needs no reopening here, since NactiFirmu does that at each change of
// company.
template <class T> T *TfrmSpolecneHlavni::registr(T *&form)
{
    if (!form) {
        form = new T(this);
        form->hide();
        form->otevri(firma());
    }
    return form;
}

void TfrmSpolecneHlavni::OtevriAgendu(QWidget *form)
{
    // Skipped when another form is already open: storing the agenda tab would make closing return
    // to a hidden tab.
    if (pcModuly->currentWidget() != m_pgAgenda)
        AktivniZalozka = pcModuly->currentIndex();
    // Must precede the help file and m_agenda below, because closing resets both. It also allows
    // the form already shown to be opened again.
    ZavriAktivniAgendu();
    framework::VzhledGlobal(form);
    form->hide();
    framework::setHelpFile(this, framework::helpFile(form));
    form->setParent(m_pgAgenda);
    m_agendaLayout->addWidget(form);
    m_agenda = form;
    const int i = pcModuly->indexOf(m_pgAgenda);
    pcModuly->setTabText(i, QStringLiteral("   --- ") + form->windowTitle() + QStringLiteral(" ---   "));
    pcModuly->setTabVisible(i, true);
    pcModuly->setCurrentIndex(i);
    // Changing the parent hides a widget, so it has to be shown again explicitly.
    form->show();
    form->setFocus();
}

// Does nothing when no form is open, so callers need not check first.
void TfrmSpolecneHlavni::ZavriAktivniAgendu()
{
    if (!m_agenda)
        return;
    m_agenda->hide();
    m_agendaLayout->removeWidget(m_agenda);
    // The form goes back to the window as its parent and is not deleted; its state is there when
    // it is opened again.
    m_agenda->setParent(this);
    m_agenda->hide();
    m_agenda = nullptr;
    pcModuly->setTabVisible(pcModuly->indexOf(m_pgAgenda), false);
    pcModuly->setCurrentIndex(AktivniZalozka);
    framework::setHelpFile(this, QStringLiteral("Index"));
}

void TfrmSpolecneHlavni::acUctovaOsnovaExecute()
{
    // UpdateActions disables the action without a company, and this check holds for direct calls
    // too.
    if (acUctovaOsnova->isEnabled())
        OtevriAgendu(registr(m_osnova));
}

void TfrmSpolecneHlavni::acVykonyExecute()
{
    if (acVykony->isEnabled())
        OtevriAgendu(registr(m_vykony));
}

void TfrmSpolecneHlavni::acStrojeExecute()
{
    if (acStroje->isEnabled())
        OtevriAgendu(registr(m_stroje));
}

void TfrmSpolecneHlavni::acObReindexaceDatovychSouboruExecute()
{
    // Has no check of the company, so it can be opened with none selected.
    OtevriAgendu(m_reindexace);
}

void TfrmSpolecneHlavni::AcObNastaveniSlozekExecute()
{
    if (!m_nastaveniSlozek)
        m_nastaveniSlozek = new TfrmNastaveniSlozek(this);
    // A false result leaves the company, the list and the open form as they were.
    if (!m_nastaveniSlozek->ukaz())
        return;
    // Another data root: no company until the user picks one from the new list.
    ZavriAktivniAgendu();
    // Cleared before the list is filled; otherwise a company of the same name in the new root
    // would be selected.
    framework::globals().AktivniFirma.clear();
    NactiFirmy();
    NactiFirmu();
}

void TfrmSpolecneHlavni::acZpetExecute()
{
    // On the ordinary tabs Escape has no effect.
    if (pcModuly->currentWidget() == m_pgAgenda)
        ZavriAktivniAgendu();
}

void TfrmSpolecneHlavni::NactiPoziciOkna()
{
    QList<QRect> monitory;
    for (const QScreen *s : QGuiApplication::screens())
        monitory << s->geometry();
    const QScreen *primarni = QGuiApplication::primaryScreen();
    // Without a primary screen a 1920 by 1080 area stands in.
    const QRect prim = primarni ? primarni->geometry() : QRect(0, 0, 1920, 1080);
    const PoziceOkna p = common::NactiPoziciOkna(framework::zorvatIni(), prim);
    // Chosen by the saved top left corner, so a position on a monitor no longer connected leads to
    // the nearest present one.
    const QRect monitor = monitory.isEmpty() ? prim : nejblizsiMonitor(monitory, {p.left, p.top});
    setGeometry(umisteniOkna(p, monitor, prim));
    // Maximised after the geometry is set and added to the other state flags.
    if (p.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmSpolecneHlavni::UlozPoziciOkna()
{
    const bool maximalni = isMaximized();
    // The last argument is true only for a window that is neither maximised nor minimised, when
    // geometry gives its normal size.
    common::UlozPoziciOkna(framework::zorvatIni(), geometry(), maximalni, !maximalni && !isMinimized());
}

void TfrmSpolecneHlavni::closeEvent(QCloseEvent *event)
{
    // Saved before the base class handles the close, while the window still has its state.
    UlozPoziciOkna();
    QMainWindow::closeEvent(event);
}

} // namespace common
