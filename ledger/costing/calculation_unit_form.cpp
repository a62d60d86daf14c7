/*
 * Lets the user edit the number and name of one calculation unit and accepts them only when
 * nothing is missing. The caller fills the edits with load, shows the dialog and takes the values
 * back with collect. kontrola judges the texts when the dialog is shown, when an edit is left and
 * once more before saving, and lists the faults in the memo below the buttons.
 */
#include "ledger/costing/calculation_unit_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace ledger {

using costing::KalkulacniJednotka;

TForm177::TForm177(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form177"));
    setWindowTitle(QStringLiteral("Kalkulační jednotky"));
    scCislo = new framework::TklEdit(this);
    scCislo->setObjectName(QStringLiteral("scCislo"));
    scCislo->setMaxLength(5);
    scCislo->setMaximumWidth(90);
    // Digits only: the number is converted to an integer when the unit is saved.
    scCislo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), scCislo));
    scText = new framework::TklEdit(this);
    scText->setObjectName(QStringLiteral("scText"));
    scText->setMaxLength(30);
    scChyby = new QPlainTextEdit(this);
    scChyby->setObjectName(QStringLiteral("scChyby"));
    scChyby->setReadOnly(true);
    // Without focus the memo stays out of the Tab order.
    scChyby->setFocusPolicy(Qt::NoFocus);
    scChyby->setMaximumHeight(60);
    scChyby->hide();

    acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"), QKeySequence(Qt::CTRL | Qt::Key_S));
    acStorno = framework::pridejAkci(this, QStringLiteral("acStorno"), QStringLiteral("Storno"), Qt::Key_Escape);

    auto *pole = new QFormLayout;
    pole->addRow(QStringLiteral("Číslo"), scCislo);
    pole->addRow(QStringLiteral("Text"), scText);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acStorno, this, QStringLiteral("btStorno")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pole);
    layout->addLayout(tlacitka);
    layout->addWidget(scChyby);

    connect(acUlozit, &QAction::triggered, this, [this] { acUlozitExecute(); });
    connect(acStorno, &QAction::triggered, this, &QDialog::reject);
    // editingFinished comes on Enter or on leaving the edit, so the user is not corrected at each
    // keystroke.
    for (auto *e : {scCislo, scText})
        connect(e, &QLineEdit::editingFinished, this, [this] { kontrola(); });
}

void TForm177::load(const KalkulacniJednotka &j)
{
    scCislo->setText(QString::number(j.cislo));
    scText->setText(j.text);
}

KalkulacniJednotka TForm177::collect() const
{
    // The key is always returned as 0: the dialog does not carry the Pocitadlo of the unit that
    // load received.
    return {0, costing::cisloJednotky(scCislo->text()), scText->text()};
}

void TForm177::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    // With the text selected, the first digit typed replaces the loaded number, such as the 0 of a
    // new unit.
    scCislo->setFocus();
    scCislo->selectAll();
    // load does not check anything itself, so the memo is brought up to date here.
    kontrola();
}

bool TForm177::kontrola()
{
    const QStringList chyby = costing::kontrolaJednotky(scCislo->text(), scText->text());
    scChyby->setPlainText(chyby.join(QLatin1Char('\n')));
    scChyby->setVisible(!chyby.isEmpty());
    scChyby->verticalScrollBar()->setValue(0);
    return chyby.isEmpty();
}

void TForm177::acUlozitExecute()
{
    // Checked again because Ctrl+S can arrive while an edit still has the focus, before its
    // editingFinished.
    if (kontrola())
        accept();
}

} // namespace ledger
