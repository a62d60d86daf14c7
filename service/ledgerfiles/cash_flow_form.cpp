/*
 * Dialog that creates the cash-flow base table after a click on one button. The click opens the
 * folder given through nastavUcet, asks before an existing table is replaced, lets zalozCashFlow
 * write it and reports the result. nastavUcet therefore has to be called before the button can be
 * used.
 */
#include "service/ledgerfiles/cash_flow_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/registers.h"
#include "platform/ui/modal.h"
#include "service/ledgerfiles/cash_flow.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

TForm20::TForm20(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form20"));
    setWindowTitle(QStringLiteral("Založení základního souboru"));

    auto *zalozit = new QPushButton(QStringLiteral("Založit"), this);
    zalozit->setObjectName(QStringLiteral("Button2"));
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(zalozit);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Základní soubor pro výkaz Cash Flow."), this));
    layout->addLayout(tlacitka);

    connect(zalozit, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

// FormShow hangs on the show event, not on the constructor, so it runs again each time the dialog
// is shown.
void TForm20::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm20::FormShow()
{
    framework::vzhled(this);
}

void TForm20::Button2Click()
{
    // The database object lives only inside this lambda, so it is gone before the dialog closes.
    framework::guarded([&] {
        db::Database ucet(m_ucet);
        // The question comes up only when the table exists. A refusal leaves just the lambda, so
        // accept() below still closes the dialog, as it does after a failed write that was
        // reported.
        if (ucet.tableExists(ledger::cashFlowDef().name) && !framework::dotaz(otazkaPrepsaniCashFlow()))
            return;
        const io::Status s = zalozCashFlow(ucet);
        if (!s)
            ui::error(s.error());
        else
            ui::information(QStringLiteral("Základní soubor pro výkaz Cash Flow byl založen."));
    });
    accept();
}

void TForm20::acZpetExecute()
{
    reject();
}

} // namespace service
