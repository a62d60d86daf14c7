/*
 * Shows the target folder and the companies changed since the last backup, and archives them one
 * by one with a progress bar. priprav must be called before each showing: it loads the settings,
 * fills the list and starts the timer that keeps testing whether the target can be reached. The
 * list shown in the memo is also the list of work for the run. The time of the last backup belongs
 * to the caller and moves forward only after all listed companies are archived.
 */
#include "launcher/backup/backup_form.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "launcher/backup/backups.h"
#include "launcher/backup/password_form.h"
#include "launcher/settings/installation.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace launcher {

// The dialog keeps the pointer and writes through it after a backup, so the QDateTime must outlive
// the dialog.
TForm158::TForm158(QDateTime *posledni_zalohovani, QWidget *parent)
    : QDialog(parent), m_posledni(posledni_zalohovani)
{
    setObjectName(QStringLiteral("Form158"));
    setWindowTitle(QStringLiteral("Zálohování dat"));

    auto *lbKam = new QLabel(QStringLiteral("Kam zálohovat"), this);
    m_scBackupRoot = new QLabel(this);
    m_scBackupRoot->setObjectName(QStringLiteral("scBackupRoot"));
    m_scBackupRoot->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter turns a mouse release on the path into
    // acZmenicCil.
    m_scBackupRoot->installEventFilter(this);
    auto *lbFirmy = new QLabel(QStringLiteral("Změněné firmy"), this);
    m_scFirmy = new QPlainTextEdit(this);
    m_scFirmy->setObjectName(QStringLiteral("scFirmy"));
    m_scFirmy->setReadOnly(true);
    m_scFirmy->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #d4d0c8; }"));
    m_lbNedostupny = new QLabel(QStringLiteral("Cíl není dostupný!"), this);
    m_lbNedostupny->setObjectName(QStringLiteral("lbNedostupny"));
    m_lbNedostupny->setStyleSheet(QStringLiteral("color: red;"));
    m_scDotaz = new QCheckBox(QStringLiteral("Zobrazovat tento dialog při ukončení programu"), this);
    m_scDotaz->setObjectName(QStringLiteral("scDotaz"));
    m_btZalohovat = new QPushButton(QStringLiteral("Zálohovat"), this);
    m_btZalohovat->setObjectName(QStringLiteral("btZalohovat"));
    auto *btCil = new QToolButton(this);
    btCil->setObjectName(QStringLiteral("btZmenitCil"));
    auto *btStorno = new QPushButton(QStringLiteral("Storno"), this);
    btStorno->setObjectName(QStringLiteral("btStorno"));
    m_pbPrubeh = new QProgressBar(this);
    m_pbPrubeh->setObjectName(QStringLiteral("pbPrubeh"));
    m_pbPrubeh->setRange(0, 100);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);

    auto *cil = new QHBoxLayout;
    cil->addWidget(m_scBackupRoot, 1);
    cil->addWidget(btCil);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(m_scDotaz, 1);
    tlacitka->addWidget(m_btZalohovat);
    tlacitka->addWidget(btStorno);
    auto *l = new QVBoxLayout(this);
    l->addWidget(lbKam);
    l->addLayout(cil);
    l->addWidget(lbFirmy);
    l->addWidget(m_scFirmy, 1);
    l->addWidget(m_lbNedostupny);
    l->addLayout(tlacitka);
    l->addWidget(m_pbPrubeh);
    resize(460, 340);

    m_acZalohovat = new QAction(QStringLiteral("Zálohovat"), this);
    m_acZalohovat->setObjectName(QStringLiteral("acZalohovat"));
    m_acZmenicCil = new QAction(QStringLiteral("..."), this);
    m_acZmenicCil->setObjectName(QStringLiteral("acZmenicCil"));
    // A tool button shows the icon text, which Qt makes by dropping "..." from the text: nothing left.
    m_acZmenicCil->setIconText(m_acZmenicCil->text());
    m_acStorno = new QAction(QStringLiteral("Storno"), this);
    m_acStorno->setObjectName(QStringLiteral("acStorno"));
    m_acStorno->setShortcut(Qt::Key_Escape);
    addAction(m_acStorno);
    btCil->setDefaultAction(m_acZmenicCil);
    connect(m_btZalohovat, &QPushButton::clicked, m_acZalohovat, &QAction::trigger);
    connect(btStorno, &QPushButton::clicked, m_acStorno, &QAction::trigger);
    connect(m_acZalohovat, &QAction::triggered, this, &TForm158::acZalohovatExecute);
    connect(m_acZmenicCil, &QAction::triggered, this, &TForm158::acZmenicCilExecute);
    connect(m_acStorno, &QAction::triggered, this, &QDialog::reject);
    // Unlike the tool button, a push button has no default action to follow, so the enabled state
    // is carried over by hand.
    connect(m_acZalohovat, &QAction::enabledChanged, m_btZalohovat, &QPushButton::setEnabled);
    connect(m_timer, &QTimer::timeout, this, &TForm158::Timer1Timer);

    framework::vzhled1(this);
    // acZmenicCilExecute calls the folder picker through m_vyber. It returns an empty string when
    // the user cancels.
    m_vyber = [](QWidget *parent, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, QStringLiteral("Kam zálohovat"), start);
    };
}

// Fills the memo with one company per line and returns their number, which lets the launcher
// decide on closing whether the dialog is needed at all.
int TForm158::zjisti_datove_slozky()
{
    const QStringList f = zjistiZmeneneFirmy(framework::globals().DirDataRoot, *m_posledni);
    m_scFirmy->setPlainText(f.join(QLatin1Char('\n')));
    return int(f.size());
}

// Takes the names back from the memo. An empty text would split into one empty name, so empty
// parts are skipped.
QStringList TForm158::firmy() const
{
    return m_scFirmy->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TForm158::priprav()
{
    m_scDotaz->setChecked(framework::cti_ini_bool(framework::zorvatIni(), QStringLiteral("Backup"),
                                                  QStringLiteral("dotaz"), true));
    m_timer->start();
    m_acZalohovat->setEnabled(false);
    m_pbPrubeh->hide();
    zobrazCil();
    zjisti_datove_slozky();
    // Tests the target at once instead of after the first 100 ms, so that the focus below can
    // depend on the result.
    Timer1Timer();
    if (m_acZalohovat->isEnabled())
        m_btZalohovat->setFocus();
}

void TForm158::zobrazCil()
{
    m_scBackupRoot->setText(QDir::toNativeSeparators(framework::globals().backup_root));
}

void TForm158::Timer1Timer()
{
    const bool dostupny = QFileInfo(framework::globals().backup_root).isDir();
    // The dialog is disabled while a backup runs and the timer goes on ticking. Without
    // isEnabled() the next tick would allow a second backup in the middle of the first.
    m_acZalohovat->setEnabled(dostupny && isEnabled());
    m_lbNedostupny->setVisible(!dostupny);
}

void TForm158::acZmenicCilExecute()
{
    framework::guarded([&] {
        const QString vybrana = m_vyber(this, framework::globals().backup_root);
        if (vybrana.isEmpty())
            return;
        // The new target holds at once for the running program, but this dialog writes it to the
        // ini file only after a finished backup.
        framework::globals().backup_root = QDir::cleanPath(vybrana);
        zobrazCil();
        Timer1Timer();
        if (m_acZalohovat->isEnabled())
            m_btZalohovat->setFocus();
    });
}

void TForm158::acZalohovatExecute()
{
    framework::guarded([&] {
        // The installation's own password; the first backup asks for it.
        QString heslo = nactiHesloZaloh();
        if (heslo.isEmpty())
            heslo = zeptejSeNaHesloZaloh(this);
        // Still empty after the question means there is no password to encrypt with, so the run
        // stops before the dialog is locked or the target touched.
        if (heslo.isEmpty()) {
            ui::error(QStringLiteral("Bez hesla pro šifrování záloh nelze zálohovat."));
            return;
        }
        // The loop below handles events so that the dialog repaints. Disabling it keeps clicks and
        // Escape from reaching it meanwhile.
        setEnabled(false);
        m_acZalohovat->setEnabled(false);
        m_pbPrubeh->setValue(0);
        m_pbPrubeh->show();
        // Unlocks the dialog after success, error or exception. It has to be enabled before
        // Timer1Timer runs, because that reads isEnabled().
        const auto znovu = qScopeGuard([&] {
            setEnabled(true);
            Timer1Timer();
        });

        // Changes made while the archives are written belong to the next backup.
        const QDateTime zacatek = io::Clock::now();
        const QString cil = framework::globals().backup_root;
        uklidNedokonceneArchivy(cil);
        const QStringList seznam = firmy();
        for (int i = 0; i < seznam.size(); ++i) {
            QApplication::processEvents();
            const auto r = zalohujSlozku(framework::globals().DirDataRoot, seznam.at(i), cil, heslo,
                                         [&](double p) {
                                             // With p as the finished share of the current
                                             // company, the second of four companies at one half
                                             // gives (1 + 0.5) * 100 / 4 = 37.5, shown as 37.
                                             m_pbPrubeh->setValue(int((i + p) * 100 / seznam.size()));
                                             QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                         });
            if (!r) {
                ui::error(r.error());
                // The dialog stays open and the time of the last backup is unchanged, so another
                // try takes the whole list again, including companies already archived.
                return;
            }
        }
        m_scFirmy->clear();
        accept();
        *m_posledni = zacatek;
        // The time in memory has already moved. If saving it fails, the user is warned, since the
        // next start would read the old time and count these companies as changed again.
        const io::Status zapsano = ulozPosledniZalohovani(framework::zorvatIni(), zacatek);
        framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Backup"), QStringLiteral("root"), cil);
        if (!zapsano)
            ui::warning(zapsano.error());
        ui::information(QStringLiteral("Zálohování je dokončeno. Zálohované firmy: %1.\nArchivy jsou ve složce %2.")
                            .arg(seznam.join(QStringLiteral(", ")), QDir::toNativeSeparators(cil)));
    });
}

// Both accept and reject end here, so the choice in the checkbox is saved even when the user
// leaves with Storno. The timer runs only between priprav and this point.
void TForm158::done(int r)
{
    m_timer->stop();
    framework::zapis_ini_bool(framework::zorvatIni(), QStringLiteral("Backup"), QStringLiteral("dotaz"),
                              m_scDotaz->isChecked());
    QDialog::done(r);
}

bool TForm158::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scBackupRoot && event->type() == QEvent::MouseButtonRelease) {
        m_acZmenicCil->trigger();
        // The release is used up here and does not go on to the label.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace launcher
