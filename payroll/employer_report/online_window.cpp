/*
 * Shows a dialog that sends the last generated report file for validation and displays progress
 * and verdict in one text field. showEvent defers spust() to the event loop, spust() calls
 * ValidujSoubor, and its callback lets events through between forms, so that the actions can raise
 * m_preruseno. m_bezi marks a run in progress.
 */
#include "payroll/employer_report/online_window.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace payroll::hlaseni {

// A connection set by nastavSpojeni() replaces this one, and must be set before spust() begins to
// count for that run.
TPodaniOnKontrola::TPodaniOnKontrola(QWidget *parent) : QDialog(parent), m_spojeni(jmhz::spojeniValidace())
{
    setObjectName(QStringLiteral("PodaniOnKontrola"));
    setWindowTitle(QStringLiteral("Online kontrola podání"));
    scTest = new QPlainTextEdit(this);
    scTest->setObjectName(QStringLiteral("scTest"));
    scTest->setReadOnly(true);
    scTest->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scTest->setStyleSheet(QStringLiteral("QPlainTextEdit { background: palette(window); }"));

    acPrerusit = framework::pridejAkci(this, QStringLiteral("acPrerusit"), QStringLiteral("Přerušit"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    acPrerusit->setEnabled(false);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acPrerusit, this, QStringLiteral("btPrerusit")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(scTest, 1);
    l->addLayout(tlacitka);
    resize(700, 420);
    framework::vzhled1(this);

    connect(acPrerusit, &QAction::triggered, this, [this] { acPrerusitExecute(); });
    connect(acZpet, &QAction::triggered, this, [this] {
        // a run in progress stops first; the window closes once it has
        m_preruseno = true;
        if (!m_bezi)
            reject();
    });
}

// The timer has this window as its context, so the call is dropped if the window is destroyed
// first.
void TPodaniOnKontrola::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // once painted; the exchange runs from the window's own event loop
    QTimer::singleShot(0, this, [this] { framework::guarded([this] { spust(); }); });
}

void TPodaniOnKontrola::spust()
{
    // processEvents() below can lead back into this method; the nested call returns here instead
    // of sending the file again.
    if (m_bezi)
        return;
    m_bezi = true;
    // Cleared before the first processEvents(), so a press handled there still stops the run
    // before form 1.
    m_preruseno = false;
    acPrerusit->setEnabled(true);
    scTest->setPlainText(QStringLiteral("Posílám data ke kontrole na ČSSZ..."));
    QApplication::processEvents();
    const VysledekValidace v = ValidujSoubor(m_spojeni, framework::globals().FXmlSoubor, [this](int i, int n) {
        if (n > 1)
            scTest->setPlainText(QStringLiteral("Posílám formulář %1 z %2...").arg(i).arg(n));
        // the one moment "Přerušit" can be pressed
        QApplication::processEvents();
        return !m_preruseno;
    });
    scTest->setPlainText(v.zobrazeni());
    acPrerusit->setEnabled(false);
    m_bezi = false;
}

} // namespace payroll::hlaseni
