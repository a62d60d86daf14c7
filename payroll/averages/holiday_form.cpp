/*
 * Explains the yearly holiday carry-over to the user and runs it on request. The button and F2
 * both lead to spustit, which hands the payroll context to prepocitej_dovolenou and shows the
 * outcome. The window closes as accepted once the carry-over is done and stays open on failure. It
 * keeps a reference to the caller's StavMezd, which must outlive it.
 */
#include "payroll/averages/holiday_form.h"

#include "payroll/app/company_opening.h"
#include "payroll/averages/holiday.h"
#include "platform/ui/modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace payroll {

TForm191::TForm191(QWidget *parent, StavMezd &stav) : QDialog(parent), m_stav(stav)
{
    setObjectName(QStringLiteral("TForm191"));
    setWindowTitle(QStringLiteral("Jednorázový přepočet dovolené"));
    auto *layout = new QVBoxLayout(this);
    for (const QString &t :
         {QStringLiteral("1. Nevyčerpáno dní loni = Nárok dní z minulého roku - čerpání dní v minulém roce. (stará způsob)"),
          QStringLiteral("2. Nevyčerpáno hodin loni = Nárok z minulého roku + nárok z předminulého roku - čerpání v minulém roce."),
          QStringLiteral("3. Nárok hodin letos = Nárok loni (prosté přenesení) - viz. dále."),
          QStringLiteral("Přepočítání stav nároku na dovolenou podle počtu týdnů dovolené nastavených v parametrech mezd "),
          QStringLiteral("provedete na kartě pracovníka malým tlačítkem Přepočet vedle pole nároku na letošní dovolenou.")})
        layout->addWidget(new QLabel(t, this));
    lbPrubeh = new QLabel(this);
    layout->addWidget(lbPrubeh);
    auto *tlacitka = new QHBoxLayout;
    btSpustit = new QPushButton(QStringLiteral("Spustit"), this);
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    connect(btSpustit, &QPushButton::clicked, this, &TForm191::spustit);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    // The shortcut calls spustit directly, not through the button, so it has to test the button's
    // state itself.
    new QShortcut(QKeySequence(Qt::Key_F2), this, [this] {
        if (btSpustit->isEnabled())
            spustit();
    });
    tlacitka->addStretch(1);
    tlacitka->addWidget(btSpustit);
    tlacitka->addWidget(zpet);
    layout->addLayout(tlacitka);
}

void TForm191::spustit()
{
    // The disabled button also blocks F2 for the length of the run. It is enabled again before the
    // result is examined, so that after a failure the user can try again.
    btSpustit->setEnabled(false);
    lbPrubeh->setText(QStringLiteral("Otevírám tabulky..."));
    const io::Result<bool> s = prepocitej_dovolenou(m_stav.kontext);
    btSpustit->setEnabled(true);
    if (!s.ok()) {
        lbPrubeh->clear();
        ui::error(s.error());
        return;
    }
    // A false value is still a success: there was no last year to carry from and the mark is
    // written. The user is told, and the window then accepts as usual.
    if (!s.value())
        ui::information(QStringLiteral("V minulém roce firma mzdy nezpracovávala, nevyčerpanou dovolenou není odkud "
                                       "převést. Přepočet je zapsán jako provedený."));
    accept();
}

} // namespace payroll
