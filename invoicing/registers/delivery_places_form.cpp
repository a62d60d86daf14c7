/*
 * Shows the customers' delivery places in an editable grid with buttons for what the grid offers
 * by keyboard. Each command is an action with a button made from it, so shortcut and click take
 * the same path. Adding and deleting go to the slots of RegistrFaktur, which also loads the rows,
 * and editing goes to the grid itself. The dialog returns nothing to its caller: its one way out
 * here is a reject.
 */
#include "invoicing/registers/delivery_places_form.h"

#include "framework/forms/form_actions.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {
std::vector<ui::TableColumn> sloupce()
{
    return {{QStringLiteral("Odberatel"), QStringLiteral("Odběratel"), 80},
            {QStringLiteral("Odb_misto"), QStringLiteral("Odběrní místo  "), 100},
            {QStringLiteral("Slovy"), QStringLiteral("Odběrní místo slovy"), 240}};
}
} // namespace

TForm18::TForm18(QWidget *parent)
    : RegistrFaktur({QStringLiteral("Form18"), QStringLiteral("Odběrná místa"), QStringLiteral("Odb_mist"),
                     QStringLiteral("By_tr1")},
                    sloupce(), parent)
{
    acPridat = framework::pridejAkci(this, QStringLiteral("acPridat"), QStringLiteral("Přidat"), QKeySequence(Qt::Key_Insert));
    acOpravit = framework::pridejAkci(this, QStringLiteral("acOpravit"), QStringLiteral("Opravit"));
    acSmazat = framework::pridejAkci(this, QStringLiteral("acSmazat"), QStringLiteral("Smazat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    auto *tlacitka = new QHBoxLayout;
    for (QAction *a : {acPridat, acOpravit, acSmazat}) {
        // The button's name comes from the action's by swapping the two-letter prefix: acPridat
        // gives btPridat. An action added to this list needs a prefix of the same length.
        tlacitka->addWidget(framework::tlacitkoAkce(a, this, QStringLiteral("bt") + a->objectName().mid(2)));
    }
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    hlavni()->addLayout(tlacitka);

    // The buttons do what the grid's keys do: add, edit the current cell, delete after asking.
    connect(acPridat, &QAction::triggered, this, &RegistrFaktur::pridej);
    // The grid takes the focus back from the clicked button before the editor opens in its current
    // cell.
    connect(acOpravit, &QAction::triggered, this, [this] { DBGrid1->setFocus(); DBGrid1->edit(DBGrid1->currentIndex()); });
    connect(acSmazat, &QAction::triggered, this, &RegistrFaktur::smaz);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

} // namespace invoicing
