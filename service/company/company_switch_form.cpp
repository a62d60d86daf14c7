/*
 * Lets the user pick a company and switches all the agendas to it. Showing the dialog refills the
 * list from the data root, with nothing selected. Picking an entry is already the confirmation: it
 * sets the active company of the running program, writes the ini keys, closes the dialog and then
 * reports the result. Escape leaves without switching.
 */
#include "service/company/company_switch_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tklcombobox.h"
#include "framework/ui/guard.h"
#include "ledger/journal/company_folders.h"
#include "platform/ui/modal.h"
#include "service/company/company_switch.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

TForm150::TForm150(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form150"));
    setWindowTitle(QStringLiteral("Přepnout firmu"));

    m_firmy = new framework::TklComboBox(this);
    m_firmy->setObjectName(QStringLiteral("scFirmy"));
    m_firmy->setEditable(false);
    m_firmy->setMaxVisibleItems(30);
    m_firmy->setMinimumWidth(200);

    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *zpet = framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet"));
    // In a QDialog, Enter presses an auto-default button; without this line it could trigger Zpět
    // from the list.
    zpet->setAutoDefault(false);

    auto *radek = new QHBoxLayout;
    radek->addWidget(new QLabel(QStringLiteral("Všechny moduly naráz přepnout do"), this));
    radek->addWidget(m_firmy);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radek);
    layout->addLayout(tlacitka);

    // Qt emits activated only for a choice made by the user, even when the same entry is picked
    // again, and not for index changes made by code.
    connect(m_firmy, &QComboBox::activated, this, [this](int i) { scFirmyChange(i); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
    // Sized before the first show: the native window takes the size it has when it is made.
    adjustSize();
}

void TForm150::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm150::FormShow()
{
    framework::vzhled(this);
    framework::guarded([&] { nacti_firmy(); });
}

void TForm150::nacti_firmy()
{
    // While this is set scFirmyChange returns at once, so refilling the list cannot be taken for a
    // choice.
    m_plneni = true;
    m_firmy->clear();
    m_firmy->addItems(ledger::nacti_firmy(framework::globals().DirDataRoot));
    // Filling an empty combo box makes its first item current; -1 removes that, so no company
    // looks chosen beforehand.
    m_firmy->setCurrentIndex(-1);
    m_plneni = false;
}

void TForm150::scFirmyChange(int index)
{
    if (m_plneni || index < 0)
        return;
    framework::guarded([&] {
        const QString firma = m_firmy->itemText(index);
        framework::nastavAktivniFirmu(firma);
        prepniFirmu(framework::zorvatIni(), firma);
        // Reached only when both steps above returned without throwing, so a failed switch is not
        // reported as done.
        accept();
        ui::information(QStringLiteral("Všechny moduly jsou přepnuty do firmy %1.").arg(firma));
    });
}

void TForm150::acZpetExecute()
{
    reject();
}

} // namespace service
