/*
 * Dialog that creates the statement base table for the kind of organisation whose button is
 * clicked. Both buttons go through zaloz, which asks before replacing an existing table, has
 * zalozZakladyVykazu write it and shows the outcome. The folder must have been set with nastavUcet
 * beforehand.
 */
#include "service/ledgerfiles/statement_bases_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace service {

TForm4::TForm4(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Založení základních souborů pro rozvahu a výkaz zisku"));

    auto *hospodarska = new QPushButton(QStringLiteral("Hospodářská"), this);
    hospodarska->setObjectName(QStringLiteral("Button3"));
    auto *prispevkova = new QPushButton(QStringLiteral("Příspěvková"), this);
    prispevkova->setObjectName(QStringLiteral("Button2"));
    m_zpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(hospodarska);
    tlacitka->addWidget(prispevkova);
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(m_zpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Rozvaha a výkaz zisku a ztráty pro organizaci:"), this));
    layout->addLayout(tlacitka);

    // The button numbers do not follow the screen order: Button3 is the first button and stands
    // for Hospodarska, Button2 the second and stands for Prispevkova.
    connect(hospodarska, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(prispevkova, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(m_zpet, &QAction::triggered, this, [this] { acZpetExecute(); });
}

// Runs on every show of the dialog, with the base class handling the event first.
void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm4::FormShow()
{
    framework::vzhled(this);
}

void TForm4::Button3Click()
{
    zaloz(DruhZakladu::Hospodarska);
}

void TForm4::Button2Click()
{
    zaloz(DruhZakladu::Prispevkova);
}

void TForm4::zaloz(DruhZakladu druh)
{
    framework::guarded([&] {
        db::Database ucet(m_ucet);
        // Each kind has its own table, so only the chosen one is looked for, and writing it leaves
        // the other kind's table alone. If the table is missing, the question is skipped.
        if (!ucet.tableExists(tabulkaZakladu(druh)) || framework::dotaz(otazkaPrepsaniZakladu(druh))) {
            const io::Status s = zalozZakladyVykazu(ucet, druh);
            if (s)
                ui::information(QStringLiteral("Soubor byl řádně založen."));
            else
                ui::error(s.error());
        }
    });
    // Reached after a success, a reported failure and a refused overwrite alike, so one click on
    // either button ends the dialog.
    accept();
}

void TForm4::acZpetExecute()
{
    reject();
}

} // namespace service
