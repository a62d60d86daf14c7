/*
 * Runs the annual transfer of the inventory from a dialog. otevri must come first, as it sets the
 * company and shows the folder of the next year. Button2Click asks for confirmation, then passes
 * the chosen scope and two progress callbacks to rocni_prevod, which works synchronously. Report
 * lines go to the list box as they arrive, and a returned failure is shown in a message.
 */
#include "inventory/yearend/transfer_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "inventory/yearend/annual_transfer.h"
#include "ledger/yearend/copy_window.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace inventory {

TForm25::TForm25(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm25"));
    framework::setHelpFile(this, QStringLiteral("rocni_prevod_agendy"));
    setWindowTitle(QStringLiteral("Roční převod"));
    auto *prevod = framework::pridejAkci(this, QStringLiteral("acPreved"), QStringLiteral("Převeď"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    connect(prevod, &QAction::triggered, this, [this] { framework::guarded([this] { Button2Click(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    // The path is derived from the company in otevri, so it is for reading only.
    scSlozka->setReadOnly(true);
    auto *volba = new QGroupBox(QStringLiteral("U ceníku převádíme"), this);
    RadioButton1 = new QRadioButton(QStringLiteral("Všechny záznamy"), volba);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Jen nenulové"), volba);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // All records is the default; the user has to choose the narrower transfer on purpose.
    RadioButton1->setChecked(true);
    auto *volbaLayout = new QVBoxLayout(volba);
    volbaLayout->addWidget(RadioButton1);
    volbaLayout->addWidget(RadioButton2);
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
    layout->addWidget(volba);
    layout->addWidget(ListBox1, 1);
    resize(520, 400);
}

void TForm25::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    framework::vzhled(this);
    // A report of an earlier run must not stay visible when the window is opened again.
    ListBox1->clear();
    scSlozka->setText(ledger::yearend::slozkaDalsihoRoku(firma.slozka));
}

void TForm25::Button2Click()
{
    // Tested first, so that without an open company the question is not even asked.
    if (!m_firma.otevrena()
        || !framework::dotaz(QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?"),
                             QStringLiteral("Roční převod")))
        return;
    ListBox1->clear();
    // Must outlive the transfer, since the copy callback below is obtained from it.
    ledger::yearend::OknoKopie okno(this);
    prevod::Prubeh prubeh;
    prubeh.radek = [this](const QString &r) {
        ListBox1->addItem(r);
        // The transfer blocks the event loop, so the new line is painted from here. User input
        // stays queued meanwhile, which keeps a click from starting a second transfer inside the
        // first.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    prubeh.kopie = okno.prubeh();
    // The flag is true when only nonzero items are to be carried. Exceptions are not caught here
    // and go up to guarded.
    const io::Result<QStringList> r = prevod::rocni_prevod({m_firma.slozka, RadioButton2->isChecked()}, prubeh);
    if (!r)
        ui::information(r.error());
}

} // namespace inventory
