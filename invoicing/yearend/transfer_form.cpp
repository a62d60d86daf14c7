/*
 * Dialog that starts the annual transfer for the company in hand and reports how it ended. The
 * registered window action keeps one dialog, gives it the company through otevri and then runs it
 * modally; otevri has to come first, since it stores the company that btPrevedClick transfers. The
 * work itself is done by rocni_prevod, with the copy window supplying its progress callbacks.
 */
#include "invoicing/yearend/transfer_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "invoicing/yearend/annual_transfer.h"
#include "ledger/yearend/copy_window.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace invoicing {

TForm19::TForm19(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm19"));
    framework::setHelpFile(this, QStringLiteral("rocni_prevod_agendy"));
    setWindowTitle(QStringLiteral("Roční převod"));
    auto *prevod = framework::pridejAkci(this, QStringLiteral("acPreved"), QStringLiteral("Převeď"));
    auto *zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // btPrevedClick catches nothing and rocni_prevod can throw db::Error, so the click goes
    // through guarded.
    connect(prevod, &QAction::triggered, this, [this] { framework::guarded([this] { btPrevedClick(); }); });
    connect(zpet, &QAction::triggered, this, &QDialog::reject);
    scSlozka = new QLineEdit(this);
    scSlozka->setObjectName(QStringLiteral("scSlozka"));
    // For display: the transfer works out the folder from m_firma, not from this text.
    scSlozka->setReadOnly(true);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(prevod, this, QStringLiteral("btPreved")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Složka příštího roku"), this));
    layout->addWidget(scSlozka);
    layout->addLayout(tlacitka);
    resize(480, 120);
}

void TForm19::otevri(const framework::Firma &firma)
{
    m_firma = firma;
    framework::vzhled(this);
    scSlozka->setText(ledger::yearend::slozkaDalsihoRoku(firma.slozka));
}

void TForm19::btPrevedClick()
{
    if (!m_firma.otevrena()
        || !framework::dotaz(QStringLiteral("Opravdu chcete převést soubory aktuální agendy do nového roku?"),
                             QStringLiteral("Roční převod")))
        return;
    ledger::yearend::OknoKopie okno(this);
    // okno must outlive the call, which uses its callbacks. The empty second member means no hook
    // before a book is confirmed.
    const io::Result<prevod::Vysledek> r = prevod::rocni_prevod(m_firma.slozka, {okno.prubeh(), {}});
    // A refusal leaves the dialog open. An interrupted copy is not a failure here, so its closing
    // message is shown and the dialog closes.
    if (!r) {
        ui::information(r.error());
        return;
    }
    ui::information(r.value().zaver());
    accept();
}

void registerYearEndWindows()
{
    framework::registerWindow(QStringLiteral("acRocniPrevod"), [](QWidget *parent, const framework::Firma &firma) {
        // QPointer turns null when the dialog is destroyed with its parent, so the next opening
        // does not reach a dead object.
        static QPointer<TForm19> f;
        framework::guarded([&] {
            TForm19 &okno = framework::kept(f, parent);
            okno.otevri(firma);
            ui::execDialog(okno);
        });
    });
}

} // namespace invoicing
