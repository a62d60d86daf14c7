/*
 * Asks for the months, accounts, breakdown and hiding of the trial balance and opens its preview.
 * The button and the action acNahled both lead to acNahledExecute, which turns the fields into
 * parameters, loads the lines, asks whether to go on if accounts are missing, then finishes the
 * lines and fills the template. m_firma has to hold an open company before that, otherwise the run
 * ends without a message.
 */
#include "ledger/reports/trial_balance_form.h"

#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/books/dialog_parts.h"
#include "ledger/reports/template_data.h"
#include "platform/report/template.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace ledger::reports {

TForm130::TForm130(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form130"));
    setWindowTitle(QStringLiteral("Obratová předvaha"));
    scMesicOd = books::ciselnePole(this, QStringLiteral("scMesicOd"), 2);
    scMesicDo = books::ciselnePole(this, QStringLiteral("scMesicDo"), 2);
    scSuOd = books::ciselnePole(this, QStringLiteral("scSuOd"), 3);
    scSuDo = books::ciselnePole(this, QStringLiteral("scSuDo"), 3);
    scCleneni = new QComboBox(this);
    scCleneni->setObjectName(QStringLiteral("scCleneni"));
    // The index of the chosen item is cast to Cleneni, and that of the next box to Skryt, so the
    // items must keep the order of the enums.
    scCleneni->addItems({QStringLiteral("Analytické"), QStringLiteral("Syntetické")});
    scSkrytUcty = new QComboBox(this);
    scSkrytUcty->setObjectName(QStringLiteral("scSkrytUcty"));
    scSkrytUcty->addItems({QStringLiteral("obraty"), QStringLiteral("stavy i obraty"), QStringLiteral("počátečními stavy"),
                           QStringLiteral("konečnými stavy"), QStringLiteral("neskrývat")});
    scNaTisice = new QCheckBox(QStringLiteral("Zaokrouhlit výsledky"), this);
    scNaTisice->setObjectName(QStringLiteral("scNaTisice"));
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    scChyby->hide();
    btNahled = new QPushButton(QStringLiteral("Náhled"), this);
    btNahled->setObjectName(QStringLiteral("btNahled"));

    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Měsíc zúčtování"), this), 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Od"), this), 0, 1);
    l->addWidget(scMesicOd, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), 0, 3);
    l->addWidget(scMesicDo, 0, 4);
    l->addWidget(new QLabel(QStringLiteral("Syntetický účet"), this), 1, 0);
    l->addWidget(new QLabel(QStringLiteral("Od"), this), 1, 1);
    l->addWidget(scSuOd, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Do"), this), 1, 3);
    l->addWidget(scSuDo, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Zobrazit členění"), this), 2, 0);
    l->addWidget(scCleneni, 2, 1, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Skrýt účty s nulovými"), this), 3, 0);
    l->addWidget(scSkrytUcty, 3, 1, 1, 4);
    l->addWidget(scNaTisice, 4, 0, 1, 5);
    l->addWidget(btNahled, 5, 0, 1, 5);
    l->addWidget(scChyby, 6, 0, 1, 5);
    l->setRowStretch(7, 1);

    acNahled = new QAction(QStringLiteral("Náhled"), this);
    acNahled->setObjectName(QStringLiteral("acNahled"));
    acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(Qt::Key_Escape);
    // A shortcut works once its action belongs to a widget; without this Escape would not reach
    // acZpet.
    addAction(acNahled);
    addAction(acZpet);
    connect(btNahled, &QPushButton::clicked, acNahled, &QAction::trigger);
    connect(acNahled, &QAction::triggered, this, [this] { framework::guarded([this] { acNahledExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);

    // Defaults once; the form keeps the last entries afterwards.
    scMesicOd->setText(QStringLiteral("1"));
    scMesicDo->setText(QStringLiteral("12"));
    scSuOd->setText(QStringLiteral("000"));
    scSuDo->setText(QStringLiteral("999"));
    // The same default as in ParametryObratovky; without it the box would start at its first item,
    // obraty.
    scSkrytUcty->setCurrentIndex(int(Skryt::StavyIObraty));
}

// The look is applied at the first showing, when the constructor has created all the widgets;
// m_ukazano keeps later showings from applying it again.
void TForm130::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!m_ukazano) {
        m_ukazano = true;
        framework::vzhled(this);
    }
}

void TForm130::acNahledExecute()
{
    // The errors of the last run go first, so a run that finds none leaves no old list behind.
    scChyby->clear();
    scChyby->hide();
    if (!m_firma.otevrena())
        return;
    ParametryObratovky p;
    p.rok = m_firma.rok;
    // An emptied field falls back to the widest range, months 1 to 12 and accounts 0 to 999,
    // instead of stopping the run.
    p.mesicOd = cisloNeboVychozi(scMesicOd->text(), 1);
    p.mesicDo = cisloNeboVychozi(scMesicDo->text(), 12);
    p.suOd = cisloNeboVychozi(scSuOd->text(), 0);
    p.suDo = cisloNeboVychozi(scSuDo->text(), 999);
    p.cleneni = Cleneni(scCleneni->currentIndex());
    p.skryt = Skryt(scSkrytUcty->currentIndex());
    p.naTisice = scNaTisice->isChecked();

    db::Database ucet(m_firma.ucet());
    Obratovka o = nacti_predvahu(ucet, p);
    if (!o.chyby.isEmpty()) {
        scChyby->setPlainText(o.chyby.join(QLatin1Char('\n')));
        // Declining stops before the preview and leaves the list on the form to read. Agreeing
        // shows it too, and the lines print without the sums of the missing accounts, with the
        // list passed on to the template.
        if (!framework::dotaz(otazkaChyby())) {
            scChyby->show();
            return;
        }
        scChyby->show();
    }
    // Loading leaves zustatek at 0, so the print needs this step even when nothing is rounded or
    // hidden.
    dokonci_predvahu(o.radky, p);
    report::TemplateReport r;
    // These texts go along as typed, so 000 keeps its zeros in the heading, while p holds the
    // numbers used for the sums.
    const PoleObratovky pole{scMesicOd->text(), scMesicDo->text(), scSuOd->text(), scSuDo->text()};
    pripravPredvahu(r, o.radky, p, pole, o.chyby, m_firma);
    framework::ZobrazSablonu(r, QStringLiteral("Uc_DynObr_Predvaha"));
}

} // namespace ledger::reports
