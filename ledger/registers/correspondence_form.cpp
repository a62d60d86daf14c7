/*
 * Shows one row of a correspondence template for editing and turns it back into a Souvztaznost.
 * The eight account parts live in the array casti, debit first and credit second, and the
 * constructor, load and collect each walk it by index, so their lists must keep the same order.
 * load fills the fields before the dialog is shown, and collect reads them after it was accepted.
 * Nothing here touches the database.
 */
#include "ledger/registers/correspondence_form.h"

#include "framework/base/numbers.h"
#include "framework/forms/list_window.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

namespace {
// Makes a field owned by okno. The validator is a child of the field and is deleted with it; an
// empty vzor leaves the field open to any characters.
framework::TklEdit *edit(QWidget *okno, const QString &name, int delka, const QString &vzor = {})
{
    auto *e = new framework::TklEdit(okno);
    e->setObjectName(name);
    e->setMaxLength(delka);
    if (!vzor.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    return e;
}
} // namespace

TForm111::TForm111(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form111"));
    setWindowTitle(QStringLiteral("Souvztažnost"));
    const QString cislice = QStringLiteral("[0-9]*");
    scPodvojnost = edit(this, QStringLiteral("scPodvojnost"), 3, cislice);
    const char *const jmena[8] = {"scSuMd", "scAuMd", "scStMd", "scVykonMd", "scSuD", "scAuD", "scStD", "scVykonD"};
    // The remainder 2 picks the St part of each side, i = 2 for debit and i = 6 for credit, which
    // takes two digits; the other parts take three.
    for (int i = 0; i < 8; ++i)
        casti[size_t(i)] = edit(this, QString::fromLatin1(jmena[i]), i % 4 == 2 ? 2 : 3, cislice);
    scText = edit(this, QStringLiteral("scText"), 30);
    scPoznamka = edit(this, QStringLiteral("scPoznamka"), 20);
    // One decimal separator and at most 15 digits.
    scKcs = edit(this, QStringLiteral("scKcs"), 18, QStringLiteral("(?!(?:[^0-9]*[0-9]){16})-?[0-9]*[,.]?[0-9]*"));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Číslo souvztažnosti"), this), 0, 0, 1, 2);
    grid->addWidget(scPodvojnost, 0, 2);
    const char *const hlavicky[4] = {"SU", "AU", "střed.", "výkon"};
    for (int i = 0; i < 4; ++i)
        grid->addWidget(new QLabel(QString::fromUtf8(hlavicky[i]), this), 1, i + 1);
    grid->addWidget(new QLabel(QStringLiteral("Má dáti"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Dal"), this), 3, 0);
    // The quotient picks the side and the remainder the column under its heading: i = 6, scStD,
    // lands in row 3, column 3, below "střed.".
    for (int i = 0; i < 8; ++i)
        grid->addWidget(casti[size_t(i)], 2 + i / 4, 1 + i % 4);
    grid->addWidget(new QLabel(QStringLiteral("Text"), this), 4, 0);
    grid->addWidget(scText, 4, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Poznámka"), this), 5, 0);
    grid->addWidget(scPoznamka, 5, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Kč"), this), 6, 0);
    grid->addWidget(scKcs, 6, 1, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(framework::radekUlozitStorno(this, {QKeySequence(Qt::CTRL | Qt::Key_S)}));
}

// Zero parts appear as "0", not as blanks. The number is selected at the end so that typing
// replaces it at once.
void TForm111::load(const Souvztaznost &s)
{
    scPodvojnost->setText(QString::number(s.podvojnost));
    const int hodnoty[8] = {s.suMd, s.auMd, s.stMd, s.vykonMd, s.suD, s.auD, s.stD, s.vykonD};
    for (int i = 0; i < 8; ++i)
        casti[size_t(i)]->setText(QString::number(hodnoty[i]));
    scText->setText(s.text);
    scPoznamka->setText(s.poznamka);
    scKcs->setText(castka_souvztaznosti(s.kcs));
    scPodvojnost->setFocus();
    scPodvojnost->selectAll();
}

// The form has no field for the row's key, so pocitadlo comes back as 0. zapis_souvztaznost takes
// 0 for a new row, so when an existing row is edited its key has to be put back before saving.
Souvztaznost TForm111::collect() const
{
    Souvztaznost s;
    s.podvojnost = scPodvojnost->text().trimmed().toInt();
    // Pointers to the members let one loop fill both sides; their order must match casti, or debit
    // parts would be stored as credit parts without any error.
    int *cile[8] = {&s.suMd, &s.auMd, &s.stMd, &s.vykonMd, &s.suD, &s.auD, &s.stD, &s.vykonD};
    for (int i = 0; i < 8; ++i)
        *cile[i] = casti[size_t(i)]->text().trimmed().toInt();
    s.text = scText->text();
    s.poznamka = scPoznamka->text();
    s.kcs = framework::castka_z_textu(scKcs->text());
    return s;
}

void TForm111::showEvent(QShowEvent *event)
{
    framework::vzhled(this);
    QDialog::showEvent(event);
}

} // namespace ledger
