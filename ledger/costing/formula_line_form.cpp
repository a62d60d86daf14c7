/*
 * Builds a dialog for one formula line and carries a RadekVzorce into its fields and back. The
 * constructor makes the fields and the two actions, load fills the fields, and collect reads them
 * into a new record. Nothing is stored here, so the caller has to keep the collected record. Input
 * is limited only by length and character pattern.
 */
#include "ledger/costing/formula_line_form.h"

#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

using costing::RadekVzorce;

namespace {
const QString kCislice = QStringLiteral("[0-9]*");
const QString kTitulek = QStringLiteral("Položka do kalkulačního vzorce");

// Zero stands for not given and shows as an empty field; collect turns the empty text back into 0.
QString cisloNeboNic(int cislo)
{
    return cislo == 0 ? QString() : QString::number(cislo);
}
} // namespace

TForm65::TForm65(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form65"));
    setWindowTitle(kTitulek);
    // The fields are created in the order they appear on the form, which Qt also takes as the
    // default tab order.
    scCisloVzorce = edit(QStringLiteral("scCisloVzorce"), 2, kCislice);
    scPoradi = edit(QStringLiteral("scPoradi"), 8);
    scText = edit(QStringLiteral("scText"), 30);
    // Six digits hold two performance numbers of three digits, lower then upper.
    for (int i = 0; i < 3; ++i)
        scVykony[size_t(i)] = edit(QStringLiteral("scVykony%1").arg(i + 1), 6, kCislice);
    for (int i = 0; i < 5; ++i)
        scHodnota[size_t(i)] = edit(QStringLiteral("scHodnota%1").arg(i + 1), 12, kCislice);
    for (int i = 0; i < 2; ++i)
        scNj[size_t(i)] = edit(QStringLiteral("scNJ%1").arg(i + 1), 12, kCislice);
    // The question mark lets the field stay empty, which collect reads as 0.
    scKteraNj = edit(QStringLiteral("scKteraNJ"), 1, QStringLiteral("[12]?"));

    auto *g = new QGridLayout;
    int r = 0;
    // r is captured by reference, so the headings that use r++ between the calls move the same row
    // counter.
    auto radek = [&](const QString &popis, QWidget *w, const QString &poznamka = {}) {
        g->addWidget(new QLabel(popis, this), r, 0);
        g->addWidget(w, r, 1, Qt::AlignLeft);
        if (!poznamka.isEmpty())
            g->addWidget(new QLabel(poznamka, this), r, 2);
        ++r;
    };
    radek(QStringLiteral("Číslo vzorce"), scCisloVzorce);
    radek(QStringLiteral("Pořadí"), scPoradi);
    radek(QStringLiteral("Text"), scText);
    g->addWidget(new QLabel(QStringLiteral("Platí pro výkony v intervalu:"), this), r++, 0, 1, 3);
    for (int i = 0; i < 3; ++i)
        radek(QStringLiteral("%1").arg(i + 1), scVykony[size_t(i)],
              i == 0 ? QStringLiteral("(např. 100199 pro výkon 100 až 199)") : QString());
    g->addWidget(new QLabel(QStringLiteral("Hodnotové údaje brát z účtu:"), this), r++, 0, 1, 3);
    for (int i = 0; i < 5; ++i)
        radek(QStringLiteral("%1").arg(i + 1), scHodnota[size_t(i)],
              i == 0 ? QStringLiteral("(např. 501001501004 pro 501/001 až 501/004)") : QString());
    g->addWidget(new QLabel(QStringLiteral("Údaje o naturálních jednotkách brát z účtu:"), this), r++, 0, 1, 3);
    for (int i = 0; i < 2; ++i)
        radek(QStringLiteral("%1").arg(i + 1), scNj[size_t(i)], i == 0 ? QStringLiteral("(např. viz. hodnotové údaje)") : QString());
    radek(QStringLiteral("Kterou NJ brát do kalkulací"), scKteraNj, QStringLiteral("(1 nebo 2)"));

    QAction *acUlozit = framework::pridejAkci(this, QStringLiteral("acUlozit"), QStringLiteral("Uložit"));
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozit, this, QStringLiteral("btUlozit")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(tlacitka);
    // Saving only closes the dialog as accepted; the caller tells the two buttons apart by the
    // dialog result.
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

// An empty pattern allows any characters up to the length. The dialog owns the field and the field
// owns its validator, so neither is deleted by hand.
framework::TklEdit *TForm65::edit(const QString &name, int delka, const QString &vzor)
{
    auto *e = new framework::TklEdit(this);
    e->setObjectName(name);
    e->setMaxLength(delka);
    if (!vzor.isEmpty())
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(vzor), e));
    // Nine pixels a character plus a margin, capped at 30 characters: length 12 gives 124, length
    // 30 gives 286.
    e->setMinimumWidth(std::min(delka, 30) * 9 + 16);
    return e;
}

// Starts from the constant title, so a second call replaces the heading instead of adding to it.
void TForm65::setHlavicka(const QString &hlavicka)
{
    setWindowTitle(kTitulek + QStringLiteral(" - ") + hlavicka);
}

// Sets every field, the blank ones too, so a dialog used again shows nothing of the previous line.
void TForm65::load(const RadekVzorce &v)
{
    framework::vzhled(this);
    scCisloVzorce->setText(cisloNeboNic(v.cislo_vzorce));
    scPoradi->setText(v.poradi);
    scText->setText(v.text);
    for (int i = 0; i < 3; ++i)
        scVykony[size_t(i)]->setText(v.vykony[size_t(i)]);
    for (int i = 0; i < 5; ++i)
        scHodnota[size_t(i)]->setText(v.hodnota[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        scNj[size_t(i)]->setText(v.nj[size_t(i)]);
    scKteraNj->setText(cisloNeboNic(v.ktera_nj));
    scCisloVzorce->setFocus();
}

// Texts are taken as typed, without trimming; empty number fields become 0 because toInt fails on
// them.
RadekVzorce TForm65::collect() const
{
    RadekVzorce v;
    v.cislo_vzorce = scCisloVzorce->text().toInt();
    v.poradi = scPoradi->text();
    v.text = scText->text();
    for (int i = 0; i < 3; ++i)
        v.vykony[size_t(i)] = scVykony[size_t(i)]->text();
    for (int i = 0; i < 5; ++i)
        v.hodnota[size_t(i)] = scHodnota[size_t(i)]->text();
    for (int i = 0; i < 2; ++i)
        v.nj[size_t(i)] = scNj[size_t(i)]->text();
    v.ktera_nj = scKteraNj->text().toInt();
    return v;
}

} // namespace ledger
