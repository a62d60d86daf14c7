/*
 * Shows the organisation's bank accounts in an editable grid and hands the current row to a caller
 * that wants to pick one. Loading and editing come from RegistrFaktur; this class adds the
 * columns, the two buttons and the reading of a row. "Vybrat" only closes the dialog as accepted,
 * and "Zpět" or Escape as rejected, so the caller looks at the result and then asks vybrany().
 */
#include "invoicing/registers/bank_accounts_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

namespace {
// The first text of each column is the field name by which vybrany() reads the grid, so the two
// must change together.
std::vector<ui::TableColumn> sloupce()
{
    return {{QStringLiteral("Kod_Statu"), QStringLiteral("Kód státu"), 70},
            {QStringLiteral("Kod_banky"), QStringLiteral("Kód banky"), 70, QStringLiteral("0000"),
             Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("Ucet"), QStringLiteral("Účet"), 160},
            {QStringLiteral("Banka"), QStringLiteral("Banka slovy"), 220}};
}
} // namespace

TForm2::TForm2(QWidget *parent)
    : RegistrFaktur({QStringLiteral("Form2"), QStringLiteral("Vlastní bankovní účty organizace"), QStringLiteral("Banka"),
                     QString()},
                    sloupce(), parent)
{
    framework::setHelpFile(this, QStringLiteral("vlastni-bankovni-ucty"));
    btVybrat = new QPushButton(QStringLiteral("Vybrat"), this);
    btVybrat->setObjectName(QStringLiteral("btVybrat"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(btVybrat);
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    hlavni()->addLayout(tlacitka);

    connect(btVybrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// Hides the button without touching the grid: the rows can be edited either way.
void TForm2::setVybrat(bool ukazat)
{
    btVybrat->setVisible(ukazat);
}

bool TForm2::maVybrany() const
{
    return DBGrid1->currentRow() >= 0;
}

BankovniUcet TForm2::vybrany() const
{
    // Without a current row the result is an empty record, which looks like an account with
    // nothing filled in; maVybrany() tells the two apart.
    const int r = DBGrid1->currentRow();
    if (r < 0)
        return {};
    BankovniUcet b;
    b.Banka = DBGrid1->value(r, QStringLiteral("Banka")).toString();
    b.Ucet = DBGrid1->value(r, QStringLiteral("Ucet")).toString();
    // As a number the bank code loses its leading zeros, 0100 becoming 100, so it has to be padded
    // again wherever it is shown as text.
    b.Kod_banky = DBGrid1->value(r, QStringLiteral("Kod_banky")).toInt();
    b.Kod_Statu = DBGrid1->value(r, QStringLiteral("Kod_Statu")).toString();
    return b;
}

} // namespace invoicing
