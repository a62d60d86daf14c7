/*
 * Dialog that counts the journal rows with an empty debit or credit and sets those amounts to 0 on
 * request. The company has to be given through nastav before the window is shown, because showing
 * it sets the title and opens that company's ledger to count. The count drives both the label and
 * the repair action, and the repair ends by counting again.
 */
#include "ledger/check/database_check_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "ledger/check/journal_check.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TForm170::TForm170(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form170"));
    setWindowTitle(QStringLiteral("Kontrola databáze"));
    auto *popis = new QLabel(QStringLiteral("Nulové hodnoty:"), this);
    popis->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    acOpravaNull =
        framework::pridejAkci(this, QStringLiteral("acOpravaNull"), QStringLiteral("Opravit prázdné hodnoty"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *radek = new QHBoxLayout;
    radek->addWidget(popis);
    radek->addWidget(Label2);
    radek->addWidget(framework::tlacitkoAkce(acOpravaNull, this, QStringLiteral("btOpravaNull")));
    radek->addStretch();
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radek);
    layout->addLayout(tlacitka);

    connect(acOpravaNull, &QAction::triggered, this, [this] { framework::guarded([this] { acOpravaNullExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm170::nastav(const framework::Firma &firma)
{
    m_firma = firma;
}

void TForm170::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show event, so the count is taken afresh whenever the window appears again.
    framework::guarded([this] { FormShow(); });
}

void TForm170::FormShow()
{
    framework::vzhled(this);
    setWindowTitle(QStringLiteral("Kontrola databáze - ") + m_firma.hlavicka);
    spocitej_prazdne_castky();
}

void TForm170::spocitej_prazdne_castky()
{
    db::Database ucet(m_firma.ucet());
    // The ledger:: prefix is needed: without it the name finds this member function, which takes
    // no arguments and hides the free one.
    const int pocet = ledger::spocitej_prazdne_castky(ucet);
    Label2->setText(QString::number(pocet) + QStringLiteral(" chyb"));
    // With 0 rows found there is nothing to repair and the action is switched off.
    acOpravaNull->setEnabled(pocet > 0);
}

void TForm170::acOpravaNullExecute()
{
    {
        // The inner block closes this connection before the recount opens its own.
        db::Database ucet(m_firma.ucet());
        oprav_prazdne_castky(ucet);
    }
    // Reads the number back from the database instead of assuming 0, so the label and the action
    // show what the repair really left.
    spocitej_prazdne_castky();
    ui::information(QStringLiteral("Hotovo"));
}

} // namespace ledger
