/*
 * Builds the period list and the actions with their buttons for the filing windows. Only acZpet is
 * connected here; the akcePodani template then ties the other two actions to the form's own
 * methods through spojHlidane.
 */
#include "ledger/vat/filing_form_parts.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/tklcombobox.h"
#include "framework/ui/guard.h"
#include "ledger/vat/filing_envelope.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

namespace ledger::vat {

QComboBox *seznamObdobi(QDialog *form)
{
    auto *c = new framework::TklComboBox(form);
    c->setObjectName(QStringLiteral("scObdobi"));
    c->addItems(polozky_obdobi());
    // Twenty rows hold all sixteen periods, so the open list needs no scrolling.
    c->setMaxVisibleItems(20);
    return c;
}

void spojHlidane(QAction *akce, std::function<void()> obsluha)
{
    // The action is sender and context at once, so the connection and the stored handler end with
    // it.
    QObject::connect(akce, &QAction::triggered, akce, [obsluha = std::move(obsluha)] { framework::guarded(obsluha); });
}

AkcePodani akcePodaniBezSpojeni(QDialog *form)
{
    AkcePodani a;
    a.acVytvorXml = framework::pridejAkci(form, QStringLiteral("acVytvorXml"), QStringLiteral("Vytvořit XML"));
    a.acNahled = framework::pridejAkci(form, QStringLiteral("acNahled"), QStringLiteral("Náhled"),
                                       QKeySequence(Qt::CTRL | Qt::Key_P));
    a.acZpet = framework::pridejAkci(form, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    QObject::connect(a.acZpet, &QAction::triggered, form, &QDialog::reject);
    // Made without a parent: the form has to add the row to its own layout, which then owns it.
    a.tlacitka = new QHBoxLayout;
    a.tlacitka->addStretch(1);
    a.tlacitka->addWidget(framework::tlacitkoAkce(a.acVytvorXml, form, QStringLiteral("btVytvorXml")));
    a.tlacitka->addWidget(framework::tlacitkoAkce(a.acNahled, form, QStringLiteral("btNahled")));
    a.tlacitka->addWidget(framework::tlacitkoAkce(a.acZpet, form, QStringLiteral("btZpet")));
    return a;
}

} // namespace ledger::vat
