/*
 * Runs the livestock year transfer from a modal dialog and lists its progress lines. The
 * registered handler passes the current company to FormShow before each display, and Button2Click
 * later works from that stored company. The transfer runs synchronously inside the click.
 */
#include "livestock/yearend/transfer_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "livestock/yearend/annual_transfer.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace livestock {

TForm48::TForm48(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm48"));
    framework::setHelpFile(this, QStringLiteral("rocni_prevod_agendy"));
    setWindowTitle(QStringLiteral("Roční převod"));
    auto *prevod = framework::pridejAkci(this, QStringLiteral("acPreved"), QStringLiteral("Převeď"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // rocni_prevod reports some failures by throwing db::Error, so the click runs inside
    // framework::guarded.
    connect(prevod, &QAction::triggered, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    // Display only: the folder is derived from the open company in FormShow and is not read back.
    scSlozka->setEnabled(false);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFocusPolicy(Qt::NoFocus);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(prevod, this, QStringLiteral("Button2")));
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(new QLabel(QStringLiteral("Složka příštího roku"), this));
    layout->addWidget(scSlozka);
    layout->addWidget(ListBox1, 1);
    resize(560, 380);
}

// Must run before each display, because the window is reused and would otherwise keep the previous
// company and its progress lines.
void TForm48::FormShow(const StavZvirat &stav)
{
    m_firma = stav.firma;
    framework::vzhled(this);
    setWindowTitle(stav.firma.hlavicka);
    ListBox1->clear();
    scSlozka->setText(ledger::yearend::slozkaDalsihoRoku(stav.firma.slozka));
}

void TForm48::Button2Click()
{
    if (!m_firma.otevrena()
        || !framework::dotaz(ledger::yearend::otazkaPrevoduAgendy(), QStringLiteral("Roční převod")))
        return;
    ListBox1->clear();
    prevod::Prubeh prubeh;
    prubeh.radek = [this](const QString &r) {
        ListBox1->addItem(r);
        // Lets the list repaint during the run, while holding back user input so that a second
        // click cannot start a nested transfer.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The lines were already listed through radek, so only a failure needs showing here.
    const io::Result<QStringList> r = prevod::rocni_prevod({m_firma.slozka, m_firma.rok}, prubeh);
    if (!r)
        ui::information(r.error());
}

void registrujRocniPrevod()
{
    // Created on first use and kept for the run.
    registrujOknoZvirat(QStringLiteral("acRocniPrevod"), [](QWidget *parent, PredaniZvirat &predani) {
        // QPointer turns null when the parent deletes the window, so a stale pointer is not
        // reused. A different parent gets a window of its own.
        static QPointer<TForm48> okno;
        if (!okno || okno->parent() != parent)
            okno = new TForm48(parent);
        okno->FormShow(predani.stav);
        ui::execDialog(*okno);
    });
}

} // namespace livestock
