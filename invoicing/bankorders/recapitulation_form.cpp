/*
 * Shows recapitulation lines handed to it in a modal window and computes none of them itself. The
 * constructor builds the list, its titles and the note once; ukaz refills the list and the note
 * and runs the window, so one instance can be shown again with other lines. acZpet and the close
 * box both end in reject, and ukaz hands no result back.
 */
#include "invoicing/bankorders/recapitulation_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "invoicing/bankorders/payment_run.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoicing {

TForm30::TForm30(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TForm30"));
    setWindowTitle(QStringLiteral("Rekapitulace dosud provedených plateb"));
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(pevne);
    lbPoznamka = new QLabel(this);
    lbPoznamka->setObjectName(QStringLiteral("lbPoznamka"));
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    // Titles over the list's columns, in its fixed-pitch font.
    auto *titulky = new QLabel(QStringLiteral("   datum platby   počet       zaplaceno"), this);
    titulky->setFont(pevne);
    auto *l = new QVBoxLayout(this);
    l->addWidget(titulky);
    l->addWidget(ListBox1, 1);
    l->addWidget(lbPoznamka);
    l->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    resize(520, 420);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TForm30::ukaz(const QStringList &radky, int rok)
{
    ListBox1->clear();
    ListBox1->addItems(radky);
    lbPoznamka->setText(poznamkaRekapitulace(rok));
    // The last line is picked by its index, so 12 lines select row 11. With no lines the index is
    // -1, which leaves the list without a current row.
    ListBox1->setCurrentRow(int(radky.size()) - 1);
    framework::vzhled(this);
    ListBox1->setFocus();
    ui::execDialog(*this);
}

} // namespace invoicing
