/*
 * Lists the companies found in the data root and rebuilds the indexes of the selected one. Each
 * showing by the program reloads the list, and a selection enables "Start". The run takes place in
 * the user interface thread under a wait window, with events processed in between, and ends with
 * an error box or a short notice. The same widget works as a window or docked, which decides who
 * handles Esc and what "Zpět" does.
 */
#include "common/reindex/reindex_form.h"

#include "common/reindex/reindex_run.h"
#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QVBoxLayout>

namespace common {

TfrmReindexace::TfrmReindexace(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmReindexace"));
    setWindowTitle(QStringLiteral("Reindexace"));
    framework::setHelpFile(this, QStringLiteral("obReindexace"));

    scFirmy = new QListWidget(this);
    scFirmy->setObjectName(QStringLiteral("scFirmy"));
    scFirmy->setSelectionMode(QAbstractItemView::SingleSelection);
    acStart = framework::pridejAkci(this, QStringLiteral("acStart"), QStringLiteral("Start"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"));

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acStart, this, QStringLiteral("btStart")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    tlacitka->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Firmy"), this));
    layout->addWidget(scFirmy, 1);
    layout->addLayout(tlacitka);

    connect(acStart, &QAction::triggered, this, [this] { framework::guarded([this] { acStartExecute(); }); });
    connect(acZpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    connect(scFirmy, &QListWidget::itemSelectionChanged, this,
            [this] { acStart->setEnabled(!scFirmy->selectedItems().isEmpty()); });
    // Nothing is selected yet and no selection signal has come, so the initial state is set by
    // hand.
    acStart->setEnabled(false);
    // `changeEvent` sees only later changes of parent, so the shortcut for the first one is set
    // here.
    acZpet->setShortcut(isWindow() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
}

void TfrmReindexace::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Reloading then would throw away the selection.
    if (!event->spontaneous())
        framework::guarded([this] { FormShow(); });
}

void TfrmReindexace::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Docked, Esc belongs to the main window, which undocks the form; two owners would cancel out.
    if (event->type() == QEvent::ParentChange)
        acZpet->setShortcut(isWindow() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
}

void TfrmReindexace::FormShow()
{
    framework::vzhled1(this);
    scFirmy->setFocus();
    nacti_firmy();
}

void TfrmReindexace::nacti_firmy()
{
    scFirmy->clear();
    const QString root = framework::globals().DirDataRoot;
    // Without the data folder the list stays empty, and "Start" can't be enabled.
    if (QFileInfo(root).isDir())
        scFirmy->addItems(ledger::nacti_firmy(root));
    // No company is preselected, so a run needs an explicit choice. "Start" is then disabled
    // directly, whether or not clearing sent a selection signal.
    scFirmy->setCurrentRow(-1);
    scFirmy->clearSelection();
    acStart->setEnabled(false);
}

void TfrmReindexace::acStartExecute()
{
    const QList<QListWidgetItem *> vybrane = scFirmy->selectedItems();
    if (vybrane.isEmpty())
        return;
    // The wait and message windows may take the activation; the keyboard comes back here.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    const auto vratFokus = qScopeGuard([fokus] {
        if (fokus) {
            fokus->activateWindow();
            fokus->setFocus();
        }
    });
    framework::cekej(QStringLiteral("Čekejte prosím..."));
    // Comes before the first `processEvents()`, so that a waiting second click on "Start" does not
    // begin a nested run there.
    acStart->setEnabled(false);
    // Declared outside the block because the result is reported only after the guard `konec` has
    // closed the wait window.
    io::Result<QString> r = QString();
    {
        // Also when the run throws: the wait window goes and "Start" comes back before any box.
        const auto konec = qScopeGuard([this] {
            framework::necekej();
            acStart->setEnabled(!scFirmy->selectedItems().isEmpty());
        });
        // Lets the wait window paint before the long call. The callback passed to `Reindexuj`
        // processes events in the same way during the run.
        QCoreApplication::processEvents();
        const framework::Globals &g = framework::globals();
        r = Reindexuj(g.DirDataRoot, vybrane.front()->text(), g.DirVystupy, [] { QCoreApplication::processEvents(); });
    }
    if (!r) {
        ui::error(r.error());
        return;
    }
    framework::hlaska(QStringLiteral("Hotovo"), 1, QColor(0x00, 0xFF, 0x00), QApplication::palette().color(QPalette::ToolTipText));
}

void TfrmReindexace::acZpetExecute()
{
    // A docked form must not close itself, so it only asks its owner to undock it.
    if (isWindow())
        close();
    else
        emit zpet();
}

} // namespace common
