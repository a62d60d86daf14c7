/*
 * Lets the user carry a company's assets into the following year. The dialog shows the target
 * folder, takes one of three choices for the accounting depreciation and lists the lines of the
 * transfer as they arrive. One dialog is kept and reused, so each opening passes through
 * nastavStav, which has to come before Button2Click because the run takes its folder and year from
 * m_stav. The transfer itself is done by prevod::rocni_prevod.
 */
#include "assets/yearend/transfer_form.h"

#include "assets/yearend/annual_transfer.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/yearend/agenda_transfer.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace assets {

TForm12::TForm12(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm12"));
    framework::setHelpFile(this, QStringLiteral("rocni_prevod_agendy"));
    setWindowTitle(QStringLiteral("Roční převod"));
    auto *prevod = framework::pridejAkci(this, QStringLiteral("acPreved"), QStringLiteral("Převeď"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(prevod, &QAction::triggered, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    scSlozka->setReadOnly(true);
    RadioButton1 = new QRadioButton(QStringLiteral("změnit procento, přepočítat"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("procento neměnit, přepočítat"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(QStringLiteral("odpisy převzít z převáděného roku"), this);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // Set only here and not in nastavStav, so a choice made earlier is still selected when the
    // dialog is opened again.
    RadioButton1->setChecked(true);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setStyleSheet(QStringLiteral("color: green"));
    // The list only shows messages, so it is kept out of the tab order.
    ListBox1->setFocusPolicy(Qt::NoFocus);
    auto *horni = new QHBoxLayout;
    horni->addWidget(framework::tlacitkoAkce(prevod, this, QStringLiteral("Button2")));
    horni->addStretch();
    horni->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(horni);
    layout->addWidget(new QLabel(QStringLiteral("Složka příštího roku"), this));
    layout->addWidget(scSlozka);
    layout->addWidget(new QLabel(QStringLiteral("Při převodu požaduji u účetních odpisů"), this));
    for (QRadioButton *r : {RadioButton1, RadioButton2, RadioButton3})
        layout->addWidget(r);
    layout->addWidget(ListBox1, 1);
    resize(560, 420);
}

// Keeps its own copy of the state and removes the messages of an earlier opening, which may belong
// to another company.
void TForm12::nastavStav(const StavMajetku &stav)
{
    m_stav = stav;
    framework::vzhled(this);
    ListBox1->clear();
    scSlozka->setText(ledger::yearend::slozkaDalsihoRoku(stav.firma.slozka));
}

// Without a company the method ends before the question is asked. After a refusal the old messages
// stay, since the list is cleared only once the run is certain.
void TForm12::Button2Click()
{
    if (!m_stav.maFirmu()
        || !framework::dotaz(ledger::yearend::otazkaPrevoduAgendy(), QStringLiteral("Roční převod")))
        return;
    ListBox1->clear();
    prevod::Prubeh prubeh;
    prubeh.radek = [this](const QString &r) {
        ListBox1->addItem(r);
        // The transfer runs in the GUI thread, so the list is repainted only if events are handled
        // here. User input is held back, otherwise a second click or Escape could act in the
        // middle of the run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const prevod::UcetniOdpisy volba = RadioButton3->isChecked()   ? prevod::UcetniOdpisy::Prevzit
                                       : RadioButton2->isChecked() ? prevod::UcetniOdpisy::NemenitProcento
                                                                   : prevod::UcetniOdpisy::ZmenitProcento;
    // The lines were already listed through prubeh.radek, so the returned list isn't used and only
    // an error needs showing.
    const io::Result<QStringList> r = prevod::rocni_prevod({m_stav.firma.slozka, m_stav.firma.rok, volba}, prubeh);
    if (!r)
        ui::information(r.error());
}

void registerYearTransferWindows()
{
    registrujOknoMajetku(QStringLiteral("acRocniPrevody"), [](QWidget *parent, StavMajetku &stav) {
        // The pointer turns null when the parent deletes the dialog, and the next opening then
        // builds a new one.
        static QPointer<TForm12> okno;
        if (!okno)
            okno = new TForm12(parent);
        okno->nastavStav(stav);
        ui::execDialog(*okno);
    });
}

} // namespace assets
