/*
 * Lets the user pick a folder and then export the inventory tables to it or merge its tables into
 * the current company. otevri must run first: it supplies the company, fills in the folder and
 * starts the timer that enables or disables both actions by whether the folder is usable. Each
 * action asks for confirmation, runs the exchange synchronously and shows the outcome in lbStav.
 * Closing goes through done, which stops the timer and stores the folder for the next opening.
 */
#include "inventory/yearend/exchange_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "inventory/yearend/exchange.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtDebug>

namespace inventory {

TForm37::TForm37(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm37"));
    setWindowTitle(QStringLiteral("Dohrání souborů"));
    acExport = framework::pridejAkci(this, QStringLiteral("acExport"), QStringLiteral("Export"));
    acExport->setToolTip(QStringLiteral("Z počítače se na flešku zkopíruje Ceník a Pohyby. Původní soubory v počítači "
                                        "zůstávají beze změny."));
    acDohrani = framework::pridejAkci(this, QStringLiteral("acDohrani"), QStringLiteral("Dohrání"));
    acDohrani->setToolTip(QStringLiteral("Soubory na flešce nebo v síti se přidají ke stávajícím souborům v počítači."));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Both actions run inside guarded, which is where the exception rethrown by acDohraniExecute
    // arrives.
    connect(acExport, &QAction::triggered, this, [this] { framework::guarded([this] { acExportExecute(); }); });
    connect(acDohrani, &QAction::triggered, this, [this] { framework::guarded([this] { acDohraniExecute(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    // Disabled until otevri has made the first folder check, as no folder is known yet.
    acExport->setEnabled(false);
    acDohrani->setEnabled(false);
    edSlozka = new QLineEdit(this);
    edSlozka->setObjectName(QStringLiteral("edSlozka"));
    lbStav = new QLabel(this);
    lbStav->setObjectName(QStringLiteral("lbStav"));
    auto *poznamka = new QLabel(QStringLiteral("Dohráním souborů dochází k přihrání položek ceníku a pohybů. Před spuštěním "
                                               "akce zazálohujte data."),
                                this);
    poznamka->setWordWrap(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    // Polling also notices a folder that appears or vanishes while the text stays the same, such
    // as a flash drive plugged in after the window opened.
    connect(Timer1, &QTimer::timeout, this, &TForm37::Timer1Timer);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acExport, this, QStringLiteral("btExport")));
    tlacitka->addWidget(framework::tlacitkoAkce(acDohrani, this, QStringLiteral("btDohrani")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(poznamka);
    auto *slozka = new QLabel(QStringLiteral("Složka"), this);
    slozka->setBuddy(edSlozka);
    layout->addWidget(slozka);
    layout->addWidget(edSlozka);
    layout->addLayout(tlacitka);
    layout->addWidget(lbStav);
    resize(520, 220);
}

QString TForm37::dirZasoby() const
{
    return m_firma.agenda(framework::Agenda::Zasoby);
}

// Runs before each showing. The order matters: the folder text must be set before Timer1Timer
// reads it.
void TForm37::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    framework::vzhled(this);
    QString slozka = QString::fromLatin1(dohrani::kVychoziSlozka);
    // A failed read of the store must not keep the window from opening, so it is only logged and
    // the default set above stays in the field.
    try {
        slozka = framework::Hodnoty(firma.ucet()).cti(QString::fromLatin1(dohrani::kKlicSlozky), slozka);
    } catch (const db::Error &e) {
        qWarning("folder of the file exchange: %s", qPrintable(e.detail())); // the default stands
    }
    edSlozka->setText(slozka);
    lbStav->clear();
    // Checked once by hand, because the first tick comes only 500 ms after the start and the
    // buttons would show a stale state until then.
    Timer1Timer();
    Timer1->start();
    edSlozka->setFocus();
}

void TForm37::Timer1Timer()
{
    const bool lze = dohrani::pouzitelna_slozka(edSlozka->text());
    acExport->setEnabled(lze);
    acDohrani->setEnabled(lze);
}

void TForm37::acExportExecute()
{
    if (!framework::dotaz(QStringLiteral("Soubory v cílové složce budou přepsány. Pokračovat?"), QStringLiteral("VAROVÁNÍ")))
        return;
    lbStav->setText(QStringLiteral("Čekejte..."));
    // setText only schedules painting, and the exchange below blocks the event loop, so without
    // repaint the waiting text would not appear before the work ends.
    lbStav->repaint();
    // The folder is taken from the field as it is now, not as it was at the last tick, so exportuj
    // has to judge the path itself.
    const io::Status s = dohrani::exportuj(dirZasoby(), edSlozka->text());
    if (!s) {
        lbStav->setText(QStringLiteral("Export se nezdařil."));
        ui::warning(s.error());
        return;
    }
    lbStav->setText(QStringLiteral("HOTOVO"));
}

void TForm37::acDohraniExecute()
{
    if (!framework::dotaz(QStringLiteral("Ze zdrojové složky budou přidány položky Ceníku a Pohyby. Pokračovat?"),
                          QStringLiteral("VAROVÁNÍ")))
        return;
    lbStav->setText(QStringLiteral("Čekejte..."));
    lbStav->repaint();
    // A placeholder failure, needed because r is assigned inside the try block but read after it.
    io::Result<dohrani::Pocty> r = io::Result<dohrani::Pocty>::failure({});
    // dohraj can fail in two ways: by an exception, handled here, or by a returned failure,
    // handled below. Both leave the same text in the label. The exception is passed on so that its
    // message is handled by the caller.
    try {
        r = dohrani::dohraj(dirZasoby(), edSlozka->text());
    } catch (...) {
        lbStav->setText(QStringLiteral("Dohrání se nezdařilo, nic nebylo přidáno."));
        throw;
    }
    if (!r) {
        lbStav->setText(QStringLiteral("Dohrání se nezdařilo, nic nebylo přidáno."));
        ui::warning(r.error());
        return;
    }
    lbStav->setText(QStringLiteral("HOTOVO"));
}

// QDialog sends accept and reject through done, so the Escape action stores the folder as well.
void TForm37::done(int r)
{
    Timer1->stop();
    // Without an open company there is no ledger folder to keep the value in.
    if (m_firma.otevrena()) {
        try {
            framework::Hodnoty hodnoty(m_firma.ucet());
            // The store is set up before the write, since this may be the first value kept for the
            // company.
            hodnoty.zaloz();
            // The text is stored as typed, even if it names no usable folder; the check is made
            // again at the next opening.
            hodnoty.zapis(QString::fromLatin1(dohrani::kKlicSlozky), edSlozka->text());
        } catch (const db::Error &e) {
            // Losing the remembered folder is no reason to hold the window open, so the failure is
            // logged and closing goes on.
            qWarning("folder of the file exchange not stored: %s", qPrintable(e.detail()));
        }
    }
    QDialog::done(r);
}

} // namespace inventory
