/*
 * Edits the company's name, address and identification numbers kept in Setup. upravit_firmu drives
 * the round: it reads the values from the company's ledger database, load puts them into the
 * fields, the dialog runs modally, and collect hands the texts back for saving only after an
 * accept. The dialog does no database work itself, so leaving it with Zpět writes nothing.
 */
#include "ledger/registers/company_identity_form.h"

#include "framework/forms/look.h"
#include "framework/forms/tkledit.h"
#include "ledger/registers/field_width.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger {

TForm15::TForm15(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Základní informace o firmě"));
    auto edit = [this](const char *name, int delka) {
        auto *e = new framework::TklEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(delka);
        hlidej_sirku(e);
        return e;
    };
    scAdr1 = edit("scAdr1", 30);
    scAdr2 = edit("scAdr2", 30);
    scAdr3 = edit("scAdr3", 30);
    scIco = edit("scIco", 8);
    scDic = edit("scDic", 14);
    auto *ulozit = new QPushButton(QStringLiteral("Uložit"), this);
    ulozit->setObjectName(QStringLiteral("btUlozit"));
    auto *zpet = new QPushButton(QStringLiteral("Zpět"), this);
    zpet->setObjectName(QStringLiteral("btZpet"));

    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Název"), scAdr1);
    f->addRow(QStringLiteral("Ulice"), scAdr2);
    f->addRow(QStringLiteral("Obec"), scAdr3);
    f->addRow(QStringLiteral("IČO"), scIco);
    f->addRow(QStringLiteral("DIČ"), scDic);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(ulozit);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(f);
    layout->addLayout(tlacitka);

    // The shortcut sits on an action of the dialog rather than on the button; F2 and the button
    // both end in accept, so they save by the same path.
    auto *acUlozit = new QAction(QStringLiteral("Uložit"), this);
    acUlozit->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(acUlozit);
    connect(acUlozit, &QAction::triggered, this, &QDialog::accept);
    connect(ulozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

// Has to run before the dialog is shown: the caller passes in a dialog that may have been used
// before, and load is what replaces the earlier texts.
void TForm15::load(const FiremniUdaje &u)
{
    framework::vzhled(this);
    scAdr1->setText(u.Adr1);
    scAdr2->setText(u.Adr2);
    scAdr3->setText(u.Adr3);
    scIco->setText(u.ICO);
    scDic->setText(u.DIC);
    scAdr1->setFocus();
}

// The values follow the member order of FiremniUdaje, and all five are strings, so a swapped pair
// would still compile and end up in the wrong column.
FiremniUdaje TForm15::collect() const
{
    return {scAdr1->text(), scAdr2->text(), scAdr3->text(), scIco->text(), scDic->text()};
}

bool upravit_firmu(TForm15 &dialog, const framework::Firma &firma)
{
    db::Database ucet(firma.ucet());
    const io::Result<FiremniUdaje> udaje = ctiFiremniUdaje(ucet);
    // A failed read ends here, before the user sees a form with blank values that could be saved
    // over the real ones.
    if (!udaje)
        throw db::Error(udaje.error());
    dialog.load(udaje.value());
    const bool ok = ui::execDialog(dialog) == QDialog::Accepted;
    if (ok) {
        // The transaction starts after the dialog has closed, so none is open while the user
        // types; if the write throws, commit is not reached.
        db::Transaction t(ucet);
        zapisFiremniUdaje(ucet, dialog.collect());
        t.commit();
    }
    return ok;
}

} // namespace ledger
