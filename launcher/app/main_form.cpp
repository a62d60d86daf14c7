/*
 * Runs the launcher's main window, from which the user starts agenda programs, makes backups,
 * fetches a new release and opens help or remote support. The constructor only builds widgets and
 * connects actions; the first show loads the backup time, counts changed companies and checks the
 * version. Starting an agenda program hides the window and waits in a local event loop, after
 * which the window returns and the companies are counted again. The version check sets the panel's
 * state, and the panel's cursor then decides whether a click starts a download. Errors thrown
 * inside framework::guarded reach the user as a message box.
 */
#include "launcher/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/shell.h"
#include "launcher/backup/backup_form.h"
#include "launcher/backup/backups.h"
#include "launcher/settings/installation.h"
#include "launcher/update/update_check.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"
#include "platform/net/httpclient.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <stdexcept>

namespace launcher {

// Only the left button emits clicked, but each release still goes on to QLabel. Whether the click
// has an effect is decided in TFHlavni::pnVerzeClick.
void TPanelVerze::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order of the buttons. With the launcher in /x/Zorvat,
// "../Ucet/Ledgix" becomes /x/Ucet/Ledgix once the constructor's lambda has joined and cleaned the
// path.
const std::vector<TFHlavni::Modul> &TFHlavni::moduly()
{
    static const std::vector<Modul> m{
        {"acUcetnictvi", "Účetnictví", "../Ucet/Ledgix"},
        {"acMzdy", "Mzdy", "../Wagix8/Wagix"},
        {"acMajetek", "Majetek", "../Inv_maj/Him"},
        {"acFaktury", "Faktury", "../Faktury/Faktury"},
        {"acZasoby", "Zásoby", "../Zasoby/Zasoby"},
        {"acZvirata", "Zivuzid", "../Zvirata/Zvirata"},
        {"acObsluzne", "Obslužné", "../Firma/Obsluzne"},
        {"acSpolecne", "Společné", "../Spolecne/Spolecne"},
    };
    return m;
}

namespace {

// The button's name comes from the action's: the first two letters are replaced by "bt", so acMzdy
// gives btMzdy. The action must therefore be named before this call. As default action it also
// passes on its text and enabled state, so disabling m_acZalohovat greys its button.
QToolButton *tlacitko(QAction *a, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(30);
    return b;
}

// The system's reason for a failed start, in the words the user knows from the system.
QString duvodSelhani(const QString &program)
{
    const QFileInfo f(program);
    // Existence is tested first, because a missing file is not executable either and would be
    // reported as access denied.
    if (!f.exists())
        return QStringLiteral("Systém nemůže nalézt uvedený soubor.");
    // A folder can carry the execute permission, so isExecutable alone would let it through.
    if (f.isDir() || !f.isExecutable())
        return QStringLiteral("Přístup byl odepřen.");
    return QStringLiteral("Program nelze spustit.");
}

} // namespace

TFHlavni::TFHlavni(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent), m_stav(StavVerze::Zjistuji)
{
    framework::nastav_styl_programu();
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("FHlavni"));
    setWindowTitle(QStringLiteral("Zorvat - Ekonomický systém"));
    framework::setHelpFile(this, QStringLiteral("index"));
    ReleaseProgramu = ZORVAT_RELEASE;
    framework::NastavGlobal(exeDir);

    auto *central = new QWidget(this);
    auto *sloupec = new QVBoxLayout;
    auto *lbZorvat = new QLabel(QStringLiteral("Zorvat"), central);
    lbZorvat->setObjectName(QStringLiteral("lbZorvat"));
    lbZorvat->setAlignment(Qt::AlignCenter);
    lbZorvat->setStyleSheet(QStringLiteral("color: #d4a017; font-size: 22pt; font-weight: bold;"));
    sloupec->addWidget(lbZorvat);

    m_scInfo = new QPlainTextEdit(central);
    m_scInfo->setObjectName(QStringLiteral("scInfo"));
    m_scInfo->setReadOnly(true);
    m_scInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pnVerze = new TPanelVerze(textStavu(StavVerze::Zjistuji), central);
    m_pnVerze->setObjectName(QStringLiteral("pnVerze"));
    m_pnVerze->setAlignment(Qt::AlignCenter);
    m_pnVerze->setFrameShape(QFrame::Panel);
    m_pnVerze->setMinimumHeight(26);

    for (const Modul &m : moduly()) {
        QAction *a = akce(QString::fromLatin1(m.akce), QString::fromUtf8(m.popis));
        const QString relativni = QString::fromLatin1(m.program);
        // The path is captured by value because the loop's variables are gone when the action
        // fires. DirAplikace is read at the click, not here.
        connect(a, &QAction::triggered, this, [this, relativni] {
            framework::guarded([&] { spust_a_cekej(QDir::cleanPath(io::joinPath(framework::DirAplikace(), relativni))); });
        });
        sloupec->addWidget(tlacitko(a, central));
    }
    sloupec->addStretch(1);

    QAction *acVzdalenaPomoc = akce(QStringLiteral("acVzdalenaPomoc"), QStringLiteral("Vzdálená pomoc"));
    connect(acVzdalenaPomoc, &QAction::triggered, this, &TFHlavni::stahni_vzdalenou_pomoc);
    m_acZalohovat = akce(QStringLiteral("acZalohovat"), QStringLiteral("Zálohování"));
    connect(m_acZalohovat, &QAction::triggered, this, [this] {
        framework::guarded([&] {
            TForm158 *dlg = dialogZalohovani();
            dlg->priprav();
            ui::execDialog(*dlg);
        });
        // Runs after a cancelled or failed backup too. After a finished one the dialog has moved
        // posledni_zalohovani forward, so the folders are compared with the new time.
        nastav_zalohovani();
    });
    QAction *acNapoveda = akce(QStringLiteral("acNapoveda"), QStringLiteral("Nápověda"));
    connect(acNapoveda, &QAction::triggered, this, &TFHlavni::acNapovedaExecute);
    QAction *acKonec = akce(QStringLiteral("acKonec"), QStringLiteral("konec"));
    acKonec->setShortcut(Qt::Key_Escape);
    // This action gets no button, and a shortcut works only for an action that belongs to a
    // widget, so it is added to the window itself.
    addAction(acKonec);
    connect(acKonec, &QAction::triggered, this, &QWidget::close);
    for (QAction *a : {acVzdalenaPomoc, m_acZalohovat, acNapoveda})
        sloupec->addWidget(tlacitko(a, central));

    auto *horni = new QHBoxLayout;
    horni->addLayout(sloupec);
    horni->addWidget(m_scInfo, 1);
    auto *l = new QVBoxLayout(central);
    l->addLayout(horni, 1);
    l->addWidget(m_pnVerze);
    setCentralWidget(central);
    resize(720, 520);
    connect(m_pnVerze, &TPanelVerze::clicked, this, &TFHlavni::pnVerzeClick);

    m_scInfo->setFocus();
}

TFHlavni::~TFHlavni() = default;

// The window owns the action. The focus handler is connected before the caller's own, and Qt runs
// them in that order, so the focus has moved before the action's work begins.
QAction *TFHlavni::akce(const QString &name, const QString &caption)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    // The news memo keeps the focus, also while an action runs.
    connect(a, &QAction::triggered, this, [this] { m_scInfo->setFocus(); });
    return a;
}

// The window is shown again after each agenda program, so the start work has to be tied to the
// first show event.
void TFHlavni::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_zobrazeno)
        return;
    // Set before the work, so that a failure or another show event during it does not start it
    // twice.
    m_zobrazeno = true;
    framework::guarded([&] { zobrazeni(); });
}

// The order matters: the backup time must be loaded before nastav_zalohovani compares folders with
// it. The version check comes last, so a slow server does not hold up the rest.
void TFHlavni::zobrazeni()
{
    setWindowTitle(QStringLiteral("Zorvat verze %1").arg(ReleaseProgramu));
    QDir().mkpath(io::mapWindowsPath(QStringLiteral("C:\\ZorvatZalohy")));
    // A first start records the current time, so it finds nothing to back up.
    posledni_zalohovani = nactiPosledniZalohovani(framework::zorvatIni(), io::Clock::now());
    // Written back even when it was just read, so that a first start leaves a time for the next
    // start to compare with.
    ulozPosledniZalohovani(framework::zorvatIni(), posledni_zalohovani);
    nastav_zalohovani();
    zjisti_novou_verzi();
}

// Made on first use and then reused; this window is its parent and deletes it. The dialog gets a
// pointer to posledni_zalohovani, so a finished backup updates this window's field directly.
TForm158 *TFHlavni::dialogZalohovani()
{
    if (!m_zalohovani)
        m_zalohovani = new TForm158(&posledni_zalohovani, this);
    return m_zalohovani;
}

// The action is enabled when at least one company changed after posledni_zalohovani. If the count
// throws, it keeps its former state.
void TFHlavni::nastav_zalohovani()
{
    // The backup dialog is made when it is first shown, not to count the folders.
    framework::guarded([&] {
        m_acZalohovat->setEnabled(!zjistiZmeneneFirmy(framework::globals().DirDataRoot, posledni_zalohovani).isEmpty());
    });
}

void TFHlavni::spust_a_cekej(const QString &program)
{
    hide();
    // Brings the window back on each way out, the throw below included. The stack unwinds before
    // the caller's guarded reports the error, so the message appears with the launcher visible
    // again.
    const auto zpet = qScopeGuard([this] { vratDopredu(); });

    QProcess proces;
    proces.setProgram(program);
    proces.setArguments({});
    proces.setWorkingDirectory(QFileInfo(program).absolutePath());
    proces.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop cekani;
    // A process that never started emits no finished signal, so FailedToStart has to end the wait
    // as well. A crash emits both errorOccurred and finished, and the latter is enough.
    connect(&proces, &QProcess::finished, &cekani, &QEventLoop::quit);
    connect(&proces, &QProcess::errorOccurred, &cekani, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            cekani.quit();
    });
    // The start can fail before the loop runs. The quit would then be lost and exec would wait
    // forever, hence the state check before it.
    proces.start();
    // The launcher keeps painting and running its timers while the program runs.
    if (proces.state() != QProcess::NotRunning)
        cekani.exec();
    // Only a failed start is reported; a crash or a non-zero exit code just brings the launcher
    // back.
    if (proces.error() == QProcess::FailedToStart) {
        qWarning().noquote() << "cannot start" << program << ":" << proces.errorString();
        throw std::runtime_error(duvodSelhani(program).toStdString());
    }
}

void TFHlavni::vratDopredu()
{
    // The program may have changed a company: what there is to back up is counted again.
    nastav_zalohovani();
    show();
    // Clears the minimized flag alone, so a maximized window comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    raise();
    activateWindow();
    m_scInfo->setFocus();
}

// Sets the text, colour and cursor together. The cursor is more than decoration, since
// pnVerzeClick reads it: Nova, StazeniSelhalo and Odlozeno get the hand, the other states the
// arrow. The number nova goes into the text, so Nova with 373 offers version 373.
void TFHlavni::nastavStav(StavVerze stav, int nova)
{
    m_stav = stav;
    if (stav == StavVerze::Skryto) {
        m_pnVerze->hide();
        return;
    }
    m_pnVerze->setText(textStavu(stav, nova));
    QString look;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    switch (stav) {
    case StavVerze::Nova:
        look = QStringLiteral("color: red; text-decoration: underline;");
        cursor = Qt::PointingHandCursor;
        break;
    case StavVerze::Aktualni:
    case StavVerze::BezPripojeni:
        look = QStringLiteral("color: grey;");
        break;
    case StavVerze::StazeniSelhalo:
    case StavVerze::Odlozeno:
        cursor = Qt::PointingHandCursor;
        break;
    // Stahuji ends up here with the arrow cursor, so a click handled during a download does not
    // start a second one.
    default:
        break;
    }
    m_pnVerze->setStyleSheet(look);
    m_pnVerze->setCursor(cursor);
    m_pnVerze->show();
}

void TFHlavni::zjisti_novou_verzi()
{
    const Instalace s = nactiInstalaci();
    // The client is kept between checks and replaced only when the configured time limit has
    // changed.
    if (!m_http || m_http->timeoutMs() != s.limitMs)
        m_http = std::make_unique<net::HttpClient>(s.limitMs);
    const KontrolaVerze k = zjistiNovouVerzi(*m_http, s, ReleaseProgramu);
    soubor_ke_stazeni = k.soubor_ke_stazeni;
    nastavStav(k.stav, k.nova);
    // Without news the memo keeps the text it has.
    if (k.novinky)
        m_scInfo->setPlainText(*k.novinky);
}

void TFHlavni::pnVerzeClick()
{
    if (m_pnVerze->cursor().shape() != Qt::PointingHandCursor || soubor_ke_stazeni.isEmpty())
        return;
    framework::guarded([&] {
        const Instalace s = nactiInstalaci();
        if (!m_http)
            m_http = std::make_unique<net::HttpClient>(s.limitMs);
        const QString slozka = framework::slozka_stazene();

        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto kurzor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        nastavStav(StavVerze::Stahuji);
        // Lets the panel show the new state before the download, which blocks until it is done.
        QApplication::processEvents();
        const auto stazeno = stahniAOver(*m_http, s, soubor_ke_stazeni, slozka);
        // The guard covers a throw from the download. On the normal way the cursor is restored
        // here by hand, so that the message boxes below do not appear under the wait cursor;
        // dismissing the guard keeps it from being restored twice.
        kurzor.dismiss();
        QApplication::restoreOverrideCursor();
        if (!stazeno) {
            nastavStav(StavVerze::StazeniSelhalo);
            ui::error(stazeno.error());
            return;
        }
        // Nothing downloaded is run from here: the user starts the verified installer.
        if (framework::dotaz(QStringLiteral("Aplikace je stažena. Chcete ji nyní nainstalovat a ukončit program?"))) {
            framework::otevri_slozku(slozka);
            emit ukoncit();
        } else {
            nastavStav(StavVerze::Odlozeno);
        }
    });
}

// A configured command wins over an address, and with neither the user is told that nothing is
// set. The settings are read at each call, so a change takes effect without a restart.
void TFHlavni::stahni_vzdalenou_pomoc()
{
    framework::guarded([&] {
        const Instalace s = nactiInstalaci();
        if (!s.pomocPrikaz.isEmpty()) {
            QString program = s.pomocPrikaz;
            // Only a relative path with a slash is tied to the launcher's folder. "tools/help" is
            // looked up there, while a bare "help" is left for the system to find on its search
            // path.
            if (QFileInfo(program).isRelative() && program.contains(QLatin1Char('/')))
                program = QDir::cleanPath(io::joinPath(framework::DirAplikace(), program));
            if (!QProcess::startDetached(program, s.pomocArgumenty, framework::DirAplikace())) {
                qWarning().noquote() << "cannot start remote support" << program;
                ui::error(QStringLiteral("Vzdálenou pomoc se nepodařilo spustit."));
            }
            return;
        }
        if (!s.pomocAdresa.isEmpty()) {
            framework::otevri_dokument(s.pomocAdresa);
            return;
        }
        ui::information(QStringLiteral("Vzdálená pomoc není nastavena."));
    });
}

void TFHlavni::acNapovedaExecute()
{
    framework::guarded([&] { framework::napoveda(QStringLiteral("index")); });
}

void TFHlavni::closeEvent(QCloseEvent *event)
{
    framework::guarded([&] {
        // The return leaves only the lambda. The close is accepted below whether the question is
        // turned off, nothing has changed, the dialog is cancelled or an error is thrown.
        if (!framework::cti_ini_bool(framework::zorvatIni(), QStringLiteral("Backup"), QStringLiteral("dotaz"), true))
            return;
        TForm158 *dlg = dialogZalohovani();
        if (dlg->zjisti_datove_slozky() > 0) {
            dlg->priprav();
            ui::execDialog(*dlg);
        }
    });
    event->accept();
}

} // namespace launcher
