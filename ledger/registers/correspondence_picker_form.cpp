/*
 * Asks for a correspondence template number and copies that template into the lines of the
 * document being entered. The number comes either from the field or from the register opened in
 * pick mode, and both ways end in dosad, which does the copying and accepts the dialog. otevri
 * must be called before the dialog is shown, because it sets the company and the document that
 * dosad works with.
 */
#include "ledger/registers/correspondence_picker_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "ledger/registers/correspondences.h"
#include "ledger/registers/correspondences_form.h"
#include "platform/ui/modal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace ledger {

TForm83::TForm83(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form83"));
    setWindowTitle(QStringLiteral("Výběr souvztažnosti"));
    auto *popis = new QLabel(QStringLiteral("Do účetního předpisu dosadit souvztažnosti číslo"), this);
    popis->setObjectName(QStringLiteral("Label1"));
    Edit1 = new framework::TklEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(3);
    Edit1->setMaximumWidth(60);
    // The pattern also matches an empty text, so the missing number is handled apart from it, by
    // disabling btDosadit and by the check in btDosaditClick.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit1));
    btDosadit = new QPushButton(QStringLiteral("Dosadit"), this);
    btDosadit->setObjectName(QStringLiteral("btDosadit"));
    btDosadit->setDefault(true);
    btProhlizet = new QPushButton(QStringLiteral("Prohlížet"), this);
    btProhlizet->setObjectName(QStringLiteral("btProhlizet"));
    btZpet = new QPushButton(QStringLiteral("Zpět"), this);
    btZpet->setObjectName(QStringLiteral("btZpet"));

    auto *radek = new QHBoxLayout;
    radek->addWidget(popis);
    radek->addWidget(Edit1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    for (auto *b : {btDosadit, btProhlizet, btZpet})
        tlacitka->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(radek);
    layout->addLayout(tlacitka);

    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString &t) { btDosadit->setEnabled(!t.trimmed().isEmpty()); });
    // Both clicks can lead to database work that throws, and an exception must not pass through
    // Qt's event loop, so they run inside guarded.
    connect(btDosadit, &QPushButton::clicked, this, [this] { framework::guarded([this] { btDosaditClick(); }); });
    connect(btProhlizet, &QPushButton::clicked, this, [this] { framework::guarded([this] { btProhlizetClick(); }); });
    connect(btZpet, &QPushButton::clicked, this, &QDialog::reject);
    // The field starts empty without a textChanged signal, so the first state of the button is set
    // by hand.
    btDosadit->setEnabled(false);
}

// Creates the register window on first use and keeps it as a child of this dialog, so later calls
// reuse the same window.
TForm110 *TForm83::registr()
{
    if (!m_registr)
        m_registr = new TForm110(this);
    return m_registr;
}

// Keeps only the pointer: the document stays the caller's and must live until the dialog has
// finished. With a null pointer dosad copies nothing and just accepts.
void TForm83::otevri(const framework::Firma &firma, Doklad *doklad)
{
    m_firma = firma;
    m_doklad = doklad;
}

void TForm83::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    framework::vzhled(this);
    Edit1->setFocus();
    Edit1->selectAll();
}

// accept comes last, so if opening the database or copying throws, the dialog stays open.
void TForm83::dosad(int cislo)
{
    if (m_doklad) {
        db::Database ucet(m_firma.ucet());
        dosad_souvztaznost(ucet, cislo, *m_doklad);
    }
    accept();
}

void TForm83::btDosaditClick()
{
    if (!Edit1->text().trimmed().isEmpty())
        dosad(Edit1->text().trimmed().toInt());
}

void TForm83::btProhlizetClick()
{
    TForm110 *r = registr();
    r->otevri(m_firma);
    // Pick mode makes "Vybrat" visible in the register and drops any earlier choice.
    r->setVyber(true);
    ui::execDialog(*r);
    // The result is taken from vybrane, not from the dialog's return code. Without a choice the
    // user is back at the number field and this dialog stays open.
    if (const std::optional<int> cislo = r->vybrane()) {
        dosad(*cislo);
        return;
    }
    Edit1->setFocus();
    Edit1->selectAll();
}

} // namespace ledger
